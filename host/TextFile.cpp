#include "host/TextFile.h"

#include <fstream>

namespace host {

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    // istream::read, unlike a stream-buffer iterator, turns a failing read
    // (a folder opens, but does not read) into badbit instead of throwing.
    bytes.clear();
    char chunk[1 << 16];
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0)
        bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
    if (file.bad()) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

}  // namespace host
