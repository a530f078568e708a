// Stored 2D curves of edges on planar faces.
#include "platform/Geometry/Detail/PlaneCurves.h"

#include <BRepLib.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_Surface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include "platform/Geometry/Detail/OccBody.h"

namespace zarn::detail {

namespace {

// Gives edges on planar faces a stored 2D curve, and counts those still without one. Both entry
// points walk the shape through the same visitor, which passes over non-planar faces; a plane
// wrapped in a rectangular trim still counts as planar. Storing writes into the edge itself, so
// other shapes that share the edge see the change too.
bool IsPlanar(const TopoDS_Face& face) {
    Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    if (auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
        surface = trimmed->BasisSurface();
    return !Handle(Geom_Plane)::DownCast(surface).IsNull();
}

// On a plane the kernel can compute a curve on demand, so getting one back proves nothing; only
// the flag tells.
bool HasStoredCurve(const TopoDS_Edge& edge, const TopoDS_Face& face) {
    double first = 0.0;
    double last = 0.0;
    bool stored = false;
    // Asking with the flag reports whether the curve came from the edge's
    // own representations or from a projection made for this call.
    BRep_Tool::CurveOnSurface(edge, face, first, last, &stored);
    return stored;
}

// Visits pairs of edge and face, not distinct edges: a box gives 6 * 4 = 24 visits for its 12
// edges, because an edge needs one 2D curve per face.
template <class Visit>
void ForEachEdgeOnPlane(const TopoDS_Shape& shape, Visit visit) {
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face& face = TopoDS::Face(faces.Current());
        if (!IsPlanar(face))
            continue;
        for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next())
            visit(TopoDS::Edge(edges.Current()), face);
    }
}

}  // namespace

void StorePlaneCurves(const TopoDS_Shape& shape, const std::vector<const TopoDS_Shape*>& kept) {
    TopTools_IndexedMapOfShape keptEdges;
    for (const TopoDS_Shape* other : kept)
        TopExp::MapShapes(*other, TopAbs_EDGE, keptEdges);
    ForEachEdgeOnPlane(shape, [&](const TopoDS_Edge& edge, const TopoDS_Face& face) {
        // The map ignores orientation, so a reversed use of a kept edge is left alone too.
        if (!keptEdges.Contains(edge))
            BRepLib::BuildPCurveForEdgeOnPlane(edge, face);
    });
}

// Counts per face, so an edge lacking its curve on two planar faces adds 2.
int CountMissingPlaneCurves(const IBody& body) {
    const OccBody* occ = AsOccBody(&body);
    if (!occ)
        return 0;
    int missing = 0;
    ForEachEdgeOnPlane(occ->Shape(), [&](const TopoDS_Edge& edge, const TopoDS_Face& face) {
        if (!HasStoredCurve(edge, face))
            ++missing;
    });
    return missing;
}

}  // namespace zarn::detail
