/*
 * Calls the job under two handlers, since only a std::exception has a text to print; either one
 * leads to status 1.
 */
#include "host/UnexpectedFailure.h"

#include <exception>

namespace host {

int RunCatchingUnexpected(const std::function<int()>& job, std::ostream& err) {
    try {
        return job();
    } catch (const std::exception& failure) {
        err << "dorvane-host: unexpected failure: " << failure.what() << '\n';
    } catch (...) {
        err << "dorvane-host: unexpected failure of an unknown kind\n";
    }
    return 1;
}

}  // namespace host
