/*
 * Checks how JSON stair descriptions are read: what a good one yields, and which field and message
 * a bad one is refused with. Many tests start from one valid document, change it as a JSON value
 * and hand it to host::ParseStairScenario, which returns a bool and fills a scenario or an error.
 * Parameterised cases make single edits or move a riser along an arc, while small builders
 * generate stairs of a chosen size to probe the limits on pieces, curves and relations. The last
 * two tests go through host::ReadScenarioFile instead, because they concern opening a file and
 * recognising its kind.
 */
#include "host/StairScenario.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/BuildJob.h"
#include "tests/support/ScenarioBrokenField.h"

namespace {

using Json = nlohmann::json;

// A stair that uses every part of the format once: a flight with a line and
// an arc boundary, a null riser, a polyline landing with a hole given as a
// curve list, a beam and a relation.
Json ValidStair() {
    // Each call parses a fresh document, so a test may edit its own without touching another's.
    // The broken cases address this text by index and rely on its numbers: moving point 1 of
    // flight 0's left line to [0, 1000] makes it coincide with point 0, and a beam top of 50
    // equals the bottom given here. A change to this text has to be carried into those rows and
    // into the values expected by the first test.
    return Json::parse(R"({
      "kind": "stair",
      "name": "two-part_stair.v1",
      "description": "every part of the format once",
      "parameters": {"landingThickness": 200, "flightsThickness": 150, "riserHeight": 150,
                     "maxStepNumber": 6, "pedalExtend": 20},
      "contour": {
        "flights": [
          {"left": {"line": [[0, 1000], [900, 1000]]},
           "right": {"line": [[0, 0], [900, 0]]},
           "risers": [{"curve": {"line": [[0, 0], [0, 1000]]}, "number": 1},
                      null,
                      {"curve": {"line": [[600, 1000], [600, 0]]}, "number": 3}],
           "endWithRiser": true,
           "firstRiserExtendHeight": -50},
          null,
          {"left": null,
           "right": {"arc": {"center": [0, 0], "radius": 1000, "startAngle": 0, "endAngle": 1.5,
                             "anticlockwise": true}},
           "risers": [{"curve": null, "number": 4}]}
        ],
        "landings": [
          {"loops": [{"points": [[900, 0], [1900, 0], [1900, 2000], [900, 2000]]},
                     [{"line": [[1200, 500], [1500, 500]]}, {"line": [[1500, 500], [1500, 800]]},
                      {"line": [[1500, 800], [1200, 800]]}, {"line": [[1200, 800], [1200, 500]]}]],
           "alignStepNumber": 3},
          null
        ],
        "beams": [{"loops": [{"points": [[1700, 0], [1900, 0], [1900, 2000], [1700, 2000], [1700, 0]]}],
                   "bottom": 50, "top": 350}],
        "relations": [{"flight": 0, "landing": 0, "type": 1}, null, {"flight": 2, "landing": 1, "type": 7}]
      }
    })");
}

