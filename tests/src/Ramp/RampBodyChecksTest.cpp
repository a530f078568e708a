// Ramp solids hold up to the booleans' argument check as well as the shape
// check, in memory and as another program reads them back from STEP. The
// shipped examples are read as the host reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry/BodyFileExport.h"
#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Ramp/TqRampBodyBuilder.h"
#include "tests/src/Ramp/RampBuilderFixtures.h"
#include "tests/src/Ramp/RampScenarioFixtures.h"
#include "tests/support/BodyCheckProbes.h"

namespace {

using zarn::OwnerPtr;

using Ramp = ramptest::ScenarioRamp;
using ramptest::RampCase;

Ramp Example(const std::string& name) {
    return ramptest::RampFromScenario(std::string(DORVANE_EXAMPLES_DIR) + "/" + name + ".json");
}

// A full turn: four 60 degree segments, each followed by a 30 degree landing.
OwnerPtr<tq::RampContour> FullTurn() {
    const double sweep = zarn::MATH_PI / 3;
    const double landing = zarn::MATH_PI / 6;
    const double rise = ramptest::kSpiralRadius * sweep * std::tan(ramptest::kSpiralSlope);
    ramptest::SegmentList segments;
    ramptest::LandingList landings;
    double angle = 0;
    for (int i = 0; i < 4; ++i) {
        segments.push_back(ramptest::Turn(angle, sweep, i * rise));
        angle += sweep;
        landings.push_back(ramptest::Landing(
            ramptest::RingSector({0, 0}, ramptest::kSpiralRadius - ramptest::kSpiralHalfWidth,
                                 ramptest::kSpiralRadius + ramptest::kSpiralHalfWidth, angle, angle + landing),
            (i + 1) * rise));
        angle += landing;
    }
    return ramptest::Contour(std::move(segments), std::move(landings));
}

OwnerPtr<tq::RampContour> OneSegment(OwnerPtr<tq::RampSegmentDescription> segment) {
    ramptest::SegmentList segments;
    segments.push_back(std::move(segment));
    return ramptest::Contour(std::move(segments));
}

// The ramp's one body, kept with the shape that owns it.
struct Built {
    OwnerPtr<zarn::IGraphicsElementShape> shape;
    const zarn::IBody* body = nullptr;
};

Built BuildRamp(const Ramp& ramp) {
    tq::RampBodyBuilder builder;
    builder.SetSegmentThickness(ramp.segmentThickness);
    builder.SetLandingThickness(ramp.landingThickness);
    builder.SetRampContour(ramp.makeContour());
    Built built;
    built.shape = builder.BuildRampGrep();
    if (built.shape && built.shape->GetChildCount() == 1)
        if (const auto* node = dynamic_cast<const zarn::IGraphicsBRepBody*>(built.shape->GetChild(0)))
            built.body = node->GetBody();
    return built;
}

std::vector<RampCase> RampCases() {
    return {
        {"straightRampExample", [] { return Example("straight-ramp"); }},
        {"spiralRampExample", [] { return Example("spiral-ramp"); }},
        {"quarterTurnAnticlockwise", [] { return Ramp{[] { return OneSegment(ramptest::QuarterTurn(0, true)); }}; }},
        {"quarterTurnClockwise", [] { return Ramp{[] { return OneSegment(ramptest::QuarterTurn(0, false)); }}; }},
        {"fullTurnOfFourSegmentsAndFourLandings", [] { return Ramp{FullTurn}; }},
    };
}

class RampBodyChecks : public testing::TestWithParam<RampCase> {};

TEST_P(RampBodyChecks, PassInMemoryAndAfterAStepRoundTrip) {
    const Ramp ramp = GetParam().make();
    ASSERT_TRUE(ramp.makeContour);
    const Built built = BuildRamp(ramp);
    ASSERT_TRUE(built.body);
    EXPECT_TRUE(built.body->IsValid());

    const std::filesystem::path step =
        std::filesystem::path(testing::TempDir()) / ("dorvane-ramp-checks-" + GetParam().name + ".step");
    ASSERT_TRUE(zarn::BodyFileExport::WriteStep({built.body}, step.string(), {GetParam().name, "dorvane tests", "", ""}));
    EXPECT_TRUE(zarn::detail::CheckStepFile(step.string()).bodyChecks);
    std::filesystem::remove(step);
}

INSTANTIATE_TEST_SUITE_P(Table, RampBodyChecks, testing::ValuesIn(RampCases()),
                         [](const testing::TestParamInfo<RampCase>& info) { return info.param.name; });

// The shipped spiral ramp as first written, its landing corners rounded to a
// micrometre: the union leaves edges whose curves lie apart by more than the
// kernel's least tolerance, which a tolerance that no longer covers them shows.
TEST(RampBodyChecks, AnEdgeToleranceThatNoLongerCoversItsCurvesMakesTheRampInvalid) {
    const Built built =
        BuildRamp(ramptest::RampFromScenario(std::string(DORVANE_RAMP_TEST_DATA_DIR) + "/spiral-ramp-rounded.json"));
    ASSERT_TRUE(built.body);
    ASSERT_TRUE(built.body->IsValid());
    int widest = 0;
    for (int i = 1; i < built.body->GetEdgeCount(); ++i)
        if (zarn::detail::EdgeCurvesDistance(*built.body, i) > zarn::detail::EdgeCurvesDistance(*built.body, widest))
            widest = i;
    // Above the kernel's least tolerance (1e-7), so that halving it shows.
    const double distance = zarn::detail::EdgeCurvesDistance(*built.body, widest);
    ASSERT_GT(distance, 2e-7);
    ASSERT_TRUE(zarn::detail::SetEdgeTolerance(*built.body, widest, 0.5 * distance));
    EXPECT_FALSE(built.body->IsValid());
}

// A clockwise quarter turn as the host wrote it when the curves of its
// helical edges on their faces strayed beyond the edges' tolerances: read
// back, it passes the shape check, but a boolean would not take it.
TEST(RampBodyChecks, TheArgumentCheckRefusesWhatTheShapeCheckAloneLetsThrough) {
    const zarn::detail::StepFileChecks checks =
        zarn::detail::CheckStepFile(std::string(DORVANE_RAMP_TEST_DATA_DIR) + "/quarter-turn-loose-edges.step");
    ASSERT_TRUE(checks.read);
    EXPECT_TRUE(checks.shapeCheck);
    EXPECT_FALSE(checks.bodyChecks);
}

}  // namespace
