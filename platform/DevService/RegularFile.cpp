#include "platform/DevService/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zarn {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

RegularFileStatus ReadRegularFile(const std::string& path, std::uintmax_t maxBytes, std::string& bytes) {
    bytes.clear();
    if (path.empty() || path.find('\0') != std::string::npos)
        return RegularFileStatus::CannotOpen;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        return RegularFileStatus::CannotOpen;
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return RegularFileStatus::CannotRead;
    if (!S_ISREG(status.st_mode))
        return RegularFileStatus::NotRegular;
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        return RegularFileStatus::TooLarge;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            bytes.clear();
            return RegularFileStatus::CannotRead;
        }
        if (count == 0)
            return RegularFileStatus::Read;
        if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) {
            bytes.clear();
            return RegularFileStatus::TooLarge;
        }
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
}

std::string DescribeByteCount(std::uintmax_t bytes) {
    constexpr std::uintmax_t kMiB = 1024u * 1024u;
    if (bytes >= kMiB && bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace zarn
