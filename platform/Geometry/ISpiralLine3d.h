#pragma once
// A helix about the Z axis of a frame. It starts on the frame's X axis at
// distance radius from the origin, at the origin's height, winds about Z
// (anticlockwise seen from +Z for handedness +1, clockwise for -1) and climbs
// pitch along Z per full turn. The parameter is the turning angle in radians,
// over [0, turns * 2 pi].
#include "platform/Geometry/ICurve3d.h"
#include "platform/Math/Coordinate3d.h"

namespace zarn {

class ISpiralLine3d : public ICurve3d {
public:
    ~ISpiralLine3d() override;

    virtual const Coordinate3d& GetFrame() const = 0;
    virtual double GetRadius() const = 0;
    // Radius change per full turn (0 for a cylindrical helix).
    virtual double GetRadiusIncrementPerTurn() const = 0;
    virtual double GetPitch() const = 0;
    // +1 or -1.
    virtual int GetHandedness() const = 0;
    virtual double GetTurns() const = 0;
};

}  // namespace zarn
