#pragma once
// A bounded space curve, parametrised over GetRange().
#include "platform/Geometry/IGeometry.h"
#include "platform/Math/Intervald.h"
#include "platform/Math/Vector3d.h"

namespace zarn {

class ICurve3d : public IGeometry {
public:
    ~ICurve3d() override;

    virtual Vector3d GetStartPoint() const = 0;
    virtual Vector3d GetEndPoint() const = 0;
    virtual Vector3d GetPoint(double parameter) const = 0;
    // Unit tangent in running direction (zero where the curve is degenerate).
    virtual Vector3d GetTangent(double parameter) const = 0;
    virtual Intervald GetRange() const = 0;
    virtual double GetLength() const = 0;

    OwnerPtr<ICurve3d> CloneCurve() const;
};

}  // namespace zarn
