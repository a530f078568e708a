/*
 * Shifts a 2D line or arc sideways by picking the curve's concrete kind at run time and building a
 * new curve, leaving the input untouched.
 */
#include "platform/Geometry/AlgorithmOffset.h"

#include <cmath>

#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"

namespace zarn {

OwnerPtr<ICurve2d> AlgorithmOffset::Offset(const ICurve2d* curve, double distance) {
    if (!curve || !std::isfinite(distance))
        return nullptr;
    if (const auto* line = dynamic_cast<const ILine2d*>(curve)) {
        Vector2d shift = line->GetDirection().LeftNormal() * distance;
        return ILine2d::Create(line->GetStartPoint() + shift, line->GetEndPoint() + shift);
    }
    // With radius 5 and distance 2, an anticlockwise arc gets radius 3 and a clockwise one 7. The
    // radius goes to Create unchecked.
    if (const auto* arc = dynamic_cast<const IArc2d*>(curve)) {
        // The centre of an anticlockwise arc lies to its left.
        double radius = arc->IsAnticlockwise() ? arc->GetRadius() - distance : arc->GetRadius() + distance;
        return IArc2d::Create(arc->GetCenter(), radius, arc->GetStartAngle(), arc->GetEndAngle(),
                              arc->IsAnticlockwise());
    }
    return nullptr;
}

}  // namespace zarn
