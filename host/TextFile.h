#pragma once
// Reading the host's input files (scenarios, railing texts) whole.
#include <cstdint>
#include <string>

namespace host {

// No railing text the host reads is larger; a bigger one is refused unread.
// (Scenario files have a bound of their own, ScenarioReader.h.)
constexpr std::uintmax_t kMaxRailingTextBytes = 64u * 1024u * 1024u;

// The bytes of the file at `path`. False, with the reason naming the file in
// `error`, for a file that cannot be opened, is no regular file (a folder, a
// device such as /dev/zero, a pipe), is larger than `maxBytes` (checked on the
// opened file before anything is read) or cannot be read through.
bool ReadWholeFile(const std::string& path, std::uintmax_t maxBytes, std::string& bytes, std::string& error);

}  // namespace host