TEST(ScenarioTest, ReadsEveryPartOfAValidStair) {
    host::StairScenario scenario;
    host::ScenarioError error;
    // A refused document must end the test here, since the checks below dereference the contour
    // and its entries.
    ASSERT_TRUE(host::ParseStairScenario(ValidStair().dump(), scenario, error)) << error.ToString();

    EXPECT_EQ(scenario.name, "two-part_stair.v1");
    EXPECT_EQ(scenario.parameters.landingThickness, 200.0);
    EXPECT_EQ(scenario.parameters.maxStepNumber, 6);
    EXPECT_EQ(scenario.parameters.pedalExtend, 20.0);
    ASSERT_TRUE(scenario.contour);
    const host::ContourInput& contour = *scenario.contour;

    // A null entry keeps its place in the list: flights 0 and 2 are filled and 1 is empty, so the
    // size is 3 and later indices do not shift.
    ASSERT_EQ(contour.flights.size(), 3u);
    const host::FlightInput& first = *contour.flights[0];
    ASSERT_EQ(first.risers.size(), 3u);
    EXPECT_FALSE(first.risers[1].has_value());
    EXPECT_EQ(first.risers[2]->number, 3);
    EXPECT_TRUE(first.endWithRiser);
    EXPECT_EQ(first.firstRiserExtendHeight, -50.0);
    EXPECT_FALSE(contour.flights[1].has_value());
    const host::FlightInput& arcFlight = *contour.flights[2];
    // A boundary or riser curve written as null is accepted and stays empty. Leaving out a riser's
    // curve key is another matter, which the broken cases expect to be refused as missing.
    EXPECT_FALSE(arcFlight.left.has_value());
    // This flight gives neither endWithRiser nor firstRiserExtendHeight, so these two checks pin
    // the defaults: false and 0.
    EXPECT_FALSE(arcFlight.endWithRiser);
    EXPECT_EQ(arcFlight.firstRiserExtendHeight, 0.0);
    EXPECT_FALSE(arcFlight.risers[0]->curve.has_value());
    // The end point is derived from centre, radius and end angle: 1000 * cos(1.5) is about 70.7
    // and 1000 * sin(1.5) about 997.5. The tolerance absorbs rounding in that calculation.
    EXPECT_NEAR(arcFlight.right->EndPoint().x, 1000 * std::cos(1.5), 1e-9);
    EXPECT_NEAR(arcFlight.right->EndPoint().y, 1000 * std::sin(1.5), 1e-9);

    ASSERT_EQ(contour.landings.size(), 2u);
    EXPECT_EQ(contour.landings[0]->alignStepNumber, 3);
    ASSERT_EQ(contour.landings[0]->loops.size(), 2u);
    // The polyline is closed by the reader: 4 points give 4 edges.
    const host::LoopInput& outline = contour.landings[0]->loops[0];
    ASSERT_EQ(outline.size(), 4u);
    // Edge 3 is the one no pair of neighbouring points gives: it runs from the last point (900,
    // 2000) back to the first (900, 0).
    EXPECT_EQ(outline[3].start.x, 900.0);
    EXPECT_EQ(outline[3].start.y, 2000.0);
    EXPECT_EQ(outline[3].end.x, 900.0);
    EXPECT_EQ(outline[3].end.y, 0.0);
    EXPECT_FALSE(contour.landings[1].has_value());

    // A polyline that repeats its first point is not closed a second time.
    ASSERT_EQ(contour.beams.size(), 1u);
    // Five points are listed here, the fifth equal to the first, and they still give four edges. A
    // second closing would add an edge of zero length.
    EXPECT_EQ(contour.beams[0]->loops[0].size(), 4u);
    EXPECT_EQ(contour.beams[0]->top, 350.0);

    ASSERT_EQ(contour.relations.size(), 3u);
    EXPECT_EQ(contour.relations[0]->type, 1);
    EXPECT_FALSE(contour.relations[1].has_value());
    // This relation names landing 1, which is null, and is still accepted: indices count null
    // entries as well, so landing 1 exists as a place in the list. Its type 7 comes through
    // unchanged.
    EXPECT_EQ(contour.relations[2]->flight, 2);
    EXPECT_EQ(contour.relations[2]->type, 7);
}

// Absent values have to stay distinguishable from values given as zero, so these checks look at
// has_value() and not at a number.
TEST(ScenarioTest, LeftOutParametersAndContourStayLeftOut) {
    host::StairScenario scenario;
    host::ScenarioError error;
    ASSERT_TRUE(host::ParseStairScenario(R"({"kind": "stair", "name": "bare", "parameters": {"riserHeight": 150}})",
                                    scenario, error))
        << error.ToString();
    EXPECT_FALSE(scenario.parameters.landingThickness.has_value());
    EXPECT_FALSE(scenario.parameters.maxStepNumber.has_value());
    EXPECT_EQ(scenario.parameters.riserHeight, 150.0);
    EXPECT_FALSE(scenario.contour.has_value());

    // An empty contour object differs from no contour at all: the optional is filled, but its
    // lists are empty. The same scenario object is read into again, so the result must come from
    // this second text.
    ASSERT_TRUE(host::ParseStairScenario(R"({"kind": "stair", "name": "empty", "contour": {}})", scenario, error));
    ASSERT_TRUE(scenario.contour.has_value());
    EXPECT_TRUE(scenario.contour->flights.empty());
    EXPECT_TRUE(scenario.contour->relations.empty());
}

