/*
 * Sends an object that owns a polygon and a curve through an archive and through an object copy,
 * then compares the geometry by its text form. Schema() describes the two owned members and
 * supplies the factory for new objects, and the test calls it before anything is written or read.
 * MakeOutline builds the source, once with a line and once with an arc as its curve.
 */
#include <gtest/gtest.h>

#include "platform/Database/NdbArchive.h"
#include "platform/Database/NdbClassSchema.h"
#include "platform/Database/NdbObjectCopyUtils.h"
#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/IPolygon.h"

namespace zarn {
namespace {

// A persistent object owning a polygon with a hole and a curve.
class Outline : public NdbObjectSchematic {
public:
    static NdbClassSchema* Schema() {
        // The function-local static runs the lambda on the first call only, so the class is
        // registered once and later calls return the same schema.
        static NdbClassSchema* schema = [] {
            NdbClassSchema* made = NdbClassSchemaLibraryOfCode::GetInstance()->CreateClassSchema(
                NdbObjectSchematic::GetClassId(), ClassId(L"AAAA0000-0000-4000-8000-00000000C0DE"),
                L"zarn::NdbObjectSchematic", L"Outline",
                [] { return OwnerPtr<NdbObject>(new Outline(), OwnerPtrDeleter<Outline>()); }, _GUID{}, L"Tests");
            InferTypeAndAddPropertySchema(static_cast<OwnerPtr<IPolygon>*>(nullptr), made, L"Profile",
                                          L"zarn::OwnerPtr<zarn::IPolygon>", &Outline::m_profile, 273);
            InferTypeAndAddPropertySchema(static_cast<OwnerPtr<ICurve2d>*>(nullptr), made, L"Curve",
                                          L"zarn::OwnerPtr<zarn::ICurve2d>", &Outline::m_curve, 273);
            return made;
        }();
        return schema;
    }
    const NdbClassSchema* GetClassSchema() const override { return Schema(); }

    OwnerPtr<IPolygon> m_profile;
    OwnerPtr<ICurve2d> m_curve;
};

OwnerPtr<Outline> MakeOutline(bool arc) {
    OwnerPtr<Outline> outline(new Outline());
    outline->m_profile = IPolygon::Create();
    outline->m_profile->AddPolyCurve(IPolyCurve::Create({{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}}));
    OwnerPtr<IPolyCurve> hole = IPolyCurve::Create();
    // A full turn of radius 1 about (5, 2.5) spans x 4 to 6 and y 1.5 to 3.5, so the hole lies
    // inside the 10 by 5 rectangle.
    hole->AddCurve(OwnerPtr<ICurve2d>(IArc2d::Create(Vector2d(5, 2.5), 1, 0, MATH_2PI, true)));
    outline->m_profile->AddPolyCurve(std::move(hole));
    if (arc)
        outline->m_curve = OwnerPtr<ICurve2d>(IArc2d::Create(Vector2d(1, 2), 3, 0.5, -1.0, false));
    else
        outline->m_curve = OwnerPtr<ICurve2d>(ILine2d::Create(Vector2d(1, 2), Vector2d(4, 6)));
    return outline;
}

TEST(GeometryArchiveTest, CurvesAndPolygonsRoundTripExactly) {
    Outline::Schema();
    for (bool arc : {false, true}) {
        SCOPED_TRACE(arc);
        OwnerPtr<Outline> source = MakeOutline(arc);
        std::wstring error;
        OwnerPtr<Outline> read = OwnerPtrCast<Outline>(NdbArchive::Read(NdbArchive::Write(source.get()), &error));
        ASSERT_TRUE(read) << std::string(error.begin(), error.end());
        // Both members are dereferenced below, so a lost one has to end the test here.
        ASSERT_TRUE(read->m_profile && read->m_curve);
        EXPECT_EQ(read->m_profile->ToText(), source->m_profile->ToText());
        EXPECT_EQ(read->m_curve->ToText(), source->m_curve->ToText());

        OwnerPtr<Outline> copy = NdbObjectCopyUtils::CopyObjectAs<Outline>(source.get());
        ASSERT_TRUE(copy);
        // Different addresses show that the copy owns a curve of its own; the equal text below
        // shows that its content came along.
        EXPECT_NE(copy->m_curve.get(), source->m_curve.get());
        EXPECT_EQ(copy->m_curve->ToText(), source->m_curve->ToText());
    }
}

}  // namespace
}  // namespace zarn
