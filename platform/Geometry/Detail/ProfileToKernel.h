#pragma once
// Private to zarn_geometry (kernel types inside): turns a plan polygon placed
// in a frame into a planar kernel face whose edges keep the curve order.
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include <vector>

#include "platform/Geometry/IPolygon.h"
#include "platform/Math/Coordinate3d.h"

namespace zarn::detail {

struct KernelProfile {
    TopoDS_Face face;
    // Per curve k in loop order: its edge and the vertex at its start.
    std::vector<TopoDS_Edge> edges;
    std::vector<TopoDS_Vertex> startVertices;
};

// Checks that the polygon is a valid region (closed loops of curves longer
// than LENGTH_EPS, each enclosing area, none crossing or touching another,
// holes inside the outer loop and apart from each other)
// and builds its face in the frame's XY plane, moved by offset. False for an
// invalid region; may throw kernel exceptions (callers catch).
bool BuildKernelProfile(const IPolygon& polygon, const Coordinate3d& frame, const Vector3d& offset,
                        KernelProfile& profile);

// Checks only the region rules above.
bool IsValidRegion(const IPolygon& polygon);

}  // namespace zarn::detail
