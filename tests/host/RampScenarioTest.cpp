/*
 * Checks how the text of a ramp becomes a host::RampScenario, which input is refused and which
 * field the error then names. The tests share ValidRamp: one reads it as it stands, the size tests
 * take its segments as templates through RampOf and With4PointSegments, and the table of broken
 * cases edits it at one path per case. The order of its segments therefore matters: index 0 is
 * straight, 1 is empty and 2 follows an arc. The last test goes a step further and hands the
 * parsed contour to MakeRampContour.
 */
#include "host/RampScenario.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/RampContourFactory.h"
#include "tests/support/ScenarioBrokenField.h"

namespace {

using Json = nlohmann::json;

// A ramp that uses every part of the format once: a straight segment over a
// polyline footprint, an empty segment entry, an arc segment over a footprint
// of curves, a landing with a hole and an empty landing entry.
Json ValidRamp() {
    // The curves of the third segment's footprint must meet end to end. The outer arc ends at 3600
    // * (cos 1.5, sin 1.5) = (254.65, 3590.98), where the first line starts. That line ends at
    // 2400 * (cos 1.5, sin 1.5) = (169.77, 2393.99), where the inner arc starts. A change to a
    // radius or to the angle 1.5 means working out these points again.
    return Json::parse(R"({
      "kind": "ramp",
      "name": "ramp_v1",
      "description": "every part of the format once",
      "parameters": {"landingThickness": 150, "segmentThickness": 200},
      "contour": {
        "segments": [
          {"section": {"loops": [{"points": [[-600, 0], [600, 0], [600, 3000], [-600, 3000]]}], "width": 1200},
           "positionLine": {"curve": {"line": [[0, 0], [0, 3000]]}, "slopeAngle": 0.08, "startHeight": 0}},
          null,
          {"section": {"loops": [[
              {"arc": {"center": [0, 0], "radius": 3600, "startAngle": 0, "endAngle": 1.5, "anticlockwise": true}},
              {"line": [[254.6539260037, 3590.9819517746], [169.7692840025, 2393.9879678497]]},
              {"arc": {"center": [0, 0], "radius": 2400, "startAngle": 1.5, "endAngle": 0, "anticlockwise": false}},
              {"line": [[2400, 0], [3600, 0]]}]], "width": 1200},
           "positionLine": {"curve": {"arc": {"center": [0, 0], "radius": 3000, "startAngle": 0, "endAngle": 1.5,
                                              "anticlockwise": true}},
                            "slopeAngle": -0.05, "startHeight": 600}}
        ],
        "landings": [
          {"loops": [{"points": [[-600, 3000], [600, 3000], [600, 4500], [-600, 4500]]},
                     {"points": [[-100, 3500], [100, 3500], [100, 3700], [-100, 3700]]}],
           "relativeHeight": 240},
          null
        ]
      }
    })");
}

TEST(RampScenarioTest, ReadsEveryPartOfAValidRamp) {
    host::RampScenario scenario;
    host::ScenarioError error;
    ASSERT_TRUE(host::ParseRampScenario(ValidRamp().dump(), scenario, error)) << error.ToString();

    EXPECT_EQ(scenario.name, "ramp_v1");
    EXPECT_EQ(scenario.parameters.landingThickness, 150.0);
    EXPECT_EQ(scenario.parameters.segmentThickness, 200.0);
    ASSERT_TRUE(scenario.contour);
    const host::RampContourInput& contour = *scenario.contour;
    // The size is asserted, not just expected, because the lines below index the list and would
    // read past its end if the empty entry were dropped.
    ASSERT_EQ(contour.segments.size(), 3u);
    const host::RampSegmentInput& straight = *contour.segments[0];
    EXPECT_EQ(straight.section.width, 1200.0);
    ASSERT_EQ(straight.section.loops.size(), 1u);
    // Four points give only three edges between neighbours; the fourth curve runs from the last
    // point back to the first.
    EXPECT_EQ(straight.section.loops[0].size(), 4u) << "the polyline closed by the host";
    EXPECT_EQ(straight.positionLine.curve.kind, host::CurveInput::Kind::Line);
    EXPECT_EQ(straight.positionLine.slopeAngle, 0.08);
    EXPECT_FALSE(contour.segments[1].has_value());
    const host::RampSegmentInput& turning = *contour.segments[2];
    EXPECT_EQ(turning.positionLine.curve.kind, host::CurveInput::Kind::Arc);
    EXPECT_EQ(turning.positionLine.slopeAngle, -0.05) << "a descending segment is a ramp too";
    EXPECT_EQ(turning.positionLine.startHeight, 600.0);
    ASSERT_EQ(contour.landings.size(), 2u);
    EXPECT_EQ(contour.landings[0]->loops.size(), 2u);
    EXPECT_EQ(contour.landings[0]->relativeHeight, 240.0);
    EXPECT_FALSE(contour.landings[1].has_value());
}

