#pragma once
// Private to zarn_geometry: turns a plan polygon placed in a frame into a
// planar kernel face whose edges keep the curve order. The kernel types are
// only named here; callers are .cpp files that include their definitions.
#include <vector>

#include "platform/Geometry/IPolygon.h"
#include "platform/Math/Coordinate3d.h"

class TopoDS_Edge;
class TopoDS_Face;
class TopoDS_Vertex;

namespace zarn::detail {

// Checks that the polygon is a valid region (closed loops of curves longer
// than LENGTH_EPS, each enclosing area, none crossing or touching another,
// holes inside the outer loop and apart from each other)
// and builds its face in the frame's XY plane, moved by offset, with, per
// curve k in loop order, its edge and the vertex at its start. False for an
// invalid region (the outputs then stay as they were); may throw kernel
// exceptions (callers catch).
bool BuildKernelProfile(const IPolygon& polygon, const Coordinate3d& frame, const Vector3d& offset, TopoDS_Face& face,
                        std::vector<TopoDS_Edge>& edges, std::vector<TopoDS_Vertex>& startVertices);

// Checks only the region rules above.
bool IsValidRegion(const IPolygon& polygon);

}  // namespace zarn::detail
