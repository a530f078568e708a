#pragma once
// The pieces a ramp segment's section loft is made of, for the ramp body
// builder: three section frames across the plan centre line, the five-point
// section profile, the guide curves (one 3D line for a straight segment, four
// spirals for an arc) and the spiral itself.
//
// A section frame is a vertical plane across the centre line: its X axis is
// horizontal and normal to the curve, pointing towards the centre of an arc,
// its Y axis is vertical (upwards, downwards for a clockwise arc, so that the
// frame stays right-handed with X on the inner side). Profiles are given in
// the frames' local (x, y).
//
// Warnings go out under the builder's source unit; each function leaves its
// outputs as they were (or returns null) when it fails.
#include <vector>

#include "platform/Foundation/OwnerPtr.h"
#include "platform/Geometry/ICurve3d.h"
#include "platform/Geometry/IPolygon.h"
#include "platform/Math/Coordinate3d.h"
#include "platform/Math/Vector2d.h"

namespace zarn {
class ICurve2d;
class IArc2d;
}  // namespace zarn

namespace tq {

inline constexpr const char* kRampBodyBuilderUnit = "TqRampBodyBuilder";

// Appends the start, middle and end frames: origins on the curve at the start
// height, the mean height and the end height. Any curve kind gets frames;
// nothing for a null curve.
void CreateSectionCoordinates(const zarn::ICurve2d* curve, double startHeight, double endHeight,
                              std::vector<zarn::Coordinate3d>& frames);

// Inner extent a (from the centre line towards the arc's centre) and outer
// extent b (away from it) of an arc segment's profile. b is the diagonal of
// the footprint's box, so that the profile always reaches past the footprint;
// a stays short of the arc's centre (and of crossing it) so that the inner
// spiral keeps a positive radius where it can. Nothing for a null arc.
void CalcArcSectionExtents(const zarn::IArc2d* arc, double width, const zarn::Vector2d& boxSize, double& a,
                           double& b);

// The closed profile (five points, the last repeating the first) of depth t
// below the running surface, reaching sideways over the whole footprint:
// a straight segment spans the footprint box's diagonal to each side; an arc
// spans CalcArcSectionExtents. Empty for any other curve kind or a null curve.
std::vector<zarn::Vector2d> SectionProfilePoints(const zarn::ICurve2d* curve, double width,
                                                 const zarn::Vector2d& boxSize, double depth);

// Appends three equal profiles (one per frame) over the footprint of a
// segment of this width, and sets the vertex index lists the guides run
// through (the first vertex closes the list). A curve that is neither line
// nor arc still gets three profiles, each holding an empty poly curve.
// Nothing for a null curve or footprint.
void CreateSectionPolygon(const zarn::ICurve2d* curve, const zarn::IPolygon* footprint, double width, double depth,
                          std::vector<zarn::OwnerPtr<zarn::IPolygon>>& profiles,
                          std::vector<std::vector<int>>& vertexIndexLists);

// Appends the guide curves: the centre line lifted from the start to the end
// height for a straight segment; for an arc, spirals along its inner and its
// outer offset, each at the running surface and one depth below it, in the
// order leftUp, leftDown, rightUp, rightDown. All four or nothing. Only an
// arc needs the footprint. Nothing for a curve that is neither line nor arc.
void CreateGuideLine(const zarn::ICurve2d* curve, const zarn::IPolygon* footprint, double width, double depth,
                     double startHeight, double endHeight, std::vector<zarn::OwnerPtr<zarn::ICurve3d>>& guides);

// A spiral over the plan arc climbing from the start height at its start
// point to the end height at its end point (pitch times turns is the climb).
// Null for a null arc or what the geometry factory refuses.
zarn::OwnerPtr<zarn::ICurve3d> CreateSpiralLine3d(const zarn::IArc2d* arc, double startHeight, double endHeight);

// The raw views of owned objects, in order, that the loft call takes.
template <class T>
void CollectRawPointers(const std::vector<zarn::OwnerPtr<T>>& owners, std::vector<const T*>& pointers) {
    for (const zarn::OwnerPtr<T>& owner : owners)
        pointers.push_back(owner.get());
}

}  // namespace tq
