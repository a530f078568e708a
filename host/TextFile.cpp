/*
 * Reads a file through the platform's regular-file reader and turns the status it answers into
 * true or into one error text naming the file.
 */
#include "host/TextFile.h"

#include "platform/DevService/FilePath.h"
#include "platform/DevService/RegularFile.h"

namespace host {

bool ReadWholeFile(const std::string& path, std::uintmax_t maxBytes, std::string& bytes, std::string& error) {
    const std::string shown = zarn::FilePath::Printable(path);
    switch (zarn::ReadRegularFile(path, maxBytes, bytes)) {
    case zarn::RegularFileStatus::Read:
        return true;
    case zarn::RegularFileStatus::CannotOpen:
        error = "cannot open " + shown;
        return false;
    case zarn::RegularFileStatus::NotRegular:
        error = "cannot read " + shown + ": not a regular file";
        return false;
    case zarn::RegularFileStatus::TooLarge:
        error = "cannot read " + shown + ": larger than the " + zarn::DescribeByteCount(maxBytes) +
                " limit of such a file";
        return false;
    // Leaves the switch for the general message below, which also covers a status that has no case
    // here.
    case zarn::RegularFileStatus::CannotRead:
        break;
    }
    error = "cannot read " + shown;
    return false;
}

}  // namespace host
