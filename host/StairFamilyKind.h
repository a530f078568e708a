#pragma once
// The stair kind of the build job: a family under the stair category with the
// six stair parameters the scenario gives, and a stair form made by the
// add-in's TqStairHost_CreateForm.
#include <memory>

#include "host/FamilyKind.h"

namespace host {

std::unique_ptr<FamilyKind> ReadStairKind(const nlohmann::json& top, const KindContext& context);

}  // namespace host
