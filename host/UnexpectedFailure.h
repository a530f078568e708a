#pragma once
// The host program's last line of defence: whatever escapes a job (a file
// system error, memory running out) ends the program with a message and
// exit status 1 rather than an abort.
#include <functional>
#include <ostream>

namespace host {

// Runs the job and answers its status; 1, with the failure on `err`, for
// anything it throws.
int RunCatchingUnexpected(const std::function<int()>& job, std::ostream& err);

}  // namespace host
