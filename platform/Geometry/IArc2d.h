#pragma once
#include "platform/Geometry/ICurve2d.h"

namespace zarn {

// A circular arc. Angles are radians measured anticlockwise from the X axis.
// An anticlockwise arc has end angle > start angle, a clockwise arc end angle
// < start angle, and |end angle - start angle| is the true sweep (at most 2 pi).
class IArc2d : public ICurve2d {
public:
    ~IArc2d() override;

    // Null for a radius not greater than LENGTH_EPS, a non-finite value, a
    // sweep whose sign disagrees with the direction, a sweep of zero or one
    // beyond a full turn.
    static OwnerPtr<IArc2d> Create(const Vector2d& center, double radius, double startAngle, double endAngle,
                                   bool anticlockwise);
    // Arc from start through middle to end; null for collinear points.
    static OwnerPtr<IArc2d> CreateByThreePoints(const Vector2d& start, const Vector2d& middle, const Vector2d& end);

    virtual Vector2d GetCenter() const = 0;
    virtual double GetRadius() const = 0;
    virtual double GetStartAngle() const = 0;
    virtual double GetEndAngle() const = 0;
    virtual bool IsAnticlockwise() const = 0;
    // |end angle - start angle|.
    virtual double GetSweepAngle() const = 0;
};

}  // namespace zarn
