/*
 * Checks tolerance comparisons, vectors, local frames, matrices and boxes against values worked
 * out by hand. The tests share no state. Exact equality is used where the result has to be exact,
 * and a small tolerance where sines, cosines or normalising may leave rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Math/Box2d.h"
#include "platform/Math/Coordinate3d.h"
#include "platform/Math/Intervald.h"
#include "platform/Math/MathUtils.h"
#include "platform/Math/Matrix.h"

namespace {

using zarn::MathUtils;
using zarn::Vector2d;
using zarn::Vector3d;

TEST(MathUtils, ComparisonsAreExactComplements) {
    const double tol = 0.1;
    struct Case {
        double a, b;
        int expected;  // -1 less, 0 equal, 1 greater
    };
    // A difference equal to the tolerance still counts as equal: 0.1 against 0.0 gives 0, while
    // 0.1000001 gives 1.
    const Case cases[] = {{0.0, 0.0, 0},   {0.1, 0.0, 0},  {0.1000001, 0.0, 1}, {-0.1, 0.0, 0},
                          {-0.2, 0.0, -1}, {5.0, 5.05, 0}, {5.0, 6.0, -1},      {1e9, 0.0, 1}};
    for (const Case& c : cases) {
        const bool less = MathUtils::IsLessThan(c.a, c.b, tol);
        const bool equal = MathUtils::IsEqual(c.a, c.b, tol);
        const bool greater = MathUtils::IsGreaterThan(c.a, c.b, tol);
        // The three answers add up to 1 only if exactly one of them holds, so neither a gap nor an
        // overlap between them can pass.
        EXPECT_EQ(int(less) + int(equal) + int(greater), 1) << c.a << " vs " << c.b;
        EXPECT_EQ(less ? -1 : (greater ? 1 : 0), c.expected) << c.a << " vs " << c.b;
    }
}

// With NaN all three answers are false, so the exactly-one rule above holds for ordered numbers
// only. A caller cannot take "not less and not greater" to mean equal.
TEST(MathUtils, NaNIsNeitherEqualLessNorGreater) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double other : {0.0, 1.0, nan}) {
        EXPECT_FALSE(MathUtils::IsEqual(nan, other, 0.1));
        EXPECT_FALSE(MathUtils::IsEqual(other, nan, 0.1));
        EXPECT_FALSE(MathUtils::IsLessThan(nan, other, 0.1));
        EXPECT_FALSE(MathUtils::IsGreaterThan(nan, other, 0.1));
    }
    EXPECT_FALSE(MathUtils::IsZero(nan));
}

TEST(Vector, NormalizeNeverYieldsNaN) {
    Vector3d zero = Vector3d::Zero;
    EXPECT_FALSE(zero.Normalize());
    EXPECT_EQ(zero, Vector3d::Zero);
    // The length 1e-12 lies below the limit of 1e-9 passed in, so the vector counts as having no
    // direction.
    Vector3d tiny(1e-12, 0, 0);
    EXPECT_FALSE(tiny.Normalize(1e-9));
    // Dividing infinity by its own infinite length would give NaN, so this has to be refused.
    Vector3d inf(std::numeric_limits<double>::infinity(), 0, 0);
    EXPECT_FALSE(inf.Normalize());
    Vector3d v(3, 0, 4);
    ASSERT_TRUE(v.Normalize());
    EXPECT_DOUBLE_EQ(v.Length(), 1.0);
    Vector2d p(0, -2);
    ASSERT_TRUE(p.Normalize());
    EXPECT_EQ(p, Vector2d(0, -1));
    EXPECT_EQ(Vector3d::UnitX.Cross(Vector3d::UnitY), Vector3d::UnitZ);
    EXPECT_EQ(Vector3d::UnitZ.Cross(Vector3d::UnitX), Vector3d::UnitY);
}

TEST(Coordinate3d, ThirdAxisIsFirstCrossSecondAndLocalPointsInvert) {
    // A walking frame as a flight builds it: first axis along the walk, second up.
    zarn::Coordinate3d frame(Vector3d(100, 200, 0), Vector3d(0, 2, 0), Vector3d::UnitZ);
    EXPECT_TRUE(zarn::Vector3dUtils::IsEqual(frame.GetZ(), Vector3d(1, 0, 0), 1e-12));
    const Vector3d world(130, 260, 45);
    const Vector3d local = frame.GetLocalPoint(world);
    // The offset from the origin is (30, 60, 45). Measured along the axes y, z and x in turn, it
    // reads (60, 45, 30).
    EXPECT_TRUE(zarn::Vector3dUtils::IsEqual(local, Vector3d(60, 45, 30), 1e-9));
    EXPECT_TRUE(zarn::Vector3dUtils::IsEqual(frame.GetWorldPoint(local), world, 1e-9));
    zarn::Coordinate3d keep;
    EXPECT_FALSE(keep.Set(Vector3d::Zero, Vector3d::UnitX, Vector3d(2, 0, 0)));  // parallel axes
    // The refused call leaves the default frame as it was.
    EXPECT_EQ(keep.GetZ(), Vector3d::UnitZ);
}

TEST(Matrix, RotationsAndTranslation) {
    zarn::Matrix3d turn;
    turn.MakeRotate(Vector2d::Zero, zarn::MATH_PI_2);
    const Vector3d p = turn * Vector3d(1, 2, 5);
    EXPECT_NEAR(p.X(), -2, 1e-12);
    EXPECT_NEAR(p.Y(), 1, 1e-12);
    EXPECT_EQ(p.Z(), 5);

    zarn::Matrix4d rotate;
    rotate.MakeRotate(Vector3d(1, 1, 0), Vector3d::UnitZ, zarn::MATH_PI_2);
    // Relative to the centre (1, 1) the point is (1, 0). A quarter turn makes that (0, 1), and
    // adding the centre back gives (1, 2), with z unchanged.
    EXPECT_TRUE(zarn::Vector3dUtils::IsEqual(rotate.TransformPoint(Vector3d(2, 1, 3)), Vector3d(1, 2, 3), 1e-12));
    zarn::Matrix4d move;
    move.MakeTranslate(Vector3d(10, 0, -1));
    EXPECT_EQ(move.TransformPoint(Vector3d(1, 1, 1)), Vector3d(11, 1, 0));
    // Translation moves points but not vectors, which stand for directions.
    EXPECT_EQ(move.TransformVector(Vector3d(1, 1, 1)), Vector3d(1, 1, 1));
    EXPECT_TRUE((move * zarn::Matrix4d()).TransformPoint(Vector3d::Zero) == Vector3d(10, 0, -1));
}

TEST(Boxes, EmptyUntilAPointIsMerged) {
    zarn::Box2d box;
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_EQ(box.GetSize(), Vector2d::Zero);
    box.MergePoint(Vector2d(3, -1));
    box.MergePoint(Vector2d(-1, 4));
    // Each coordinate is merged on its own: the least x comes from the second point and the least
    // y from the first. The maximum is (3, 4), hence the size (4, 5).
    EXPECT_EQ(box.GetMinPoint(), Vector2d(-1, -1));
    EXPECT_EQ(box.GetSize(), Vector2d(4, 5));
    EXPECT_DOUBLE_EQ(zarn::Intervald(2, 6).Middle(), 4);
}

}  // namespace