TEST(RampScenarioTest, LeftOutParametersAndContourStayLeftOut) {
    host::RampScenario scenario;
    host::ScenarioError error;
    // Only one thickness is given, and it is zero, so the checks can tell a value left out from a
    // value of 0.
    ASSERT_TRUE(host::ParseRampScenario(R"({"kind": "ramp", "name": "bare", "parameters": {"segmentThickness": 0}})",
                                        scenario, error))
        << error.ToString();
    EXPECT_FALSE(scenario.parameters.landingThickness.has_value());
    EXPECT_EQ(scenario.parameters.segmentThickness, 0.0) << "thicknesses are the form's to judge";
    EXPECT_FALSE(scenario.contour.has_value());

    // A contour written as an empty object is present and holds two empty lists, unlike the
    // contour left out above, which has no value at all.
    ASSERT_TRUE(host::ParseRampScenario(R"({"kind": "ramp", "name": "empty", "contour": {}})", scenario, error));
    ASSERT_TRUE(scenario.contour.has_value());
    EXPECT_TRUE(scenario.contour->segments.empty());
    EXPECT_TRUE(scenario.contour->landings.empty());
}

// n distinct points on a circle, the first repeated at the end when `closed`.
Json Polygon(std::size_t n, bool closed = false) {
    Json points = Json::array();
    // The remainder i % n sends the extra point of a closed polygon back to index 0. It is
    // computed from the same angle as the first point, so the two are exactly equal and not merely
    // close.
    for (std::size_t i = 0; i < n + (closed ? 1 : 0); ++i) {
        const double angle = 2 * std::acos(-1.0) * static_cast<double>(i % n) / static_cast<double>(n);
        points.push_back({3000 * std::cos(angle), 3000 * std::sin(angle)});
    }
    return points;
}

// A ramp of `count` copies of one segment over the loops, on a straight
// centre line or on the arc of ValidRamp's third segment.
Json RampOf(std::size_t count, const Json& loops, bool onArc = false) {
    Json ramp = ValidRamp();
    // This must be a copy: the list it is taken from is replaced two steps below.
    Json segment = ramp["contour"]["segments"][onArc ? 2 : 0];
    segment["section"]["loops"] = loops;
    ramp["contour"]["segments"] = Json::array();
    for (std::size_t i = 0; i < count; ++i)
        ramp["contour"]["segments"].push_back(segment);
    // Landings count as pieces too, so they are removed to leave exactly `count` segments for the
    // size tests to reckon with.
    ramp["contour"]["landings"] = Json::array();
    return ramp;
}

// `ramp` with `count` more straight segments over 4 points.
Json With4PointSegments(Json ramp, std::size_t count) {
    // Each added segment has a straight centre line, so it adds one piece and 4 curves to the
    // totals.
    const Json more = RampOf(count, {{{"points", Polygon(4)}}});
    for (const Json& segment : more["contour"]["segments"])
        ramp["contour"]["segments"].push_back(segment);
    return ramp;
}

