#pragma once
// Turns the checked contour of a scenario into the stair contour value that
// the family's contour parameter holds: plan curves, landing polygons, and
// for every beam its finished body, a vertical prism over its loops.
#include "host/StairScenario.h"
#include "platform/FamilyCustomData/StairCustomData.h"
#include "platform/Foundation/OwnerPtr.h"

namespace host {

// False, with the field named, when the platform refuses a curve or a beam
// prism that the scenario checks let through.
bool MakeStairContour(const ContourInput& input, zarn::OwnerPtr<tq::StairCustomData>& contour, ScenarioError& error);

}  // namespace host
