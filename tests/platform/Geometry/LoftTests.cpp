/*
 * Lofts slabs through three cross-sections, at the start, middle and end of a path, and checks the
 * result against volumes worked out by hand. StraightSegment and SpiralSegment fill a LoftInput
 * with frames, profiles and guide curves, and its Build passes them to CreateMultiSectionLoftBody,
 * which reports through an error code and a map from faces to profile curves. The failure test
 * spoils one part of a good input at a time. The last test cuts a wide loft down to its footprint
 * with a boolean.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RecordingAsker.h"
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/Geometry/AlgorithmOffset.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/GeometryFactoryManager.h"
#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine3d.h"
#include "platform/Geometry/KyBodyBuilder.h"
#include "tests/support/BodyCheckProbes.h"

using namespace zarn;

namespace {

// The points are in the section's own plane and must repeat the first one at the end to close the
// loop. An empty list gives a polygon whose single loop has no curves, which the failure test
// uses.
OwnerPtr<IPolygon> SectionProfile(const std::vector<Vector2d>& points) {
    auto polygon = IPolygon::Create();
    polygon->AddPolyCurve(IPolyCurve::Create(points));
    return polygon;
}

// Owns the profiles and guides that Build lends out as raw pointers. frames[i] places profiles[i]
// in space, so the two lists must have the same length for a loft to succeed.
struct LoftInput {
    std::vector<Coordinate3d> frames;
    std::vector<OwnerPtr<IPolygon>> profiles;
    std::vector<OwnerPtr<ICurve3d>> guides;

    OwnerPtr<IBody> Build(IGraphicsNodeIdAsker* asker, MultiSectionLoftErrorCode& code,
                          OwnerPtr<IMultiSectionLoftFaceToPathProfileIndexMap>& map) const {
        // A null owner goes into the list as a null pointer and is not skipped, so a missing
        // profile or guide reaches the builder in its place.
        std::vector<const IPolygon*> rawProfiles;
        for (const auto& p : profiles)
            rawProfiles.push_back(p.get());
        std::vector<const ICurve3d*> rawGuides;
        for (const auto& g : guides)
            rawGuides.push_back(g.get());
        return KyBodyBuilder::CreateMultiSectionLoftBody(asker, frames, rawProfiles, rawGuides, false,
                                                         {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {0, 0, 0}}, 1.0,
                                                         LENGTH_EPS, code, map);
    }
    OwnerPtr<IBody> Build(IGraphicsNodeIdAsker* asker = nullptr) const {
        MultiSectionLoftErrorCode code;
        OwnerPtr<IMultiSectionLoftFaceToPathProfileIndexMap> map;
        return Build(asker, code, map);
    }
};

// A straight sloped segment along X: sections across it, one guide line.
LoftInput StraightSegment(double length, double rise, double halfWidth, double depth) {
    LoftInput in;
    // Z x X is world Y, so local x runs across the segment and local y straight up. The sections
    // stay vertical even when the path climbs; they are not tilted square to the slope.
    Vector3d x = Vector3d::UnitZ.Cross(Vector3d::UnitX);
    for (double f : {0.0, 0.5, 1.0}) {
        in.frames.emplace_back(Vector3d(length * f, 0, rise * f), x, Vector3d::UnitZ);
        // Curve 0 is the top edge at local y = 0, and the depth goes down from it. The tests rely
        // on this order when they look for the top face.
        in.profiles.push_back(SectionProfile(
            {{halfWidth, 0}, {-halfWidth, 0}, {-halfWidth, -depth}, {halfWidth, -depth}, {halfWidth, 0}}));
    }
    // The one guide passes through the section origins, so it touches each profile in the middle
    // of its top edge and not at a vertex.
    in.guides.push_back(ILine3d::Create(Vector3d(0, 0, 0), Vector3d(length, 0, rise)));
    return in;
}

// A quarter-turn spiral slab over an arc of radius r about the origin, inner
// extent a, outer extent b, depth t, rising from 0 to rise; the sections and
// guides are made the way the ramp builder makes them.
LoftInput SpiralSegment(bool anticlockwise, double r, double a, double b, double t, double rise) {
    LoftInput in;
    auto arc = anticlockwise ? IArc2d::Create(Vector2d(0, 0), r, 0.0, MATH_PI_2, true)
                             : IArc2d::Create(Vector2d(0, 0), r, MATH_PI_2, 0.0, false);
    // Turning the frame upside down for a clockwise arc keeps x = z x tangent pointing at the
    // arc's centre in both directions, so a is the inner extent either way. The section's normal
    // then also follows the direction of travel both times.
    Vector3d z = anticlockwise ? Vector3d::UnitZ : Vector3d::NegaUnitZ;
    double length = arc->GetLength();
    for (double f : {0.0, 0.5, 1.0}) {
        Vector2d tangent = arc->GetTangent(length * f);
        Vector3d x = z.Cross(Vector3d(tangent, 0.0)).GetNormalized();
        in.frames.emplace_back(Vector3d(arc->GetPoint(length * f), rise * f), x, z);
        // With local y pointing down in the clockwise case, the slab's underside is at +t and not
        // at -t. In space both profiles fill the same depth below the path.
        in.profiles.push_back(anticlockwise ? SectionProfile({{a, 0}, {-b, 0}, {-b, -t}, {a, -t}, {a, 0}})
                                            : SectionProfile({{a, t}, {-b, t}, {-b, 0}, {a, 0}, {a, t}}));
    }
    // A positive offset goes to the left of the travel. The centre is on the left of an
    // anticlockwise arc and on the right of a clockwise one, so the signs swap and the curve
    // called left is the inner one, of radius r - a, in both cases.
    auto left = AlgorithmOffset::Offset(arc.get(), anticlockwise ? a : -a);
    auto right = AlgorithmOffset::Offset(arc.get(), anticlockwise ? -b : b);
    auto spiral = [&](const ICurve2d* plan, double h0, double h1) {
        const auto* offsetArc = dynamic_cast<const IArc2d*>(plan);
        double sweep = std::fabs(offsetArc->GetEndAngle() - offsetArc->GetStartAngle());
        // The frame's X axis points from the centre to the arc's start, so the spiral begins
        // exactly there. Its Z axis is up whichever way the arc turns; the direction of turning is
        // passed separately as 1 or -1.
        Vector3d xAxis(offsetArc->GetStartPoint() - offsetArc->GetCenter(), 0.0);
        xAxis.Normalize();
        Coordinate3d frame(Vector3d(offsetArc->GetCenter(), h0), xAxis, Vector3d::UnitZ.Cross(xAxis));
        // The height is given per full turn. A quarter turn rising 300 has a pitch of 4 * 300 =
        // 1200, and 0.25 turns of that give the 300 back.
        return GeometryFactoryManager::Get()->GetGeometryFactory()->CreateSpiral(
            frame, offsetArc->GetRadius(), 0.0, MATH_2PI / sweep * (h1 - h0), offsetArc->IsAnticlockwise() ? 1 : -1,
            sweep / MATH_2PI);
    };
    // There is one guide for each profile vertex: inner top, inner bottom, outer top, outer
    // bottom. That is not the order of the profile's vertices, so guides have to be matched to
    // vertices by position.
    in.guides.push_back(spiral(left.get(), 0.0, rise));
    in.guides.push_back(spiral(left.get(), -t, rise - t));
    in.guides.push_back(spiral(right.get(), 0.0, rise));
    in.guides.push_back(spiral(right.get(), -t, rise - t));
    return in;
}

}  // namespace

TEST(Loft, StraightSegmentWithOneGuideIsExact) {
    RecordingAsker asker(0);
    // Starting from a failure code proves that a successful build writes Success itself.
    MultiSectionLoftErrorCode code = MultiSectionLoftErrorCode::KernelFailure;
    OwnerPtr<IMultiSectionLoftFaceToPathProfileIndexMap> map;
    auto body = StraightSegment(3000.0, 300.0, 600.0, 200.0).Build(&asker, code, map);
    ASSERT_TRUE(body);
    EXPECT_EQ(code, MultiSectionLoftErrorCode::Success);
    EXPECT_TRUE(body->IsValid());
    // A sheared prism: vertical cross-section 1200 x 200 carried 3000 along X.
    EXPECT_NEAR(body->GetVolume(), 1200.0 * 200.0 * 3000.0, 1e-3);
    ASSERT_EQ(body->GetFaceCount(), 6);
    ASSERT_EQ(body->GetEdgeCount(), 12);
    // Side face 0 runs along profile curve 0, the top (local y = 0) edge.
    Vector3d top = body->GetFace(0)->GetNormal();
    // The top climbs 300 over 3000, so its normal leans back by 0.1 for each unit up.
    EXPECT_NEAR(top.Dot(Vector3d(-0.1, 0, 1).GetNormalized()), 1.0, 1e-9);
    EXPECT_NEAR(body->GetFace(4)->GetNormal().X(), -1.0, 1e-9) << "start cap faces back";
    EXPECT_NEAR(body->GetFace(5)->GetCentroid().X(), 3000.0, 1e-6);
    // Six faces and twelve edges are asked in that order with ids from 0, so edge 11 gets 6 + 11 =
    // 17.
    ASSERT_EQ(asker.asked.size(), 18u);
    EXPECT_EQ(asker.asked[0], KyTopoTrackingObject({0, 1, 1, 0}));
    EXPECT_EQ(body->GetEdge(11)->GetTopologyId(), 17);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->GetFaceCount(), 6);
    // A side face maps to the profile curve it was swept from. A cap comes from no single curve
    // and gives -1.
    EXPECT_EQ(map->GetProfileCurveIndex(2), 2);
    EXPECT_EQ(map->GetProfileCurveIndex(4), -1);
}

TEST(Loft, QuarterTurnAlongFourSpiralsHasFootprintTimesDepth) {
    const double r = 3000.0, a = 600.0, b = 600.0, t = 200.0;
    // Climbing shears the slab vertically and leaves its volume at depth times footprint: 200 * pi
    // / 4 * (3600^2 - 2400^2), about 1.131e9.
    const double expected = t * MATH_PI / 4.0 * ((r + b) * (r + b) - (r - a) * (r - a));
    for (bool anticlockwise : {true, false}) {
        LoftInput in = SpiralSegment(anticlockwise, r, a, b, t, 300.0);
        ASSERT_EQ(in.guides.size(), 4u);
        for (const auto& g : in.guides)
            ASSERT_TRUE(g);
        MultiSectionLoftErrorCode code;
        OwnerPtr<IMultiSectionLoftFaceToPathProfileIndexMap> map;
        auto body = in.Build(nullptr, code, map);
        ASSERT_TRUE(body) << anticlockwise;
        EXPECT_EQ(code, MultiSectionLoftErrorCode::Success);
        EXPECT_TRUE(body->IsValid());
        // The ratio makes the tolerance relative, one part in a thousand of the volume.
        EXPECT_NEAR(body->GetVolume() / expected, 1.0, 1e-3) << anticlockwise;
        EXPECT_EQ(body->GetFaceCount(), 6);
        Box3d box = body->GetBox();
        // The lowest point is the underside at the start, and the highest is the top at the end.
        EXPECT_NEAR(box.GetMinPoint().Z(), -t, 1e-3);
        EXPECT_NEAR(box.GetMaxPoint().Z(), 300.0, 1e-3);
        EXPECT_NEAR(box.GetMaxPoint().X(), r + b, 1e-2);
        // The end cap lies in the end section, where the guides end.
        Vector3d endCap = body->GetFace(5)->GetCentroid();
        // The anticlockwise arc ends on the Y axis and the clockwise one on the X axis. The
        // centroid is at distance r only because a and b are equal here, which centres the section
        // on the path.
        EXPECT_NEAR(anticlockwise ? endCap.X() : endCap.Y(), 0.0, 1e-6);
        EXPECT_NEAR(endCap.Vec2d().Length(), r, 1e-3);
    }
}

TEST(Loft, InvalidInputGivesNullWithACode) {
    struct Case {
        const char* what;
        LoftInput input;
        MultiSectionLoftErrorCode code;
    };
    std::vector<Case> cases;
    {
        LoftInput in = StraightSegment(3000, 300, 600, 200);
        in.frames.pop_back();
        cases.push_back({"frame count differs", std::move(in), MultiSectionLoftErrorCode::InvalidInput});
    }
    {
        LoftInput in = StraightSegment(3000, 300, 600, 200);
        // A triangle has three curves against the four of its neighbours, so the curves cannot be
        // paired from section to section.
        in.profiles[1] = SectionProfile({{1, 0}, {0, 1}, {-1, 0}, {1, 0}});
        cases.push_back({"profiles of different sizes", std::move(in), MultiSectionLoftErrorCode::InvalidInput});
    }
    {
        LoftInput in = StraightSegment(3000, 300, 600, 200);
        in.profiles[2] = nullptr;
        cases.push_back({"missing profile", std::move(in), MultiSectionLoftErrorCode::InvalidInput});
    }
    {
        LoftInput in = SpiralSegment(true, 3000, 600, 600, 200, 300);
        in.guides[1] = ILine3d::Create(Vector3d(1, 2, 3), Vector3d(4, 5, 6));
        cases.push_back({"guide off the profile", std::move(in), MultiSectionLoftErrorCode::GuideNotOnProfile});
    }
    {
        LoftInput in = SpiralSegment(true, 3000, 600, 600, 200, 300);
        // The builder takes a single guide, as in the straight segment, or one for each vertex.
        // Three for four vertices is neither.
        in.guides.pop_back();
        cases.push_back({"three guides for four vertices", std::move(in), MultiSectionLoftErrorCode::InvalidInput});
    }
    {
        LoftInput in = SpiralSegment(true, 3000, 600, 600, 200, 300);
        // The count is still four and each guide does touch a vertex, but the outer top vertex is
        // left without one.
        in.guides[2] = in.guides[0]->CloneCurve();
        cases.push_back({"two guides on one vertex", std::move(in), MultiSectionLoftErrorCode::GuideNotOnProfile});
    }
    {
        LoftInput in = SpiralSegment(true, 3000, 600, 600, 200, 300);
        in.guides[3] = nullptr;
        cases.push_back({"null guide", std::move(in), MultiSectionLoftErrorCode::InvalidInput});
    }
    {
        LoftInput in = StraightSegment(3000, 300, 600, 200);
        // Both lists are cut to one entry, so the refusal is due to the lone section and not to
        // differing counts.
        in.frames.resize(1);
        in.profiles.resize(1);
        cases.push_back({"one section", std::move(in), MultiSectionLoftErrorCode::InvalidInput});
    }
    {
        LoftInput in = StraightSegment(3000, 300, 600, 200);
        for (auto& p : in.profiles)
            p = SectionProfile({});
        cases.push_back({"empty profiles", std::move(in), MultiSectionLoftErrorCode::InvalidInput});
    }
    for (Case& c : cases) {
        RecordingAsker asker;
        // Starting from Success shows that a refusal sets the code itself.
        MultiSectionLoftErrorCode code = MultiSectionLoftErrorCode::Success;
        OwnerPtr<IMultiSectionLoftFaceToPathProfileIndexMap> map;
        EXPECT_FALSE(c.input.Build(&asker, code, map)) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_FALSE(map) << c.what;
        EXPECT_TRUE(asker.asked.empty()) << c.what;
    }
}

// The ramp's use: the wide loft cut down to the footprint by a tall prism.
TEST(Loft, SpiralSlabIntersectedWithItsFootprintPrism) {
    const double r = 3000.0, width = 1200.0, t = 200.0;
    // The loft spans radii 3000 - 2200 = 800 to 5000, while the footprint spans 2400 to 3600. The
    // loft's own curved sides are therefore cut away, and only its top and bottom remain in the
    // slab.
    const double a = r - (r - 0.5 * width) / 3.0;  // 2200: far inside the footprint
    const double b = 2000.0;
    LoftInput in = SpiralSegment(true, r, a, b, t, 300.0);
    auto loft = in.Build();
    ASSERT_TRUE(loft);

    auto footprint = IPolygon::Create();
    auto outline = IPolyCurve::Create();
    const double inner = r - 0.5 * width, outer = r + 0.5 * width;
    // The curves run head to tail: out along X, round the outer arc, back along Y, then clockwise
    // round the inner arc to the start. The two straight ones lie in the planes of the loft's end
    // caps, so the boolean has to deal with coinciding faces.
    outline->AddCurve(ILine2d::Create(Vector2d(inner, 0), Vector2d(outer, 0)));
    outline->AddCurve(IArc2d::Create(Vector2d(0, 0), outer, 0.0, MATH_PI_2, true));
    outline->AddCurve(ILine2d::Create(Vector2d(0, outer), Vector2d(0, inner)));
    outline->AddCurve(IArc2d::Create(Vector2d(0, 0), inner, MATH_PI_2, 0.0, false));
    footprint->AddPolyCurve(std::move(outline));
    // The prism reaches far above and below the loft, which lies between z = -200 and 300, so its
    // caps play no part in the result.
    auto prism = KyBodyBuilder::CreateExtrudeBody(nullptr, Coordinate3d(), footprint.get(), Vector3d::UnitZ,
                                                  -100000.0, 100300.0, {1, 2, 3, 4});
    ASSERT_TRUE(prism);

    std::vector<BoolResultFaceSourceData> faces;
    std::vector<BoolResultEdgeSourceData> edges;
    auto slab = AlgorithmBodyTopologyOperate::BoolOperate(prism.get(), loft.get(), BodyBooleanOperation::Intersect,
                                                          faces, edges, 0.1);
    ASSERT_TRUE(slab);
    const double expected = t * footprint->GetArea();
    EXPECT_NEAR(slab->GetVolume() / expected, 1.0, 1e-3);
    // The boolean fills in one source record per face of the result.
    EXPECT_EQ(static_cast<int>(faces.size()), slab->GetFaceCount());
    EXPECT_EQ(slab->GetFaceCount(), 6);
    EXPECT_TRUE(slab->IsValid());
    // The cut's curved edges agree with their curves on the lofted faces
    // within the kernel's confusion distance (1e-7), the least tolerance a
    // reader of the body can give them.
    for (int i = 0; i < slab->GetEdgeCount(); ++i)
        EXPECT_LT(detail::EdgeCurvesDistance(*slab, i), 1e-7) << "edge " << i;
}
