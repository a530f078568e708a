// Every edge of a body the layer makes carries its curve on each planar face
// it bounds, so that later booleans, classifications and exports read it
// instead of projecting the edge again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BodyFixtures.h"
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/Geometry/Detail/PlaneCurves.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/ILine3d.h"
#include "platform/Math/Matrix4d.h"

using namespace zarn;

namespace {

// The hole gives both caps a second loop, so a cap's inner edges need their curves as well as the
// outer ones.
OwnerPtr<IBody> HoledSlab() {
    auto polygon = RectanglePolygon(0, 0, 3000, 2000);
    polygon->AddPolyCurve(RectangleLoop(1000, 500, 1500, 900));
    return KyBodyBuilder::CreateExtrudeBody(nullptr, Coordinate3d(), polygon.get(), Vector3d::UnitZ, -200, 0,
                                            Tags(8));
}

// Here arcs as well as straight edges bound the flat caps, and the two curved sides are faces the
// check does not count.
OwnerPtr<IBody> QuarterAnnulus() {
    auto polygon = QuarterAnnulusPolygon();
    return KyBodyBuilder::CreateExtrudeBody(nullptr, Coordinate3d(), polygon.get(), Vector3d::UnitZ, 0.0, 100.0,
                                            Tags(4));
}

// Local x is world Y and local y is world Z, so the sweep runs along world X. With the origin
// moved off zero too, a curve stored in world coordinates by mistake would not fit its face.
OwnerPtr<IBody> SidewaysPrism() {
    const Coordinate3d frame(Vector3d(100, 200, 300), Vector3d::UnitY, Vector3d::UnitZ);
    auto polygon = RectanglePolygon(0, 0, 150, 300);
    return KyBodyBuilder::CreateExtrudeBody(nullptr, frame, polygon.get(), frame.GetZ(), 0.0, 900.0, Tags(4));
}

OwnerPtr<IBody> SlopedLoft() {
    std::vector<Coordinate3d> frames;
    std::vector<OwnerPtr<IPolygon>> profiles;
    const Vector3d x = Vector3d::UnitZ.Cross(Vector3d::UnitX);
    for (double f : {0.0, 0.5, 1.0}) {
        // The middle section sits at (1500, 0, 250), on the straight line between the ends, so the
        // lofted sides are flat and need their curves too.
        frames.emplace_back(Vector3d(3000 * f, 0, 500 * f), x, Vector3d::UnitZ);
        auto profile = IPolygon::Create();
        profile->AddPolyCurve(IPolyCurve::Create({{600, 0}, {-600, 0}, {-600, -200}, {600, -200}, {600, 0}}));
        profiles.push_back(std::move(profile));
    }
    auto guide = ILine3d::Create(Vector3d(0, 0, 0), Vector3d(3000, 0, 500));
    std::vector<const IPolygon*> rawProfiles;
    for (const auto& p : profiles)
        rawProfiles.push_back(p.get());
    MultiSectionLoftErrorCode code;
    OwnerPtr<IMultiSectionLoftFaceToPathProfileIndexMap> map;
    return KyBodyBuilder::CreateMultiSectionLoftBody(nullptr, frames, rawProfiles, {guide.get()}, false, {}, 1.0,
                                                     LENGTH_EPS, code, map);
}

OwnerPtr<IBody> UnionOfThreeBoxes(bool merged) {
    // Boxes a and b share the planes of their top, bottom and long sides, while c is a tower
    // standing in a and overlapping b between x = 5 and 8.
    auto a = MakeBox(0, 0, 0, 10, 10, 10);
    auto b = MakeBox(5, 0, 0, 15, 10, 10);
    auto c = MakeBox(2, 2, 5, 8, 8, 20);
    std::vector<BoolResultFaceSourceData> faces;
    std::vector<BoolResultEdgeSourceData> edges;
    // The second union meets edges the first one made.
    OwnerPtr<IBody> first =
        AlgorithmBodyTopologyOperate::BoolOperate(a.get(), c.get(), BodyBooleanOperation::Unite, faces, edges, 0.1);
    if (!first)
        return first;
    OwnerPtr<IBody> body = AlgorithmBodyTopologyOperate::BoolOperate(first.get(), b.get(), BodyBooleanOperation::Unite,
                                                                     faces, edges, 0.1);
    // Merging joins neighbouring faces in one plane, such as the tops of a and b, and works on the
    // body in place. A failed union stays null and fails in the test.
    if (body && merged)
        AlgorithmBodyTopologyOperate::MergeCoincideFace(body);
    return body;
}

OwnerPtr<IBody> CutSlab() {
    auto slab = HoledSlab();
    // The cutter sticks out of the slab below, at both long sides and at the far end. It removes a
    // step 500 long and 100 deep, and only its planes x = 2500 and z = -100 leave new faces.
    auto wedge = MakeBox(2500, -100, -300, 3100, 2100, -100);
    std::vector<BoolResultFaceSourceData> faces;
    std::vector<BoolResultEdgeSourceData> edges;
    return AlgorithmBodyTopologyOperate::BoolOperate(slab.get(), wedge.get(), BodyBooleanOperation::Subtract, faces,
                                                     edges, 0.1);
}

// The transform works on a body that already has its curves, so this case checks that they are
// still there after a move.
OwnerPtr<IBody> MovedBox() {
    auto box = MakeBox(0, 0, 0, 10, 20, 30);
    Matrix4d move;
    move.MakeTranslate(Vector3d(100, 0, 0));
    box->Transform(move);
    return box;
}

// The body is made when the test runs and not when the table is set up, so a failed build counts
// against its own case. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct BodyCase {
    std::string name;
    std::function<OwnerPtr<IBody>()> make;
};

// GoogleTest finds this by its name and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class PlaneCurves : public ::testing::TestWithParam<BodyCase> {};

}  // namespace

TEST_P(PlaneCurves, AreStoredOnEveryPlanarFace) {
    OwnerPtr<IBody> body = GetParam().make();
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->IsValid());
    // Zero also requires the body to be there and valid first, as checked above, so an empty
    // result cannot pass.
    EXPECT_EQ(detail::CountMissingPlaneCurves(*body), 0);
}

INSTANTIATE_TEST_SUITE_P(Bodies, PlaneCurves,
                         ::testing::Values(BodyCase{"box", [] { return MakeBox(0, 0, 0, 10, 20, 30); }},
                                           BodyCase{"slabWithHole", HoledSlab},
                                           BodyCase{"arcsAndLines", QuarterAnnulus},
                                           BodyCase{"sidewaysFrame", SidewaysPrism},
                                           BodyCase{"loft", SlopedLoft},
                                           BodyCase{"movedBox", MovedBox},
                                           BodyCase{"union", [] { return UnionOfThreeBoxes(false); }},
                                           BodyCase{"mergedUnion", [] { return UnionOfThreeBoxes(true); }},
                                           BodyCase{"cut", CutSlab}),
                         [](const ::testing::TestParamInfo<BodyCase>& info) { return info.param.name; });
