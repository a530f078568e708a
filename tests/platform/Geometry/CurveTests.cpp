/*
 * Checks 2D lines and arcs, and the offset curves made from them, against small cases with known
 * answers. Curves are built through static Create functions that give null for an invalid
 * definition, then queried for points, tangents, lengths and parameters. Direction of travel
 * matters throughout: it fixes the tangents, the sign an arc's sweep must have and the side an
 * offset goes to. Transforms work in place and either succeed or leave the curve as it was.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Geometry/AlgorithmOffset.h"
#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Math/Matrix4d.h"

using namespace zarn;

namespace {

void ExpectNear(const Vector2d& actual, const Vector2d& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.X(), expected.X(), tolerance);
    EXPECT_NEAR(actual.Y(), expected.Y(), tolerance);
}

}  // namespace

TEST(Line2d, QueriesFollowArcLength) {
    auto line = ILine2d::Create(Vector2d(1, 1), Vector2d(4, 5));
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->GetLength(), 5.0);
    EXPECT_DOUBLE_EQ(line->GetRange().Middle(), 2.5);
    // The line runs by (3, 4) over length 5, so its unit direction is (0.6, 0.8).
    ExpectNear(line->GetStartTangent(), Vector2d(0.6, 0.8));
    ExpectNear(line->GetPoint(2.5), line->GetMiddlePoint());
    // Both outputs start with wrong values, so the checks below pass only if the call really
    // writes them.
    double t = -1;
    bool atEnd = true;
    EXPECT_TRUE(line->IsPointOnCurve(Vector2d(2.5, 3), 1e-9, t, atEnd));
    EXPECT_NEAR(t, 2.5, 1e-12);
    EXPECT_FALSE(atEnd);
    // (7, 9) lies on the same infinite line, but 10 from the start of a segment only 5 long.
    EXPECT_FALSE(line->IsPointOnCurve(Vector2d(7, 9), 1e-6, t, atEnd)) << "beyond the end is off the segment";
    EXPECT_TRUE(line->IsPointOnCurve(Vector2d(4, 5), 1e-6, t, atEnd));
    EXPECT_TRUE(atEnd);
}

TEST(Arc2d, QuarterTurnAnticlockwiseAndClockwise) {
    auto ccw = IArc2d::Create(Vector2d(0, 0), 2.0, 0.0, MATH_PI_2, true);
    ASSERT_TRUE(ccw);
    ExpectNear(ccw->GetStartPoint(), Vector2d(2, 0));
    ExpectNear(ccw->GetEndPoint(), Vector2d(0, 2));
    ExpectNear(ccw->GetStartTangent(), Vector2d(0, 1));
    ExpectNear(ccw->GetEndTangent(), Vector2d(-1, 0));
    ExpectNear(ccw->GetMiddlePoint(), Vector2d(std::sqrt(2.0), std::sqrt(2.0)));
    // Radius 2 times a sweep of pi/2 gives pi.
    EXPECT_NEAR(ccw->GetLength(), MATH_PI, 1e-12);
    ExpectNear(ccw->GetTangent(ccw->GetRange().Middle()), Vector2d(-std::sqrt(0.5), std::sqrt(0.5)));

    // A clockwise arc is given with falling angles, here from pi/2 down to 0. It starts at (0, 2)
    // heading along +X.
    auto cw = IArc2d::Create(Vector2d(0, 0), 2.0, MATH_PI_2, 0.0, false);
    ASSERT_TRUE(cw);
    EXPECT_FALSE(cw->IsAnticlockwise());
    EXPECT_NEAR(std::fabs(cw->GetEndAngle() - cw->GetStartAngle()), MATH_PI_2, 1e-12);
    ExpectNear(cw->GetStartTangent(), Vector2d(1, 0));
    ExpectNear(cw->GetEndTangent(), Vector2d(0, -1));
}

TEST(Arc2d, PointOnCurveStaysWithinTheSweep) {
    auto arc = IArc2d::Create(Vector2d(0, 0), 1.0, 0.0, MATH_PI_2, true);
    double t = 0;
    bool atEnd = false;
    EXPECT_TRUE(arc->IsPointOnCurve(Vector2d(std::sqrt(0.5), std::sqrt(0.5)), 1e-9, t, atEnd));
    // With radius 1 the angle and the arc length are the same number, so this value does not show
    // which of them the parameter is.
    EXPECT_NEAR(t, MATH_PI / 4, 1e-9);
    EXPECT_FALSE(arc->IsPointOnCurve(Vector2d(-1, 0), 1e-6, t, atEnd)) << "on the circle but outside the sweep";
    EXPECT_TRUE(arc->IsPointOnCurve(Vector2d(0, 1), 1e-6, t, atEnd));
    EXPECT_TRUE(atEnd);
}

TEST(Arc2d, InvalidDefinitionsGiveNull) {
    EXPECT_FALSE(IArc2d::Create(Vector2d(0, 0), 0.0, 0.0, 1.0, true));
    EXPECT_FALSE(IArc2d::Create(Vector2d(0, 0), -1.0, 0.0, 1.0, true));
    // The sweep 1 - 0 is positive but the arc is said to be clockwise. Such input is refused, not
    // completed the long way round.
    EXPECT_FALSE(IArc2d::Create(Vector2d(0, 0), 1.0, 0.0, 1.0, false)) << "sweep sign against the direction";
    // A full turn is about 6.283, so 7.0 would overlap itself.
    EXPECT_FALSE(IArc2d::Create(Vector2d(0, 0), 1.0, 0.0, 7.0, true)) << "more than a full turn";
    EXPECT_FALSE(IArc2d::Create(Vector2d(0, 0), 1.0, 0.0, 0.0, true));
    EXPECT_FALSE(IArc2d::Create(Vector2d(NAN, 0), 1.0, 0.0, 1.0, true));
    // Three points on one straight line have no circle through them.
    EXPECT_FALSE(IArc2d::CreateByThreePoints(Vector2d(0, 0), Vector2d(1, 0), Vector2d(2, 0)));
}

TEST(Arc2d, ThreePointsGiveDirectionAndSweep) {
    auto arc = IArc2d::CreateByThreePoints(Vector2d(1, 0), Vector2d(0, 1), Vector2d(-1, 0));
    ASSERT_TRUE(arc);
    EXPECT_TRUE(arc->IsAnticlockwise());
    EXPECT_NEAR(arc->GetRadius(), 1.0, 1e-12);
    EXPECT_NEAR(arc->GetSweepAngle(), MATH_PI, 1e-12);
    // Same ends as the arc above; only the middle point, now below the centre, makes it clockwise.
    auto cw = IArc2d::CreateByThreePoints(Vector2d(1, 0), Vector2d(0, -1), Vector2d(-1, 0));
    ASSERT_TRUE(cw);
    EXPECT_FALSE(cw->IsAnticlockwise());
    ExpectNear(cw->GetMiddlePoint(), Vector2d(0, -1));
}

TEST(AlgorithmOffset, PositiveDistanceMovesToTheLeft) {
    auto line = ILine2d::Create(Vector2d(0, 0), Vector2d(10, 0));
    // Left is seen along the direction of travel: this line runs along +X, so its left is +Y.
    auto moved = AlgorithmOffset::Offset(line.get(), 3.0);
    ASSERT_TRUE(moved && moved->IsA<ILine2d>());
    ExpectNear(moved->GetStartPoint(), Vector2d(0, 3));

    struct Case {
        bool anticlockwise;
        double distance;
        double radius;
    };
    // Left of an anticlockwise arc is towards its centre, so the distance is subtracted: 900 - 100
    // = 800 and 900 + 200 = 1100. Left of a clockwise arc is away from the centre, so it is added:
    // 900 + 100 = 1000 and 900 - 300 = 600.
    for (Case c : {Case{true, 100.0, 800.0}, Case{true, -200.0, 1100.0}, Case{false, 100.0, 1000.0},
                   Case{false, -300.0, 600.0}}) {
        auto arc = c.anticlockwise ? IArc2d::Create(Vector2d(5, 5), 900.0, 0.0, MATH_PI_2, true)
                                   : IArc2d::Create(Vector2d(5, 5), 900.0, MATH_PI_2, 0.0, false);
        auto offset = AlgorithmOffset::Offset(arc.get(), c.distance);
        ASSERT_TRUE(offset && offset->IsA<IArc2d>()) << c.distance;
        const auto* result = dynamic_cast<const IArc2d*>(offset.get());
        EXPECT_NEAR(result->GetRadius(), c.radius, 1e-9);
        EXPECT_EQ(result->IsAnticlockwise(), c.anticlockwise);
        ExpectNear(result->GetCenter(), Vector2d(5, 5));
        // The offset arc is concentric, so only its radius may differ; angles and direction carry
        // over.
        EXPECT_DOUBLE_EQ(result->GetStartAngle(), arc->GetStartAngle());
        EXPECT_DOUBLE_EQ(result->GetEndAngle(), arc->GetEndAngle());
    }
}

TEST(AlgorithmOffset, CollapsedArcOrBadInputGivesNull) {
    auto arc = IArc2d::Create(Vector2d(0, 0), 900.0, 0.0, 1.0, true);
    // An offset of 900 leaves radius 0, and 1000 would leave -100. Both count as collapsed.
    EXPECT_FALSE(AlgorithmOffset::Offset(arc.get(), 900.0));
    EXPECT_FALSE(AlgorithmOffset::Offset(arc.get(), 1000.0));
    auto cw = IArc2d::Create(Vector2d(0, 0), 900.0, 1.0, 0.0, false);
    // Clockwise, a negative distance shrinks the arc: 900 - 900 = 0.
    EXPECT_FALSE(AlgorithmOffset::Offset(cw.get(), -900.0));
    EXPECT_FALSE(AlgorithmOffset::Offset(nullptr, 1.0));
    EXPECT_FALSE(AlgorithmOffset::Offset(arc.get(), INFINITY));
}

TEST(Curve2d, TransformMovesAndMirrorsArcs) {
    auto arc = IArc2d::Create(Vector2d(0, 0), 1.0, 0.0, MATH_PI_2, true);
    Matrix4d move;
    move.MakeTranslate(Vector3d(10, 0, 0));
    ASSERT_TRUE(arc->Transform(move));
    ExpectNear(arc->GetStartPoint(), Vector2d(11, 0));
    ExpectNear(arc->GetEndPoint(), Vector2d(10, 1));

    Matrix4d mirror;  // x -> -x
    // Setting one entry is enough because a new Matrix4d is expected to be the identity. The
    // mirror acts on the arc already moved, so the start goes from (11, 0) to (-11, 0).
    mirror.Set(0, 0, -1.0);
    ASSERT_TRUE(arc->Transform(mirror));
    // Mirroring swaps the winding while start and end keep their roles.
    EXPECT_FALSE(arc->IsAnticlockwise());
    ExpectNear(arc->GetStartPoint(), Vector2d(-11, 0));
    ExpectNear(arc->GetEndPoint(), Vector2d(-10, 1));

    Matrix4d shear;
    // The shear adds half of Y to X, which turns a circle into an ellipse that an arc cannot hold.
    shear.Set(0, 1, 0.5);
    std::wstring before = arc->ToText();
    EXPECT_FALSE(arc->Transform(shear));
    EXPECT_EQ(arc->ToText(), before) << "a refused transform leaves the arc unchanged";
}

TEST(Curve2d, CloneKeepsKindAndValue) {
    auto arc = IArc2d::Create(Vector2d(1, 2), 3.0, 0.5, 2.0, true);
    // The text form stands in for a comparison of values: equal text means the same centre, radius
    // and angles as far as ToText writes them.
    auto copy = arc->Clone();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->IsA<IArc2d>());
    EXPECT_FALSE(copy->IsA<ILine2d>());
    EXPECT_EQ(copy->ToText(), arc->ToText());
}
