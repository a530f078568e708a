#pragma once
#include "platform/Geometry/ICurve2d.h"

namespace zarn {

class AlgorithmOffset {
public:
    // The curve moved sideways by distance: a positive distance moves it to
    // the left of its running direction (towards the centre of an
    // anticlockwise arc). A line stays a line, an arc an arc of the same
    // centre, angles and direction. Null for a null curve, a non-finite
    // distance, an arc whose radius would become zero or less, or a curve
    // kind that cannot be offset exactly.
    static OwnerPtr<ICurve2d> Offset(const ICurve2d* curve, double distance);
};

}  // namespace zarn
