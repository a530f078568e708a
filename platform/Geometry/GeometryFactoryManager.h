#pragma once
// Entry to the platform's curve factory.
#include "platform/Geometry/ICurve3d.h"
#include "platform/Math/Coordinate3d.h"

namespace zarn {

class IGeometryFactory {
public:
    virtual ~IGeometryFactory();

    // Spiral about the frame's Z axis (see ISpiralLine3d): starts at
    // origin + radius * X, climbs pitch per turn, handedness +1 winds
    // anticlockwise about Z, -1 clockwise; radiusIncrementPerTurn widens it
    // per turn (0 for a helix). Null for a radius not greater than LENGTH_EPS,
    // a handedness other than +1 or -1, turns not greater than 0, a radius
    // that would shrink to zero, or a non-finite value (an infinite pitch
    // included).
    virtual OwnerPtr<ICurve3d> CreateSpiral(const Coordinate3d& frame, double radius, double radiusIncrementPerTurn,
                                            double pitch, int handedness, double turns) const = 0;
};

class GeometryFactoryManager {
public:
    // The process-wide manager; never null.
    static GeometryFactoryManager* Get();

    // The factory; never null in this platform, but callers test it.
    IGeometryFactory* GetGeometryFactory() const;

private:
    GeometryFactoryManager() = default;
};

}  // namespace zarn
