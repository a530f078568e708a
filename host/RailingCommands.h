#pragma once
// The "railing" jobs of the host program:
//   railing write --style N   prints the text of a record holding style N
//   railing read FILE         reads a railing text and prints the record
#include <ostream>
#include <string>
#include <vector>

#include "host/AddinLoader.h"

namespace host {

// `args` are the words after "railing". Answers the exit status: 0 on
// success, 1 on a failure, 2 on a usage error.
int RunRailingCommand(const AddinLoader& addin, const std::vector<std::string>& args, std::ostream& out,
                      std::ostream& err);

}  // namespace host
