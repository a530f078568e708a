// The stair's bodies are united in one operation; the chain of two-body
// unions it replaced is the reference for every face id, area and centroid,
// and the fallback when the one union fails.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Stair/TqStairBodyBuilder.h"
#include "tests/src/Stair/StairContourFixtures.h"
#include "tests/support/UnionBuildSummary.h"

namespace {

using zarn::OwnerPtr;

using uniontest::Build;
using uniontest::FailingUnion;
using uniontest::SameFaces;
using uniontest::SameWarnings;

// The builder's own one union when empty.
Build BuildStair(const std::function<OwnerPtr<tq::StairCustomData>()>& makeContour, int totalSteps,
                 const tq::StairBodyBuilder::UnionOperation& unite = {},
                 const tq::StairBodyBuilder::BooleanOperation& boolean = {}) {
    uniontest::Messages()->ClearMessages();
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
    const OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildStairGrep();
    return uniontest::Summarize(opShape.get(), builder.GetTopoTrackingInfos()->GetRecords().size());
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
    ASSERT_EQ(chain.nodes.size(), 1u);
    EXPECT_TRUE(chain.nodes.front().valid);
    EXPECT_TRUE(SameFaces(chain, one));
    EXPECT_EQ(one.records, chain.records);
    EXPECT_TRUE(SameWarnings(chain, one));
}

INSTANTIATE_TEST_SUITE_P(Table, OneUnion, testing::ValuesIn(StairCases()),
                         [](const testing::TestParamInfo<StairCase>& info) { return info.param.name; });

TEST(OneUnion, GivesTheSameFacesAndIdsEveryTime) {
    // The kernel may unite in parallel only while that changes nothing.
    const auto tower = [] { return stairtest::TowerContour(4); };
    const Build first = BuildStair(tower, 64);
    ASSERT_EQ(first.nodes.size(), 1u);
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
    ASSERT_EQ(chain.nodes.size(), 2u);

    for (const uniontest::UnionFailure& failure : uniontest::UnionFailures()) {
        *unions = 0;
        const Build fallback = BuildStair(stair, 16, failure.unite, failingSecondChainUnion);
        EXPECT_TRUE(SameFaces(chain, fallback)) << failure.what;
        EXPECT_EQ(fallback.records, chain.records) << failure.what << ": the failed union handed out no ids";
        EXPECT_TRUE(SameWarnings(chain, fallback)) << failure.what;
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
    ASSERT_EQ(built.nodes.size(), 1u);
    // Flight 0, then the beam (200 x 2100 x 400), the landing, flight 1.
    ASSERT_EQ(volumes.size(), 4u);
    EXPECT_NEAR(volumes[1], 200.0 * 2100 * 400, 1e-3);
    EXPECT_NEAR(volumes[0], volumes[3], 1e-6 * volumes[0]) << "the two flights mirror each other";
    EXPECT_GT(volumes[2], 1000.0 * 2100 * 200) << "the landing slab";
}

}  // namespace
