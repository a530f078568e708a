#pragma once
// The library's module identity: the name and GUID its class schemas are
// registered under, the author of its developer warnings and the domain of
// its translations.
#include "platform/Foundation/Guid.h"
#include "src/DorvaneExport.h"

namespace tq {

DORVANE_EXPORT extern const _GUID kModuleGuid;
DORVANE_EXPORT extern const wchar_t* const s_moduleName;

}  // namespace tq
