#pragma once
// Turns the checked contour of a ramp scenario into the ramp contour value
// that the family's contour parameter holds.
//
// The ramp contour classes are the add-in's own, and the host does not link
// the add-in: it knows them only by the class ids and property names the
// add-in registers at load. So the host writes the contour as the archive a
// stored family would hold and reads it back, which makes every object with
// the factory the add-in registered.
#include "host/RampScenario.h"
#include "platform/Foundation/OwnerPtr.h"
#include "platform/Model/IParameterCustomData.h"

namespace host {

// False, with the field named, when the platform refuses a curve, or when the
// loaded add-in cannot restore a ramp contour (it registered no such classes).
bool MakeRampContour(const RampContourInput& input, zarn::OwnerPtr<zarn::IParameterCustomData>& contour,
                     ScenarioError& error);

}  // namespace host
