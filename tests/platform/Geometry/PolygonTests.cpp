/*
 * Checks curve chains, the polygons built from them, and how both are encoded. Points or single
 * curves go into a chain, chains go into a polygon that takes ownership of them, and the tests
 * read back counts, closure, area and box. Expected numbers are worked out by hand from small
 * shapes. The last test compares encoded forms of lines, a chain and a polygon to show that
 * different geometry never encodes alike in the cases tried.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/IPolygon.h"
#include "platform/Math/Matrix4d.h"

using namespace zarn;

namespace {

// The first corner is repeated at the end, so the five points give four segments and a closed
// loop. With x0 < x1 and y0 < y1 the corners run counter-clockwise, which makes the signed area
// positive: (0, 0, 4, 3) gives +12.
OwnerPtr<IPolyCurve> Rectangle(double x0, double y0, double x1, double y1) {
    return IPolyCurve::Create({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

}  // namespace

TEST(PolyCurve, PointListGivesLineSegments) {
    auto chain = Rectangle(0, 0, 4, 3);
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->CurveCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(chain->GetCurve(i)->IsA<ILine2d>());
    EXPECT_EQ(chain->GetCurve(4), nullptr);
    EXPECT_EQ(chain->GetCurve(-1), nullptr);
    EXPECT_TRUE(chain->IsClosed());
    EXPECT_DOUBLE_EQ(chain->GetSignedArea(), 12.0);

    // Three points give two segments that share (1, 0). The chain is connected, but its end (1, 1)
    // does not meet its start, so it is not closed.
    auto open = IPolyCurve::Create({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_FALSE(open->IsClosed());
    EXPECT_TRUE(open->IsConnected());
}

TEST(PolyCurve, EmptyAndSinglePointListsGiveValidEmptyChains) {
    // A single point has no second end to make a segment, so it behaves like no points: a non-null
    // chain without curves.
    for (const auto& points : {std::vector<Vector2d>{}, std::vector<Vector2d>{{1, 1}}}) {
        auto chain = IPolyCurve::Create(points);
        ASSERT_TRUE(chain);
        EXPECT_EQ(chain->CurveCount(), 0);
        EXPECT_FALSE(chain->IsClosed());
        EXPECT_TRUE(chain->GetBox().IsEmpty());
    }
    // A coordinate that is not a number refuses the whole list with null, unlike a list that is
    // merely too short.
    EXPECT_FALSE(IPolyCurve::Create({{0, 0}, {NAN, 1}}));
}

TEST(PolyCurve, ArcsCountInAreaAndBox) {
    // Half disc of radius 2: the arc over the top, then the diameter back.
    auto chain = IPolyCurve::Create();
    // The arc runs from (2, 0) over (0, 2) to (-2, 0), where the line starts. The order matters
    // for closure, and the area is half of pi * 2 * 2, that is 2 pi.
    ASSERT_TRUE(chain->AddCurve(IArc2d::Create(Vector2d(0, 0), 2.0, 0.0, MATH_PI, true)));
    ASSERT_TRUE(chain->AddCurve(ILine2d::Create(Vector2d(-2, 0), Vector2d(2, 0))));
    EXPECT_FALSE(chain->AddCurve(nullptr));
    EXPECT_TRUE(chain->IsClosed());
    EXPECT_NEAR(chain->GetSignedArea(), 2.0 * MATH_PI, 1e-12);
    Box2d box = chain->GetBox();
    EXPECT_NEAR(box.GetMaxPoint().Y(), 2.0, 1e-12) << "the arc's top counts, not only its ends";
    EXPECT_NEAR(box.GetMinPoint().X(), -2.0, 1e-12);
    EXPECT_NEAR(box.GetMinPoint().Y(), 0.0, 1e-12);
}

TEST(Polygon, LoopsAreOwnedAndCopiedOut) {
    auto polygon = IPolygon::Create();
    ASSERT_TRUE(polygon);
    EXPECT_EQ(polygon->GetPolyCurveCount(), 0);
    EXPECT_TRUE(polygon->GetBox().IsEmpty());
    EXPECT_TRUE(polygon->AddPolyCurve(Rectangle(0, 0, 10, 8)));
    EXPECT_TRUE(polygon->AddPolyCurve(Rectangle(2, 2, 4, 4)));
    EXPECT_FALSE(polygon->AddPolyCurve(nullptr));
    EXPECT_EQ(polygon->GetPolyCurveCount(), 2);
    EXPECT_EQ(polygon->GetCurveCount(), 8);
    // The outer loop covers 10 * 8 = 80 and the inner one 2 * 2 = 4. Both are wound the same way,
    // yet the inner one is subtracted, so 76 is left.
    EXPECT_DOUBLE_EQ(polygon->GetArea(), 76.0);

    auto copy = polygon->GetPolyCurve(1);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), polygon->GetPolyCurveView(1)) << "an owned copy, not the stored loop";
    EXPECT_EQ(copy->ToText(), polygon->GetPolyCurveView(1)->ToText());
    EXPECT_FALSE(polygon->GetPolyCurve(2));

    Box2d box = polygon->GetBox();
    EXPECT_DOUBLE_EQ(box.GetSize().X(), 10.0);
    EXPECT_DOUBLE_EQ(box.GetSize().Y(), 8.0);
}

TEST(Polygon, TransformMovesEveryLoop) {
    auto polygon = IPolygon::Create();
    polygon->AddPolyCurve(Rectangle(0, 0, 1, 1));
    Matrix4d move;
    move.MakeTranslate(Vector3d(5, 6, 7));
    ASSERT_TRUE(polygon->Transform(move));
    EXPECT_DOUBLE_EQ(polygon->GetBox().GetMinPoint().X(), 5.0);
    EXPECT_DOUBLE_EQ(polygon->GetBox().GetMinPoint().Y(), 6.0);
}

// Byte and text forms agree: equal exactly together, and exact in every bit.
TEST(GeometryEncoding, ByteAndTextFormsAreOneToOne) {
    auto bytesOf = [](const IGeometry& g) {
        std::vector<char> bytes;
        g.WriteBytes(bytes);
        return bytes;
    };
    auto a = ILine2d::Create(Vector2d(0, 0), Vector2d(1, 1));
    auto same = ILine2d::Create(Vector2d(0, 0), Vector2d(1, 1));
    // One representable step above 1.0, the smallest change a double can show, so rounding in
    // either form would make it equal to the first line.
    auto nudged = ILine2d::Create(Vector2d(0, 0), Vector2d(1, std::nextafter(1.0, 2.0)));
    // -0.0 compares equal to 0.0 but has a different sign bit, so the encodings have to keep that
    // bit.
    auto negativeZero = ILine2d::Create(Vector2d(-0.0, 0), Vector2d(1, 1));
    auto reversed = ILine2d::Create(Vector2d(1, 1), Vector2d(0, 0));
    EXPECT_EQ(bytesOf(*a), bytesOf(*same));
    EXPECT_EQ(a->ToText(), same->ToText());
    for (const IGeometry* other : {static_cast<const IGeometry*>(nudged.get()), static_cast<const IGeometry*>(negativeZero.get()),
                                   static_cast<const IGeometry*>(reversed.get())}) {
        EXPECT_NE(bytesOf(*a), bytesOf(*other));
        EXPECT_NE(a->ToText(), other->ToText());
    }

    // Kinds never collide, and a polygon differs from its own loop.
    auto chain = IPolyCurve::Create({{0, 0}, {1, 1}});
    auto polygon = IPolygon::Create();
    // The polygon takes ownership of what it is given, so it gets a clone and the chain stays
    // usable below.
    polygon->AddPolyCurve(chain->ClonePolyCurve());
    EXPECT_NE(bytesOf(*chain), bytesOf(*a));
    EXPECT_NE(bytesOf(*polygon), bytesOf(*chain));
    EXPECT_NE(polygon->ToText(), chain->ToText());
}
