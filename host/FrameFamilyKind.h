#pragma once
// The drawing frame kind of the build job: a family under a title-block
// category with a frame made by the add-in from the scenario's three codes,
// the scenario's family instances placed on it and moved to its corners, and
// NAME.svg beside the shared files.
#include <memory>

#include "host/FamilyKind.h"

namespace host {

std::unique_ptr<FamilyKind> ReadFrameKind(const nlohmann::json& top, const KindContext& context);

}  // namespace host
