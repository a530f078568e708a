// The ramp's segments and landings are united by a chain of two-body unions
// into one solid. The shipped examples are read as the host reads them;
// every id of them is checked against kept ids through the host.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Ramp/TqRampBodyBuilder.h"
#include "src/Ramp/TqRampContour.h"
#include "tests/src/Ramp/RampBuilderFixtures.h"
#include "tests/src/Ramp/RampScenarioFixtures.h"
#include "tests/support/UnionBuildSummary.h"

namespace {

using zarn::OwnerPtr;
using uniontest::Build;

using Ramp = ramptest::ScenarioRamp;
using ramptest::RampCase;

Build BuildRamp(const Ramp& ramp) {
    uniontest::Messages()->ClearMessages();
    tq::RampBodyBuilder builder;
    builder.SetSegmentThickness(ramp.segmentThickness);
    builder.SetLandingThickness(ramp.landingThickness);
    builder.SetRampContour(ramp.makeContour());
    const OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildRampGrep();
    return uniontest::Summarize(opShape.get(), builder.GetTopoTrackingInfos()->GetRecords().size());
}

Ramp Example(const std::string& name) { return ramptest::RampFromScenario(std::string(DORVANE_EXAMPLES_DIR) + "/" + name + ".json"); }

// [S0, S1, L0] with S1 100 higher than S0 and overlapping it: which body
// claims a shared face depends on the union order.
OwnerPtr<tq::RampContour> OverlappingSegmentsAndLanding() {
    ramptest::SegmentList segments;
    segments.push_back(ramptest::StraightSegment());
    segments.push_back(ramptest::StraightSegment(4000, 100));
    ramptest::LandingList landings;
    landings.push_back(ramptest::LandingAfterStraightSegment());
    return ramptest::Contour(std::move(segments), std::move(landings));
}

std::vector<RampCase> RampCases() {
    return {
        {"straightRampExample", [] { return Example("straight-ramp"); }},
        {"spiralRampExample", [] { return Example("spiral-ramp"); }},
        {"overlappingSegmentsAndLanding", [] { return Ramp{OverlappingSegmentsAndLanding}; }},
        {"fourQuarterTurnsWithLandings", [] { return Ramp{[] { return ramptest::SpiralRamp(4); }}; }},
    };
}

class RampUnion : public testing::TestWithParam<RampCase> {};

TEST_P(RampUnion, GivesOneValidSolidWithoutWarnings) {
    const Ramp ramp = GetParam().make();
    ASSERT_TRUE(ramp.makeContour);
    const Build built = BuildRamp(ramp);
    ASSERT_EQ(built.nodes.size(), 1u);
    EXPECT_EQ(built.nodes.front().nodeId, 0);
    EXPECT_TRUE(built.nodes.front().valid);
    EXPECT_TRUE(built.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, RampUnion, testing::ValuesIn(RampCases()),
                         [](const testing::TestParamInfo<RampCase>& info) { return info.param.name; });

TEST(RampUnion, KeepsTheRecordsOfEdgesALaterUnionRemoves) {
    // The landing swallows edges that the union of the two segments made;
    // their records stay, so the ids after them number on from there.
    const Ramp ramp = ramptest::RampFromScenario(std::string(DORVANE_TEST_DATA_DIR) + "/overlapping-ramp.json");
    ASSERT_TRUE(ramp.makeContour);
    const Build built = BuildRamp(ramp);
    ASSERT_EQ(built.nodes.size(), 1u);
    EXPECT_EQ(built.records, 133u);
}

}  // namespace
