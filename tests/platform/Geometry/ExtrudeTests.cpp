/*
 * Builds solids by extruding flat polygons, then checks them against sizes, positions and ids
 * worked out by hand. A polygon, a frame, a direction, two distances and one tag per curve go into
 * CreateExtrudeBody; a body comes back, or null for input it refuses. A RecordingAsker stands in
 * as the source of ids and keeps the questions it was asked, so a test can compare their order
 * with the order of faces and edges in the body. The Body tests at the end start from finished
 * boxes and cover cloning, transforming in place and exact encoding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BodyFixtures.h"
#include "RecordingAsker.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Math/Matrix4d.h"

using namespace zarn;

namespace {

// Compares axis by axis, so a failure names the coordinate that is off. The tolerance applies to
// each coordinate and not to the distance between the points.
void ExpectNear(const Vector3d& actual, const Vector3d& expected, double tolerance = 1e-6) {
    EXPECT_NEAR(actual.X(), expected.X(), tolerance);
    EXPECT_NEAR(actual.Y(), expected.Y(), tolerance);
    EXPECT_NEAR(actual.Z(), expected.Z(), tolerance);
}

KyTopoTrackingObject Object(std::vector<std::int32_t> data) { return KyTopoTrackingObject(std::move(data)); }

}  // namespace

TEST(Extrude, BoxHasDocumentedFaceAndEdgeOrder) {
    RecordingAsker asker;
    // Corners (0, 0) and (100, 50) swept by 30 give 100 * 50 * 30 = 150000. Four curves make 4
    // side faces plus 2 caps, and 3 edges per curve: 12.
    auto polygon = RectanglePolygon(0, 0, 100, 50);
    auto body = KyBodyBuilder::CreateExtrudeBody(&asker, Coordinate3d(), polygon.get(), Vector3d::UnitZ, 0.0, 30.0,
                                                 {11, 12, 13, 14});
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->IsValid());
    EXPECT_NEAR(body->GetVolume(), 150000.0, 1e-6);
    ASSERT_EQ(body->GetFaceCount(), 6);
    ASSERT_EQ(body->GetEdgeCount(), 12);

    // Side face k is swept from curve k: curve 0 runs along y = 0.
    ExpectNear(body->GetFace(0)->GetCentroid(), Vector3d(50, 0, 15));
    ExpectNear(body->GetFace(0)->GetNormal(), Vector3d(0, -1, 0));
    ExpectNear(body->GetFace(1)->GetNormal(), Vector3d(1, 0, 0));
    ExpectNear(body->GetFace(4)->GetNormal(), Vector3d(0, 0, -1));
    ExpectNear(body->GetFace(5)->GetNormal(), Vector3d(0, 0, 1));
    EXPECT_NEAR(body->GetFace(5)->GetArea(), 5000.0, 1e-6);
    // Edges come in three runs of four: the start outline (0 to 3), the end outline (4 to 7), then
    // the edges along the sweep (8 to 11). Edge 8 rises from the start point of curve 0 and edge 9
    // from that of curve 1, at x = 100.
    ExpectNear(body->GetEdge(0)->GetMidPoint(), Vector3d(50, 0, 0));
    ExpectNear(body->GetEdge(4)->GetMidPoint(), Vector3d(50, 0, 30));
    ExpectNear(body->GetEdge(8)->GetMidPoint(), Vector3d(0, 0, 15));
    ExpectNear(body->GetEdge(9)->GetMidPoint(), Vector3d(100, 0, 15));
    EXPECT_NEAR(body->GetEdge(9)->GetLength(), 30.0, 1e-9);

    // One question per face and edge, in list order; the answers are the ids.
    ASSERT_EQ(asker.asked.size(), 18u);
    // The asker counts up from 100 here. The six faces are asked first and take 100 to 105, so
    // edge 0 gets 106.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(body->GetFace(i)->GetTopologyId(), 100 + i);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(body->GetEdge(i)->GetTopologyId(), 106 + i);
    // For a side face or an edge the last two numbers are the curve's tag and its index: face 3
    // gives 14 and 3. The caps come from no single curve and carry zeros there. Question 6 is edge
    // 0, question 10 is edge 4 and question 17 is edge 11, so the second number tells the three
    // runs of edges apart.
    EXPECT_EQ(asker.asked[0], Object({0, 1, 11, 0}));
    EXPECT_EQ(asker.asked[3], Object({0, 1, 14, 3}));
    EXPECT_EQ(asker.asked[4], Object({0, 2, 0, 0}));
    EXPECT_EQ(asker.asked[5], Object({0, 3, 0, 0}));
    EXPECT_EQ(asker.asked[6], Object({1, 1, 11, 0}));
    EXPECT_EQ(asker.asked[10], Object({1, 2, 11, 0}));
    EXPECT_EQ(asker.asked[17], Object({1, 3, 14, 3}));
    EXPECT_EQ(asker.GetTopoTrackingObjectIdMap().size(), 18u) << "every object distinct";

    Box3d box = body->GetBox();
    ExpectNear(box.GetMinPoint(), Vector3d(0, 0, 0));
    ExpectNear(box.GetMaxPoint(), Vector3d(100, 50, 30));
}

TEST(Extrude, PolygonWithHoleHasHandComputedVolumeAndOneIdPerFace) {
    // Starting the ids at 0 makes a face's id equal to its index in the body.
    RecordingAsker asker(0);
    auto polygon = IPolygon::Create();
    polygon->AddPolyCurve(RectangleLoop(0, 0, 100, 50));
    // The hole runs anticlockwise too: loop direction is not the caller's worry.
    polygon->AddPolyCurve(RectangleLoop(20, 10, 40, 20));
    // The distances are measured from the frame's origin along the direction: -200 puts the start
    // cap at z = 400, and 0 puts the end cap at z = 600.
    Coordinate3d frame(Vector3d(0, 0, 600), Vector3d::UnitX, Vector3d::UnitY);
    auto body = KyBodyBuilder::CreateExtrudeBody(&asker, frame, polygon.get(), Vector3d::UnitZ, -200.0, 0.0, Tags(8));
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->IsValid());
    EXPECT_NEAR(body->GetVolume(), (5000.0 - 200.0) * 200.0, 1e-6);
    // Two loops of four curves give 8 side faces and 2 caps, and 8 * 3 = 24 edges.
    ASSERT_EQ(body->GetFaceCount(), 10);
    ASSERT_EQ(body->GetEdgeCount(), 24);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(body->GetFace(i)->GetTopologyId(), i);
    // Side face 4 comes from the hole's first curve (y = 10, x 20..40); it faces into the hole.
    ExpectNear(body->GetFace(4)->GetCentroid(), Vector3d(30, 10, 500));
    // Material lies at y < 10 beside this face, so the outward normal points along +Y, into the
    // empty hole.
    ExpectNear(body->GetFace(4)->GetNormal(), Vector3d(0, 1, 0));
    // Start cap: the outline less the hole, at the start distance.
    ExpectNear(body->GetFace(8)->GetCentroid(), Vector3d(244000.0 / 4800.0, 122000.0 / 4800.0, 400));
    // The centroid above takes the hole's moment from the outline's: x is (5000 * 50 - 200 * 30) /
    // 4800 and y is (5000 * 25 - 200 * 15) / 4800.
    EXPECT_NEAR(body->GetFace(8)->GetArea(), 4800.0, 1e-6);
    EXPECT_NEAR(body->GetFace(9)->GetCentroid().Z(), 600.0, 1e-6) << "end cap at end distance";
    // Curve numbering runs on from the outline into the hole, so the hole's first curve has index
    // 4 and takes the fifth tag.
    EXPECT_EQ(asker.asked[4], Object({0, 1, 5, 4}));
}

TEST(Extrude, ClockwiseOuterLoopGivesTheSameSolid) {
    auto polygon = IPolygon::Create();
    // The loop first climbs the Y axis, so curve 0 is the side at x = 0. Its face must still be
    // face 0: the winding may be corrected for the solid, but the faces keep the order in which
    // the caller gave the curves.
    polygon->AddPolyCurve(IPolyCurve::Create({{0, 0}, {0, 50}, {100, 50}, {100, 0}, {0, 0}}));
    auto body = KyBodyBuilder::CreateExtrudeBody(nullptr, Coordinate3d(), polygon.get(), Vector3d::UnitZ, 0.0, 30.0,
                                                 Tags(4));
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->IsValid());
    EXPECT_NEAR(body->GetVolume(), 150000.0, 1e-6);
    ExpectNear(body->GetFace(0)->GetCentroid(), Vector3d(0, 25, 15));
    EXPECT_EQ(body->GetFace(0)->GetTopologyId(), -1) << "no asker, no ids";
}

TEST(Extrude, SidewaysFrameAndSweepAgainstTheFrameNormal) {
    // A flight-like frame: X up, Y along the walk, extruded along Z = X x Y.
    Coordinate3d frame(Vector3d(0, 0, 0), Vector3d::UnitZ, Vector3d::UnitX);
    ASSERT_NEAR(frame.GetZ().Y(), 1.0, 1e-12);
    auto polygon = IPolygon::Create();
    // Local x runs up and local y runs along world X, so the 150 by 300 outline becomes 300 in X
    // and 150 in Z, and the sweep adds 900 in Y.
    polygon->AddPolyCurve(IPolyCurve::Create({{0, 0}, {150, 0}, {150, 300}, {0, 300}, {0, 0}}));
    auto body =
        KyBodyBuilder::CreateExtrudeBody(nullptr, frame, polygon.get(), frame.GetZ(), 0.0, 900.0, Tags(4));
    ASSERT_TRUE(body);
    EXPECT_NEAR(body->GetVolume(), 150.0 * 300.0 * 900.0, 1e-3);
    Box3d box = body->GetBox();
    ExpectNear(box.GetMinPoint(), Vector3d(0, 0, 0));
    ExpectNear(box.GetMaxPoint(), Vector3d(300, 900, 150));

    // An end distance below the start sweeps towards -Y. The volume has to stay positive, and the
    // body valid, whichever side of the plane the sweep takes.
    auto reversed =
        KyBodyBuilder::CreateExtrudeBody(nullptr, frame, polygon.get(), frame.GetZ(), 0.0, -900.0, Tags(4));
    ASSERT_TRUE(reversed);
    EXPECT_TRUE(reversed->IsValid());
    EXPECT_NEAR(reversed->GetVolume(), 150.0 * 300.0 * 900.0, 1e-3) << "a sweep against the normal is no inside-out solid";
}

TEST(Extrude, ArcsGiveExactCurvedSides) {
    // Quarter annulus, radii 500 and 900, with both arc directions.
    auto polygon = QuarterAnnulusPolygon();
    auto body = KyBodyBuilder::CreateExtrudeBody(nullptr, Coordinate3d(), polygon.get(), Vector3d::UnitZ, 0.0, 100.0,
                                                 Tags(4));
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->IsValid());
    // The base area is a quarter of the ring between the radii, pi / 4 * 560000, about 439823. A
    // side made of flat facets would miss this by far more than the tolerance.
    EXPECT_NEAR(body->GetVolume(), MATH_PI / 4 * (900.0 * 900.0 - 500.0 * 500.0) * 100.0, 1e-3);
    EXPECT_NEAR(body->GetFace(1)->GetArea(), 900.0 * MATH_PI_2 * 100.0, 1e-3);

    auto disc = IPolygon::Create();
    auto circle = IPolyCurve::Create();
    // One full-turn arc closes the loop by itself, so the polygon has a single curve and needs a
    // single tag. The cylinder then has one side face and two caps, and its three edges are the
    // two circles and the seam where the side meets itself.
    circle->AddCurve(IArc2d::Create(Vector2d(0, 0), 10.0, 0.0, MATH_2PI, true));
    disc->AddPolyCurve(std::move(circle));
    auto cylinder =
        KyBodyBuilder::CreateExtrudeBody(nullptr, Coordinate3d(), disc.get(), Vector3d::UnitZ, 0.0, 5.0, Tags(1));
    ASSERT_TRUE(cylinder);
    EXPECT_EQ(cylinder->GetFaceCount(), 3);
    EXPECT_EQ(cylinder->GetEdgeCount(), 3);
    EXPECT_NEAR(cylinder->GetVolume(), MATH_PI * 100.0 * 5.0, 1e-6);
}

TEST(Extrude, ObliqueDirectionSweepsAlongIt) {
    // The distance is measured along the direction after scaling it to unit length. Ten times the
    // square root of 2 along (1, 0, 1) moves the base by (10, 0, 10), so the height is 10, the
    // volume 100 * 10, and the far side reaches x = 10 + 10.
    auto polygon = RectanglePolygon(0, 0, 10, 10);
    auto body = KyBodyBuilder::CreateExtrudeBody(nullptr, Coordinate3d(), polygon.get(), Vector3d(1, 0, 1), 0.0,
                                                 std::sqrt(2.0) * 10.0, Tags(4));
    ASSERT_TRUE(body);
    EXPECT_NEAR(body->GetVolume(), 1000.0, 1e-6) << "base area times height";
    EXPECT_NEAR(body->GetBox().GetMaxPoint().X(), 20.0, 1e-6);
}

TEST(Extrude, InvalidInputGivesNullAndAsksNothing) {
    auto good = RectanglePolygon(0, 0, 10, 10);
    auto empty = IPolygon::Create();
    // The last point does not return to the first, which leaves two curves and a gap.
    auto open = IPolygon::Create();
    open->AddPolyCurve(IPolyCurve::Create({{0, 0}, {10, 0}, {10, 10}}));
    auto flat = IPolygon::Create();
    flat->AddPolyCurve(IPolyCurve::Create({{0, 0}, {10, 0}, {0, 0}}));
    // Repeating (10, 0) makes the second curve a single point, although the loop closes and has an
    // area.
    auto repeated = IPolygon::Create();
    repeated->AddPolyCurve(IPolyCurve::Create({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 0}}));
    auto bigHole = IPolygon::Create();
    bigHole->AddPolyCurve(RectangleLoop(0, 0, 10, 10));
    bigHole->AddPolyCurve(RectangleLoop(-5, -5, 20, 20));
    auto holeOutside = IPolygon::Create();
    holeOutside->AddPolyCurve(RectangleLoop(0, 0, 10, 10));
    holeOutside->AddPolyCurve(RectangleLoop(20, 0, 22, 2));
    auto holeAcrossEdge = IPolygon::Create();
    holeAcrossEdge->AddPolyCurve(RectangleLoop(0, 0, 10, 10));
    holeAcrossEdge->AddPolyCurve(RectangleLoop(8, 4, 12, 6));
    // The first curve, y = x, crosses the third at x = 3.75. The signed area is -20 and not zero,
    // so the check for an empty area cannot be what refuses this loop.
    auto bowTie = IPolygon::Create();
    bowTie->AddPolyCurve(IPolyCurve::Create({{0, 0}, {10, 10}, {10, 0}, {0, 6}, {0, 0}}));
    // The third curve runs back down over the upper half of the second. The loop still encloses
    // 50, so again only a check on the curves themselves can find it.
    auto spike = IPolygon::Create();
    spike->AddPolyCurve(IPolyCurve::Create({{0, 0}, {10, 0}, {10, 10}, {10, 5}, {0, 5}, {0, 0}}));
    auto nestedHoles = IPolygon::Create();
    nestedHoles->AddPolyCurve(RectangleLoop(0, 0, 10, 10));
    nestedHoles->AddPolyCurve(RectangleLoop(2, 2, 8, 8));
    nestedHoles->AddPolyCurve(RectangleLoop(4, 4, 6, 6));
    auto crossingHoles = IPolygon::Create();
    crossingHoles->AddPolyCurve(RectangleLoop(0, 0, 10, 10));
    crossingHoles->AddPolyCurve(RectangleLoop(2, 2, 6, 6));
    crossingHoles->AddPolyCurve(RectangleLoop(4, 4, 8, 8));
    // This polygon does have a loop, but one without curves, unlike the polygon without loops
    // above.
    auto emptyLoop = IPolygon::Create();
    emptyLoop->AddPolyCurve(IPolyCurve::Create({}));

    // The polygons are borrowed from the owners above, which have to outlive the table. Except in
    // the two cases about tags, the number of tags matches the number of curves, so that the named
    // flaw and not the tag count causes the refusal.
    struct Case {
        const char* what;
        const IPolygon* polygon;
        Vector3d direction;
        double start;
        double end;
        std::vector<int> tags;
    };
    // The sweep is judged by its climb off the plane and not by its length: 10 along (1, 0, 1e-7)
    // is long enough, yet climbs only about 1e-6.
    const Case cases[] = {
        {"null polygon", nullptr, Vector3d::UnitZ, 0, 1, {}},
        {"no loops", empty.get(), Vector3d::UnitZ, 0, 1, {}},
        {"empty loop", emptyLoop.get(), Vector3d::UnitZ, 0, 1, {}},
        {"open loop", open.get(), Vector3d::UnitZ, 0, 1, Tags(2)},
        {"no area", flat.get(), Vector3d::UnitZ, 0, 1, Tags(2)},
        {"zero-length curve", repeated.get(), Vector3d::UnitZ, 0, 1, Tags(4)},
        {"hole larger than outline", bigHole.get(), Vector3d::UnitZ, 0, 1, Tags(8)},
        {"hole outside the outline", holeOutside.get(), Vector3d::UnitZ, 0, 1, Tags(8)},
        {"hole across the outline", holeAcrossEdge.get(), Vector3d::UnitZ, 0, 1, Tags(8)},
        {"loop crossing itself", bowTie.get(), Vector3d::UnitZ, 0, 1, Tags(4)},
        {"loop folding back", spike.get(), Vector3d::UnitZ, 0, 1, Tags(5)},
        {"hole inside a hole", nestedHoles.get(), Vector3d::UnitZ, 0, 1, Tags(12)},
        {"holes crossing", crossingHoles.get(), Vector3d::UnitZ, 0, 1, Tags(12)},
        {"too few tags", good.get(), Vector3d::UnitZ, 0, 1, Tags(3)},
        {"too many tags", good.get(), Vector3d::UnitZ, 0, 1, Tags(5)},
        {"zero direction", good.get(), Vector3d::Zero, 0, 1, Tags(4)},
        {"direction in the plane", good.get(), Vector3d::UnitX, 0, 1, Tags(4)},
        {"zero sweep", good.get(), Vector3d::UnitZ, 3, 3, Tags(4)},
        {"sweep climbing less than LENGTH_EPS off the plane", good.get(), Vector3d(1, 0, 1e-7), 0, 10, Tags(4)},
        {"NaN start", good.get(), Vector3d::UnitZ, NAN, 1, Tags(4)},
        {"infinite end", good.get(), Vector3d::UnitZ, 0, INFINITY, Tags(4)},
        {"NaN direction", good.get(), Vector3d(0, NAN, 1), 0, 1, Tags(4)},
    };
    for (const Case& c : cases) {
        RecordingAsker asker;
        EXPECT_FALSE(KyBodyBuilder::CreateExtrudeBody(&asker, Coordinate3d(), c.polygon, c.direction, c.start, c.end,
                                                      c.tags))
            << c.what;
        // Input has to be refused before the first question, since an asker gives out an id for
        // each one and those ids would belong to no body.
        EXPECT_TRUE(asker.asked.empty()) << c.what;
    }
}

TEST(Body, CloneCarriesIdsAndEncodesTheSame) {
    RecordingAsker asker;
    auto body = MakeBox(0, 0, 0, 10, 20, 30, &asker);
    ASSERT_TRUE(body);
    auto clone = body->CloneBody();
    ASSERT_TRUE(clone);
    for (int i = 0; i < body->GetFaceCount(); ++i)
        EXPECT_EQ(clone->GetFace(i)->GetTopologyId(), body->GetFace(i)->GetTopologyId());
    EXPECT_EQ(clone->ToText(), body->ToText());
    // Changing one id on the clone tests two things at once: the original keeps 102, and the two
    // texts stop being equal.
    clone->GetFace(2)->SetTopologyId(-7);
    EXPECT_EQ(body->GetFace(2)->GetTopologyId(), 102) << "the clone's ids are its own";
    EXPECT_NE(clone->ToText(), body->ToText()) << "ids are part of the value";
    // A box has faces 0 to 5, so index 6 is just past the end. An index out of range gives null,
    // below zero as well as above.
    EXPECT_FALSE(body->GetFace(6));
    EXPECT_FALSE(body->GetEdge(-1));
}

TEST(Body, TransformMovesFacesAndKeepsIds) {
    RecordingAsker asker;
    auto body = MakeBox(0, 0, 0, 10, 20, 30, &asker);
    // Transform changes the body in place. The box's face 0 had its centroid at (5, 0, 15), so
    // only x moves, to 105.
    Matrix4d move;
    move.MakeTranslate(Vector3d(100, 0, 0));
    ASSERT_TRUE(body->Transform(move));
    ExpectNear(body->GetFace(0)->GetCentroid(), Vector3d(105, 0, 15));
    EXPECT_EQ(body->GetFace(0)->GetTopologyId(), 100);
    EXPECT_NEAR(body->GetVolume(), 6000.0, 1e-6);
    // Refused transforms leave the body exactly as it was.
    struct Refused {
        const char* what;
        int row, column;
        double value;
    };
    // The text covers the ids as well as the shape, so an equal text shows that a refused
    // transform left neither half changed. The same body goes through all the cases.
    const std::wstring before = body->ToText();
    for (const Refused& r : {Refused{"shear", 0, 1, 0.5}, Refused{"unequal scale", 1, 1, 2.0},
                             Refused{"collapse", 2, 2, 0.0}, Refused{"NaN translation", 0, 3, NAN},
                             Refused{"NaN axis entry", 1, 1, NAN}, Refused{"infinite axis entry", 2, 0, INFINITY}}) {
        // A new matrix is the identity, so each case spoils exactly one entry. Column 3 holds the
        // translation.
        Matrix4d m;
        m.Set(r.row, r.column, r.value);
        EXPECT_FALSE(body->Transform(m)) << r.what;
        EXPECT_EQ(body->ToText(), before) << r.what;
    }
    ExpectNear(body->GetFace(0)->GetCentroid(), Vector3d(105, 0, 15));

    // A mirror keeps the solid the right way out: normals still point outwards.
    Matrix4d mirror;
    // Negating x swaps left and right handedness, which would turn the faces inwards if their
    // orientation were not reversed too. The positive volume and the outward normals below check
    // that.
    mirror.Set(0, 0, -1.0);
    ASSERT_TRUE(body->Transform(mirror));
    EXPECT_NEAR(body->GetVolume(), 6000.0, 1e-6);
    EXPECT_TRUE(body->IsValid());
    ExpectNear(body->GetFace(0)->GetCentroid(), Vector3d(-105, 0, 15));
    ExpectNear(body->GetFace(0)->GetNormal(), Vector3d(0, -1, 0));
    ExpectNear(body->GetFace(1)->GetNormal(), Vector3d(-1, 0, 0));  // the face once at x = 110
    EXPECT_EQ(body->GetFace(1)->GetTopologyId(), 101);
}

TEST(Body, EncodingIsExactAndRepeatable) {
    auto bytesOf = [](const IBody& body) {
        std::vector<char> bytes;
        // An ASSERT is allowed only in a function returning void, so this lambda uses EXPECT and
        // returns the bytes either way.
        EXPECT_TRUE(body.WriteBytes(bytes));
        return bytes;
    };
    auto a = MakeBox(0, 0, 0, 10, 5, 2);
    auto b = MakeBox(0, 0, 0, 10, 5, 2);
    // The next double above 10 is about 1.8e-15 away. The text form must therefore print enough
    // digits to tell neighbouring doubles apart, or the last check fails.
    auto nudged = MakeBox(0, 0, 0, std::nextafter(10.0, 11.0), 5, 2);
    EXPECT_EQ(bytesOf(*a), bytesOf(*b)) << "two builds of one solid encode alike";
    EXPECT_EQ(a->ToText(), b->ToText());
    EXPECT_NE(bytesOf(*a), bytesOf(*nudged)) << "one unit in the last place is a different solid";
    EXPECT_NE(a->ToText(), nudged->ToText());
}
