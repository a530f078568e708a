#pragma once
#include "platform/Geometry/ICurve3d.h"

namespace zarn {

// A straight space segment, parametrised by arc length over [0, length].
class ILine3d : public ICurve3d {
public:
    ~ILine3d() override;

    // Null for a non-finite point.
    static OwnerPtr<ILine3d> Create(const Vector3d& start, const Vector3d& end);
};

}  // namespace zarn
