// Extruded bodies with asker-given face and edge ids.
#include "platform/Geometry/KyBodyBuilder.h"

#include <BRepPrimAPI_MakePrism.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Vec.hxx>

#include <cmath>

#include "platform/Geometry/Detail/OccBody.h"
#include "platform/Geometry/Detail/PlaneCurves.h"
#include "platform/Geometry/Detail/ProfileToKernel.h"
#include "platform/Geometry/Detail/TrackingIds.h"

namespace zarn {

namespace {

// The single shape a sweep made from one input shape (a side face from an
// edge, a lateral edge from a vertex); null when there is not exactly one.
TopoDS_Shape SingleGenerated(BRepPrimAPI_MakePrism& prism, const TopoDS_Shape& from) {
    const TopTools_ListOfShape& generated = prism.Generated(from);  // rebuilt on the next call: read now
    if (generated.Extent() != 1)
        return TopoDS_Shape();
    return generated.First();
}

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

}  // namespace

OwnerPtr<IBody> KyBodyBuilder::CreateExtrudeBody(IGraphicsNodeIdAsker* asker, const Coordinate3d& frame,
                                                 const IPolygon* polygon, const Vector3d& direction, double start,
                                                 double end, const std::vector<int>& faceTags) {
    if (!polygon || !AllFinite({start, end}) || !direction.IsFinite() || !frame.GetOrigin().IsFinite())
        return nullptr;
    if (static_cast<int>(faceTags.size()) != polygon->GetCurveCount())
        return nullptr;
    Vector3d unit = direction;
    if (!unit.Normalize(DOUBLE_EPS))
        return nullptr;
    // The solid's thickness across the profile plane; a sweep (nearly) in the
    // plane makes a sliver, not a solid.
    if (!(std::fabs((end - start) * unit.Dot(frame.GetZ())) > LENGTH_EPS))
        return nullptr;
    try {
        TopoDS_Face base;
        std::vector<TopoDS_Edge> baseEdges;
        std::vector<TopoDS_Vertex> startVertices;
        if (!detail::BuildKernelProfile(*polygon, frame, unit * start, base, baseEdges, startVertices))
            return nullptr;
        Vector3d sweep = unit * (end - start);
        // Copy = false: the base face is this build's own, so the prism may keep it.
        BRepPrimAPI_MakePrism prism(base, gp_Vec(sweep.X(), sweep.Y(), sweep.Z()), false, true);
        if (!prism.IsDone())
            return nullptr;
        detail::StorePlaneCurves(prism.Shape());
        const size_t n = baseEdges.size();
        std::vector<detail::OccFace> faces;
        std::vector<detail::OccEdge> edges;
        faces.reserve(n + 2);
        edges.reserve(3 * n);
        for (const auto& edge : baseEdges) {
            TopoDS_Shape side = SingleGenerated(prism, edge);
            if (side.IsNull() || side.ShapeType() != TopAbs_FACE)
                return nullptr;
            faces.emplace_back(TopoDS::Face(side));
        }
        faces.emplace_back(TopoDS::Face(prism.FirstShape()));
        faces.emplace_back(TopoDS::Face(prism.LastShape()));
        for (const auto& edge : baseEdges)
            edges.emplace_back(TopoDS::Edge(prism.FirstShape(edge)));
        for (const auto& edge : baseEdges)
            edges.emplace_back(TopoDS::Edge(prism.LastShape(edge)));
        for (const auto& vertex : startVertices) {
            TopoDS_Shape lateral = SingleGenerated(prism, vertex);
            if (lateral.IsNull() || lateral.ShapeType() != TopAbs_EDGE)
                return nullptr;
            edges.emplace_back(TopoDS::Edge(lateral));
        }
        detail::OccBody body(prism.Shape(), std::move(faces), std::move(edges));
        detail::AskSweptIds(asker, faceTags, body);
        return detail::MakeBody(std::move(body));
    } catch (...) {
        return nullptr;
    }
}

}  // namespace zarn
