// The host's ramp contour, restored through the schemas the library
// registers: linked with the library's objects, as if the add-in were loaded.
#include "host/RampContourFactory.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/Geometry/IArc2d.h"
#include "src/Ramp/TqRampContour.h"

namespace {

// The centre line's arc turns clockwise from 1.6 down to 1.5, a sweep of 0.1 across the top of its
// circle. Width, slope angle, start height and relative height all differ (1100, 0.07, 120, 330),
// so a value stored in the wrong property fails a check.
const char kRamp[] = R"({"kind": "ramp", "name": "r", "contour": {
  "segments": [
    null,
    {"section": {"loops": [{"points": [[-600, 0], [600, 0], [600, 3000], [-600, 3000]]},
                           {"points": [[-100, 100], [100, 100], [100, 300]]}], "width": 1100},
     "positionLine": {"curve": {"arc": {"center": [0, -5000], "radius": 5000, "startAngle": 1.6, "endAngle": 1.5,
                                        "anticlockwise": false}},
                      "slopeAngle": 0.07, "startHeight": 120}}],
  "landings": [{"loops": [{"points": [[-600, 3000], [600, 3000], [600, 4500], [-600, 4500]]}],
                "relativeHeight": 330},
               null]}})";

TEST(RampContourFactoryTest, EveryValueArrivesInItsPropertyAndEmptyEntriesStayEmpty) {
    host::RampScenario scenario;
    host::ScenarioError error;
    ASSERT_TRUE(host::ParseRampScenario(kRamp, scenario, error)) << error.ToString();
    zarn::OwnerPtr<zarn::IParameterCustomData> made;
    ASSERT_TRUE(host::MakeRampContour(*scenario.contour, made, error)) << error.ToString();
    // The factory hands out the general parameter type, so the contour's own properties can be
    // read only once this query has succeeded.
    const tq::RampContour* contour = zarn::QueryAs<tq::RampContour>(made.get());
    ASSERT_NE(contour, nullptr);

    // The null entry still takes up index 0, which keeps the real segment at index 1 as in the
    // input.
    ASSERT_EQ(contour->GetSegmentProfiles().size(), 2u);
    EXPECT_FALSE(contour->GetSegmentProfiles()[0]);
    const tq::RampSegmentDescription* segment = contour->GetSegmentProfiles()[1].get();
    ASSERT_NE(segment, nullptr);
    ASSERT_NE(segment->GetSection(), nullptr);
    EXPECT_EQ(segment->GetSection()->GetWidth(), 1100.0);
    ASSERT_NE(segment->GetSection()->GetSection(), nullptr);
    EXPECT_EQ(segment->GetSection()->GetSection()->GetPolyCurveCount(), 2);
    // Both loops are given as points and gain a closing edge: 4 curves for the rectangle and 3 for
    // the triangle.
    EXPECT_EQ(segment->GetSection()->GetSection()->GetCurveCount(), 7);
    const tq::RampPositionLine* line = segment->GetPositionLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetSlopeAngle(), 0.07);
    EXPECT_EQ(line->GetStartHeight(), 120.0);
    const auto* arc = dynamic_cast<const zarn::IArc2d*>(line->GetCurve());
    ASSERT_NE(arc, nullptr);
    EXPECT_FALSE(arc->IsAnticlockwise());
    EXPECT_NEAR(arc->GetRadius(), 5000.0, 1e-9);
    // The arc begins at angle 1.6, so X is 5000 * cos(1.6), about -146. Its other end lies at
    // about +354, so swapped angles fail here.
    EXPECT_NEAR(line->GetStartPoint().X(), 5000.0 * std::cos(1.6), 1e-6);

    // Here the empty entry comes last, and it must not be trimmed from the list.
    ASSERT_EQ(contour->GetLandingProfiles().size(), 2u);
    const tq::RampLandingProfile* landing = contour->GetLandingProfiles()[0].get();
    ASSERT_NE(landing, nullptr);
    EXPECT_EQ(landing->GetLandingRelativeHeight(), 330.0);
    ASSERT_NE(landing->GetProfile(), nullptr);
    EXPECT_EQ(landing->GetProfile()->GetCurveCount(), 4);
    EXPECT_FALSE(contour->GetLandingProfiles()[1]);
}

}  // namespace
