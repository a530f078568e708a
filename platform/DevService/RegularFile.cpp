/*
 * Reads a whole file into a string within a byte limit, and words such a limit for messages.
 * ReadRegularFile opens the path directly or through OpenWithoutLinks, then puts every further
 * question to the open descriptor, so the type check, the size check and the reading all concern
 * the same file. FileDescriptor closes it on each way out.
 */
#include "platform/DevService/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zarn {

namespace {

// Owns one descriptor; a negative value means none. Copying is deleted because two owners would
// close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    // Swaps rather than closes: the old descriptor passes to the temporary on the right, which
    // closes it at the end of the statement. In OpenWithoutLinks the parent folder therefore stays
    // open until openat has used it.
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Opens the absolute path one step at a time from the root, following no
// link on the way: every folder is opened as a folder that is no link, the
// file as a file that is no link. -1 when any step fails.
int OpenWithoutLinks(const std::string& path) {
    if (path.empty() || path.front() != '/')
        return -1;
    FileDescriptor folder(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::size_t start = 1;
    while (folder.Get() >= 0) {
        const std::size_t end = path.find('/', start);
        const std::string step = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // A ".." would climb back out of the folder just opened, and O_NOFOLLOW does not prevent
        // that.
        if (step == "." || step == "..")
            return -1;
        // The last step is the file itself: "/a/b" opens a as a folder and b here, while "/a/"
        // leaves an empty last step and fails.
        if (end == std::string::npos)
            return step.empty() ? -1 : ::openat(folder.Get(), step.c_str(), kReadFlags | O_NOFOLLOW);
        // A doubled slash gives an empty step, which is skipped.
        if (!step.empty())
            folder = FileDescriptor(::openat(folder.Get(), step.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        start = end + 1;
    }
    return -1;
}

}  // namespace

RegularFileStatus ReadRegularFile(const std::string& path, std::uintmax_t maxBytes, std::string& bytes,
                                  LinkRule links) {
    bytes.clear();
    // c_str() would end at an embedded NUL, and a shorter path than the one given would be opened.
    if (path.empty() || path.find('\0') != std::string::npos)
        return RegularFileStatus::CannotOpen;
    const FileDescriptor file(links == LinkRule::Follow ? ::open(path.c_str(), kReadFlags) : OpenWithoutLinks(path));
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
        // A signal arrived before any data was read; the read is simply repeated.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            bytes.clear();
            return RegularFileStatus::CannotRead;
        }
        if (count == 0)
            return RegularFileStatus::Read;
        // The size from fstat is only a first answer, since the file can grow meanwhile, so the
        // limit is applied again to the bytes really read. A total equal to maxBytes still passes.
        if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) {
            bytes.clear();
            return RegularFileStatus::TooLarge;
        }
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
}

std::string DescribeByteCount(std::uintmax_t bytes) {
    constexpr std::uintmax_t kMiB = 1024u * 1024u;
    // Only whole multiples are shortened: 67108864 gives "64 MiB", but 1572864 stays "1572864
    // bytes".
    if (bytes >= kMiB && bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace zarn
