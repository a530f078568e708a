#pragma once
// Builders of solids whose faces and edges get their topology ids from a
// node-id asker.
//
// Face and edge order of an extrusion and of a loft. Let n be the number of
// curves of the profile polygon, counting the curves of every loop in loop
// order (outer loop first, then the holes), and let curve k be the k-th of
// them:
//   faces  0 .. n-1    side face k, swept from curve k
//   face   n           start cap (at the start distance / first section)
//   face   n+1         end cap (at the end distance / last section)
//   edges  0 .. n-1    start-cap edge of curve k
//   edges  n .. 2n-1   end-cap edge of curve k
//   edges  2n .. 3n-1  lateral edge swept from the start point of curve k
// The asker is asked exactly once for every face and every edge, faces first
// and then edges, each in the order above, and each answer becomes the
// topology id of that face or edge. Without an asker every id stays -1.
//
// Tracking objects (encoding data; the first value is the kind, see
// KyTopoTrackingObject):
//   side face k        {0, 1, faceTags[k], k}
//   start cap          {0, 2, 0, 0}
//   end cap            {0, 3, 0, 0}
//   start-cap edge k   {1, 1, faceTags[k], k}
//   end-cap edge k     {1, 2, faceTags[k], k}
//   lateral edge k     {1, 3, faceTags[k], k}
// (a loft passes k + 1 for faceTags[k]).
//
// No validity check and no meshing runs here: a build costs only the sweep.
// Every kernel failure is caught and turned into a null result.
#include <cstdint>
#include <vector>

#include "platform/Foundation/OwnerPtr.h"
#include "platform/Geometry/IBody.h"
#include "platform/Geometry/ICurve3d.h"
#include "platform/Geometry/IGraphicsNodeIdAsker.h"
#include "platform/Geometry/IPolygon.h"
#include "platform/Math/Coordinate3d.h"
#include "platform/Math/Vector3d.h"

namespace zarn {

enum class MultiSectionLoftErrorCode : std::int32_t {
    Success = 0,
    InvalidInput = 1,        // counts or pointers that do not fit together
    GuideNotOnProfile = 2,   // a guide does not start on a profile vertex
    KernelFailure = 3,       // the kernel could not build the solid
};

// Which guide span and which profile curve each face of a loft runs along.
class IMultiSectionLoftFaceToPathProfileIndexMap {
public:
    virtual ~IMultiSectionLoftFaceToPathProfileIndexMap();
    virtual int GetFaceCount() const = 0;
    // Index of the profile curve side face i was swept from; -1 for a cap.
    virtual int GetProfileCurveIndex(int faceIndex) const = 0;
};

class KyBodyBuilder {
public:
    // Sweeps the polygon, placed in the frame's local XY plane, along the
    // world direction from start to end distance (the unit direction times
    // each distance, measured from the frame's origin). faceTags holds one
    // tag per curve (see the order above).
    //
    // Null for: a null or empty polygon; a loop that is not closed, has a
    // curve of zero length, encloses no area, crosses or touches itself or
    // another loop; a hole not inside the outer loop or inside another hole;
    // a faceTags count other than the curve count; a direction of zero
    // length; a sweep whose height across the profile plane
    // (|end - start| times the cosine between direction and frame Z) is not
    // greater than LENGTH_EPS, a direction in the plane included; a
    // non-finite number; a kernel failure.
    static OwnerPtr<IBody> CreateExtrudeBody(IGraphicsNodeIdAsker* asker, const Coordinate3d& frame,
                                             const IPolygon* polygon, const Vector3d& direction, double start,
                                             double end, const std::vector<int>& faceTags);

    // Lofts one closed profile through a list of sections. Profile i lies in
    // the local XY plane of frame i; every profile must hold one loop with
    // the same curve count. vertexIndexLists[g] names, per section, the
    // profile vertex (start point of curve k) that guide g passes through;
    // guides are matched to the loop's vertices by their start points.
    //  - No guide or one straight guide: a ruled loft through the sections.
    //  - As many guides as profile vertices: each side face runs along the
    //    two guides of its curve's ends, caps close the first and last
    //    section.
    // isSolidClosedAtEnds: accepted for call compatibility; the result is
    // always a closed solid. weight: accepted and ignored. tolerance: how far
    // a guide's start may lie from its profile vertex.
    // errorCode receives the outcome; faceMap receives the face map (or stays
    // empty on failure). Null on any failure.
    static OwnerPtr<IBody> CreateMultiSectionLoftBody(
        IGraphicsNodeIdAsker* asker, const std::vector<Coordinate3d>& frames,
        const std::vector<const IPolygon*>& profiles, const std::vector<const ICurve3d*>& guides,
        bool isSolidClosedAtEnds, const std::vector<std::vector<int>>& vertexIndexLists, double weight,
        double tolerance, MultiSectionLoftErrorCode& errorCode,
        OwnerPtr<IMultiSectionLoftFaceToPathProfileIndexMap>& faceMap);
};

}  // namespace zarn
