/*
 * Checks that a stair contour read from JSON text arrives complete in the tq::StairCustomData that
 * the factory builds. Parse turns a contour's text into host input, and each test passes that
 * input to MakeStairContour and looks at the result. The tests cover the place of empty entries in
 * each list, the solid bodies made for beams, and the error for a beam that cannot be made.
 */
#include "host/StairContourFactory.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/Geometry/IArc2d.h"

namespace {

// Wraps the contour in the smallest stair that the reader takes. A failed parse is reported with
// EXPECT because ASSERT cannot be used in a function that returns a value; the caller then goes on
// with an empty contour.
host::ContourInput Parse(const char* contourJson) {
    const std::string text = std::string(R"({"kind": "stair", "name": "t", "contour": )") + contourJson + "}";
    host::StairScenario scenario;
    host::ScenarioError error;
    EXPECT_TRUE(host::ParseStairScenario(text, scenario, error)) << error.ToString();
    return scenario.contour.value_or(host::ContourInput());
}

TEST(StairContourFactoryTest, KeepsEveryEntryInItsPlaceWithEmptyEntriesEmpty) {
    const host::ContourInput input = Parse(R"({
      "flights": [null,
        {"left": null, "right": {"arc": {"center": [0, 0], "radius": 2000, "startAngle": -1.5707963267948966,
                                         "endAngle": 0, "anticlockwise": true}},
         "risers": [{"curve": {"line": [[0, -2000], [0, -1000]]}, "number": 2}, null, {"curve": null, "number": 5}],
         "endWithRiser": true, "firstRiserExtendHeight": 40}],
      "landings": [{"loops": [{"points": [[0, 0], [1000, 0], [1000, 800], [0, 800]]},
                              {"points": [[100, 100], [200, 100], [200, 200]]}], "alignStepNumber": 9}, null],
      "beams": [null],
      "relations": [null, {"flight": 1, "landing": 0, "type": 2}]})");
    zarn::OwnerPtr<tq::StairCustomData> contour;
    host::ScenarioError error;
    ASSERT_TRUE(host::MakeStairContour(input, contour, error)) << error.ToString();

    ASSERT_EQ(contour->GetFlightsProfiles().size(), 2u);
    EXPECT_FALSE(contour->GetFlightsProfiles()[0]);
    const tq::StairFlightsProfile& flight = *contour->GetFlightsProfiles()[1];
    // A null boundary gives no boundary object at all, while the right one must be present before
    // its curve can be read.
    EXPECT_EQ(flight.GetLeftBounding(), nullptr);
    const auto* arc = dynamic_cast<const zarn::IArc2d*>(flight.GetRightBounding()->GetCurve());
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->GetRadius(), 2000.0);
    EXPECT_TRUE(arc->IsAnticlockwise());
    ASSERT_EQ(flight.GetRiserCurves().size(), 3u);
    EXPECT_EQ(flight.GetRiserCurves()[0]->GetNumber(), 2);
    // The end point, not just the presence of a curve, is checked, so a line built in the wrong
    // direction fails.
    EXPECT_NEAR(flight.GetRiserCurves()[0]->GetCurve()->GetEndPoint().Y(), -1000.0, 1e-9);
    EXPECT_FALSE(flight.GetRiserCurves()[1]);
    // A riser with a null curve differs from the null entry before it: the riser exists and keeps
    // its number 5, and only its curve is empty.
    EXPECT_EQ(flight.GetRiserCurves()[2]->GetCurve(), nullptr);
    EXPECT_EQ(flight.GetRiserCurves()[2]->GetNumber(), 5);
    EXPECT_TRUE(flight.GetIsEndWithRiser());
    EXPECT_EQ(flight.GetFirstRiserExtendHeight(), 40.0);

    ASSERT_EQ(contour->GetLandingProfiles().size(), 2u);
    const tq::StairLandingProfile& landing = *contour->GetLandingProfiles()[0];
    EXPECT_EQ(landing.GetLandingAlignStepNumber(), 9);
    ASSERT_EQ(landing.GetProfile()->GetPolyCurveCount(), 2);
    EXPECT_EQ(landing.GetProfile()->GetCurveCount(), 7);
    EXPECT_TRUE(landing.GetProfile()->GetPolyCurveView(0)->IsClosed());
    // The second loop is a hole and is taken off the area: 1000 * 800 = 800000 for the outer loop,
    // less 100 * 100 / 2 = 5000 for the triangle.
    EXPECT_NEAR(landing.GetProfile()->GetArea(), 800000.0 - 5000.0, 1e-6);
    EXPECT_FALSE(contour->GetLandingProfiles()[1]);

    ASSERT_EQ(contour->GetBeamProfiles().size(), 1u);
    EXPECT_FALSE(contour->GetBeamProfiles()[0]);
    ASSERT_EQ(contour->GetRelations().size(), 2u);
    // Relations are compared as values, not through pointers, so an empty entry shows up as a
    // default relation that holds the place of index 0.
    EXPECT_EQ(contour->GetRelations()[0], tq::FlightsLandingRelation());
    EXPECT_EQ(contour->GetRelations()[1], tq::FlightsLandingRelation(1, 0, 2));
}

