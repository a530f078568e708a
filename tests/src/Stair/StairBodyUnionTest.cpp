// The stair's bodies are united in one operation; the chain of two-body
// unions it replaced is the reference for every face id, area and centroid,
// and the fallback when the one union fails.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Stair/TqStairBodyBuilder.h"
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"
#include "tests/src/Stair/StairContourFixtures.h"

namespace {

using zarn::OwnerPtr;

zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }

struct FaceSummary {
    int id = -1;
    double area = 0.0;
    zarn::Vector3d centroid;
};

struct BodySummary {
    double volume = 0.0;
    bool valid = false;
    int edgeCount = 0;
    std::vector<FaceSummary> faces;
};

// What a build ended with: per node its body's faces in body order.
struct Build {
    std::vector<BodySummary> bodies;
    std::vector<zarn::DebugMessage> warnings;
    std::size_t records = 0;
};

tq::StairBodyBuilder::UnionOperation FailingUnion() {
    return [](const std::vector<const zarn::IBody*>&, std::vector<zarn::BoolResultFaceSourceData>&,
              std::vector<zarn::BoolResultEdgeSourceData>&, double) { return OwnerPtr<zarn::IBody>(); };
}

// The builder's own one union when empty.
Build BuildStair(const std::function<OwnerPtr<tq::StairCustomData>()>& makeContour, int totalSteps,
                 const tq::StairBodyBuilder::UnionOperation& unite = {},
                 const tq::StairBodyBuilder::BooleanOperation& boolean = {}) {
    Messages()->ClearMessages();
    tq::StairBodyBuilder builder;
    builder.SetLandingThickness(200);
    builder.SetFlightsThickness(150);
    builder.SetRiserHeight(150);
    builder.SetFloorLandingThickness(200);
    builder.SetTotalSteps(totalSteps);
    builder.SetPedalExtend(20);
    builder.SetStairCustomData(makeContour());
    if (unite)
        builder.SetUnionOperation(unite);
    if (boolean)
        builder.SetBooleanOperation(boolean);
    OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildStairGrep();
    Build build;
    build.warnings = Messages()->GetMessages();
    build.records = builder.GetTopoTrackingInfos()->GetRecords().size();
    if (!opShape)
        return build;
    for (int i = 0; i < opShape->GetChildCount(); ++i) {
        const auto* node = dynamic_cast<const zarn::IGraphicsBRepBody*>(opShape->GetChild(i));
        const zarn::IBody* body = node ? node->GetBody() : nullptr;
        if (!body)
            continue;
        BodySummary summary;
        summary.volume = body->GetVolume();
        summary.valid = body->IsValid();
        summary.edgeCount = body->GetEdgeCount();
        for (int f = 0; f < body->GetFaceCount(); ++f) {
            const zarn::IFace* face = body->GetFace(f);
            summary.faces.push_back({face->GetTopologyId(), face->GetArea(), face->GetCentroid()});
        }
        build.bodies.push_back(std::move(summary));
    }
    return build;
}

// Same bodies, same faces in the same order, with the same ids, areas and
// centroids (to 1e-9 relative, the summary's own precision).
testing::AssertionResult SameFaces(const Build& expected, const Build& actual) {
    if (expected.bodies.size() != actual.bodies.size())
        return testing::AssertionFailure() << expected.bodies.size() << " bodies expected, " << actual.bodies.size()
                                           << " built";
    auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a)); };
    for (std::size_t b = 0; b < expected.bodies.size(); ++b) {
        const BodySummary& e = expected.bodies[b];
        const BodySummary& a = actual.bodies[b];
        if (e.faces.size() != a.faces.size() || e.edgeCount != a.edgeCount)
            return testing::AssertionFailure() << "body " << b << ": " << e.faces.size() << " faces, " << e.edgeCount
                                               << " edges expected, " << a.faces.size() << " faces, " << a.edgeCount
                                               << " edges built";
        if (!near(e.volume, a.volume) || e.valid != a.valid)
            return testing::AssertionFailure() << "body " << b << ": volume " << a.volume << " valid " << a.valid
                                               << ", expected " << e.volume << " valid " << e.valid;
        for (std::size_t f = 0; f < e.faces.size(); ++f) {
            const FaceSummary& ef = e.faces[f];
            const FaceSummary& af = a.faces[f];
            if (ef.id != af.id || !near(ef.area, af.area) || !near(ef.centroid.X(), af.centroid.X()) ||
                !near(ef.centroid.Y(), af.centroid.Y()) || !near(ef.centroid.Z(), af.centroid.Z()))
                return testing::AssertionFailure()
                       << "body " << b << " face " << f << ": id " << af.id << " area " << af.area << " at ("
                       << af.centroid.X() << ", " << af.centroid.Y() << ", " << af.centroid.Z() << "), expected id "
                       << ef.id << " area " << ef.area << " at (" << ef.centroid.X() << ", " << ef.centroid.Y()
                       << ", " << ef.centroid.Z() << ")";
        }
    }
    return testing::AssertionSuccess();
}

struct StairCase {
    std::string name;
    std::function<OwnerPtr<tq::StairCustomData>()> makeContour;
    int totalSteps;
};

void PrintTo(const StairCase& c, std::ostream* os) { *os << c.name; }

std::vector<StairCase> StairCases() {
    return {
        {"singleFlight", stairtest::SingleFlightContour, 3},
        {"twoFlightsWithBeam", [] { return stairtest::TwoFlightContour(8); }, 16},
        {"twoFlightsWithoutBeam", [] { return stairtest::TwoFlightContour(8, false); }, 16},
        {"towerOf1Storey", [] { return stairtest::TowerContour(1); }, 16},
        {"towerOf4Storeys", [] { return stairtest::TowerContour(4); }, 64},
    };
}

