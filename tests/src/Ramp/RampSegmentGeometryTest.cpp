/*
 * Checks the functions that turn one ramp segment's centre line and plan footprint into the input
 * of a loft: section frames, section profiles and guide curves. Expected values are worked out by
 * hand in tables of cases. For a segment case the fixture runs the three builders on the same
 * curve, footprint and heights, and the tests then hold the results against the table and against
 * each other, mapping profile vertices through the frames to find where guides must start, pass
 * and end. Further tests cover null input, an unknown curve kind, a vanishing inner arc and a
 * level arc. Warnings are counted in one shared message log, so it has to be emptied before the
 * code under test runs.
 */
#include "src/Ramp/TqRampSegmentGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/ILine3d.h"
#include "platform/Geometry/ISpiralLine3d.h"
#include "tests/src/Ramp/RampGeometryFixtures.h"

namespace {

using zarn::OwnerPtr;
using zarn::Vector2d;
using zarn::Vector3d;

constexpr double kPi = zarn::MATH_PI;

// Borrowed pointer to the log shared by the whole test program. Counts carry over from test to
// test unless a SetUp clears them.
zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }

// The tolerance bounds the straight distance between the points, not each coordinate's difference.
// A NaN coordinate fails, since the comparison is then false.
testing::AssertionResult Near(const Vector3d& actual, const Vector3d& expected, double tolerance = 1e-6) {
    if (actual.Distance(expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.X() << ", " << actual.Y() << ", " << actual.Z()
                                       << ") is not (" << expected.X() << ", " << expected.Y() << ", "
                                       << expected.Z() << ")";
}

// Order matters as well as position: the same loop listed from another vertex, or the other way
// round, does not match. Sizes are compared first because the loop below indexes both lists by the
// length of one.
testing::AssertionResult SamePoints(const std::vector<Vector2d>& actual, const std::vector<Vector2d>& expected) {
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << actual.size() << " points instead of " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (actual[i].Distance(expected[i]) > 1e-9)
            return testing::AssertionFailure() << "point " << i << " is (" << actual[i].X() << ", " << actual[i].Y()
                                               << "), expected (" << expected[i].X() << ", " << expected[i].Y()
                                               << ")";
    return testing::AssertionSuccess();
}

// Lists the start of each curve in the polygon's first loop, then the end of the last curve. A
// closed rectangle therefore gives five points, the first one repeated, which is how the expected
// profiles are written. A missing loop or one without curves gives an empty list.
std::vector<Vector2d> LoopPoints(const zarn::IPolygon& polygon) {
    std::vector<Vector2d> points;
    const zarn::IPolyCurve* loop = polygon.GetPolyCurveView(0);
    for (int k = 0; loop && k < loop->CurveCount(); ++k)
        points.push_back(loop->GetCurve(k)->GetStartPoint());
    if (!points.empty())
        points.push_back(loop->GetCurve(loop->CurveCount() - 1)->GetEndPoint());
    return points;
}

class RampSegmentGeometry : public testing::Test {
protected:
    // Tests on this fixture expect exact message counts, which warnings left by an earlier test
    // would raise.
    void SetUp() override { Messages()->ClearMessages(); }
};

// ---------------------------------------------------------------------------
// Arc extents

struct ExtentCase {
    double radius;
    double width;
    // Expected reach from the centre line towards the arc's centre: the radius less a third of the
    // inner radius, which is radius - width / 2. In the first row the inner radius, 900 - 300,
    // happens to equal the width of 600. In the row with radius 300 the inner radius is 0, so the
    // result is 300: equal to the radius, not past it, and kept as it is.
    double a;
};

class ArcExtents : public testing::TestWithParam<ExtentCase> {};

TEST_P(ArcExtents, StayShortOfTheCentreAndReachTheFootprintsDiagonal) {
    const ExtentCase c = GetParam();
    const OwnerPtr<zarn::IArc2d> arc = zarn::IArc2d::Create({0, 0}, c.radius, 0.0, kPi / 2, true);
    // Starting at -1, which no row expects, makes an output that was never written fail, even in
    // the row whose answer is 0.
    double a = -1.0;
    double b = -1.0;
    // The size of 300 by 400 has a diagonal of 500, so b is the same in every row, whatever the
    // radius.
    tq::CalcArcSectionExtents(arc.get(), c.width, Vector2d(300, 400), a, b);
    EXPECT_NEAR(a, c.a, 1e-9);
    EXPECT_DOUBLE_EQ(b, 500.0);
}

// 900: 900 - 600 / 3; 200: 233.3 lies past the centre line's radius, so
// 100 short of it; 50: 100 short is below zero, so zero.
INSTANTIATE_TEST_SUITE_P(Table, ArcExtents,
                         testing::Values(ExtentCase{900, 600, 700}, ExtentCase{200, 600, 100}, ExtentCase{50, 600, 0},
                                         ExtentCase{300, 600, 300}));

TEST_F(RampSegmentGeometry, ArcExtentsOfNoArcAreLeftAlone) {
    double a = 7.0;
    double b = 8.0;
    tq::CalcArcSectionExtents(nullptr, 600, Vector2d(300, 400), a, b);
    EXPECT_EQ(a, 7.0);
    EXPECT_EQ(b, 8.0);
}

// ---------------------------------------------------------------------------
// Spirals

struct SpiralCase {
    // Also used as the suffix of the test's name, so it must be unique and consist of letters and
    // digits only.
    const char* name;
    double startAngle;
    double endAngle;
    double startHeight;
    double endHeight;
    // Height gained per full turn, negative when descending: 300 over a quarter turn is 300 / 0.25
    // = 1200, and 600 over half a turn is 1200 again.
    double pitch;
    // Size of the sweep as a part of a full circle, without a sign; the direction is in the
    // handedness, 1 for anticlockwise and -1 for clockwise.
    double turns;
    int handedness;
};

void PrintTo(const SpiralCase& c, std::ostream* os) { *os << c.name; }

class Spirals : public testing::TestWithParam<SpiralCase> {};

TEST_P(Spirals, ClimbFromTheArcsStartToItsEndHeightOverItsSweep) {
    const SpiralCase c = GetParam();
    // With the centre away from the origin, a spiral wound about the origin would miss the
    // expected start point.
    const Vector2d centre(500, -200);
    const double radius = 1000;
    const OwnerPtr<zarn::IArc2d> arc =
        zarn::IArc2d::Create(centre, radius, c.startAngle, c.endAngle, c.endAngle > c.startAngle);
    ASSERT_TRUE(arc);
    const OwnerPtr<zarn::ICurve3d> curve = tq::CreateSpiralLine3d(arc.get(), c.startHeight, c.endHeight);
    // Points into the object that curve owns, so curve must outlive it. The cast gives null for
    // any other kind of 3D curve, and the assertion stops the test before it is used.
    const auto* spiral = dynamic_cast<const zarn::ISpiralLine3d*>(curve.get());
    ASSERT_TRUE(spiral);
    EXPECT_NEAR(spiral->GetPitch(), c.pitch, 1e-9);
    EXPECT_NEAR(spiral->GetTurns(), c.turns, 1e-12);
    EXPECT_EQ(spiral->GetHandedness(), c.handedness);
    EXPECT_DOUBLE_EQ(spiral->GetRadius(), radius);
    EXPECT_TRUE(Near(spiral->GetStartPoint(), Vector3d(arc->GetStartPoint(), c.startHeight)));
    EXPECT_TRUE(Near(spiral->GetEndPoint(), Vector3d(arc->GetEndPoint(), c.endHeight)));
    // Halfway round it passes over the arc's middle at the mean height.
    EXPECT_TRUE(Near(spiral->GetPoint(spiral->GetRange().Middle()),
                     Vector3d(arc->GetMiddlePoint(), (c.startHeight + c.endHeight) / 2)));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Spirals,
    testing::Values(SpiralCase{"quarterAnticlockwiseRising300", 0.0, kPi / 2, 0, 300, 1200, 0.25, 1},
                    SpiralCase{"quarterClockwiseRising300", 0.0, -kPi / 2, 0, 300, 1200, 0.25, -1},
                    SpiralCase{"halfTurnFromAnOffsetAngle", kPi / 4, 5 * kPi / 4, 1000, 1600, 1200, 0.5, 1},
                    SpiralCase{"quarterDescending", kPi, kPi / 2, 300, 0, -1200, 0.25, -1}),
    [](const testing::TestParamInfo<SpiralCase>& info) { return std::string(info.param.name); });

TEST_F(RampSegmentGeometry, SpiralOfNoArcIsNullWithAWarning) {
    EXPECT_FALSE(tq::CreateSpiralLine3d(nullptr, 0, 300));
    EXPECT_EQ(Messages()->CountMessages(L"pArc2d is nullptr", "CreateSpiralLine3d"), 1u);
}

// ---------------------------------------------------------------------------
// Frames, profiles and guides of one segment

struct SegmentCase {
    const char* name;
    // Factories instead of objects: the case stays copyable for the parameter list, and each
    // caller gets a curve and footprint of its own.
    std::function<OwnerPtr<zarn::ICurve2d>()> curve;
    std::function<OwnerPtr<zarn::IPolygon>()> footprint;
    double width;
    // Expected frames: origin and X per frame; Y is the same for all three.
    Vector3d origins[3];
    Vector3d xAxes[3];
    // Points down for the clockwise arc. X faces the arc's centre in both directions of travel, so
    // Y has to flip for X cross Y to keep pointing along the travel.
    Vector3d y;
    // Closed outline in the frame's own X and Y, with the first vertex repeated at the end.
    // Vertices 0 to 3 are the distinct ones that the guide checks index.
    std::vector<Vector2d> profile;
    std::size_t guideCount;
};

void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

constexpr double kH0 = 100;
constexpr double kH1 = 1300;
constexpr double kDepth = 250;
const double kS = std::sqrt(0.5);

// Half widths of the straight profiles, about 4176 and 1265. No point of the box is further than
// its diagonal from a point on the centre line, so a section this wide spans the footprint
// wherever it stands.
const double kLong = std::hypot(4000.0, 1200.0);
const double kShort = std::hypot(400.0, 1200.0);

// Quarter arcs about the origin of radius 3000, width 1200; the footprint's
// box is 3600 by 3600, so b is its diagonal, and a = 3000 - 2400 / 3.
const double kB = 3600 * std::sqrt(2.0);
// Puts the profile's inner edge at radius 3000 - 2200 = 800, inside the footprint's inner radius
// of 2400 but still short of the centre.
constexpr double kA = 2200;

// The order matters: the mirror test picks the two arcs by their positions, 2 and 3.
std::vector<SegmentCase> SegmentCases() {
    return {
        {"straightAlongX",
         [] { return OwnerPtr<zarn::ICurve2d>(zarn::ILine2d::Create({0, 0}, {4000, 0})); },
         [] { return ramptest::Rectangle(0, -600, 4000, 600); },
         1200,
         {{0, 0, kH0}, {2000, 0, (kH0 + kH1) / 2}, {4000, 0, kH1}},
         {Vector3d::UnitY, Vector3d::UnitY, Vector3d::UnitY},
         Vector3d::UnitZ,
         // Half a profile is the box's diagonal: 4000 by 1200.
         {{kLong, 0}, {-kLong, 0}, {-kLong, -kDepth}, {kLong, -kDepth}, {kLong, 0}},
         1},
        {"shortAlongX",
         [] { return OwnerPtr<zarn::ICurve2d>(zarn::ILine2d::Create({0, 0}, {400, 0})); },
         [] { return ramptest::Rectangle(0, -600, 400, 600); },
         1200,
         {{0, 0, kH0}, {200, 0, (kH0 + kH1) / 2}, {400, 0, kH1}},
         {Vector3d::UnitY, Vector3d::UnitY, Vector3d::UnitY},
         Vector3d::UnitZ,
         // Wider than the footprint's half width of 600 (the box's X size, 400, is not).
         {{kShort, 0}, {-kShort, 0}, {-kShort, -kDepth}, {kShort, -kDepth}, {kShort, 0}},
         1},
        {"anticlockwiseQuarter",
         [] { return OwnerPtr<zarn::ICurve2d>(zarn::IArc2d::Create({0, 0}, 3000, 0, kPi / 2, true)); },
         [] { return ramptest::RingSector({0, 0}, 2400, 3600, 0, kPi / 2); },
         1200,
         {{3000, 0, kH0}, {3000 * kS, 3000 * kS, (kH0 + kH1) / 2}, {0, 3000, kH1}},
         {Vector3d::NegaUnitX, Vector3d(-kS, -kS, 0), Vector3d::NegaUnitY},
         Vector3d::UnitZ,
         {{kA, 0}, {-kB, 0}, {-kB, -kDepth}, {kA, -kDepth}, {kA, 0}},
         4},
        {"clockwiseQuarter",
         [] { return OwnerPtr<zarn::ICurve2d>(zarn::IArc2d::Create({0, 0}, 3000, 0, -kPi / 2, false)); },
         [] { return ramptest::RingSector({0, 0}, 2400, 3600, 0, -kPi / 2); },
         1200,
         {{3000, 0, kH0}, {3000 * kS, -3000 * kS, (kH0 + kH1) / 2}, {0, -3000, kH1}},
         {Vector3d::NegaUnitX, Vector3d(-kS, kS, 0), Vector3d::UnitY},
         Vector3d::NegaUnitZ,
         {{kA, kDepth}, {-kB, kDepth}, {-kB, 0}, {kA, 0}, {kA, kDepth}},
         4},
    };
}

class Segments : public testing::TestWithParam<SegmentCase> {
protected:
    // The log is cleared before the builders run, so the check for zero messages in the profile
    // test covers all three of them.
    void SetUp() override {
        Messages()->ClearMessages();
        const SegmentCase& c = GetParam();
        curve = c.curve();
        footprint = c.footprint();
        tq::CreateSectionCoordinates(curve.get(), kH0, kH1, frames);
        tq::CreateSectionPolygon(curve.get(), footprint.get(), c.width, kDepth, profiles, vertexLists);
        tq::CreateGuideLine(curve.get(), footprint.get(), c.width, kDepth, kH0, kH1, guides);
    }

    OwnerPtr<zarn::ICurve2d> curve;
    OwnerPtr<zarn::IPolygon> footprint;
    std::vector<zarn::Coordinate3d> frames;
    std::vector<OwnerPtr<zarn::IPolygon>> profiles;
    std::vector<std::vector<int>> vertexLists;
    std::vector<OwnerPtr<zarn::ICurve3d>> guides;
};

TEST_P(Segments, FramesStandAcrossTheCentreLineWithXTowardsTheInside) {
    const SegmentCase& c = GetParam();
    ASSERT_EQ(frames.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(Near(frames[k].GetOrigin(), c.origins[k]));
        EXPECT_TRUE(Near(frames[k].GetX(), c.xAxes[k]));
        EXPECT_TRUE(Near(frames[k].GetY(), c.y));
    }
}

TEST_P(Segments, ThreeEqualProfilesWithTheFourVertexPaths) {
    const SegmentCase& c = GetParam();
    ASSERT_EQ(profiles.size(), 3u);
    for (const OwnerPtr<zarn::IPolygon>& profile : profiles) {
        ASSERT_TRUE(profile);
        ASSERT_EQ(profile->GetPolyCurveCount(), 1);
        EXPECT_TRUE(SamePoints(LoopPoints(*profile), c.profile));
    }
    // One list per outline point, holding that point's vertex index in each of the three sections.
    // The fifth list repeats vertex 0 because the outline closes on it.
    EXPECT_EQ(vertexLists, (std::vector<std::vector<int>>{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {0, 0, 0}}));
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

// What the loft needs: every guide starts on a vertex of the start section
// and ends on the same vertex of the end section, each vertex with its own
// guide, and the upper vertices run along the running surface.
TEST_P(Segments, GuidesRunFromEachStartVertexToTheSameEndVertex) {
    const SegmentCase& c = GetParam();
    ASSERT_EQ(guides.size(), c.guideCount);
    ASSERT_EQ(frames.size(), 3u);
    // Guides may come in any order: each is matched to a vertex by its start point. Four guides
    // with no vertex taken twice means that all four vertices have one.
    std::vector<bool> taken(4, false);
    for (const OwnerPtr<zarn::ICurve3d>& guide : guides) {
        ASSERT_TRUE(guide);
        int vertex = -1;
        for (int k = 0; k < 4; ++k)
            if (frames[0].GetWorldPoint(Vector3d(c.profile[k], 0)).Distance(guide->GetStartPoint()) < 1e-6)
                vertex = k;
        // This branch must come before the check on vertex. A straight guide starts at the frame's
        // origin, in the middle of the profile's upper edge, so no vertex matches and vertex is
        // still -1.
        if (c.guideCount == 1) {
            // The straight guide is the centre line itself, lifted.
            EXPECT_TRUE(Near(guide->GetStartPoint(), c.origins[0]));
            EXPECT_TRUE(Near(guide->GetEndPoint(), c.origins[2]));
            EXPECT_TRUE(guide->IsA<zarn::ILine3d>());
            continue;
        }
        ASSERT_GE(vertex, 0) << "guide starts on no profile vertex";
        EXPECT_FALSE(taken[vertex]) << "two guides on vertex " << vertex;
        taken[vertex] = true;
        // For vertex 0 of the anticlockwise quarter the guide runs from (800, 0, 100) to (0, 800,
        // 1300).
        EXPECT_TRUE(Near(guide->GetEndPoint(), frames[2].GetWorldPoint(Vector3d(c.profile[vertex], 0))));
        // Angle and height grow evenly along a spiral, so half its range lies in the middle
        // section: at 45 degrees and height 700 for these cases.
        EXPECT_TRUE(Near(guide->GetPoint(guide->GetRange().Middle()),
                         frames[1].GetWorldPoint(Vector3d(c.profile[vertex], 0))));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Segments, testing::ValuesIn(SegmentCases()),
                         [](const testing::TestParamInfo<SegmentCase>& info) { return std::string(info.param.name); });

// The two arcs mirror each other in the X axis: so do their section
// vertices in world space, at the same heights (the clockwise profile lists
// its vertices from the bottom inner one).
TEST_F(RampSegmentGeometry, ClockwiseSectionsMirrorTheAnticlockwiseOnes) {
    const std::vector<SegmentCase> cases = SegmentCases();
    const SegmentCase& left = cases[2];
    const SegmentCase& right = cases[3];
    std::vector<zarn::Coordinate3d> leftFrames;
    std::vector<zarn::Coordinate3d> rightFrames;
    // The curve is a temporary that lives until the end of this statement, long enough for the
    // call.
    tq::CreateSectionCoordinates(left.curve().get(), kH0, kH1, leftFrames);
    tq::CreateSectionCoordinates(right.curve().get(), kH0, kH1, rightFrames);
    ASSERT_EQ(leftFrames.size(), 3u);
    ASSERT_EQ(rightFrames.size(), 3u);
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 4; ++k) {
            // Only the frames are computed here; the vertices are the table's. Left vertex 0 and
            // right vertex 3 are both the upper inner corner: in the end section they land on (0,
            // 800, 1300) and (0, -800, 1300).
            const Vector3d p = leftFrames[s].GetWorldPoint(Vector3d(left.profile[k], 0));
            const Vector3d q = rightFrames[s].GetWorldPoint(Vector3d(right.profile[3 - k], 0));
            EXPECT_TRUE(Near(q, Vector3d(p.X(), -p.Y(), p.Z()))) << "section " << s << " vertex " << k;
        }
}

// The curve reports the type of a line without being a zarn::ILine2d, so telling kinds apart by
// GetType would take it for a line. Frames need only what every curve offers. The profiles still
// number three, each with one loop that holds no curves, and nothing is logged.
TEST_F(RampSegmentGeometry, UnknownCurveKindGetsFramesAndEmptyProfilesButNoGuides) {
    const ramptest::OtherCurve curve({0, 0}, {4000, 0});
    const OwnerPtr<zarn::IPolygon> footprint = ramptest::Rectangle(0, -600, 4000, 600);
    std::vector<zarn::Coordinate3d> frames;
    std::vector<OwnerPtr<zarn::IPolygon>> profiles;
    std::vector<std::vector<int>> vertexLists;
    std::vector<OwnerPtr<zarn::ICurve3d>> guides;
    tq::CreateSectionCoordinates(&curve, kH0, kH1, frames);
    tq::CreateSectionPolygon(&curve, footprint.get(), 1200, kDepth, profiles, vertexLists);
    tq::CreateGuideLine(&curve, footprint.get(), 1200, kDepth, kH0, kH1, guides);
    EXPECT_EQ(frames.size(), 3u);
    ASSERT_EQ(profiles.size(), 3u);
    for (const OwnerPtr<zarn::IPolygon>& profile : profiles) {
        ASSERT_EQ(profile->GetPolyCurveCount(), 1);
        EXPECT_EQ(profile->GetCurveCount(), 0);
    }
    EXPECT_TRUE(guides.empty());
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

TEST_F(RampSegmentGeometry, MissingInputsAppendNothing) {
    const OwnerPtr<zarn::IArc2d> arc = zarn::IArc2d::Create({0, 0}, 3000, 0, kPi / 2, true);
    std::vector<zarn::Coordinate3d> frames;
    std::vector<OwnerPtr<zarn::IPolygon>> profiles;
    std::vector<std::vector<int>> vertexLists;
    std::vector<OwnerPtr<zarn::ICurve3d>> guides;
    tq::CreateSectionCoordinates(nullptr, kH0, kH1, frames);
    // The temporary footprint is valid, which leaves the missing curve as the only reason to
    // append nothing.
    tq::CreateSectionPolygon(nullptr, ramptest::Rectangle(0, 0, 1, 1).get(), 1200, kDepth, profiles, vertexLists);
    tq::CreateSectionPolygon(arc.get(), nullptr, 1200, kDepth, profiles, vertexLists);
    tq::CreateGuideLine(nullptr, nullptr, 1200, kDepth, kH0, kH1, guides);
    tq::CreateGuideLine(arc.get(), nullptr, 1200, kDepth, kH0, kH1, guides);
    EXPECT_TRUE(frames.empty());
    EXPECT_TRUE(profiles.empty());
    EXPECT_TRUE(vertexLists.empty());
    EXPECT_TRUE(guides.empty());
    EXPECT_EQ(Messages()->CountMessages(L"centerCurve为nullptr", "CreateSectionPolygon"), 1u);
    EXPECT_EQ(Messages()->CountMessages(L"pPolygon为nullptr", "CreateSectionPolygon"), 1u);
    // Two calls came without a footprint but only one message is expected: the call that also
    // lacks a curve must not log this one.
    EXPECT_EQ(Messages()->CountMessages(L"pSectionPolygon为nullptr", "CreateGuideLine"), 1u);
}

// An arc segment as narrow as its radius puts the inner offset on the
// centre: no inner arc, so no guides at all (not three of four).
TEST_F(RampSegmentGeometry, ArcWhoseInnerOffsetVanishesGetsNoGuides) {
    const OwnerPtr<zarn::IArc2d> arc = zarn::IArc2d::Create({0, 0}, 300, 0, kPi / 2, true);
    std::vector<OwnerPtr<zarn::ICurve3d>> guides;
    // The inner reach is 300 - 0 / 3 = 300, the whole radius, which leaves an inner arc of radius
    // 0. The footprint's own inner radius is 1, so its loop still consists of real arcs.
    tq::CreateGuideLine(arc.get(), ramptest::RingSector({0, 0}, 1, 600, 0, kPi / 2).get(), 600, kDepth, kH0, kH1,
                        guides);
    EXPECT_TRUE(guides.empty());
    EXPECT_EQ(Messages()->CountMessages(L"pLeftArc2d为nullptr", "CreateGuideLine"), 1u);
}

// A level arc segment: spirals of zero pitch are flat arcs, still guides.
TEST_F(RampSegmentGeometry, LevelArcGetsFourFlatSpirals) {
    const OwnerPtr<zarn::IArc2d> arc = zarn::IArc2d::Create({0, 0}, 3000, 0, kPi / 2, true);
    std::vector<OwnerPtr<zarn::ICurve3d>> guides;
    tq::CreateGuideLine(arc.get(), ramptest::RingSector({0, 0}, 2400, 3600, 0, kPi / 2).get(), 1200, kDepth, kH0,
                        kH0, guides);
    ASSERT_EQ(guides.size(), 4u);
    // The first guide follows an upper vertex and stays at 100; the second follows a lower one,
    // 250 beneath it, at -150.
    EXPECT_NEAR(guides[0]->GetEndPoint().Z(), kH0, 1e-9);
    EXPECT_NEAR(guides[1]->GetEndPoint().Z(), kH0 - kDepth, 1e-9);
}

}  // namespace