// The host's bounds on a ramp's size: each is taken up to its limit, and one
// past it is refused with the field and the limit named. A segment on an arc
// counts three times, among the pieces and with its curves.
TEST(RampScenarioTest, SizeBoundsAreTakenUpToTheirLimitAndNoFurther) {
    Json lines = Json::array();
    const Json polygon = Polygon(151);
    // The last line ends at point 0 again through the remainder, so the loop is closed and its
    // count of 151 is the only thing wrong with it.
    for (std::size_t i = 0; i < 151; ++i)
        lines.push_back(Json::object({{"line", Json::array({polygon[i], polygon[(i + 1) % 151]})}}));
    // The inner braces make an object with the key "points", the outer ones a list holding that
    // single loop.
    const Json square = {{{"points", Polygon(4)}}};
    // A case that must be taken has nullptr as its field; the others give the field and the
    // message expected in the error. The polygon closed by the file has 151 entries and is still
    // taken, as the repeated point does not count. 250 straight segments over a square reach both
    // limits at once: 250 pieces and 250 * 4 = 1000 curves. 84 segments on arcs exceed both, with
    // 252 pieces and 84 * 4 * 3 = 1008 curves, and the error expected is the one about pieces.
    const scenariotest::BoundCase cases[] = {
        {"150 points", RampOf(1, {{{"points", Polygon(150)}}}), nullptr, ""},
        {"150 points, closed by the file", RampOf(1, {{{"points", Polygon(150, true)}}}), nullptr, ""},
        {"151 points", RampOf(1, {{{"points", Polygon(151)}}}), "contour.segments[0].section.loops[0].points",
         "151 points; a loop may have at most 150"},
        {"151 curves", RampOf(1, Json::array({lines})), "contour.segments[0].section.loops[0]",
         "151 curves; a loop may have at most 150"},
        {"250 straight segments", RampOf(250, square), nullptr, ""},
        {"251 pieces", [&] {
             Json ramp = RampOf(250, square);
             // The landing is empty, yet it takes up a place in the list and counts as the 251st
             // piece.
             ramp["contour"]["landings"] = {nullptr};
             return ramp;
         }(),
         "contour", "holds 251 segments and landings; a contour may have at most 250"},
        {"83 segments on arcs and a landing", [&] {
             // 83 segments on arcs count as 249 pieces, and the empty landing makes 250. Their
             // curves count as 83 * 4 * 3 = 996, so neither limit is passed.
             Json ramp = RampOf(83, square, true);
             ramp["contour"]["landings"] = {nullptr};
             return ramp;
         }(),
         nullptr, ""},
        {"84 segments on arcs", RampOf(84, square, true), "contour",
         "holds segments and landings that count as 252 pieces (a segment on an arc counts 3); a contour may have "
         "at most 250"},
        {"1000 curves", With4PointSegments(RampOf(2, {{{"points", Polygon(150)}}}, true), 25), nullptr, ""},
        {"1001 curves", [&] {
             // Two segments on arcs with 150 curves each count as 2 * 150 * 3 = 900, and 25
             // straight ones with 4 curves each add 100. That is exactly 1000 curves, in only 2 *
             // 3 + 25 = 31 pieces, so the bound on pieces plays no part.
             Json ramp = With4PointSegments(RampOf(2, {{{"points", Polygon(150)}}}, true), 25);
             // Index 26 is the last of the 27 segments, a straight one. Its fifth point adds a
             // single curve and brings the count to 1001; a point added to a segment on an arc
             // would add three.
             ramp["contour"]["segments"][26]["section"]["loops"][0]["points"] = Polygon(5);
             return ramp;
         }(),
         "contour",
         "holds curves that count as 1001 (those of a segment on an arc 3 times); a contour may have at most 1000"},
    };
    for (const auto& c : cases)
        scenariotest::ExpectWithinBounds(host::ParseRampScenario, c);
}

// The largest ramp the bounds let through, written out the way a person
// would: footprints of arcs, the deepest fields the format has. It must fit
// the file and parse bounds that the reader applies before it looks at a
// field.
TEST(RampScenarioTest, ARampAtEveryBoundFitsTheFileAndParseBounds) {
    const double pi = std::acos(-1.0);
    Json circle = Json::array();
    // Each quarter ends at the value the next one starts from, since both come from the same
    // expression, so the four arcs join into a full circle. The long decimals make each number
    // take up many characters in the file.
    for (int quarter = 0; quarter < 4; ++quarter)
        circle.push_back({{"arc", {{"center", {0.123456789012345, 3000.123456789012}}, {"radius", 2999.987654321},
                                   {"startAngle", quarter * pi / 2}, {"endAngle", (quarter + 1) * pi / 2},
                                   {"anticlockwise", true}}}});
    // The centre lines stay straight, so 250 segments with 4 curves each count as 250 pieces and
    // 1000 curves, the limit of both bounds. On arcs only 83 segments would fit.
    Json ramp = RampOf(250, Json::array({circle}));
    ramp["description"] = std::string(1000, 'd');

    scenariotest::ExpectReadWithinTheFileBound(host::ParseRampScenario, ramp);
}

using scenariotest::BrokenCase;

class BrokenRampScenarioTest : public testing::TestWithParam<BrokenCase> {};

// Each case in the table below gives the path to edit, the new text, the field the error must name
// and a part of its message. Where nullptr stands in place of the text, the field is expected to
// be reported as missing; the text "null" is a value that is present but of the wrong kind. Paths
// count list entries from 0 in ValidRamp, so reordering its segments or landings would point the
// cases at other data.
TEST_P(BrokenRampScenarioTest, NamesTheOffendingField) {
    scenariotest::ExpectRefused(host::ParseRampScenario, ValidRamp(), GetParam());
}

