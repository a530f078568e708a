/*
 * Checks a polygon made of line and arc loops and turns it into a planar Open CASCADE face set in
 * a world frame. BuildKernelProfile starts with IsValidRegion, and the steps after it lean on what
 * that has proved: no null curves, no zero-length curves, lines and arcs only, a non-zero area per
 * loop, and holes inside the outline. Topology is assembled by hand with BRep_Builder, so
 * neighbouring edges share one vertex object instead of being sewn together later. The crossing
 * and containment checks work on polylines, while the kernel edges use the true circles and lines.
 */
#include "platform/Geometry/Detail/ProfileToKernel.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <cmath>

#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"

namespace zarn::detail {

namespace {

gp_Pnt ToPnt(const Vector3d& p) { return gp_Pnt(p.X(), p.Y(), p.Z()); }
gp_Dir ToDir(const Vector3d& v) { return gp_Dir(v.X(), v.Y(), v.Z()); }

// One curve is enough for a loop, so a full circle can be a single arc.
bool IsValidLoop(const IPolyCurve& loop) {
    if (loop.CurveCount() < 1 || !loop.IsClosed(LENGTH_EPS))
        return false;
    for (int k = 0; k < loop.CurveCount(); ++k) {
        const ICurve2d* curve = loop.GetCurve(k);
        // Written as a negated comparison so that a NaN length is rejected too.
        if (!curve || !(curve->GetLength() > LENGTH_EPS))
            return false;
        if (!curve->IsA<ILine2d>() && !curve->IsA<IArc2d>())
            return false;
    }
    // A loop with no area has no turning direction, and BuildKernelProfile orients its wires by
    // the sign of this area.
    return std::fabs(loop.GetSignedArea()) > LENGTH_EPS * LENGTH_EPS;
}

// Widens a vertex's tolerance so that a curve end up to LENGTH_EPS away still
// meets it (loops are closed within LENGTH_EPS, not exactly).
void MeetVertex(const TopoDS_Vertex& vertex, const gp_Pnt& curveEnd) {
    double gap = BRep_Tool::Pnt(vertex).Distance(curveEnd);
    // The vertex is shared by two edges, so its tolerance may only grow; the change is seen by
    // both. With a tolerance of 1e-7, a gap of 5e-7 raises it to 5.05e-7, the extra 1% keeping the
    // curve end strictly within.
    if (gap > BRep_Tool::Tolerance(vertex)) {
        BRep_Builder builder;
        builder.UpdateVertex(vertex, gap * 1.01);
    }
}

// Builds one edge running from `from` to `to` in loop direction. Curves that are not arcs are
// taken as lines, which holds because IsValidLoop lets no other kind through.
TopoDS_Edge MakeEdge(const ICurve2d& curve, const Coordinate3d& frame, const Vector3d& offset,
                     const TopoDS_Vertex& from, const TopoDS_Vertex& to) {
    BRep_Builder builder;
    TopoDS_Edge edge;
    if (const auto* arc = dynamic_cast<const IArc2d*>(&curve)) {
        Vector3d center = frame.GetWorldPoint(Vector3d(arc->GetCenter(), 0.0)) + offset;
        // The circle's X axis is the frame's X axis, so the arc's angles serve unchanged as circle
        // parameters.
        Handle(Geom_Circle) circle =
            new Geom_Circle(gp_Ax2(ToPnt(center), ToDir(frame.GetZ()), ToDir(frame.GetX())), arc->GetRadius());
        double a0 = arc->GetStartAngle();
        double a1 = arc->GetEndAngle();
        // The circle turns anticlockwise about the frame's Z; a clockwise arc
        // is the reversed edge over the same angles.
        double lo = std::min(a0, a1);
        double hi = std::max(a0, a1);
        builder.MakeEdge(edge, circle, 1e-7);
        // The vertices must follow the parameters, not the loop. A clockwise arc from pi/2 to 0
        // gives lo = 0 at `to` and hi = pi/2 at `from`; reversing the edge afterwards makes it run
        // from `from` to `to` again.
        const TopoDS_Vertex& atLo = arc->IsAnticlockwise() ? from : to;
        const TopoDS_Vertex& atHi = arc->IsAnticlockwise() ? to : from;
        MeetVertex(atLo, circle->Value(lo));
        MeetVertex(atHi, circle->Value(hi));
        // In Open CASCADE the FORWARD vertex sits at the first parameter of an edge and the
        // REVERSED one at the last.
        builder.Add(edge, atLo.Oriented(TopAbs_FORWARD));
        builder.Add(edge, atHi.Oriented(TopAbs_REVERSED));
        builder.Range(edge, lo, hi);
        if (!arc->IsAnticlockwise())
            edge.Reverse();
        return edge;
    }
    gp_Pnt p = BRep_Tool::Pnt(from);
    gp_Pnt q = BRep_Tool::Pnt(to);
    // The line is laid through the shared vertices rather than the curve's own ends, so it meets
    // them without MeetVertex. gp_Dir throws on a zero vector, so the two vertices must be apart.
    Handle(Geom_Line) line = new Geom_Line(p, gp_Dir(gp_Vec(p, q)));
    builder.MakeEdge(edge, line, 1e-7);
    builder.Add(edge, from.Oriented(TopAbs_FORWARD));
    builder.Add(edge, to.Oriented(TopAbs_REVERSED));
    // gp_Dir has unit length, so the line's parameter is plain distance from p.
    builder.Range(edge, 0.0, p.Distance(q));
    return edge;
}

// The loop as a closed polyline, arcs split finely enough for an inside test.
std::vector<Vector2d> Polyline(const IPolyCurve& loop) {
    std::vector<Vector2d> points;
    for (int k = 0; k < loop.CurveCount(); ++k) {
        const ICurve2d* curve = loop.GetCurve(k);
        // For a full circle of radius 10, 32 chords stray from the arc by at most about 0.05.
        int pieces = curve->IsA<IArc2d>() ? 32 : 1;
        // The end of each curve is left out because the next curve's start supplies it, and users
        // of the list wrap from the last point to the first. A square gives 4 points, not 5.
        for (int i = 0; i < pieces; ++i)
            points.push_back(curve->GetPoint(curve->GetLength() * i / pieces));
    }
    return points;
}

// Even-odd test; a point on the boundary may answer either way.
bool IsInside(const std::vector<Vector2d>& polyline, const Vector2d& p) {
    bool inside = false;
    // j trails i by one and starts at the last point, which brings in the closing side.
    for (size_t i = 0, j = polyline.size() - 1; i < polyline.size(); j = i++) {
        const Vector2d& a = polyline[i];
        const Vector2d& b = polyline[j];
        // Casts a ray towards +X and flips on each side it hits. Comparing with > on both ends
        // counts a corner on the ray once and skips horizontal sides, so the division never sees a
        // zero height.
        if ((a.Y() > p.Y()) != (b.Y() > p.Y()) &&
            p.X() < (b.X() - a.X()) * (p.Y() - a.Y()) / (b.Y() - a.Y()) + a.X())
            inside = !inside;
    }
    return inside;
}

// Twice the signed area of the triangle: positive when c lies left of the direction from a to b,
// zero when the three are in line.
double Orient(const Vector2d& a, const Vector2d& b, const Vector2d& c) { return (b - a).Cross(c - a); }

bool OnSegment(const Vector2d& a, const Vector2d& b, const Vector2d& p, double tolerance) {
    Vector2d ab = b - a;
    double length = ab.Length();
    // A segment this short is treated as a point, which also keeps the divisions below away from
    // zero.
    if (length <= tolerance)
        return p.Distance(a) <= tolerance;
    // Distance of p's foot along the segment; the cross product over the length, below, is its
    // distance sideways.
    double along = (p - a).Dot(ab) / length;
    return along >= -tolerance && along <= length + tolerance && std::fabs(ab.Cross(p - a)) / length <= tolerance;
}

// Whether two segments touch or cross (within tolerance).
bool SegmentsMeet(const Vector2d& p1, const Vector2d& p2, const Vector2d& q1, const Vector2d& q2, double tolerance) {
    // Strictly opposite signs on both segments mean a proper crossing. Touching ends and collinear
    // overlaps give zeros here and are left to the OnSegment checks.
    double d1 = Orient(q1, q2, p1), d2 = Orient(q1, q2, p2);
    double d3 = Orient(p1, p2, q1), d4 = Orient(p1, p2, q2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return OnSegment(q1, q2, p1, tolerance) || OnSegment(q1, q2, p2, tolerance) || OnSegment(p1, p2, q1, tolerance) ||
           OnSegment(p1, p2, q2, tolerance);
}

// No loop crosses itself or another, and no loop folds back on itself;
// neighbours within a loop may only share their common end. Arcs are taken as
// their polylines, so arcs that nearly touch are judged at that resolution.
bool LoopsAreSimpleAndApart(const std::vector<std::vector<Vector2d>>& loops) {
    // Position within the loop and the loop's segment count let neighbours be recognised,
    // including the last and first.
    struct Segment {
        Vector2d a, b;
        size_t loop, index, count;
    };
    std::vector<Segment> segments;
    for (size_t l = 0; l < loops.size(); ++l)
        for (size_t i = 0; i < loops[l].size(); ++i)
            segments.push_back({loops[l][i], loops[l][(i + 1) % loops[l].size()], l, i, loops[l].size()});
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        Box2d sBox(s.a, s.b);
        for (size_t j = i + 1; j < segments.size(); ++j) {
            const Segment& t = segments[j];
            bool next = s.loop == t.loop && (t.index == (s.index + 1) % s.count || s.index == (t.index + 1) % s.count);
            if (next) {
                // Sharing one end: wrong only when they run back over each other.
                const Segment& first = t.index == (s.index + 1) % s.count ? s : t;
                const Segment& second = &first == &s ? t : s;
                Vector2d u = first.b - first.a, v = second.b - second.a;
                // Parallel and opposed means folding back: u = (10, 0) and v = (-5, 0) give cross
                // 0 and dot -50. A straight continuation has a positive dot and passes.
                if (std::fabs(u.Cross(v)) <= LENGTH_EPS * (u.Length() + v.Length()) && u.Dot(v) < 0.0)
                    return false;
                // Neighbours must skip SegmentsMeet, since their common end would count as
                // touching.
                continue;
            }
            Box2d tBox(t.a, t.b);
            // Pairs are compared all against all, so a cheap box test comes first, widened by the
            // tolerance SegmentsMeet uses.
            if (tBox.GetMinPoint().X() > sBox.GetMaxPoint().X() + LENGTH_EPS ||
                sBox.GetMinPoint().X() > tBox.GetMaxPoint().X() + LENGTH_EPS ||
                tBox.GetMinPoint().Y() > sBox.GetMaxPoint().Y() + LENGTH_EPS ||
                sBox.GetMinPoint().Y() > tBox.GetMaxPoint().Y() + LENGTH_EPS)
                continue;
            if (SegmentsMeet(s.a, s.b, t.a, t.b, LENGTH_EPS))
                return false;
        }
    }
    return true;
}

}  // namespace

// Loop 0 is the outline and the rest are holes, each strictly smaller in area than the outline.
bool IsValidRegion(const IPolygon& polygon) {
    int loops = polygon.GetPolyCurveCount();
    if (loops < 1)
        return false;
    double outer = 0.0;
    std::vector<std::vector<Vector2d>> polylines;
    for (int i = 0; i < loops; ++i) {
        const IPolyCurve* loop = polygon.GetPolyCurveView(i);
        if (!loop || !IsValidLoop(*loop))
            return false;
        double area = std::fabs(loop->GetSignedArea());
        if (i == 0)
            outer = area;
        else if (!(area < outer))
            return false;
        polylines.push_back(Polyline(*loop));
    }
    if (!LoopsAreSimpleAndApart(polylines))
        return false;
    // Loops that do not cross: a hole is inside the outline and outside the
    // other holes when one of its points is.
    for (size_t i = 1; i < polylines.size(); ++i) {
        const Vector2d& p = polylines[i].front();
        if (!IsInside(polylines[0], p))
            return false;
        // Runs over holes on both sides of i, because a hole nested in another is noticed only
        // when the inner one is being tested.
        for (size_t j = 1; j < polylines.size(); ++j)
            if (j != i && IsInside(polylines[j], p))
                return false;
    }
    return true;
}

// On false the outputs are left as they were. On success edges and startVertices run in parallel,
// loop by loop and curve by curve: after an outline of 4 curves, the first hole's first edge is at
// index 4.
bool BuildKernelProfile(const IPolygon& polygon, const Coordinate3d& frame, const Vector3d& offset, TopoDS_Face& face,
                        std::vector<TopoDS_Edge>& edges, std::vector<TopoDS_Vertex>& startVertices) {
    if (!IsValidRegion(polygon))
        return false;
    face = TopoDS_Face();
    edges.clear();
    startVertices.clear();
    BRep_Builder builder;
    gp_Pln plane(gp_Ax3(ToPnt(frame.GetOrigin() + offset), ToDir(frame.GetZ()), ToDir(frame.GetX())));
    std::vector<TopoDS_Wire> wires;
    for (int i = 0; i < polygon.GetPolyCurveCount(); ++i) {
        const IPolyCurve* loop = polygon.GetPolyCurveView(i);
        int n = loop->CurveCount();
        std::vector<TopoDS_Vertex> vertices;
        vertices.reserve(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            // One vertex per curve start; curve k ends on the vertex of curve (k + 1) % n. With n
            // = 1 that is the same vertex, as a full circle needs.
            Vector3d p = frame.GetWorldPoint(Vector3d(loop->GetCurve(k)->GetStartPoint(), 0.0)) + offset;
            vertices.push_back(BRepBuilderAPI_MakeVertex(ToPnt(p)).Vertex());
        }
        TopoDS_Wire wire;
        builder.MakeWire(wire);
        for (int k = 0; k < n; ++k) {
            TopoDS_Edge edge = MakeEdge(*loop->GetCurve(k), frame, offset, vertices[static_cast<size_t>(k)],
                                        vertices[static_cast<size_t>((k + 1) % n)]);
            // The wire holds its own oriented reference, so reversing the wire later leaves the
            // directions in `edges` along the loop.
            builder.Add(wire, edge);
            edges.push_back(edge);
            startVertices.push_back(vertices[static_cast<size_t>(k)]);
        }
        // BRep_Builder does not work out closure, so the flag is set by hand.
        wire.Closed(true);
        // The face's material lies left of the outer loop and right of a hole.
        bool anticlockwise = loop->GetSignedArea() > 0.0;
        // An anticlockwise outline and a clockwise hole stay as they are; the other two cases are
        // reversed.
        if (anticlockwise != (i == 0))
            wire.Reverse();
        wires.push_back(wire);
    }
    // The loops were checked and oriented above: the face needs no classification.
    TopoDS_Face built;
    // No 2D curves are stored on the edges: Open CASCADE derives them on demand for planar faces.
    builder.MakeFace(built, new Geom_Plane(plane), 1e-7);
    for (const auto& wire : wires)
        builder.Add(built, wire);
    face = built;
    return true;
}

}  // namespace zarn::detail
