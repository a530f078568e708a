#pragma once
// The ramp kind of the build job: a family under the ramp category with the
// ramp parameters the scenario gives, and a ramp form made by the add-in's
// TqRampHost_CreateForm.
#include <memory>

#include "host/FamilyKind.h"

namespace host {

std::unique_ptr<FamilyKind> ReadRampKind(const nlohmann::json& top, const KindContext& context);

}  // namespace host