using scenariotest::BrokenCase;

class BrokenScenarioTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenScenarioTest, NamesTheOffendingField) {
    // A row holds a JSON pointer into the valid stair, the new value as JSON text, the field the
    // error must name and a part of its message. A C++ nullptr as value goes with the keys
    // reported as missing, whereas the text "null" puts a JSON null there, as for
    // firstRiserExtendHeight, which is then refused for its type. Pointers separate indices with
    // slashes, while reported fields use brackets: /contour/flights/0/left becomes
    // contour.flights[0].left.
    scenariotest::ExpectRefused(host::ParseStairScenario, ValidStair(), GetParam());
}

// Single edits of ValidStair(), each refused.
const BrokenCase kBrokenCases[] = {
    // The whole file and its top level.
    {"/kind", "\"ramp\"", "kind", "expected \"stair\""},
    {"/kind", nullptr, "kind", "missing"},
    {"/name", nullptr, "name", "missing"},
    {"/name", "42", "name", "expected a string"},
    {"/name", "\"\"", "name", "1 to 100 characters"},
    {"/name", "\"../escape\"", "name", "only letters"},
    {"/name", "\"sub/dir\"", "name", "only letters"},
    {"/name", "\".hidden\"", "name", "may not start with '.'"},
    {"/colour", "\"red\"", "colour", "unknown field"},
    {"/description", "[\"a\", \"b\"]", "description", "expected a string"},
    // Parameters.
    {"/parameters", "[]", "parameters", "expected an object"},
    {"/parameters/riserHeight", "\"150\"", "parameters.riserHeight", "expected a number"},
    {"/parameters/maxStepNumber", "6.5", "parameters.maxStepNumber", "expected an integer"},
    {"/parameters/maxStepNumber", "4294967296", "parameters.maxStepNumber", "32-bit"},
    {"/parameters/maxStepNumber", "-4294967296", "parameters.maxStepNumber", "32-bit"},
    {"/parameters/riserHight", "150", "parameters.riserHight", "unknown field"},
    // Flights and curves.
    {"/contour/flights", "{}", "contour.flights", "expected a list"},
    {"/contour/flights/0/risers/2/curve", "{\"spline\": []}", "contour.flights[0].risers[2].curve",
     "expected \"line\" or \"arc\""},
    {"/contour/flights/0/risers/2/curve", "[[0, 0], [0, 1]]", "contour.flights[0].risers[2].curve",
     "expected \"line\" or \"arc\""},
    {"/contour/flights/0/risers/2/curve", "{\"line\": [[0, 0], [0, 1]], \"arc\": {}}",
     "contour.flights[0].risers[2].curve", "expected \"line\" or \"arc\""},
    {"/contour/flights/0/risers/2/number", nullptr, "contour.flights[0].risers[2].number", "missing"},
    {"/contour/flights/0/risers/2/curve", nullptr, "contour.flights[0].risers[2].curve", "missing"},
    {"/contour/flights/0/risers/0/curve/line", "[[0, 0]]", "contour.flights[0].risers[0].curve.line",
     "two points"},
    {"/contour/flights/0/risers/0/curve/line/1", "[0, \"x\"]", "contour.flights[0].risers[0].curve.line[1][1]",
     "expected a number"},
    {"/contour/flights/0/risers/0/curve/line/1", "[0, 0, 0]", "contour.flights[0].risers[0].curve.line[1]",
     "expected a point"},
    {"/contour/flights/0/left/line/1", "[0, 1000]", "contour.flights[0].left.line", "coincide"},
    {"/contour/flights/0/risers/0/curve/line", "[[100, 50], [100, 1000]]", "contour.flights[0].risers[0].curve",
     "right boundary"},
    {"/contour/flights/0/right", nullptr, "contour.flights[0].right", "missing"},
    {"/contour/flights/0/endWithRiser", "1", "contour.flights[0].endWithRiser", "expected true or false"},
    {"/contour/flights/0/firstRiserExtendHeight", "null", "contour.flights[0].firstRiserExtendHeight",
     "expected a number"},
    {"/contour/flights/0/steps", "3", "contour.flights[0].steps", "unknown field"},
    {"/contour/flights/2/right/arc/radius", "0", "contour.flights[2].right.arc.radius", "greater than 0"},
    {"/contour/flights/2/right/arc/endAngle", "-0.5", "contour.flights[2].right.arc.endAngle",
     "anticlockwise arc"},
    {"/contour/flights/2/right/arc/anticlockwise", "false", "contour.flights[2].right.arc.endAngle",
     "clockwise arc"},
    {"/contour/flights/2/right/arc/endAngle", "7", "contour.flights[2].right.arc.endAngle", "more than once"},
    {"/contour/flights/2/right/arc/center", nullptr, "contour.flights[2].right.arc.center", "missing"},
    // Landings and loops.
    {"/contour/landings/0/loops", "[]", "contour.landings[0].loops", "outer loop"},
    {"/contour/landings/0/loops/0/points", "[[0, 0], [1, 0], [0, 0]]", "contour.landings[0].loops[0].points",
     "at least 3"},
    {"/contour/landings/0/loops/0/points/1", "[900, 0]", "contour.landings[0].loops[0].points[1]",
     "repeats the point"},
    {"/contour/landings/0/loops/0", "{\"pts\": []}", "contour.landings[0].loops[0].pts", "unknown field"},
    {"/contour/landings/0/loops/0", "7", "contour.landings[0].loops[0]", "list of curves"},
    {"/contour/landings/0/loops/1", "[]", "contour.landings[0].loops[1]", "at least one curve"},
    {"/contour/landings/0/loops/1/2", "{\"line\": [[1500, 900], [1200, 800]]}", "contour.landings[0].loops[1][2]",
     "does not start where"},
    {"/contour/landings/0/loops/1/3", "{\"line\": [[1200, 800], [1200, 600]]}", "contour.landings[0].loops[1]",
     "not closed"},
    {"/contour/landings/0/loops/1/1", "null", "contour.landings[0].loops[1][1]", "expected \"line\" or \"arc\""},
    {"/contour/landings/0/alignStepNumber", "\"3\"", "contour.landings[0].alignStepNumber", "expected an integer"},
    // Beams.
    {"/contour/beams/0/top", "50", "contour.beams[0].top", "above bottom"},
    {"/contour/beams/0/bottom", nullptr, "contour.beams[0].bottom", "missing"},
    // Relations.
    {"/contour/relations/0/flight", "3", "contour.relations[0].flight", "names no flight (the contour has 3)"},
    {"/contour/relations/0/landing", "-1", "contour.relations[0].landing", "names no landing"},
    {"/contour/relations/2/type", "1.0", "contour.relations[2].type", "expected an integer"},
};

