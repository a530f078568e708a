#pragma once
// Private to zarn_geometry and its benchmarks: edges that hold up to the
// kernel's booleans, and the checks that tell.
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
// tolerance, with headroom, and so that a STEP reader (which carries no
// tolerances, starts every edge at the kernel's confusion distance and raises
// it by what it samples) takes them back as valid:
// - where a curve on a face strays from the 3D curve by more than half the
//   confusion distance, it is fitted anew through the projections of the 3D
//   curve onto the face, with the 3D curve's parameters (same-parameter),
//   with the same ends, in the same period of a periodic surface, knots where
//   the 3D curve and the surface have theirs, and used when it comes clearly
//   closer;
// - where the ends of neighbouring curves of a face's boundary lie apart on
//   the face, the curves are fitted anew to meet (a reader would bend them to
//   meet, and measure the bend too coarsely);
// - the tolerance of an edge (and of its vertices) is raised where the
//   distance that remains needs it.
// The surfaces, the 3D curves, the faces, edges and their order stay as they
// are. Changes the shape's edges and vertices in place, so those that other
// shapes hold (the operands of the operation that made the shape) are passed
// as kept and left as they are. An edge with the curves of an edge of the
// shapes mended before (by default the kept ones), over their range or part
// of it, and at least that edge's tolerance, needs no second look. May throw
// kernel exceptions (callers catch).
void MendEdgeTolerances(const TopoDS_Shape& shape, const std::vector<const TopoDS_Shape*>& kept = {});
void MendEdgeTolerances(const TopoDS_Shape& shape, const std::vector<const TopoDS_Shape*>& kept,
                        const std::vector<const TopoDS_Shape*>& mendedBefore);

// Turns the mending off (and on again) for the whole process, so that the
// benchmarks can measure what the mending costs against the same pipeline
// without it. On by default; never turned off outside benchmarks.
void SetEdgeMending(bool on);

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
