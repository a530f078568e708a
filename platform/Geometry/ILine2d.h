#pragma once
#include "platform/Geometry/ICurve2d.h"

namespace zarn {

// A straight segment.
class ILine2d : public ICurve2d {
public:
    ~ILine2d() override;

    // Null for a non-finite point. Coincident points give a line of zero
    // length (which a polygon is not allowed to contain when it is extruded).
    static OwnerPtr<ILine2d> Create(const Vector2d& start, const Vector2d& end);

    // Unit direction, zero for a line of zero length.
    virtual Vector2d GetDirection() const = 0;
};

}  // namespace zarn
