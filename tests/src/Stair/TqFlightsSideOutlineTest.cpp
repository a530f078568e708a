/*
 * Checks the side outline of a stair flight against points worked out by hand, then the closed 2D
 * profile built from that outline. A case pairs an input and its numbers with the expected point
 * lists; ComputeFlightsSideShape turns the first two into a shape, and the profile functions turn
 * that shape into points with face ids. The cases start from one reference flight and change a few
 * values, so a failure points at the rule those values trigger. Profile cases look their outlines
 * up by name, which ties them to the names in OutlineCases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DevService/DebugMessageMgr.h"
#include "src/Stair/TqFlightsSideOutline.h"

namespace {

using zarn::Vector2d;
using zarn::Vector3d;
using Points = std::vector<Vector3d>;

// The expected coordinates are written with two decimals, so a tighter tolerance would fail on
// their rounding alone.
constexpr double kTol = 0.01;

std::string ToString(const Points& points) {
    std::ostringstream out;
    for (const Vector3d& p : points)
        out << "(" << p.X() << ", " << p.Y() << ", " << p.Z() << ") ";
    return out.str();
}

// Order counts: point i is compared with point i by distance, so the same outline started at
// another corner fails. A NaN coordinate makes the comparison false and therefore also fails.
testing::AssertionResult PointsNear(const Points& actual, const Points& expected) {
    // Comparing the sizes first keeps the loop from indexing past the end of the shorter list.
    bool same = actual.size() == expected.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i)
        same = (actual[i] - expected[i]).Length() <= kTol;
    if (same)
        return testing::AssertionSuccess();
    // Both lists are printed whole, because one shifted point is easier to understand next to its
    // neighbours.
    return testing::AssertionFailure() << "\n  actual:   " << ToString(actual) << "\n  expected: " << ToString(expected);
}

// The reference flight: right boundary (0,0)-(810,0), left boundary starting
// at (0,900), risers 1..3 at x = 0, 270, 540.
tq::FlightSideInput ReferenceFlight() {
    tq::FlightSideInput in;
    // The distance from here to rightStart is the flight width of 900 that the tests expect in
    // shape.width.
    in.leftStart = Vector2d(0, 900);
    in.rightStart = Vector2d(0, 0);
    // Three treads of 270 give 810. The slope is measured from the foot at x = 20, so the run is
    // 790 and not 810.
    in.rightEnd = Vector2d(810, 0);
    in.rightStartTangent = Vector2d(1, 0);
    in.rightEndTangent = Vector2d(1, 0);
    in.risers = {{Vector2d(0, 0), 1}, {Vector2d(270, 0), 2}, {Vector2d(540, 0), 3}};
    // Lower than totalSteps = 6, so the flight ends at an intermediate landing and
    // landingThickness shapes its upper end.
    in.lastRiserNumber = 3;
    return in;
}

tq::FlightSideNumbers ReferenceNumbers() {
    tq::FlightSideNumbers nb;
    nb.riserHeight = 150;
    nb.pedalExtend = 20;
    nb.flightsThickness = 150;
    nb.landingThickness = 200;
    // Equal to landingThickness, so the reference cannot show which of the two was used;
    // lastRiserIsLastStep sets them apart.
    nb.floorLandingThickness = 200;
    nb.totalSteps = 6;
    return nb;
}

// Two points per riser: the foot, set back by pedalExtend = 20 at the height of the tread below,
// then the nosing at 150 times the riser number. Riser 2 at x = 270 gives (290, 150) and (270,
// 300).
const Points kReferenceSteps = {{20, 0, 0},    {0, 0, 150},   {290, 0, 150},
                                {270, 0, 300}, {560, 0, 300}, {540, 0, 450}};

// Appends the point where the last tread ends. It varies between cases because the soffit and the
// landing's underside decide where the flight stops.
Points StepsThen(const Vector3d& upperEnd) {
    Points top = kReferenceSteps;
    top.push_back(upperEnd);
    return top;
}

// One input with the four point lists it must produce. An empty madeUp or cutDown means that no
// such triangle may appear. The name becomes part of the test name and is the key for FindOutline,
// so it must stay unique and use only characters valid in a test name.
struct OutlineCase {
    const char* name;
    tq::FlightSideInput input;
    tq::FlightSideNumbers numbers;
    Points top;
    Points bottom;
    Points madeUp;
    Points cutDown;
};

// Builds the cases afresh on each call, so a caller can change its copy without touching another
// test's input.
std::vector<OutlineCase> OutlineCases() {
    std::vector<OutlineCase> cases;
    {
        // The slope is tan a = 450 / 790 = 0.5696 and the slab's vertical thickness is v = 150 /
        // cos a = 172.63. The soffit runs at z = (x - 20) * 0.5696 - 172.63. It meets the
        // landing's underside, 450 - 200 = 250, at x = 761.95 and the start height 0 at x =
        // 323.06.
        OutlineCase c{"reference", ReferenceFlight(), ReferenceNumbers(), StepsThen({761.95, 0, 450}),
                      {{761.95, 0, 250}, {323.06, 0, 0}, {20, 0, 0}}, {}, {}};
        cases.push_back(c);
    }
    {
        // The landing's underside is now 450 - 400 = 50, which the soffit meets at x = 410.84,
        // before the last riser at 540. The flight therefore runs on to 810, where the soffit is
        // at 277.37, and a triangle under the soffit between 410.84 and 540 fills the gap.
        OutlineCase c{"thickLandingMakesUp", ReferenceFlight(), ReferenceNumbers(), StepsThen({810, 0, 450}),
                      {{810, 0, 277.37}, {323.06, 0, 0}, {20, 0, 0}},
                      {{540, 0, 123.57}, {540, 0, 50}, {410.84, 0, 50}}, {}};
        c.numbers.landingThickness = 400;
        cases.push_back(c);
    }
    {
        // Lowering the start to -100 moves the soffit's lower end towards the foot: (172.63 - 100)
        // / 0.5696 = 127.50, so x = 147.50. The start face stays at x = 20.
        OutlineCase c{"extensionBelowFoot", ReferenceFlight(), ReferenceNumbers(), StepsThen({761.95, 0, 450}),
                      {{761.95, 0, 250}, {147.50, 0, -100}, {20, 0, -100}}, {}, {}};
        c.input.firstRiserExtendHeight = -100;
        cases.push_back(c);
    }
    {
        // With the start raised to 100, the soffit ends at x = 20 + 272.63 / 0.5696 = 498.61. The
        // start face moves from the foot at 20 to the nosing line at x = 0.
        OutlineCase c{"extensionAboveFoot", ReferenceFlight(), ReferenceNumbers(), StepsThen({761.95, 0, 450}),
                      {{761.95, 0, 250}, {498.61, 0, 100}, {0, 0, 100}}, {}, {}};
        c.input.firstRiserExtendHeight = 100;
        cases.push_back(c);
    }
    {
        // Cut to lim = 450 - 2 * 150 = 150 above the foot.
        OutlineCase c{"extensionAboveLimit", ReferenceFlight(), ReferenceNumbers(), StepsThen({761.95, 0, 450}),
                      {{761.95, 0, 250}, {586.39, 0, 150}, {0, 0, 150}}, {}, {}};
        // Far above the limit, so the result shows the cut value: the soffit reaches 150 at x =
        // 586.39.
        c.input.firstRiserExtendHeight = 1000;
        cases.push_back(c);
    }
    {
        // Cut to the slab's vertical thickness: s = 0, a zero-area cut-down triangle.
        OutlineCase c{"extensionBelowSlab", ReferenceFlight(), ReferenceNumbers(), StepsThen({761.95, 0, 450}),
                      {{761.95, 0, 250}, {20, 0, -172.63}, {20, 0, -172.63}}, {},
                      {{20, 0, -172.63}, {20, 0, -172.63}, {20, 0, -172.63}}};
        // The soffit is at -172.63 right below the foot, so the start cannot go lower and the last
        // two bottom points coincide.
        c.input.firstRiserExtendHeight = -500;
        cases.push_back(c);
    }
    {
        // With one riser the slope is 150 / 250 = 0.6 and v = 174.93. The soffit would reach
        // height 0 only at x = 311.55, beyond the flight's end at 228.21. The start face therefore
        // goes down to -174.93, and the cut-down triangle describes the part below height 0.
        OutlineCase c{"oneRiserCutsDown", ReferenceFlight(), ReferenceNumbers(),
                      {{20, 0, 0}, {0, 0, 150}, {228.21, 0, 150}},
                      {{228.21, 0, -50}, {20, 0, -174.93}, {20, 0, -174.93}}, {},
                      {{20, 0, -174.93}, {20, 0, 0}, {311.55, 0, 0}}};
        c.input.rightEnd = Vector2d(270, 0);
        c.input.risers = {{Vector2d(0, 0), 1}};
        c.input.lastRiserNumber = 1;
        cases.push_back(c);
    }
    {
        // With totalSteps equal to the last riser number, the floor landing's thickness of 100
        // applies. The underside at 450 - 100 = 350 is above the soffit's 277.37 at x = 810, so
        // the flight runs past its boundary to x = 937.50.
        OutlineCase c{"lastRiserIsLastStep", ReferenceFlight(), ReferenceNumbers(), StepsThen({937.50, 0, 450}),
                      {{937.50, 0, 350}, {323.06, 0, 0}, {20, 0, 0}}, {}, {}};
        c.numbers.totalSteps = 3;
        c.numbers.floorLandingThickness = 100;
        cases.push_back(c);
    }
    {
        // The upper end is the last nosing itself, and its lower point lies v * tan a = 198.37 *
        // 0.8654 = 171.67 below it. The zero in the middle bottom point is only filled in once the
        // slope is known.
        OutlineCase c{"endsWithRiser", ReferenceFlight(), ReferenceNumbers(), StepsThen({540, 0, 450}),
                      {{540, 0, 278.34}, {0, 0, 0}, {20, 0, 0}}, {}, {}};
        c.input.rightEnd = Vector2d(540, 0);
        c.input.isEndWithRiser = true;
        // The soffit reaches the start height at s = v / tan a = 228.7 from the foot.
        const double tanA = 450.0 / 520.0;
        const double v = 150.0 / std::cos(std::atan(tanA));
        // The distance counts from the foot at x = 20, so the point lies near x = 249.23, the
        // value the profile case uses.
        c.bottom[1] = Vector3d(20 + v / tanA, 0, 0);
        cases.push_back(c);
    }
    {
        // A landing exactly as thick as the slab's vertical thickness gives
        // q == 0, which takes the end-with-riser rule.
        OutlineCase c{"qExactlyZero", ReferenceFlight(), ReferenceNumbers(), StepsThen({810, 0, 450}),
                      {{810, 0, 450 - 150 * 0.56962 / 0.86891}, {323.06, 0, 0}, {20, 0, 0}}, {}, {}};
        // Computed rather than written as a decimal, since a rounded 172.63 would differ slightly
        // from the slab's vertical thickness and miss the exact zero.
        c.numbers.landingThickness = 150 / std::cos(std::atan2(450.0, 790.0));
        cases.push_back(c);
    }
    {
        // Step numbers come from outside: the lowest int still gives a foot
        // one riser below its nosing, without integer overflow.
        constexpr int lowest = std::numeric_limits<int>::min();
        // Multiplying by a double converts the int first, so the product cannot overflow. The
        // remaining points are those of oneRiserCutsDown, moved to this height.
        const double nosing = lowest * 150.0;
        OutlineCase c{"lowestRiserNumber", ReferenceFlight(), ReferenceNumbers(),
                      {{20, 0, nosing - 150}, {0, 0, nosing}, {228.21, 0, nosing}},
                      {{228.21, 0, nosing - 200}, {20, 0, nosing - 324.93}, {20, 0, nosing - 324.93}}, {},
                      {{20, 0, nosing - 324.93}, {20, 0, nosing - 150}, {311.55, 0, nosing - 150}}};
        c.input.rightEnd = Vector2d(270, 0);
        c.input.risers = {{Vector2d(0, 0), lowest}};
        c.input.lastRiserNumber = lowest;
        cases.push_back(c);
    }
    return cases;
}

// GoogleTest finds this overload through the type's namespace. Without it a failing case would be
// printed as raw bytes.
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class FlightsSideOutline : public testing::TestWithParam<OutlineCase> {
protected:
    // The message manager is shared by the tests in the process, so old warnings would spoil the
    // count of zero checked at the end.
    void SetUp() override { zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages(); }
};

TEST_P(FlightsSideOutline, GivesTheHandComputedPoints) {
    const OutlineCase& c = GetParam();
    tq::FlightsSideShape shape;
    // A failed computation ends the test here, because the comparisons below would then only
    // report unset fields.
    ASSERT_TRUE(tq::ComputeFlightsSideShape(c.input, c.numbers, shape));
    EXPECT_TRUE(PointsNear(shape.topPoints, c.top));
    EXPECT_TRUE(PointsNear(shape.bottomPoints, c.bottom));
    EXPECT_TRUE(PointsNear(shape.landingMakedUpPoints, c.madeUp));
    EXPECT_TRUE(PointsNear(shape.landingCutDownPoints, c.cutDown));
    EXPECT_TRUE(PointsNear(shape.profileTopPoints, c.top));
    // The profile's lower line is the bottom line closed with the first top point. In
    // extensionBelowFoot this adds the edge from (20, -100) up to (20, 0); in the reference it
    // repeats the foot.
    Points profileBottom = c.bottom;
    profileBottom.push_back(c.top.front());
    EXPECT_TRUE(PointsNear(shape.profileBottomPoints, profileBottom));
    EXPECT_NEAR(shape.width, 900.0, 1e-9);
    // Height, distance along the walking direction, and the extrusion to the left.
    EXPECT_TRUE(PointsNear({shape.coordinate.GetX(), shape.coordinate.GetY(), shape.coordinate.GetZ()},
                           {Vector3d::UnitZ, Vector3d::UnitX, Vector3d::UnitY}));
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessageCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(HandComputed, FlightsSideOutline, testing::ValuesIn(OutlineCases()),
                         [](const testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

// Walking along +Y puts left at -X, so the left boundary starts at 1000 - 900 = 100. The bottom
// points are the reference distances added to y = 50: 811.95, 373.06 and 70. A frame tied to the
// world axes would pass the cases above but fail here.
TEST(FlightsSideOutlineFrame, FollowsTheRightBoundary) {
    // The same flight turned a quarter turn and moved: the frame follows the
    // boundary, the heights stay.
    tq::FlightSideInput in;
    in.leftStart = Vector2d(100, 50);
    in.rightStart = Vector2d(1000, 50);
    in.rightEnd = Vector2d(1000, 860);
    in.rightStartTangent = Vector2d(0, 1);
    in.rightEndTangent = Vector2d(0, 1);
    in.risers = {{Vector2d(1000, 50), 1}, {Vector2d(1000, 320), 2}, {Vector2d(1000, 590), 3}};
    in.lastRiserNumber = 3;
    tq::FlightsSideShape shape;
    ASSERT_TRUE(tq::ComputeFlightsSideShape(in, ReferenceNumbers(), shape));
    EXPECT_TRUE(PointsNear(shape.bottomPoints, {{1000, 811.95, 250}, {1000, 373.06, 0}, {1000, 70, 0}}));
    EXPECT_NEAR(shape.width, 900.0, 1e-9);
    EXPECT_TRUE(PointsNear({shape.coordinate.GetOrigin(), shape.coordinate.GetZ()},
                           {{1000, 50, 0}, Vector3d::NegaUnitX}));
}

// An input that must be refused, with the exact warning it must raise. Five of the cases share one
// text, so the case name tells them apart.
struct BadOutlineCase {
    const char* name;
    tq::FlightSideInput input;
    tq::FlightSideNumbers numbers;
    const wchar_t* warning;
};

std::vector<BadOutlineCase> BadOutlineCases() {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    std::vector<BadOutlineCase> cases;
    BadOutlineCase noRiser{"noRiser", ReferenceFlight(), ReferenceNumbers(), L"梯段没有可用的踢面线"};
    // Only the riser list is emptied; the boundary stays valid, so the warning must be the one
    // about risers.
    noRiser.input.risers.clear();
    cases.push_back(noRiser);
    BadOutlineCase flat{"zeroRiserHeight", ReferenceFlight(), ReferenceNumbers(), L"梯段侧面轮廓数值不合法"};
    flat.numbers.riserHeight = 0;
    cases.push_back(flat);
    BadOutlineCase vertical{"noRun", ReferenceFlight(), ReferenceNumbers(), L"梯段侧面轮廓数值不合法"};
    // The end coincides with the foot at x = 20, which leaves a run of zero and no finite slope.
    // The single riser keeps the height positive, so the run alone is at fault.
    vertical.input.rightEnd = Vector2d(20, 0);
    vertical.input.risers = {{Vector2d(0, 0), 1}};
    vertical.input.lastRiserNumber = 1;
    vertical.numbers.pedalExtend = 20;
    cases.push_back(vertical);
    BadOutlineCase nanThickness{"nanThickness", ReferenceFlight(), ReferenceNumbers(), L"梯段侧面轮廓数值不合法"};
    // NaN compares false with every number, so a plain test such as "less than or equal to zero"
    // would let it through.
    nanThickness.numbers.flightsThickness = nan;
    cases.push_back(nanThickness);
    BadOutlineCase infPoint{"infiniteRiserPoint", ReferenceFlight(), ReferenceNumbers(), L"梯段侧面轮廓数值不合法"};
    // The middle riser is used, so a check of the first and last ones alone would not catch it.
    infPoint.input.risers[1].point = Vector2d(inf, 0);
    cases.push_back(infPoint);
    BadOutlineCase zeroTangent{"zeroStartTangent", ReferenceFlight(), ReferenceNumbers(), L"梯段侧面轮廓数值不合法"};
    zeroTangent.input.rightStartTangent = Vector2d(0, 0);
    cases.push_back(zeroTangent);
    return cases;
}

void PrintTo(const BadOutlineCase& c, std::ostream* os) { *os << c.name; }

class FlightsSideOutlineFailure : public testing::TestWithParam<BadOutlineCase> {};

// The shape is filled with marker values before the call. Finding them unchanged, with the other
// lists still empty, shows that a refused input leaves no partial result behind.
TEST_P(FlightsSideOutlineFailure, WarnsAndLeavesTheRecordAsItWas) {
    const BadOutlineCase& c = GetParam();
    zarn::DebugMessageMgr* messages = zarn::DebugMessageMgr::GetDebugMessageMgr();
    messages->ClearMessages();
    tq::FlightsSideShape shape;
    shape.width = 7;
    shape.topPoints = {{1, 2, 3}};
    EXPECT_FALSE(tq::ComputeFlightsSideShape(c.input, c.numbers, shape));
    // The warning is looked up by text and by the reporting function's name, and must appear
    // exactly once, so a second report of the same failure also fails the test.
    EXPECT_EQ(messages->CountMessages(c.warning, "tq::StairBodyBuilder::BuildRightFlightsSidePoints"), 1u);
    EXPECT_EQ(shape.width, 7);
    EXPECT_TRUE(PointsNear(shape.topPoints, {{1, 2, 3}}));
    EXPECT_TRUE(shape.bottomPoints.empty());
    EXPECT_TRUE(shape.landingCutDownPoints.empty());
    EXPECT_TRUE(shape.landingMakedUpPoints.empty());
}

INSTANTIATE_TEST_SUITE_P(DegenerateInput, FlightsSideOutlineFailure, testing::ValuesIn(BadOutlineCases()),
                         [](const testing::TestParamInfo<BadOutlineCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Flight profile and face ids

struct ProfileCase {
    const char* name;
    // Only the input and numbers are used for the profile test; the expected outline lists inside
    // are checked by FlightsSideOutline.
    OutlineCase outline;
    Points points;  // in stair coordinates
    // One id per point, in the same order. The ids are not positions: they jump from the soffit
    // part to 7 for the steps.
    std::vector<int> faceIds;
};

OutlineCase FindOutline(const std::string& name) {
    for (const OutlineCase& c : OutlineCases())
        if (name == c.name)
            return c;
    ADD_FAILURE() << "no outline " << name;
    return OutlineCases().front();
}

// The points run from the upper end down, along the soffit to the start and back up the steps. A
// point that is dropped takes its id along: oneRiser merges two equal soffit points and has no id
// 4, while stepPointsAtSoffitStart goes from 4 straight to 9.
std::vector<ProfileCase> ProfileCases() {
    return {
        {"reference", FindOutline("reference"),
         {{761.95, 0, 450}, {761.95, 0, 250}, {323.06, 0, 0}, {20, 0, 0},
          {0, 0, 150}, {290, 0, 150}, {270, 0, 300}, {560, 0, 300}, {540, 0, 450}},
         {1, 2, 3, 4, 7, 8, 9, 10, 11}},
        {"extensionBelowFoot", FindOutline("extensionBelowFoot"),
         {{761.95, 0, 450}, {761.95, 0, 250}, {147.50, 0, -100}, {20, 0, -100}, {20, 0, 0},
          {0, 0, 150}, {290, 0, 150}, {270, 0, 300}, {560, 0, 300}, {540, 0, 450}},
         {1, 2, 3, 4, 7, 8, 9, 10, 11, 12}},
        {"oneRiser", FindOutline("oneRiserCutsDown"),
         {{228.21, 0, 150}, {228.21, 0, -50}, {20, 0, -174.93}, {20, 0, 0}, {0, 0, 150}},
         {1, 2, 3, 7, 8}},
        {"endsWithRiser", FindOutline("endsWithRiser"),
         {{540, 0, 450}, {540, 0, 278.34}, {249.23, 0, 0}, {20, 0, 0},
          {0, 0, 150}, {290, 0, 150}, {270, 0, 300}},
         {1, 2, 3, 4, 7, 8, 9}},
        // The soffit starts level with the first tread: the two step points at
        // its height are left out with their ids.
        {"stepPointsAtSoffitStart", FindOutline("extensionAboveLimit"),
         {{761.95, 0, 450}, {761.95, 0, 250}, {586.39, 0, 150}, {0, 0, 150},
          {270, 0, 300}, {560, 0, 300}, {540, 0, 450}},
         {1, 2, 3, 4, 9, 10, 11}},
    };
}

void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }

class FlightProfile : public testing::TestWithParam<ProfileCase> {};

TEST_P(FlightProfile, HasOneFaceIdPerPoint) {
    const ProfileCase& c = GetParam();
    tq::FlightsSideShape shape;
    ASSERT_TRUE(tq::ComputeFlightsSideShape(c.outline.input, c.outline.numbers, shape));
    zarn::Coordinate3d frame;
    std::vector<Vector2d> points;
    std::vector<int> ids;
    ASSERT_TRUE(tq::GetFlightProfilePoints(shape, frame, points, ids));
    Points world;
    // The profile is 2D in the returned frame, so it is lifted back into stair coordinates before
    // comparing. This checks the frame and the points together.
    for (const Vector2d& p : points)
        world.push_back(frame.GetWorldPoint(Vector3d(p, 0.0)));
    EXPECT_TRUE(PointsNear(world, c.points));
    EXPECT_EQ(ids, c.faceIds);
}

INSTANTIATE_TEST_SUITE_P(HandComputed, FlightProfile, testing::ValuesIn(ProfileCases()),
                         [](const testing::TestParamInfo<ProfileCase>& info) { return info.param.name; });

// Each rejected shape is a copy of a valid one with a single list shortened, so the other list
// cannot be the reason for the refusal.
TEST(FlightProfileInput, RejectsShortOutlines) {
    tq::FlightsSideShape shape;
    ASSERT_TRUE(tq::ComputeFlightsSideShape(ReferenceFlight(), ReferenceNumbers(), shape));
    zarn::Coordinate3d frame;
    std::vector<Vector2d> points;
    std::vector<int> ids;

    tq::FlightsSideShape twoTop = shape;
    twoTop.profileTopPoints.resize(2);
    EXPECT_FALSE(tq::GetFlightProfilePoints(twoTop, frame, points, ids));
    tq::FlightsSideShape threeBottom = shape;
    // The reference has three bottom points plus the closing one, so three is just one short of a
    // list known to work.
    threeBottom.profileBottomPoints.resize(3);
    EXPECT_FALSE(tq::GetFlightProfilePoints(threeBottom, frame, points, ids));
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(ids.empty());
}

TEST(LandingPieceProfiles, NumberTheirThreeFaces) {
    tq::FlightsSideShape madeUp;
    // The case changes only the numbers, so its thick landing can be combined with the plain
    // reference flight.
    ASSERT_TRUE(tq::ComputeFlightsSideShape(ReferenceFlight(), FindOutline("thickLandingMakesUp").numbers, madeUp));
    zarn::Coordinate3d frame;
    std::vector<Vector2d> points;
    std::vector<int> ids;
    ASSERT_TRUE(tq::GetLandingMakedUpProfilePoints(madeUp, frame, points, ids));
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(points.size(), 3u);
    // (height, distance along the walking direction)
    EXPECT_NEAR(points[0].X(), 123.57, kTol);
    EXPECT_NEAR(points[0].Y(), 540, kTol);
    EXPECT_NEAR(points[2].X(), 50, kTol);
    EXPECT_NEAR(points[2].Y(), 410.84, kTol);

    // No cut-down piece on this flight: an empty profile is still a profile.
    points.clear();
    ids.clear();
    EXPECT_TRUE(tq::GetLandingCutDownProfilePoints(madeUp, frame, points, ids));
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(ids.empty());
}

}  // namespace
