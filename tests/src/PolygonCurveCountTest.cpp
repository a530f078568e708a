/*
 * Tests tq::GetCurveCount, which adds up the curves of a polygon's poly curves and warns about one
 * it cannot get. Small closed shapes with known curve counts feed it, and PolygonWithGaps wraps a
 * real polygon to withhold chosen entries. The fixture clears the global message list first, since
 * the tests count warnings.
 */
#include "src/TqPolygonCurveCount.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/Geometry/IPolygon.h"

namespace {

using zarn::IPolyCurve;
using zarn::OwnerPtr;
using zarn::Vector2d;

// Five points with the last equal to the first make a closed loop of four curves.
OwnerPtr<IPolyCurve> Square(double size) {
    return IPolyCurve::Create({Vector2d(0, 0), Vector2d(size, 0), Vector2d(size, size), Vector2d(0, size),
                               Vector2d(0, 0)});
}

// Three curves, lying inside the square of size 10 so that it can serve as its hole.
OwnerPtr<IPolyCurve> Triangle() {
    return IPolyCurve::Create({Vector2d(1, 1), Vector2d(2, 1), Vector2d(1, 2), Vector2d(1, 1)});
}

// A polygon that cannot hand out some of its poly curves, as a damaged
// contour might; everything else goes to a real polygon.
class PolygonWithGaps final : public zarn::IPolygon {
public:
    // Takes over the inner polygon; missing lists the indices, from 0, that GetPolyCurve
    // withholds.
    PolygonWithGaps(OwnerPtr<zarn::IPolygon> inner, std::vector<int> missing)
        : m_inner(std::move(inner)), m_missing(std::move(missing)) {}

    bool AddPolyCurve(OwnerPtr<IPolyCurve> polyCurve) override { return m_inner->AddPolyCurve(std::move(polyCurve)); }
    int GetPolyCurveCount() const override { return m_inner->GetPolyCurveCount(); }
    // A listed index yields a null pointer while GetPolyCurveCount still includes it, so a caller
    // that loops over the count meets the gap.
    OwnerPtr<IPolyCurve> GetPolyCurve(int index) const override {
        for (int gap : m_missing)
            if (gap == index)
                return OwnerPtr<IPolyCurve>();
        return m_inner->GetPolyCurve(index);
    }
    const IPolyCurve* GetPolyCurveView(int index) const override { return m_inner->GetPolyCurveView(index); }
    int GetCurveCount() const override { return m_inner->GetCurveCount(); }
    zarn::Box2d GetBox() const override { return m_inner->GetBox(); }
    double GetArea() const override { return m_inner->GetArea(); }
    zarn::GeometryType GetType() const override { return zarn::GeometryType::Polygon; }
    // The clone comes from the inner polygon, so it has no gaps.
    OwnerPtr<zarn::IGeometry> Clone() const override { return m_inner->Clone(); }
    bool Transform(const zarn::Matrix4d& matrix) override { return m_inner->Transform(matrix); }
    bool WriteBytes(std::vector<char>& bytes) const override { return m_inner->WriteBytes(bytes); }
    std::wstring ToText() const override { return m_inner->ToText(); }

private:
    OwnerPtr<zarn::IPolygon> m_inner;
    std::vector<int> m_missing;
};

OwnerPtr<zarn::IPolygon> SquareWithTriangleHole() {
    OwnerPtr<zarn::IPolygon> polygon = zarn::IPolygon::Create();
    polygon->AddPolyCurve(Square(10));
    polygon->AddPolyCurve(Triangle());
    return polygon;
}

class PolygonCurveCount : public testing::Test {
protected:
    void SetUp() override { Messages()->ClearMessages(); }
    static zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }
};

TEST_F(PolygonCurveCount, CountsTheCurvesOfTheOutlineAndEveryHole) {
    const OwnerPtr<zarn::IPolygon> polygon = SquareWithTriangleHole();
    // Four curves of the square plus three of the triangle. An empty polygon and a null one give 0
    // without a warning.
    EXPECT_EQ(tq::GetCurveCount("Unit", polygon.get()), 7);
    EXPECT_EQ(tq::GetCurveCount("Unit", zarn::IPolygon::Create().get()), 0);
    EXPECT_EQ(tq::GetCurveCount("Unit", nullptr), 0);
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

TEST_F(PolygonCurveCount, AMissingPolyCurveCountsNothingAndWarnsInTheCallersWords) {
    const PolygonWithGaps polygon(SquareWithTriangleHole(), {0});
    // Index 0, the square, is withheld, so the triangle's three curves remain.
    EXPECT_EQ(tq::GetCurveCount("TqStairBodyBuilder", &polygon), 3);
    EXPECT_EQ(tq::GetCurveCount("TqRampBodyBuilder", &polygon, L"opPolyCurve为空"), 3);

    const std::vector<zarn::DebugMessage> warnings = Messages()->GetMessages();
    ASSERT_EQ(warnings.size(), 2u);
    // The first argument becomes the warning's file. The optional third one replaces the default
    // text, as the second warning shows.
    EXPECT_EQ(warnings[0].file, "TqStairBodyBuilder");
    EXPECT_EQ(warnings[0].message, L"pPolyCurve为空");
    EXPECT_EQ(warnings[1].file, "TqRampBodyBuilder");
    EXPECT_EQ(warnings[1].message, L"opPolyCurve为空");
    for (const zarn::DebugMessage& warning : warnings)
        EXPECT_EQ(warning.function, "GetCurveCount");
}

}  // namespace
