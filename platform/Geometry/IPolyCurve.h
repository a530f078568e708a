#pragma once
// A chain of plan curves, each starting where the one before ends. A closed
// poly curve (end point on start point) is a loop of a polygon.
#include <vector>

#include "platform/Geometry/ICurve2d.h"
#include "platform/Geometry/IGeometry.h"
#include "platform/Math/Box2d.h"
#include "platform/Math/Vector2d.h"

namespace zarn {

class IPolyCurve : public IGeometry {
public:
    ~IPolyCurve() override;

    // Line segments through the points in order: n points give n - 1 lines
    // (coincident neighbours give lines of zero length). To close the chain
    // the caller repeats the first point. Fewer than two points give a valid,
    // empty poly curve; a non-finite point gives null.
    static OwnerPtr<IPolyCurve> Create(const std::vector<Vector2d>& points);
    // An empty poly curve to fill with AddCurve.
    static OwnerPtr<IPolyCurve> Create();

    // Appends a curve; false (and the curve is dropped) for a null curve.
    // Connection to the previous curve is not checked here.
    virtual bool AddCurve(OwnerPtr<ICurve2d> curve) = 0;
    virtual int CurveCount() const = 0;
    // Curve i, owned by the poly curve; null out of range.
    virtual const ICurve2d* GetCurve(int index) const = 0;

    // Every curve starts within tolerance of the previous curve's end.
    virtual bool IsConnected(double tolerance = Constants::LENGTH_EPS) const = 0;
    // Connected, not empty, and the last end lies on the first start.
    virtual bool IsClosed(double tolerance = Constants::LENGTH_EPS) const = 0;
    virtual Box2d GetBox() const = 0;
    // Signed enclosed area of a closed chain: > 0 when it runs anticlockwise.
    virtual double GetSignedArea() const = 0;

    OwnerPtr<IPolyCurve> ClonePolyCurve() const;
};

}  // namespace zarn
