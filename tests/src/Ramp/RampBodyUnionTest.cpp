// The ramp's segments and landings are united in one operation; the chain of
// two-body unions it replaced is the reference for every face id, area and
// centroid, and the fallback when the one union fails. The shipped examples
// are read as the host reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/RampContourFactory.h"
#include "host/RampScenario.h"
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Ramp/TqRampBodyBuilder.h"
#include "src/Ramp/TqRampContour.h"
#include "tests/src/Ramp/RampBuilderFixtures.h"
#include "tests/support/UnionBuildSummary.h"

namespace {

using zarn::OwnerPtr;
using uniontest::Build;
using uniontest::FailingUnion;
using uniontest::SameFaces;
using uniontest::SameWarnings;

struct Ramp {
    std::function<OwnerPtr<tq::RampContour>()> makeContour;
    double segmentThickness = 200;
    double landingThickness = 150;
};

// The builder's own one union and boolean where empty.
Build BuildRamp(const Ramp& ramp, const tq::SourceTrackingUnion& unite = {},
                const tq::SourceTrackingBoolean& boolean = {}) {
    uniontest::Messages()->ClearMessages();
    tq::RampBodyBuilder builder;
    builder.SetSegmentThickness(ramp.segmentThickness);
    builder.SetLandingThickness(ramp.landingThickness);
    builder.SetRampContour(ramp.makeContour());
    if (unite)
        builder.SetUnionOperation(unite);
    if (boolean)
        builder.SetBooleanOperation(boolean);
    const OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildRampGrep();
    return uniontest::Summarize(opShape.get(), builder.GetTopoTrackingInfos()->GetRecords().size());
}

// A shipped example's contour and thicknesses, read and restored as the host
// does it.
Ramp Example(const std::string& name) {
    const std::string path = std::string(DORVANE_EXAMPLES_DIR) + "/" + name + ".json";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    host::RampScenario scenario;
    host::ScenarioError error;
    const bool parsed = host::ParseRampScenario(text.str(), scenario, error);
    EXPECT_TRUE(parsed) << path << ": " << error.ToString();
    Ramp ramp;
    if (!parsed || !scenario.contour)
        return ramp;
    ramp.segmentThickness = scenario.parameters.segmentThickness.value_or(ramp.segmentThickness);
    ramp.landingThickness = scenario.parameters.landingThickness.value_or(ramp.landingThickness);
    const host::RampContourInput input = *scenario.contour;
    ramp.makeContour = [input, path] {
        OwnerPtr<zarn::IParameterCustomData> made;
        host::ScenarioError madeError;
        EXPECT_TRUE(host::MakeRampContour(input, made, madeError)) << path << ": " << madeError.ToString();
        return zarn::OwnerPtrCast<tq::RampContour>(std::move(made));
    };
    return ramp;
}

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

struct RampCase {
    std::string name;
    std::function<Ramp()> make;
};

void PrintTo(const RampCase& c, std::ostream* os) { *os << c.name; }

std::vector<RampCase> RampCases() {
    return {
        {"straightRampExample", [] { return Example("straight-ramp"); }},
        {"spiralRampExample", [] { return Example("spiral-ramp"); }},
        {"overlappingSegmentsAndLanding", [] { return Ramp{OverlappingSegmentsAndLanding}; }},
        {"fourQuarterTurnsWithLandings", [] { return Ramp{[] { return ramptest::SpiralRamp(4); }}; }},
    };
}

class OneRampUnion : public testing::TestWithParam<RampCase> {};

TEST_P(OneRampUnion, GivesTheChainsFacesIdsAndSolid) {
    const Ramp ramp = GetParam().make();
    ASSERT_TRUE(ramp.makeContour);
    const Build chain = BuildRamp(ramp, FailingUnion());
    const Build one = BuildRamp(ramp);
    ASSERT_EQ(chain.nodes.size(), 1u);
    EXPECT_TRUE(chain.nodes.front().valid);
    EXPECT_TRUE(SameFaces(chain, one));
    EXPECT_EQ(one.records, chain.records);
    EXPECT_TRUE(SameWarnings(chain, one));
}

INSTANTIATE_TEST_SUITE_P(Table, OneRampUnion, testing::ValuesIn(RampCases()),
                         [](const testing::TestParamInfo<RampCase>& info) { return info.param.name; });

TEST(OneRampUnion, FailureFallsBackToTheChainWithItsWarningsAndNodes) {
    // Calls 1 and 2 intersect each segment's loft with its prism; the chain
    // then unites S0 with L0 (3) and that union with S1 (4), which fails.
    const auto failingSecondChainUnion = [] {
        auto calls = std::make_shared<int>(0);
        return tq::SourceTrackingBoolean([calls](const zarn::IBody* a, const zarn::IBody* b,
                                                 zarn::BodyBooleanOperation op,
                                                 std::vector<zarn::BoolResultFaceSourceData>& faces,
                                                 std::vector<zarn::BoolResultEdgeSourceData>& edges,
                                                 double tolerance) {
            if (++*calls == 4)
                return OwnerPtr<zarn::IBody>();
            return zarn::AlgorithmBodyTopologyOperate::BoolOperate(a, b, op, faces, edges, tolerance);
        });
    };
    const Ramp ramp{OverlappingSegmentsAndLanding};
    const Build chain = BuildRamp(ramp, FailingUnion(), failingSecondChainUnion());
    ASSERT_EQ(chain.nodes.size(), 2u);
    ASSERT_FALSE(chain.warnings.empty());
    EXPECT_EQ(chain.warnings.back().message, L"坡段平台形体合并失败");

    for (const uniontest::UnionFailure& failure : uniontest::UnionFailures()) {
        const Build fallback = BuildRamp(ramp, failure.unite, failingSecondChainUnion());
        EXPECT_TRUE(SameFaces(chain, fallback)) << failure.what;
        EXPECT_EQ(fallback.records, chain.records) << failure.what << ": the failed union handed out no ids";
        EXPECT_TRUE(SameWarnings(chain, fallback)) << failure.what;
    }
}

}  // namespace
