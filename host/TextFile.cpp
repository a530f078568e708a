#include "host/TextFile.h"

#include "platform/DevService/RegularFile.h"

namespace host {

bool ReadWholeFile(const std::string& path, std::uintmax_t maxBytes, std::string& bytes, std::string& error) {
    switch (zarn::ReadRegularFile(path, maxBytes, bytes)) {
    case zarn::RegularFileStatus::Read:
        return true;
    case zarn::RegularFileStatus::CannotOpen:
        error = "cannot open " + path;
        return false;
    case zarn::RegularFileStatus::NotRegular:
        error = "cannot read " + path + ": not a regular file";
        return false;
    case zarn::RegularFileStatus::TooLarge:
        error = "cannot read " + path + ": larger than the " + zarn::DescribeByteCount(maxBytes) +
                " limit of such a file";
        return false;
    case zarn::RegularFileStatus::CannotRead:
        break;
    }
    error = "cannot read " + path;
    return false;
}

}  // namespace host