class OneUnion : public testing::TestWithParam<StairCase> {};

TEST_P(OneUnion, GivesTheChainsFacesIdsAndSolid) {
    const StairCase& c = GetParam();
    const Build chain = BuildStair(c.makeContour, c.totalSteps, FailingUnion());
    const Build one = BuildStair(c.makeContour, c.totalSteps);
    ASSERT_EQ(chain.bodies.size(), 1u);
    EXPECT_TRUE(chain.bodies.front().valid);
    EXPECT_TRUE(SameFaces(chain, one));
    EXPECT_EQ(one.warnings.size(), chain.warnings.size());
}

INSTANTIATE_TEST_SUITE_P(Table, OneUnion, testing::ValuesIn(StairCases()),
                         [](const testing::TestParamInfo<StairCase>& info) { return info.param.name; });

TEST(OneUnion, GivesTheSameFacesAndIdsEveryTime) {
    // The kernel may unite in parallel only while that changes nothing.
    const auto tower = [] { return stairtest::TowerContour(4); };
    const Build first = BuildStair(tower, 64);
    ASSERT_EQ(first.bodies.size(), 1u);
    for (int run = 1; run < 20; ++run) {
        const Build again = BuildStair(tower, 64);
        ASSERT_TRUE(SameFaces(first, again)) << "run " << run;
        EXPECT_EQ(again.records, first.records) << "run " << run;
    }
}

TEST(OneUnion, FailureFallsBackToTheChainWithItsWarningsAndNodes) {
    // The landing is made up (a union) and cut down, then the chain unites
    // flight 0 with the beam, the landing and flight 1: its second union,
    // the third union overall, fails.
    auto unions = std::make_shared<int>(0);
    const tq::StairBodyBuilder::BooleanOperation failingSecondChainUnion =
        [unions](const zarn::IBody* a, const zarn::IBody* b, zarn::BodyBooleanOperation op,
                 std::vector<zarn::BoolResultFaceSourceData>& faces,
                 std::vector<zarn::BoolResultEdgeSourceData>& edges, double tolerance) {
            if (op == zarn::BodyBooleanOperation::Unite && ++*unions == 3)
                return OwnerPtr<zarn::IBody>();
            return zarn::AlgorithmBodyTopologyOperate::BoolOperate(a, b, op, faces, edges, tolerance);
        };
    const auto stair = [] { return stairtest::TwoFlightContour(8); };
    const Build chain = BuildStair(stair, 16, FailingUnion(), failingSecondChainUnion);
    ASSERT_EQ(*unions, 3);
    ASSERT_EQ(chain.bodies.size(), 2u);

    struct Failure {
        const char* what;
        tq::StairBodyBuilder::UnionOperation unite;
    };
    const Failure failures[] = {
        {"kernel failure", FailingUnion()},
        {"records that do not fit",
         [](const std::vector<const zarn::IBody*>& bodies, std::vector<zarn::BoolResultFaceSourceData>& faces,
            std::vector<zarn::BoolResultEdgeSourceData>& edges, double tolerance) {
             OwnerPtr<zarn::IBody> united =
                 zarn::AlgorithmBodyTopologyOperate::UniteAll(bodies, faces, edges, tolerance);
             faces.pop_back();
             return united;
         }},
    };
    for (const Failure& failure : failures) {
        *unions = 0;
        const Build fallback = BuildStair(stair, 16, failure.unite, failingSecondChainUnion);
        EXPECT_TRUE(SameFaces(chain, fallback)) << failure.what;
        EXPECT_EQ(fallback.records, chain.records) << failure.what << ": the failed union handed out no ids";
        ASSERT_EQ(fallback.warnings.size(), chain.warnings.size()) << failure.what;
        for (std::size_t i = 0; i < chain.warnings.size(); ++i) {
            EXPECT_EQ(fallback.warnings[i].function, chain.warnings[i].function) << failure.what;
            EXPECT_EQ(fallback.warnings[i].message, chain.warnings[i].message) << failure.what;
        }
    }
}

TEST(OneUnion, UnitesTheFirstBodyThenTheOthersFromTheBack) {
    std::vector<double> volumes;
    const Build built = BuildStair([] { return stairtest::TwoFlightContour(8); }, 16,
                                   [&](const std::vector<const zarn::IBody*>& bodies,
                                       std::vector<zarn::BoolResultFaceSourceData>& faces,
                                       std::vector<zarn::BoolResultEdgeSourceData>& edges, double tolerance) {
                                       for (const zarn::IBody* body : bodies)
                                           volumes.push_back(body->GetVolume());
                                       return zarn::AlgorithmBodyTopologyOperate::UniteAll(bodies, faces, edges,
                                                                                           tolerance);
                                   });
    ASSERT_EQ(built.bodies.size(), 1u);
    // Flight 0, then the beam (200 x 2100 x 400), the landing, flight 1.
    ASSERT_EQ(volumes.size(), 4u);
    EXPECT_NEAR(volumes[1], 200.0 * 2100 * 400, 1e-3);
    EXPECT_NEAR(volumes[0], volumes[3], 1e-6 * volumes[0]) << "the two flights mirror each other";
    EXPECT_GT(volumes[2], 1000.0 * 2100 * 200) << "the landing slab";
}

}  // namespace
