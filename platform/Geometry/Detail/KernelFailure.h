#pragma once
// Private to zarn_geometry: the developer warning of an operation that the
// kernel made fail. The geometry layer answers null (or false) for a kernel
// failure; the warning keeps the cause, so that a caller's own "failed"
// warning comes with the reason.
#include <string>

namespace zarn::detail {

// Call only from inside a catch block: names the operation (function) and
// carries the message of the exception being handled, the kernel's own text
// with its exception class.
void WarnKernelException(const char* function);

// A failure the kernel reported instead of throwing (its error report).
void WarnKernelReport(const char* function, const std::string& report);

// What an operation of the layer could not do in full, in its own words.
void WarnShortfall(const char* function, const std::string& message);

}  // namespace zarn::detail