// Each row becomes a test of its own, so one failure does not hide the others. Several rows sit
// just past an edge: 4294967296 is 2^32, which would wrap to 0 if cut down to 32 bits; an end
// angle of 7 exceeds a full turn of about 6.283; and the points (0,0), (1,0), (0,0) leave only two
// corners once the repeated first point is dropped.
INSTANTIATE_TEST_SUITE_P(Table, BrokenScenarioTest, testing::ValuesIn(kBrokenCases),
                         scenariotest::CaseName);

// A riser on an arc boundary: its outer end lies on the arc's circle at an
// angle, inside or outside the arc's sweep, and it runs halfway to the centre.
struct ArcRiserCase {
    // Also serves as the test's name suffix, so it has to be unique in the table and made only of
    // characters GoogleTest accepts in a name.
    const char* name;
    // The sign of endAngle has to agree with this, as the arc starts at 0: positive when
    // anticlockwise, negative when clockwise. Otherwise the document would be refused for its end
    // angle and the riser would not be tested.
    bool anticlockwise;
    double endAngle;  // the arc starts at angle 0
    // In radians, measured about the arc's centre like endAngle.
    double riserAngle;
    bool accepted;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of ArcRiserCase. Without it a failure would show the struct's raw bytes.
void PrintTo(const ArcRiserCase& c, std::ostream* out) { *out << c.name; }

class ArcBoundaryRiserTest : public testing::TestWithParam<ArcRiserCase> {};

TEST_P(ArcBoundaryRiserTest, MustEndWithinTheArcsSweep) {
    const ArcRiserCase& c = GetParam();
    Json document = ValidStair();
    // A reference into the document, so the assignments below change the stair itself. Flight 2 is
    // the one whose right boundary is an arc; its start angle of 0 is left as it is.
    Json& arc = document["contour"]["flights"][2]["right"]["arc"];
    arc["anticlockwise"] = c.anticlockwise;
    arc["endAngle"] = c.endAngle;
    const double radius = arc["radius"].get<double>();
    // The arc is centred on the origin, so no offset is added. For angle 0.75 and radius 1000 the
    // outer end is about (731.7, 681.6) and the inner end half of that, (365.8, 340.8).
    const double x = radius * std::cos(c.riserAngle);
    const double y = radius * std::sin(c.riserAngle);
    // Replaces a null curve, so this flight has no riser geometry to check until now. The nested
    // braces build {"line": [[x, y], [x/2, y/2]]}: a list of pairs that each begin with a string
    // becomes an object, and other lists become arrays.
    document["contour"]["flights"][2]["risers"][0]["curve"] = {{"line", {{x, y}, {x / 2, y / 2}}}};

    host::StairScenario scenario;
    host::ScenarioError error;
    const bool read = host::ParseStairScenario(document.dump(), scenario, error);
    EXPECT_EQ(read, c.accepted) << error.ToString();
    // The outer end lies on the full circle in each case, so a refusal must come from the sweep
    // and must blame the riser's curve, not the arc.
    if (!c.accepted) {
        EXPECT_EQ(error.field, "contour.flights[2].risers[0].curve");
        EXPECT_NE(error.message.find("right boundary"), std::string::npos) << error.ToString();
    }
}

// Anticlockwise the sweep covers 0 to 1.5, so 0.75 is inside, 3.0 is past the end and -0.5 is
// before the start. Clockwise it covers 0 down to -1.5, so -0.75 is inside and 0.75, accepted in
// the first row, is now outside. That pair shows that the direction counts and not just the size
// of the angle.
INSTANTIATE_TEST_SUITE_P(Table, ArcBoundaryRiserTest,
                         testing::Values(ArcRiserCase{"withinAnticlockwise", true, 1.5, 0.75, true},
                                         ArcRiserCase{"pastTheEndAnticlockwise", true, 1.5, 3.0, false},
                                         ArcRiserCase{"beforeTheStartAnticlockwise", true, 1.5, -0.5, false},
                                         ArcRiserCase{"withinClockwise", false, -1.5, -0.75, true},
                                         ArcRiserCase{"onTheOtherSideClockwise", false, -1.5, 0.75, false}),
                         [](const testing::TestParamInfo<ArcRiserCase>& info) { return info.param.name; });

// A flight of `risers` risers 300 apart along its right boundary.
Json Flight(int risers) {
    // Three risers give a run of 900 with risers at x = 0, 300 and 600, so the last riser stays
    // 300 short of the boundaries' end. At least one riser is needed: with none, both ends of each
    // boundary would coincide, which the reader refuses.
    const double run = 300.0 * risers;
    Json flight = {{"left", {{"line", {{0, 1000}, {run, 1000}}}}}, {"right", {{"line", {{0, 0}, {run, 0}}}}},
                   {"risers", Json::array()}};
    // Each riser starts on the right boundary at y = 0 and ends on the left one at y = 1000, which
    // satisfies the rule that ties a riser to its right boundary. Numbers start at 1, positions at
    // 0.
    for (int i = 0; i < risers; ++i)
        flight["risers"].push_back({{"curve", {{"line", {{300.0 * i, 0}, {300.0 * i, 1000}}}}}, {"number", i + 1}});
    return flight;
}

// A stair of the flights, landings over `landingPoints` points each and no
// other pieces.
Json StairOf(std::vector<int> flightRisers, std::size_t landings = 0, std::size_t landingPoints = 4) {
    // Starting from the valid stair keeps its kind, name and parameters, so that only the size of
    // the contour can decide a case.
    Json stair = ValidStair();
    Json& contour = stair["contour"];
    // Assigning the whole object also drops the beams and relations. The old relations would
    // otherwise name flights and landings that the new contour may not have.
    contour = {{"flights", Json::array()}, {"landings", Json::array()}};
    for (int risers : flightRisers)
        contour["flights"].push_back(Flight(risers));
    Json points = Json::array();
    for (std::size_t i = 0; i < landingPoints; ++i) {
        // Spreads the points evenly over a circle of radius 3000; 4 points fall at 0, 90, 180 and
        // 270 degrees. The index stops before landingPoints, so the first point is not repeated
        // and n points give n edges once the reader closes the loop. acos(-1.0) is pi.
        const double angle = 2 * std::acos(-1.0) * static_cast<double>(i) / static_cast<double>(landingPoints);
        points.push_back({3000 * std::cos(angle), 3000 * std::sin(angle)});
    }
    // Each landing gets the same outline, so they lie on top of one another. That is enough for
    // tests of reading, which count pieces and build no solid.
    for (std::size_t i = 0; i < landings; ++i)
        contour["landings"].push_back({{"loops", {{{"points", points}}}}, {"alignStepNumber", 1}});
    return stair;
}

// The host's bounds on a stair's size: each is taken up to its limit, and one
// past it is refused with the field and the limit named.
TEST(ScenarioTest, SizeBoundsAreTakenUpToTheirLimitAndNoFurther) {
    // Copied by value because the document it comes from is a temporary that is gone after this
    // statement.
    Json beam = ValidStair()["contour"]["beams"][0];
    // One flight, 248 landings and the beam added next make 250 pieces. The null beam pushed later
    // makes 251, which shows that null entries count too.
    Json withBeam = StairOf({3}, 248);
    withBeam["contour"]["beams"] = {beam};
    Json pastPieces = withBeam;
    pastPieces["contour"]["beams"].push_back(nullptr);
    // A riser counts whether or not it has a curve.
    Json curvelessRisers = StairOf({148});
    // 148 risers and 2 boundaries fill the flight's 150. This one brings the sum to 151, although
    // its curve is null.
    curvelessRisers["contour"]["flights"][0]["risers"].push_back({{"curve", nullptr}, {"number", 149}});
    // 13 flights of 150 curves, then one of 50 or 51.
    std::vector<int> curvesAtTheLimit(13, 148);
    // 13 * (148 + 2) = 1950 curves, and 48 + 2 more make exactly 2000; with 49 risers the total is
    // 2001. No single flight exceeds its own limit of 150, so only the contour's total can cause
    // the refusal.
    curvesAtTheLimit.push_back(48);
    std::vector<int> curvesPastTheLimit(13, 148);
    curvesPastTheLimit.push_back(49);
    // A row with nullptr as its field is expected to be accepted. The others name the field and
    // the message, including the number found and the limit. Totals over several lists are
    // reported on the contour itself.
    const scenariotest::BoundCase cases[] = {
        {"landing of 150 points", StairOf({}, 1, 150), nullptr, ""},
        {"landing of 151 points", StairOf({}, 1, 151), "contour.landings[0].loops[0].points",
         "151 points; a loop may have at most 150"},
        {"250 pieces", withBeam, nullptr, ""},
        {"251 pieces", pastPieces, "contour", "holds 251 flights, landings and beams; a contour may have at most 250"},
        {"flight of 148 risers and 2 boundaries", StairOf({148}), nullptr, ""},
        {"flight of 149 risers, one without curve", curvelessRisers, "contour.flights[0].risers",
         "holds 149 risers beside 2 boundaries; a flight may have at most 150 risers and boundaries"},
        {"2000 curves", StairOf(curvesAtTheLimit), nullptr, ""},
        {"2001 curves", StairOf(curvesPastTheLimit), "contour",
         "holds 2001 curves; a contour may have at most 2000"},
    };
    for (const auto& c : cases)
        scenariotest::ExpectWithinBounds(host::ParseStairScenario, c);
}

// The largest stair the bounds let through, written out the way a person
// would: every curve an arc where the format allows it, every count at its
// bound. It must fit the file and parse bounds that the reader applies
// before it looks at a field.
TEST(ScenarioTest, AStairAtEveryBoundFitsTheFileAndParseBounds) {
    const double pi = std::acos(-1.0);
    // Keeps the straight boundaries and riser numbers from Flight and swaps each riser's line for
    // a half circle. From centre (c, 500) with radius 500, angle -pi/2 gives (c, 0) on the right
    // boundary and pi/2 gives (c, 1000) on the left. The many digits in c lengthen the text, and
    // the shift of about 0.12 keeps the start well within the run.
    auto arcFlight = [&](int risers) {
        Json flight = Flight(risers);
        for (int i = 0; i < risers; ++i)
            flight["risers"][static_cast<std::size_t>(i)]["curve"] = {
                {"arc", {{"center", {300.0 * i + 0.123456789012345, 500.0}}, {"radius", 500.0},
                         {"startAngle", -pi / 2}, {"endAngle", pi / 2}, {"anticlockwise", true}}}};
        return flight;
    };
    Json stair = StairOf({});
    Json& contour = stair["contour"];
    for (int i = 0; i < 13; ++i)
        contour["flights"].push_back(arcFlight(148));
    // Together with the 13 flights above this reaches 13 * 150 + 50 = 2000 curves.
    contour["flights"].push_back(arcFlight(48));
    contour["landings"] = Json::array();
    // 14 flights and 236 landings make 250 pieces. The landings are null because the flights have
    // already used up the curves, and a real outline would go over that limit.
    for (int i = 0; i < 236; ++i)
        contour["landings"].push_back(nullptr);
    contour["relations"] = Json::array();
    // 14 flights with two relations each give 28, the most allowed. The two differ in type, so
    // neither counts as a repeat, and landing indices 0 to 13 all exist among the 236 entries.
    for (int flight = 0; flight < 14; ++flight)
        for (int type : {1, 2})
            contour["relations"].push_back({{"flight", flight}, {"landing", flight}, {"type", type}});
    stair["description"] = std::string(1000, 'd');

    scenariotest::ExpectReadWithinTheFileBound(host::ParseStairScenario, stair);
}

// A relation runs a boolean on its landing each time it is given, so a
// repeat (a null entry repeats the default relation) is refused, naming both
// entries; and a flight has two pieces to give, so a contour holds at most
// two relations per flight.
TEST(ScenarioTest, RelationsAreGivenOnceAndAtMostTwoPerFlight) {
    // Two flights and two landings make indices 0 and 1 valid on both sides and allow 2 * 2 = 4
    // relations, so a case is decided by repetition or count and not by a bad index.
    auto withRelations = [](Json relations) {
        Json stair = StairOf({3, 3}, 2);
        stair["contour"]["relations"] = std::move(relations);
        return stair;
    };
    const Json r00 = {{"flight", 0}, {"landing", 0}, {"type", 1}};
    const Json r01 = {{"flight", 0}, {"landing", 1}, {"type", 1}};
    const Json r10 = {{"flight", 1}, {"landing", 0}, {"type", 2}};
    // Differs from r10 only in its type, and the first case expects both to be taken: flight,
    // landing and type together make a relation the same.
    const Json r10other = {{"flight", 1}, {"landing", 0}, {"type", 1}};
    // Spells out what a null entry stands for. r00 has type 1 instead of 0, which is why r00
    // beside a null is no repeat.
    const Json defaultRelation = {{"flight", 0}, {"landing", 0}, {"type", 0}};
    // The repeat cases hold at most three relations, below the limit of 4, so they can fail only
    // as repeats. The five in the last case all differ, so that one can fail only by count.
    const scenariotest::BoundCase cases[] = {
        {"four different relations of two flights", withRelations({r00, r01, r10, r10other}), nullptr, ""},
        {"one null entry", withRelations({r00, nullptr}), nullptr, ""},
        {"a repeat", withRelations({r00, r10, r00}), "contour.relations[2]", "repeats contour.relations[0]"},
        {"two null entries", withRelations({nullptr, r10, nullptr}), "contour.relations[2]",
         "repeats contour.relations[0]"},
        {"a null entry and the default relation", withRelations({defaultRelation, nullptr}), "contour.relations[1]",
         "repeats contour.relations[0]"},
        {"five relations of two flights", withRelations({r00, r01, r10, r10other, nullptr}), "contour.relations",
         "holds 5 relations; a contour of 2 flights may have at most 4"},
    };
    for (const auto& c : cases)
        scenariotest::ExpectWithinBounds(host::ParseStairScenario, c);
}

TEST(ScenarioTest, RejectsTextThatIsNoScenario) {
    host::StairScenario scenario;
    host::ScenarioError error;
    // Covers empty text, a document cut off in the middle, two valid JSON values that are not
    // objects, and extra text after a complete object.
    for (const char* text : {"", "{\"kind\": \"stair\",", "[1, 2]", "\"stair\"", "{\"kind\": \"stair\"} trailing"}) {
        EXPECT_FALSE(host::ParseStairScenario(text, scenario, error)) << text;
        // The text as a whole is at fault, so no field may be named and the message alone has to
        // explain the refusal.
        EXPECT_TRUE(error.field.empty()) << text << ": " << error.ToString();
        EXPECT_FALSE(error.message.empty()) << text;
    }
    // A number the double range cannot hold is not let through as infinity.
    EXPECT_FALSE(host::ParseStairScenario(R"({"kind": "stair", "name": "n", "parameters": {"riserHeight": 1e999}})",
                                     scenario, error));
    // 1e999 is far above the largest double, about 1.8e308. Only the presence of a message is
    // checked, not its wording or field.
    EXPECT_FALSE(error.message.empty());
}

TEST(ScenarioTest, ReportsAFileThatCannotBeOpened) {
    host::ScenarioError error;
    EXPECT_FALSE(host::ReadScenarioFile("/nonexistent/scenario.json", nullptr, error));
    // The message has to repeat the path, so that a user can tell which file was meant.
    EXPECT_NE(error.message.find("cannot open /nonexistent/scenario.json"), std::string::npos);
}

TEST(ScenarioTest, AnUnknownKindIsRefusedWithTheKindsTheHostKnows) {
    const std::string path = testing::TempDir() + "unknown-kind.json";
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before it is read below.
    std::ofstream(path) << R"({"kind": "escalator", "name": "e"})";
    host::ScenarioError error;
    EXPECT_FALSE(host::ReadScenarioFile(path, nullptr, error));
    EXPECT_EQ(error.field, "kind");
    // The quotes are part of the search, so the message must list the known kind as "stair" and
    // not merely contain the word.
    EXPECT_NE(error.message.find("\"stair\""), std::string::npos) << error.ToString();
}

}  // namespace
