#pragma once
// Reading the host's input files (scenarios, railing texts) whole.
#include <string>

namespace host {

// The bytes of the file at `path`. False, with the reason in `error`, for a
// file that cannot be opened or read through (a folder, for one).
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

}  // namespace host
