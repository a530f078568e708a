#pragma once
// Reading an input file whole, safely: only a regular file is read (a
// device, pipe or folder would never end or never answer), and only up to a
// size bound, checked on the opened file itself so that nothing swapped in
// after a check is read in its place.
#include <cstdint>
#include <string>

namespace zarn {

enum class RegularFileStatus {
    Read,
    CannotOpen,     // missing, no permission, a name the file system refuses
    NotRegular,     // a folder, device, pipe or socket
    TooLarge,       // more bytes than the bound, or it grew past it while read
    CannotRead,     // an error while reading
};

// How the path is opened.
enum class LinkRule {
    Follow,  // symbolic links on the way are followed
    // The path is an absolute one without symbolic links (as
    // std::filesystem::canonical gives it), and each of its steps is opened
    // without following one: a link put in the way after the path was
    // resolved and checked is refused (CannotOpen), not followed.
    Refuse,
};

// Reads the file at `path` (bytes, as the file system takes them) into
// `bytes`, which is left empty unless the answer is Read. A FIFO is opened
// without waiting for a writer and refused.
RegularFileStatus ReadRegularFile(const std::string& path, std::uintmax_t maxBytes, std::string& bytes,
                                  LinkRule links = LinkRule::Follow);

// "64 MiB", "4 MiB", "512 bytes": a bound as a reader of a message would want it.
std::string DescribeByteCount(std::uintmax_t bytes);

}  // namespace zarn
