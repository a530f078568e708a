#pragma once
// A bounded plan curve. Curves are parametrised by arc length: the parameter
// range is [0, length], so GetRange().Middle() is the curve's middle.
// Tangents are unit vectors in the curve's running direction; a curve of zero
// length answers the zero vector.
#include "platform/Geometry/IGeometry.h"
#include "platform/Math/Intervald.h"
#include "platform/Math/Vector2d.h"

namespace zarn {

class ICurve2d : public IGeometry {
public:
    ~ICurve2d() override;

    virtual Vector2d GetStartPoint() const = 0;
    virtual Vector2d GetEndPoint() const = 0;
    virtual Vector2d GetStartTangent() const = 0;
    virtual Vector2d GetEndTangent() const = 0;
    // Point and tangent at an arc-length parameter. Parameters outside the
    // range extend the curve (a line goes on straight, an arc goes round).
    virtual Vector2d GetPoint(double parameter) const = 0;
    virtual Vector2d GetTangent(double parameter) const = 0;
    virtual Vector2d GetMiddlePoint() const = 0;
    virtual double GetLength() const = 0;
    virtual Intervald GetRange() const = 0;

    // True when the point lies within tolerance of the curve (between its
    // ends). parameter receives the parameter of the nearest curve point and
    // isEndPoint whether the point is within tolerance of an end point; both
    // are written whatever the answer.
    virtual bool IsPointOnCurve(const Vector2d& point, double tolerance, double& parameter, bool& isEndPoint) const = 0;

    // Runs the curve the other way round (start and end swap).
    virtual void Reverse() = 0;

    OwnerPtr<ICurve2d> CloneCurve() const;
};

}  // namespace zarn
