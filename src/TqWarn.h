#pragma once
// Developer warnings of the library. A warning names the source unit, the line
// and the function; it never reaches the user and the caller goes on with its
// neutral result.
#include <string>

namespace tq {

void ShowWarning(const char* unit, int line, const char* function, const std::wstring& message);

// The translation domain of every user-visible text of the library.
const std::wstring& ModuleName();
std::wstring Translate(const std::wstring& text);

}  // namespace tq

#define TQ_WARN(unit, function, message) ::tq::ShowWarning(unit, __LINE__, function, message)