TEST(StairContourFactoryTest, BuildsEachBeamAsAClosedPrism) {
    const host::ContourInput input = Parse(R"({"beams": [
      {"loops": [{"points": [[0, 0], [200, 0], [200, 3000], [0, 3000]]}], "bottom": 400, "top": 750},
      {"loops": [[{"arc": {"center": [0, 0], "radius": 100, "startAngle": 0, "endAngle": 6.283185307179586,
                           "anticlockwise": true}}]], "bottom": -50, "top": 50}]})");
    zarn::OwnerPtr<tq::StairCustomData> contour;
    host::ScenarioError error;
    ASSERT_TRUE(host::MakeStairContour(input, contour, error)) << error.ToString();
    ASSERT_EQ(contour->GetBeamProfiles().size(), 2u);

    const zarn::IBody* box = contour->GetBeamProfiles()[0]->GetBody();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsValid());
    // The height is top minus bottom, 750 - 400 = 350, not the top alone. The box check below
    // makes sure the prism also starts at 400 and not at 0.
    EXPECT_NEAR(box->GetVolume(), 200.0 * 3000.0 * 350.0, 1e-3);
    EXPECT_NEAR(box->GetBox().GetMinPoint().Z(), 400.0, 1e-9);
    EXPECT_NEAR(box->GetBox().GetMaxPoint().Z(), 750.0, 1e-9);
    // Four sides and two end faces: an open shell without its ends would have only four.
    EXPECT_EQ(box->GetFaceCount(), 6);

    const zarn::IBody* cylinder = contour->GetBeamProfiles()[1]->GetBody();
    ASSERT_NE(cylinder, nullptr);
    // The single arc sweeps a full turn and closes on itself. The bottom lies below zero, so the
    // height is 50 - (-50) = 100, and the volume is pi * 100 * 100 * 100, about 3141593.
    EXPECT_NEAR(cylinder->GetVolume(), M_PI * 100.0 * 100.0 * 100.0, 1e-3);
}

TEST(StairContourFactoryTest, NamesABeamWhosePrismCannotBeMade) {
    // A loop that folds back on itself encloses no area: the reader lets it
    // through, the prism cannot be made.
    const host::ContourInput input = Parse(R"({"beams": [null,
      {"loops": [{"points": [[0, 0], [100, 0], [200, 0]]}], "bottom": 0, "top": 100}]})");
    zarn::OwnerPtr<tq::StairCustomData> contour;
    host::ScenarioError error;
    EXPECT_FALSE(host::MakeStairContour(input, contour, error));
    // The index counts the null entry before the beam, so the error points at the beam's place in
    // the input.
    EXPECT_EQ(error.field, "contour.beams[1]");
    EXPECT_FALSE(contour);
}

}  // namespace
