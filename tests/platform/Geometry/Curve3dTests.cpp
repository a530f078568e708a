/*
 * Checks 3D lines and spirals by comparing their points, tangents and lengths with values worked
 * out by hand. Lines come straight from ILine3d, spirals from the shared geometry factory through
 * Factory(). Bad input is expected to give a null result, so tests that query a new curve mostly
 * assert it first. Transforms change a spiral in place, so the mirror test builds on the state
 * left by its earlier steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Geometry/GeometryFactoryManager.h"
#include "platform/Geometry/ILine3d.h"
#include "platform/Geometry/ISpiralLine3d.h"
#include "platform/Math/Matrix4d.h"

using namespace zarn;

namespace {

void ExpectNear(const Vector3d& actual, const Vector3d& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.X(), expected.X(), tolerance);
    EXPECT_NEAR(actual.Y(), expected.Y(), tolerance);
    EXPECT_NEAR(actual.Z(), expected.Z(), tolerance);
}

const IGeometryFactory& Factory() {
    IGeometryFactory* factory = GeometryFactoryManager::Get()->GetGeometryFactory();
    EXPECT_NE(factory, nullptr);
    return *factory;
}

}  // namespace

TEST(Line3d, EndsAndLength) {
    auto line = ILine3d::Create(Vector3d(0, 0, 0), Vector3d(3, 0, 4));
    ASSERT_TRUE(line);
    // Ownership moves to the base interface here, so line must not be used below. The length is
    // that of a 3-4-5 triangle.
    OwnerPtr<ICurve3d> asCurve = std::move(line);
    EXPECT_DOUBLE_EQ(asCurve->GetLength(), 5.0);
    ExpectNear(asCurve->GetPoint(asCurve->GetRange().Middle()), Vector3d(1.5, 0, 2));
    ExpectNear(asCurve->GetTangent(0.0), Vector3d(0.6, 0, 0.8));
    EXPECT_FALSE(ILine3d::Create(Vector3d(0, 0, 0), Vector3d(INFINITY, 0, 0)));
}

// A ramp's quarter-turn guide: centre (100, 200) at height 50, radius 900,
// start on the X axis, rising 300 over a quarter turn.
TEST(Spiral, QuarterTurnStartsAndEndsWhereTheArcDoes) {
    Coordinate3d frame(Vector3d(100, 200, 50), Vector3d::UnitX, Vector3d::UnitY);
    double turns = 0.25;
    // Pitch is the climb over a full turn: a quarter turn of 1200 climbs 300, from height 50 to
    // 350.
    double pitch = MATH_2PI / MATH_PI_2 * 300.0;  // 1200
    auto ccw = Factory().CreateSpiral(frame, 900.0, 0.0, pitch, 1, turns);
    ASSERT_TRUE(ccw);
    EXPECT_TRUE(ccw->IsA<ISpiralLine3d>());
    ExpectNear(ccw->GetStartPoint(), Vector3d(1000, 200, 50));
    ExpectNear(ccw->GetEndPoint(), Vector3d(100, 1100, 350));
    ExpectNear(ccw->GetPoint(ccw->GetRange().Middle()),
               Vector3d(100 + 900 * std::sqrt(0.5), 200 + 900 * std::sqrt(0.5), 200));
    // Unrolled, the helix is the hypotenuse of a right triangle: arc 900 * pi/2, about 1413.7, by
    // climb 300, giving about 1445.2.
    EXPECT_NEAR(ccw->GetLength(), std::hypot(900.0 * MATH_PI_2, 300.0), 1e-9);
    ExpectNear(ccw->GetTangent(0.0), Vector3d(0, 900 * MATH_PI_2, 300) / std::hypot(900 * MATH_PI_2, 300.0));

    auto cw = Factory().CreateSpiral(frame, 900.0, 0.0, pitch, -1, turns);
    ASSERT_TRUE(cw);
    ExpectNear(cw->GetStartPoint(), Vector3d(1000, 200, 50));
    // Direction -1 reverses the winding but not the climb: Y ends at 200 - 900 = -700, still at
    // height 350.
    ExpectNear(cw->GetEndPoint(), Vector3d(100, -700, 350));
}

TEST(Spiral, FrameSetsAxisAndStartDirection) {
    // X towards -Y: the spiral starts below the centre and winds about UnitZ.
    Coordinate3d frame(Vector3d(0, 0, 0), Vector3d(0, -1, 0), Vector3d(1, 0, 0));
    // Half a turn of pitch 40 climbs 20 and ends opposite the start.
    auto spiral = Factory().CreateSpiral(frame, 10.0, 0.0, 40.0, 1, 0.5);
    ASSERT_TRUE(spiral);
    ExpectNear(spiral->GetStartPoint(), Vector3d(0, -10, 0));
    ExpectNear(spiral->GetEndPoint(), Vector3d(0, 10, 20));
}

TEST(Spiral, MirroredSpiralRunsThroughTheMirroredPoints) {
    auto spiral = Factory().CreateSpiral(Coordinate3d(), 10.0, 0.0, 40.0, 1, 0.25);
    // Taken before the mirror, because Transform overwrites the spiral.
    Vector3d middle = spiral->GetPoint(spiral->GetRange().Middle());
    Matrix4d mirror;
    mirror.Set(0, 0, -1.0);
    ASSERT_TRUE(spiral->Transform(mirror));
    ExpectNear(spiral->GetStartPoint(), Vector3d(-10, 0, 0));
    ExpectNear(spiral->GetEndPoint(), Vector3d(0, 10, 10));
    // A three-quarter turn the other way would share both ends; only the middle tells them apart.
    ExpectNear(spiral->GetPoint(spiral->GetRange().Middle()), Vector3d(-middle.X(), middle.Y(), middle.Z()));
    Matrix4d scale;
    scale.Set(0, 0, 2.0);
    scale.Set(1, 1, 2.0);
    scale.Set(2, 2, 2.0);
    EXPECT_FALSE(spiral->Transform(scale)) << "a scaled helix is kept unchanged";
    // Z tilted towards X, X and Y kept: every axis is still a unit vector, but
    // the helix would climb askew, which it cannot.
    Matrix4d tilt;
    // The tilted Z is (0.6, 0, 0.8): its length is 1, but its dot product with X is 0.6, so
    // checking lengths alone would let it through.
    tilt.Set(0, 2, 0.6);
    tilt.Set(2, 2, 0.8);
    const std::wstring before = spiral->ToText();
    EXPECT_FALSE(spiral->Transform(tilt));
    EXPECT_EQ(spiral->ToText(), before);
}

TEST(Spiral, InvalidArgumentsGiveNull) {
    Coordinate3d frame;
    EXPECT_FALSE(Factory().CreateSpiral(frame, 0.0, 0.0, 100.0, 1, 1.0));
    EXPECT_FALSE(Factory().CreateSpiral(frame, 10.0, 0.0, 100.0, 0, 1.0));
    EXPECT_FALSE(Factory().CreateSpiral(frame, 10.0, 0.0, 100.0, 1, 0.0));
    EXPECT_FALSE(Factory().CreateSpiral(frame, 10.0, 0.0, INFINITY, 1, 1.0)) << "zero sweep gives infinite pitch";
    // Over one turn the radius would go from 10 to -10.
    EXPECT_FALSE(Factory().CreateSpiral(frame, 10.0, -20.0, 100.0, 1, 1.0)) << "radius would shrink below zero";
}
