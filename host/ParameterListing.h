#pragma once
#include <ostream>

namespace host {

// One line per registered built-in parameter definition, in registration
// order: number, GUID, English identity name, storage code, then unit and
// parameter-type identity names (or unit and display codes), tab-separated.
void ListParameters(std::ostream& out);

}  // namespace host
