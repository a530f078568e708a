#pragma once
// Reading the host's input files (scenarios, railing texts) whole.
#include <cstdint>
#include <string>

namespace host {

// No input file the host reads is larger; a bigger one is refused unread.
constexpr std::uintmax_t kMaxInputFileBytes = 64u * 1024u * 1024u;

// The bytes of the file at `path`. False, with the reason naming the file in
// `error`, for a file that cannot be opened, is no regular file (a folder, a
// device such as /dev/zero, a pipe), is larger than kMaxInputFileBytes or
// cannot be read through.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

}  // namespace host
