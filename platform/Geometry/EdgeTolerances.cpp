// Edge curves and tolerances that hold up to the booleans' argument check.
#include "platform/Geometry/Detail/EdgeTolerances.h"

#include <BOPAlgo_ArgumentAnalyzer.hxx>
#include <BOPTools_AlgoTools.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <map>
#include <tuple>

namespace zarn::detail {

namespace {

// Headroom over the distance found, so that the tolerance still holds when a
// copy of the shape (moved, written and read) gives a slightly different
// distance in the last digits.
constexpr double kToleranceMargin = 1.05;
// Point counts of a fitted curve on a face, tried in turn until its
// distance from the 3D curve is well under the kernel's confusion distance.
// A cubic fit's error falls with the fourth power of the spacing; the
// intersection curves on ramp faces (whose surfaces have a knot every
// sixteenth of a turn) need the last.
constexpr int kFitPointCounts[] = {129, 257, 513};
// A fitted curve's distance is taken at samples between its points, where a
// cubic fit strays most; its tolerance is this many times that, as samples
// can fall short of the largest distance.
constexpr double kSampledMargin = 2.0;

// The largest distance between the edge's 3D curve and its curve on the
// face, as the argument check measures it (by optimisation, not at
// samples); negative when it cannot be measured.
double CurveOnFaceDistance(const TopoDS_Face& face, const TopoDS_Edge& edge) {
    double distance = 0.0;
    double parameter = 0.0;
    return BOPTools_AlgoTools::ComputeTolerance(face, edge, distance, parameter) ? distance : -1.0;
}

struct FittedCurve {
    Handle(Geom2d_Curve) curve;
    double sampledDistance = 0.0;
};

// A curve on the face through the projections of points of the edge's 3D
// curve, at the 3D curve's own parameters (same-parameter); null when there
// is none.
FittedCurve FitThrough(const Handle(Geom_Curve)& curve, double first, double last, const Handle(Geom2d_Curve)& current,
                       ShapeAnalysis_Surface& surface, int count) {
    Handle(TColgp_HArray1OfPnt2d) points = new TColgp_HArray1OfPnt2d(1, count);
    Handle(TColStd_HArray1OfReal) parameters = new TColStd_HArray1OfReal(1, count);
    const double step = (last - first) / (count - 1);
    for (int i = 0; i < count; ++i) {
        const double t = first + step * i;
        // The current curve's point is the guess: it lies within the
        // tolerance, and keeps a periodic surface's parameters on one side.
        points->SetValue(i + 1, surface.NextValueOfUV(current->Value(t), curve->Value(t), Precision::Confusion()));
        parameters->SetValue(i + 1, t);
    }
    Geom2dAPI_Interpolate interpolate(points, parameters, false, Precision::PConfusion());
    interpolate.Perform();
    FittedCurve fitted;
    if (!interpolate.IsDone())
        return fitted;
    fitted.curve = interpolate.Curve();
    const Handle(Geom_Surface)& face = surface.Surface();
    for (int i = 0; i + 1 < count; ++i)
        for (double share : {0.25, 0.5, 0.75}) {
            const double t = first + step * (i + share);
            const gp_Pnt2d uv = fitted.curve->Value(t);
            fitted.sampledDistance =
                std::max(fitted.sampledDistance, face->Value(uv.X(), uv.Y()).Distance(curve->Value(t)));
        }
    return fitted;
}

// Fits the edge's curve on the face anew, when that brings it clearly closer
// to the 3D curve (a curve on the face that strays by as much as the 3D
// curve lies off the face gains nothing); the distance that remains.
double FitCurveOnFace(const TopoDS_Face& face, const TopoDS_Edge& edge, double distance) {
    // A seam edge has two curves on the face; it is left as it is.
    if (BRep_Tool::IsClosed(edge, face) || !edge.Location().IsIdentity() || !face.Location().IsIdentity())
        return distance;
    double first = 0.0, last = 0.0, first2d = 0.0, last2d = 0.0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    Handle(Geom2d_Curve) current = BRep_Tool::CurveOnSurface(edge, face, first2d, last2d);
    if (curve.IsNull() || current.IsNull())
        return distance;
    ShapeAnalysis_Surface surface(BRep_Tool::Surface(face));
    FittedCurve best;
    for (int count : kFitPointCounts) {
        FittedCurve fitted = FitThrough(curve, first, last, current, surface, count);
        if (!fitted.curve.IsNull() && (best.curve.IsNull() || fitted.sampledDistance < best.sampledDistance))
            best = fitted;
        if (!best.curve.IsNull() && best.sampledDistance < 0.25 * Precision::Confusion())
            break;
    }
    if (best.curve.IsNull() || !(best.sampledDistance < 0.5 * distance))
        return distance;
    BRep_Builder().UpdateEdge(edge, best.curve, face, BRep_Tool::Tolerance(edge));
    return kSampledMargin * best.sampledDistance;
}

// An edge on a face by its curves: the 3D curve, the curve on the face and
// the face's surface. A copy the kernel makes of an edge (a boolean that
// leaves its operands as they are copies every edge it touches) shares them.
using CurvesKey = std::tuple<const Geom_Curve*, const Geom2d_Curve*, const Geom_Surface*>;

bool KeyOf(const TopoDS_Face& face, const TopoDS_Edge& edge, CurvesKey& key) {
    if (!edge.Location().IsIdentity() || !face.Location().IsIdentity())
        return false;
    double first = 0.0, last = 0.0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    // Asked with the flag, so that a curve projected for this call (on a
    // plane, where none is stored) counts as none.
    bool stored = false;
    Handle(Geom2d_Curve) onFace = BRep_Tool::CurveOnSurface(edge, face, first, last, &stored);
    if (curve.IsNull() || onFace.IsNull() || !stored)
        return false;
    key = CurvesKey(curve.get(), onFace.get(), BRep_Tool::Surface(face).get());
    return true;
}

// The edges on faces of the kept shapes, with the tolerance each has there:
// the shapes were mended when they were made, so an edge of the shape being
// mended with the same curves, over the same or part of their range, and at
// least that tolerance needs no second look.
std::map<CurvesKey, double> MendedCurves(const std::vector<const TopoDS_Shape*>& kept) {
    std::map<CurvesKey, double> mended;
    for (const TopoDS_Shape* other : kept)
        for (TopExp_Explorer faces(*other, TopAbs_FACE); faces.More(); faces.Next())
            for (TopExp_Explorer edges(faces.Current(), TopAbs_EDGE); edges.More(); edges.Next()) {
                const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
                CurvesKey key;
                if (KeyOf(TopoDS::Face(faces.Current()), edge, key)) {
                    double& tolerance = mended.emplace(key, BRep_Tool::Tolerance(edge)).first->second;
                    tolerance = std::min(tolerance, BRep_Tool::Tolerance(edge));
                }
            }
    return mended;
}

bool IsMendedAlready(const TopoDS_Face& face, const TopoDS_Edge& edge, const std::map<CurvesKey, double>& mended) {
    CurvesKey key;
    if (mended.empty() || !KeyOf(face, edge, key))
        return false;
    auto found = mended.find(key);
    return found != mended.end() && BRep_Tool::Tolerance(edge) >= found->second;
}

void RaiseTolerance(const TopoDS_Edge& edge, double tolerance, const TopTools_IndexedMapOfShape& keptVertices) {
    BRep_Builder builder;
    builder.UpdateEdge(edge, tolerance);  // raises, never lowers
    for (TopExp_Explorer vertices(edge, TopAbs_VERTEX); vertices.More(); vertices.Next()) {
        const TopoDS_Vertex& vertex = TopoDS::Vertex(vertices.Current());
        if (!keptVertices.Contains(vertex))
            builder.UpdateVertex(vertex, tolerance);
    }
}

}  // namespace

void MendEdgeTolerances(const TopoDS_Shape& shape, const std::vector<const TopoDS_Shape*>& kept) {
    TopTools_IndexedMapOfShape keptEdges, keptVertices;
    for (const TopoDS_Shape* other : kept) {
        TopExp::MapShapes(*other, TopAbs_EDGE, keptEdges);
        TopExp::MapShapes(*other, TopAbs_VERTEX, keptVertices);
    }
    const std::map<CurvesKey, double> mended = MendedCurves(kept);
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    for (int f = 1; f <= faces.Extent(); ++f) {
        const TopoDS_Face& face = TopoDS::Face(faces(f));
        TopTools_IndexedMapOfShape edges;
        TopExp::MapShapes(face, TopAbs_EDGE, edges);
        for (int e = 1; e <= edges.Extent(); ++e) {
            const TopoDS_Edge& edge = TopoDS::Edge(edges(e));
            if (keptEdges.Contains(edge) || BRep_Tool::Degenerated(edge) || IsMendedAlready(face, edge, mended))
                continue;
            double distance = CurveOnFaceDistance(face, edge);
            if (distance > Precision::Confusion())
                distance = FitCurveOnFace(face, edge, distance);
            if (distance * kToleranceMargin > BRep_Tool::Tolerance(edge))
                RaiseTolerance(edge, distance * kToleranceMargin, keptVertices);
        }
    }
}

bool PassesShapeCheck(const TopoDS_Shape& shape) {
    return !shape.IsNull() && BRepCheck_Analyzer(shape, true, true).IsValid();
}

bool PassesArgumentCheck(const TopoDS_Shape& shape) {
    BOPAlgo_ArgumentAnalyzer analyzer;
    analyzer.SetShape1(shape);
    analyzer.CurveOnSurfaceMode() = true;
    analyzer.SelfInterMode() = true;
    analyzer.SmallEdgeMode() = true;
    analyzer.StopOnFirstFaulty() = true;
    analyzer.Perform();
    return !analyzer.HasFaulty();
}

bool PassesBodyChecks(const TopoDS_Shape& shape) { return PassesShapeCheck(shape) && PassesArgumentCheck(shape); }

}  // namespace zarn::detail
