/*
 * Hands the library's warnings and translations to the platform's managers, both under the one
 * module name.
 */
#include "src/TqWarn.h"

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/DevService/TranslatorManager.h"
#include "src/TqModule.h"

namespace tq {

void ShowWarning(const char* unit, int line, const char* function, const std::wstring& message) {
    zarn::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(unit, line, function, message, s_moduleName,
                                                               L"2026-12-26");
}

const std::wstring& ModuleName() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::wstring name = s_moduleName;
    return name;
}

std::wstring Translate(const std::wstring& text) { return zarn::TranslatorManager::Get()->Translate(ModuleName(), text); }

}  // namespace tq
