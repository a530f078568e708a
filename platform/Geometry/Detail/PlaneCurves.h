#pragma once
// Private to zarn_geometry: the 2D curve of an edge on a planar face. The
// kernel finds it by projecting the edge onto the plane whenever it is not
// stored, and booleans, classification and the STEP writer ask for it again
// and again; storing it once when a body is made saves every later projection.
#include <vector>

class TopoDS_Shape;

namespace zarn {
class IBody;
}

namespace zarn::detail {

// Stores on every edge of every planar face of the shape its curve on that
// face, where it is not stored yet. Changes the shape's edges in place, so
// edges that other shapes hold (the operands of the operation that made the
// shape, which a body's copies share) are passed as kept and left as they
// are. May throw kernel exceptions (callers catch).
void StorePlaneCurves(const TopoDS_Shape& shape, const std::vector<const TopoDS_Shape*>& kept = {});

// Edge-on-planar-face pairs of the body without a stored curve; 0 for a body
// of another implementation.
int CountMissingPlaneCurves(const IBody& body);

}  // namespace zarn::detail
