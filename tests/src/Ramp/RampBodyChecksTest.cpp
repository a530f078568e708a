// Ramp solids hold up to the booleans' argument check as well as the shape
// check, in memory and as another program reads them back from STEP. The
// shipped examples are read as the host reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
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

// Writes the body to a STEP file and reads it back as another program on the
// kernel would: whether the body checks pass on what comes back.
testing::AssertionResult PassesChecksReadBackFromStep(const zarn::IBody& body, const std::string& name) {
    const std::filesystem::path step = std::filesystem::path(testing::TempDir()) / ("dorvane-ramp-" + name + ".step");
    if (!zarn::BodyFileExport::WriteStep({&body}, step.string(), {name, "dorvane tests", "", ""}))
        return testing::AssertionFailure() << "no STEP file written";
    const zarn::detail::StepFileChecks checks = zarn::detail::CheckStepFile(step.string());
    std::filesystem::remove(step);
    if (!checks.bodyChecks)
        return testing::AssertionFailure() << "read back: " << (checks.read ? "" : "not read, ")
                                           << (checks.shapeCheck ? "shape check passes" : "shape check fails")
                                           << ", body checks fail";
    return testing::AssertionSuccess();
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

    EXPECT_TRUE(PassesChecksReadBackFromStep(*built.body, GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Table, RampBodyChecks, testing::ValuesIn(RampCases()),
                         [](const testing::TestParamInfo<RampCase>& info) { return info.param.name; });

// Helices across what a user draws: radii of 1.5 to 12 m, widths of 1 to
// 4 m, segments of a tenth to half a turn either way round, with and without
// landings, up to five turns, starting below 0, across 2 pi and past it. Each
// rises a turn by more than its slabs are deep, so that its pieces do not
// overlap and the volume has a closed form.
struct HelixCase {
    std::string name;
    ramptest::Helix helix;
};

void PrintTo(const HelixCase& c, std::ostream* os) { *os << c.name; }

constexpr double kTurn = 2 * zarn::MATH_PI;
constexpr double kSegmentThickness = 200;
constexpr double kLandingThickness = 150;

std::vector<HelixCase> HelixCases() {
    return {
        {"r1500w1000HalfTurnsWithLandings", {1500, 1000, 0.0, 0.49 * kTurn, 0.4, 3, 0.12}},
        {"r12000w4000TenthTurnsClockwise", {12000, 4000, 0.5, -0.1 * kTurn, 0.0, 4, 0.05}},
        {"r3000w1200FiveTurnsFromBelowZero", {3000, 1200, -0.5, 0.49 * kTurn, 0.0, 11, 0.04}},
        {"r5000w2000AcrossTwoPiWithLandings", {5000, 2000, 5.8, 0.25 * kTurn, 0.2, 3, 0.05}},
        {"r8000w3000PastTwoPiClockwiseWithLandings", {8000, 3000, kTurn + 0.3, -0.3 * kTurn, 0.15, 3, 0.03}},
        {"r2000w1500BelowZeroClockwiseWithLandings", {2000, 1500, -1.0, -0.2 * kTurn, 0.25, 5, 0.08}},
        {"r12000w1000ThreeTurnsWithLandings", {12000, 1000, 0.0, 0.3 * kTurn, 0.1, 9, 0.01}},
    };
}

Ramp HelixRamp(const ramptest::Helix& helix) {
    return Ramp{[helix] { return ramptest::HelixContour(helix); }, kSegmentThickness, kLandingThickness};
}

class RampHelix : public testing::TestWithParam<HelixCase> {};

TEST_P(RampHelix, IsOneValidSolidOfTheClosedFormVolumeThatAStepRoundTripKeepsValid) {
    const ramptest::Helix& helix = GetParam().helix;
    // A turn rises by more than a segment and a landing are deep.
    const double rise = helix.radius * std::fabs(helix.sweep) * std::tan(helix.slope);
    ASSERT_GT(rise * kTurn / (std::fabs(helix.sweep) + helix.landingSweep),
              kSegmentThickness / std::cos(helix.slope) + kLandingThickness);

    const Built built = BuildRamp(HelixRamp(helix));
    ASSERT_TRUE(built.body);
    EXPECT_TRUE(built.body->IsValid());
    const double expected = ramptest::HelixVolume(helix, kSegmentThickness, kLandingThickness);
    EXPECT_NEAR(built.body->GetVolume(), expected, 1e-3 * expected);

    EXPECT_TRUE(PassesChecksReadBackFromStep(*built.body, GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Helices, RampHelix, testing::ValuesIn(HelixCases()),
                         [](const testing::TestParamInfo<HelixCase>& info) { return info.param.name; });

struct Topology {
    double volume = 0;
    std::vector<int> faceIds, edgeIds;
};

Topology TopologyOf(const ramptest::Helix& helix) {
    const Built built = BuildRamp(HelixRamp(helix));
    Topology topology;
    EXPECT_TRUE(built.body);
    if (!built.body)
        return topology;
    topology.volume = built.body->GetVolume();
    for (int i = 0; i < built.body->GetFaceCount(); ++i)
        topology.faceIds.push_back(built.body->GetFace(i)->GetTopologyId());
    for (int i = 0; i < built.body->GetEdgeCount(); ++i)
        topology.edgeIds.push_back(built.body->GetEdge(i)->GetTopologyId());
    return topology;
}

// Angles carried on by whole turns name the same place: the segment, and a
// landing after it, come out the same.
TEST(RampHelix, ASegmentStartingWholeTurnsOnIsTheSameSolidWithTheSameIds) {
    for (double sweep : {0.3 * kTurn, -0.3 * kTurn}) {
        const ramptest::Helix here{4000, 1500, 0.7, sweep, 0.2, 2, 0.06};
        const Topology reference = TopologyOf(here);
        for (double turns : {1.0, 2.0, -1.0}) {
            ramptest::Helix there = here;
            there.startAngle += turns * kTurn;
            const Topology shifted = TopologyOf(there);
            EXPECT_NEAR(shifted.volume, reference.volume, 1e-7 * reference.volume) << sweep << " " << turns;
            EXPECT_EQ(shifted.faceIds, reference.faceIds) << sweep << " " << turns;
            EXPECT_EQ(shifted.edgeIds, reference.edgeIds) << sweep << " " << turns;
        }
    }
}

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
