#include "host/TextFile.h"

#include "platform/DevService/RegularFile.h"

namespace host {

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    switch (zarn::ReadRegularFile(path, kMaxInputFileBytes, bytes)) {
    case zarn::RegularFileStatus::Read:
        return true;
    case zarn::RegularFileStatus::CannotOpen:
        error = "cannot open " + path;
        return false;
    case zarn::RegularFileStatus::NotRegular:
        error = "cannot read " + path + ": not a regular file";
        return false;
    case zarn::RegularFileStatus::TooLarge:
        error = "cannot read " + path + ": larger than the " + zarn::DescribeByteCount(kMaxInputFileBytes) +
                " limit of an input file";
        return false;
    case zarn::RegularFileStatus::CannotRead:
        break;
    }
    error = "cannot read " + path;
    return false;
}

}  // namespace host