// Single edits of ValidRamp(), each refused.
const BrokenCase kBrokenCases[] = {
    {"/kind", "\"stair\"", "kind", "expected \"ramp\""},
    {"/flights", "[]", "flights", "unknown field"},
    // Parameters.
    {"/parameters/segmentThickness", "\"200\"", "parameters.segmentThickness", "expected a number"},
    {"/parameters/flightsThickness", "150", "parameters.flightsThickness", "unknown field"},
    // The contour's lists.
    {"/contour/flights", "[]", "contour.flights", "unknown field"},
    {"/contour/segments", "{}", "contour.segments", "expected a list"},
    {"/contour/segments/1", "7", "contour.segments[1]", "expected an object"},
    {"/contour/landings", "null", "contour.landings", "expected a list"},
    // Segments.
    {"/contour/segments/0/section", nullptr, "contour.segments[0].section", "missing"},
    {"/contour/segments/0/positionLine", nullptr, "contour.segments[0].positionLine", "missing"},
    {"/contour/segments/0/section", "null", "contour.segments[0].section", "expected an object"},
    {"/contour/segments/0/height", "3", "contour.segments[0].height", "unknown field"},
    {"/contour/segments/0/section/width", "0", "contour.segments[0].section.width", "greater than 0"},
    {"/contour/segments/0/section/width", "-1200", "contour.segments[0].section.width", "greater than 0"},
    {"/contour/segments/0/section/width", "\"wide\"", "contour.segments[0].section.width", "expected a number"},
    {"/contour/segments/0/section/width", nullptr, "contour.segments[0].section.width", "missing"},
    {"/contour/segments/0/section/loops", "[]", "contour.segments[0].section.loops", "outer loop"},
    {"/contour/segments/2/section/loops/0/3", "{\"line\": [[2400, 0], [3000, 0]]}",
     "contour.segments[2].section.loops[0]", "not closed"},
    {"/contour/segments/2/section/loops/0/1", "{\"line\": [[254, 3590], [169, 2393]]}",
     "contour.segments[2].section.loops[0][1]", "does not start where"},
    {"/contour/segments/0/positionLine/curve", "null", "contour.segments[0].positionLine.curve",
     "expected \"line\" or \"arc\""},
    {"/contour/segments/0/positionLine/curve", nullptr, "contour.segments[0].positionLine.curve", "missing"},
    {"/contour/segments/2/positionLine/curve/arc/radius", "-3", "contour.segments[2].positionLine.curve.arc.radius",
     "greater than 0"},
    {"/contour/segments/0/positionLine/slopeAngle", "1.5707963267948966", "contour.segments[0].positionLine.slopeAngle",
     "between -pi/2 and pi/2"},
    {"/contour/segments/0/positionLine/slopeAngle", "-2", "contour.segments[0].positionLine.slopeAngle",
     "between -pi/2 and pi/2"},
    {"/contour/segments/0/positionLine/slopeAngle", "true", "contour.segments[0].positionLine.slopeAngle",
     "expected a number"},
    {"/contour/segments/0/positionLine/startHeight", nullptr, "contour.segments[0].positionLine.startHeight",
     "missing"},
    {"/contour/segments/0/positionLine/width", "1", "contour.segments[0].positionLine.width", "unknown field"},
    // Landings.
    {"/contour/landings/0/relativeHeight", nullptr, "contour.landings[0].relativeHeight", "missing"},
    {"/contour/landings/0/relativeHeight", "[240]", "contour.landings[0].relativeHeight", "expected a number"},
    {"/contour/landings/0/alignStepNumber", "3", "contour.landings[0].alignStepNumber", "unknown field"},
    {"/contour/landings/0/loops/1/points", "[[0, 0], [1, 0]]", "contour.landings[0].loops[1].points", "at least 3"},
};

// Each row of the table becomes a test of its own, so a new row needs no further code.
INSTANTIATE_TEST_SUITE_P(Table, BrokenRampScenarioTest, testing::ValuesIn(kBrokenCases),
                         scenariotest::CaseName);

// Without the add-in loaded the contour classes are unknown: the factory
// says so instead of handing the family something that is no ramp contour.
TEST(RampContourFactoryTest, WithoutTheAddinNoContourIsMade) {
    // Parsing succeeds here because the reader works without the contour classes; only the factory
    // needs them. The test of the same suite in tests/host/RampContourFactoryTest.cpp expects the
    // factory to succeed, so the two cannot run in one program.
    host::RampScenario scenario;
    host::ScenarioError error;
    ASSERT_TRUE(host::ParseRampScenario(ValidRamp().dump(), scenario, error)) << error.ToString();
    zarn::OwnerPtr<zarn::IParameterCustomData> contour;
    EXPECT_FALSE(host::MakeRampContour(*scenario.contour, contour, error));
    // A refusal leaves the caller's pointer empty, so a half-built contour never reaches it.
    EXPECT_FALSE(contour);
    EXPECT_EQ(error.field, "contour");
    // The match stops before the id itself, so the test does not depend on its value.
    EXPECT_NE(error.message.find("the add-in cannot make a ramp contour (unknown class id"), std::string::npos)
        << error.ToString();
}

}  // namespace
