#pragma once
// Private to zarn_geometry: edges that hold up to the kernel's booleans, and
// the checks that tell.
//
// An edge's tolerance says how far its curves (the 3D curve and its curve on
// each face) may stray from one another. The kernel's intersection curves
// on the lofted faces come with curves on those faces that stray from the 3D
// curve by a few 1e-5 mm near the surface's knots, which the tolerance the
// kernel gives covers only just. A reader of a STEP file (which carries no
// tolerances) estimates them anew from samples, misses the peaks between
// its samples, and gives tolerances that the booleans' argument check, and a
// boolean in a user's own tool, find too tight. The shape check does not see
// it.
#include <vector>

class TopoDS_Shape;

namespace zarn::detail {

// Makes every edge of the shape agree with its curves on its faces within its
// tolerance, with headroom: where a curve on a face strays from the 3D curve
// by more than the kernel's confusion distance, it is fitted anew, with the
// 3D curve's parameters (same-parameter), through the projections of the 3D
// curve onto the face; and the tolerance of an edge (and of its vertices) is
// raised where the distance that remains needs it. The surfaces, the 3D
// curves, the faces, edges and their order stay as they are. Changes the
// shape's edges and vertices in place, so those that other shapes hold (the
// operands of the operation that made the shape) are passed as kept and left
// as they are. May throw kernel exceptions (callers catch).
void MendEdgeTolerances(const TopoDS_Shape& shape, const std::vector<const TopoDS_Shape*>& kept = {});

// The kernel's shape check of a non-null shape. May throw kernel exceptions
// (callers catch).
bool PassesShapeCheck(const TopoDS_Shape& shape);

// The booleans' argument check of one shape: curves on surfaces measured
// between their samples as well, self-interference, small edges. May throw
// kernel exceptions (callers catch).
bool PassesArgumentCheck(const TopoDS_Shape& shape);

// Both checks, of a non-null shape. May throw kernel exceptions (callers
// catch).
bool PassesBodyChecks(const TopoDS_Shape& shape);

}  // namespace zarn::detail
