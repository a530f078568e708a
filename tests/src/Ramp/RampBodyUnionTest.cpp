// The ramp's segments and landings are united by a chain of two-body unions
// into one solid. The shipped examples are read as the host reads them;
// every id of them is checked against kept ids through the host.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/Geometry/Detail/FaceMergeCheckpoint.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Ramp/TqRampBodyBuilder.h"
#include "src/Ramp/TqRampContour.h"
#include "src/TqTrackedBoolean.h"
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

// The shipped spiral ramp's segments and landing united, not yet merged: the
// kernel's merge of its faces changes the shape it works on in place.
OwnerPtr<zarn::IBody> UnmergedSpiralRamp() {
    const Ramp ramp = Example("spiral-ramp");
    tq::RampBodyBuilder builder;
    builder.SetSegmentThickness(ramp.segmentThickness);
    builder.SetLandingThickness(ramp.landingThickness);
    builder.SetRampContour(ramp.makeContour());
    std::vector<OwnerPtr<zarn::IBody>> bodies;
    EXPECT_TRUE(builder.BuildSegmentBodys(bodies) && builder.BuildLandingBodys(bodies));
    while (bodies.size() >= 2 && bodies.front()) {
        std::vector<zarn::BoolResultFaceSourceData> faces;
        std::vector<zarn::BoolResultEdgeSourceData> edges;
        bodies.front() = zarn::AlgorithmBodyTopologyOperate::BoolOperate(
            bodies.front().get(), bodies.back().get(), zarn::BodyBooleanOperation::Unite, faces, edges,
            tq::kBuilderBooleanTolerance);
        bodies.pop_back();
    }
    return bodies.empty() ? nullptr : std::move(bodies.front());
}

std::vector<char> BytesOf(const zarn::IBody& body) {
    std::vector<char> bytes;
    EXPECT_TRUE(body.WriteBytes(bytes));
    return bytes;
}

// A merge that fails after the kernel has done its part leaves the body as it
// was, shape, faces, edges and ids, and says why.
TEST(RampUnion, AFaceMergeThatFailsLeavesTheBodyAsItWas) {
    OwnerPtr<zarn::IBody> body = UnmergedSpiralRamp();
    ASSERT_TRUE(body);
    const std::vector<char> before = BytesOf(*body);
    const int faceCount = body->GetFaceCount();

    uniontest::Messages()->ClearMessages();
    zarn::detail::SetFaceMergeCheckpoint([] { throw std::runtime_error("merge stopped by the test"); });
    const bool merged = zarn::AlgorithmBodyTopologyOperate::MergeCoincideFace(body);
    zarn::detail::SetFaceMergeCheckpoint({});
    EXPECT_FALSE(merged);
    ASSERT_TRUE(body);
    EXPECT_EQ(BytesOf(*body), before);
    const auto warnings = uniontest::Messages()->GetMessages();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().message.find(L"merge stopped by the test"), std::wstring::npos);

    // Without the checkpoint the same body merges: there was work to undo.
    ASSERT_TRUE(zarn::AlgorithmBodyTopologyOperate::MergeCoincideFace(body));
    EXPECT_LT(body->GetFaceCount(), faceCount);
    EXPECT_TRUE(body->IsValid());
}

}  // namespace
