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

namespace zarn::detail {

namespace {

// Headroom over the distance found, so that the tolerance still holds when a
// copy of the shape (moved, written and read) gives a slightly different
// distance in the last digits.
constexpr double kToleranceMargin = 1.05;
// Points of a fitted curve on a face. The cubic fit's error falls with the
// fourth power of the spacing: at this count it stays under the kernel's
// confusion distance for the intersection curves of ramp faces (their
// surfaces have a knot every sixteenth of a turn).
constexpr int kFitPoints = 513;

// The largest distance between the edge's 3D curve and its curve on the
// face, as the argument check measures it (by optimisation, not at
// samples); negative when it cannot be measured.
double CurveOnFaceDistance(const TopoDS_Face& face, const TopoDS_Edge& edge) {
    double distance = 0.0;
    double parameter = 0.0;
    return BOPTools_AlgoTools::ComputeTolerance(face, edge, distance, parameter) ? distance : -1.0;
}

// A curve on the face through the projections of the edge's 3D curve, at
// the 3D curve's own parameters; null when there is none.
Handle(Geom2d_Curve) FittedCurveOnFace(const TopoDS_Face& face, const TopoDS_Edge& edge) {
    double first = 0.0, last = 0.0, first2d = 0.0, last2d = 0.0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    Handle(Geom2d_Curve) current = BRep_Tool::CurveOnSurface(edge, face, first2d, last2d);
    if (curve.IsNull() || current.IsNull() || !edge.Location().IsIdentity() || !face.Location().IsIdentity())
        return nullptr;
    ShapeAnalysis_Surface surface(BRep_Tool::Surface(face));
    Handle(TColgp_HArray1OfPnt2d) points = new TColgp_HArray1OfPnt2d(1, kFitPoints);
    Handle(TColStd_HArray1OfReal) parameters = new TColStd_HArray1OfReal(1, kFitPoints);
    for (int i = 0; i < kFitPoints; ++i) {
        const double t = first + (last - first) * i / (kFitPoints - 1);
        // The current curve's point is the guess: it lies within the
        // tolerance, and keeps a periodic surface's parameters on one side.
        gp_Pnt2d uv = surface.NextValueOfUV(current->Value(t), curve->Value(t), Precision::Confusion());
        points->SetValue(i + 1, uv);
        parameters->SetValue(i + 1, t);
    }
    Geom2dAPI_Interpolate interpolate(points, parameters, false, Precision::PConfusion());
    interpolate.Perform();
    if (!interpolate.IsDone())
        return nullptr;
    return Handle(Geom2d_Curve)(interpolate.Curve());
}

// Fits the edge's curve on the face anew when that brings it closer to the
// 3D curve; the distance that remains.
double FitCurveOnFace(const TopoDS_Face& face, const TopoDS_Edge& edge, double distance) {
    // A seam edge has two curves on the face; it is left as it is.
    if (BRep_Tool::IsClosed(edge, face))
        return distance;
    double first2d = 0.0, last2d = 0.0;
    Handle(Geom2d_Curve) current = BRep_Tool::CurveOnSurface(edge, face, first2d, last2d);
    Handle(Geom2d_Curve) fitted = FittedCurveOnFace(face, edge);
    if (fitted.IsNull())
        return distance;
    BRep_Builder builder;
    const double tolerance = BRep_Tool::Tolerance(edge);
    builder.UpdateEdge(edge, fitted, face, tolerance);
    // Kept only when clearly closer: a curve that strays by as much as the
    // 3D curve lies off the face gains nothing from a fit.
    const double fittedDistance = CurveOnFaceDistance(face, edge);
    if (fittedDistance >= 0.0 && fittedDistance < 0.5 * distance)
        return fittedDistance;
    builder.UpdateEdge(edge, current, face, tolerance);  // no better: put the old one back
    builder.Range(edge, face, first2d, last2d);
    return distance;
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
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    for (int f = 1; f <= faces.Extent(); ++f) {
        const TopoDS_Face& face = TopoDS::Face(faces(f));
        TopTools_IndexedMapOfShape edges;
        TopExp::MapShapes(face, TopAbs_EDGE, edges);
        for (int e = 1; e <= edges.Extent(); ++e) {
            const TopoDS_Edge& edge = TopoDS::Edge(edges(e));
            if (keptEdges.Contains(edge) || BRep_Tool::Degenerated(edge))
                continue;
            double distance = CurveOnFaceDistance(face, edge);
            if (distance > Precision::Confusion())
                distance = FitCurveOnFace(face, edge, distance);
            if (distance * kToleranceMargin > BRep_Tool::Tolerance(edge))
                RaiseTolerance(edge, distance * kToleranceMargin, keptVertices);
        }
    }
}

bool PassesBodyChecks(const TopoDS_Shape& shape) {
    if (shape.IsNull() || !BRepCheck_Analyzer(shape, true, true).IsValid())
        return false;
    BOPAlgo_ArgumentAnalyzer analyzer;
    analyzer.SetShape1(shape);
    analyzer.CurveOnSurfaceMode() = true;
    analyzer.SelfInterMode() = true;
    analyzer.SmallEdgeMode() = true;
    analyzer.StopOnFirstFaulty() = true;
    analyzer.Perform();
    return !analyzer.HasFaulty();
}

}  // namespace zarn::detail
