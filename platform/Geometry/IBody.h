#pragma once
// A solid body (one or more solids) with an ordered list of faces and an
// ordered list of edges. Each face and edge appears once in its list, and the
// order is fixed by the operation that made the body (see KyBodyBuilder and
// AlgorithmBodyTopologyOperate): it is deterministic, the same for the same
// input on every run.
//
// Every face and edge carries an int32 topology id: -1 until someone sets it.
// Clones carry the ids along. Face and edge pointers stay valid until the body
// is transformed, merged (MergeCoincideFace) or destroyed.
//
// The measuring queries (volume, box, validity, areas, lengths) compute on
// demand; none of them runs on the build path.
#include <cstdint>

#include "platform/Geometry/IGeometry.h"
#include "platform/Math/Box2d.h"
#include "platform/Math/Vector3d.h"

namespace zarn {

class IFace {
public:
    virtual std::int32_t GetTopologyId() const = 0;
    virtual void SetTopologyId(std::int32_t id) = 0;

    virtual double GetArea() const = 0;
    virtual Vector3d GetCentroid() const = 0;
    // Unit outward normal at the surface point nearest the centroid.
    virtual Vector3d GetNormal() const = 0;

protected:
    ~IFace() = default;  // owned by its body
};

class IEdge {
public:
    virtual std::int32_t GetTopologyId() const = 0;
    virtual void SetTopologyId(std::int32_t id) = 0;

    virtual double GetLength() const = 0;
    // The point halfway along the edge.
    virtual Vector3d GetMidPoint() const = 0;
    virtual Vector3d GetStartPoint() const = 0;
    virtual Vector3d GetEndPoint() const = 0;

protected:
    ~IEdge() = default;  // owned by its body
};

class IBody : public IGeometry {
public:
    ~IBody() override;

    virtual int GetFaceCount() const = 0;
    virtual int GetEdgeCount() const = 0;
    // Face or edge i of the ordered lists; null out of range.
    virtual IFace* GetFace(int index) = 0;
    virtual const IFace* GetFace(int index) const = 0;
    virtual IEdge* GetEdge(int index) = 0;
    virtual const IEdge* GetEdge(int index) const = 0;

    // Enclosed volume (0 when it cannot be computed).
    virtual double GetVolume() const = 0;
    // Tight axis-aligned box; empty box for an empty body.
    virtual Box3d GetBox() const = 0;
    // Full topological and geometric check of the solid, together with the
    // check a boolean makes of its arguments (curves on faces within their
    // edges' tolerances, no self-interference, no too small edges). Costly:
    // for tests and reports, not for regeneration.
    virtual bool IsValid() const = 0;

    OwnerPtr<IBody> CloneBody() const;
};

}  // namespace zarn
