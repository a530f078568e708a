#pragma once
// Platform curves and polygons from a scenario's checked plan geometry, for
// every kind's contour. The platform may still refuse what the checks let
// through; that fails with ScenarioFieldError naming the field.
#include <string>
#include <vector>

#include "host/ScenarioReader.h"
#include "platform/Foundation/OwnerPtr.h"
#include "platform/Geometry/ICurve2d.h"
#include "platform/Geometry/IPolygon.h"

namespace host {

zarn::OwnerPtr<zarn::ICurve2d> MakePlanCurve(const CurveInput& input, const std::string& path);
// One poly-curve per loop, in order; `path` names the loops list.
zarn::OwnerPtr<zarn::IPolygon> MakePlanPolygon(const std::vector<LoopInput>& loops, const std::string& path);

}  // namespace host
