// The stair's flights, landings and beams are united by a chain of two-body
// unions into one solid, the same faces with the same ids every time. Every
// id of the shipped stairs is checked against kept ids through the host.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Stair/TqStairBodyBuilder.h"
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"
#include "tests/src/Stair/StairContourFixtures.h"
#include "tests/support/UnionBuildSummary.h"

namespace {

using zarn::OwnerPtr;

using uniontest::Build;
using uniontest::SameFaces;

// Takes a factory rather than a finished contour, so each build gets a contour of its own. The
// message manager is shared by the whole process, so it is cleared first and later counts cover
// this build only.
Build BuildStair(const std::function<OwnerPtr<tq::StairCustomData>()>& makeContour, int totalSteps) {
    uniontest::Messages()->ClearMessages();
    tq::StairBodyBuilder builder;
    builder.SetLandingThickness(200);
    builder.SetFlightsThickness(150);
    builder.SetRiserHeight(150);
    builder.SetFloorLandingThickness(200);
    // Has to agree with the riser numbers in the contour: two flights of 8 risers are numbered 1
    // to 16, so 16 is passed, and four storeys of 2 * 8 give 64.
    builder.SetTotalSteps(totalSteps);
    builder.SetPedalExtend(20);
    builder.SetStairCustomData(makeContour());
    const OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildStairGrep();
    return uniontest::Summarize(opShape.get(), builder.GetTopoTrackingInfos()->GetRecords().size());
}

struct StairCase {
    std::string name;
    std::function<OwnerPtr<tq::StairCustomData>()> makeContour;
    int totalSteps;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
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

class StairUnion : public testing::TestWithParam<StairCase> {};

TEST_P(StairUnion, GivesOneValidSolid) {
    const StairCase& c = GetParam();
    const Build built = BuildStair(c.makeContour, c.totalSteps);
    // Must stop the test here, since front() on an empty vector is undefined.
    ASSERT_EQ(built.nodes.size(), 1u);
    EXPECT_EQ(built.nodes.front().nodeId, 0);
    EXPECT_TRUE(built.nodes.front().valid);
    // Counts only messages from the build above, because BuildStair clears the list before
    // building.
    EXPECT_EQ(uniontest::Messages()->CountMessages(L"梯段平台形体合并失败"), 0u);
}

// The name becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, StairUnion, testing::ValuesIn(StairCases()),
                         [](const testing::TestParamInfo<StairCase>& info) { return info.param.name; });

TEST(StairUnion, GivesTheSameFacesAndIdsEveryTime) {
    const auto tower = [] { return stairtest::TowerContour(4); };
    const Build first = BuildStair(tower, 64);
    ASSERT_EQ(first.nodes.size(), 1u);
    // Runs 1 to 4 are each compared with the first build, not with the one before, so gradual
    // drift would show too.
    for (int run = 1; run < 5; ++run) {
        const Build again = BuildStair(tower, 64);
        ASSERT_TRUE(SameFaces(first, again)) << "run " << run;
        EXPECT_EQ(again.records, first.records) << "run " << run;
    }
}

}  // namespace
