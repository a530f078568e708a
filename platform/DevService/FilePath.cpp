#include "platform/DevService/FilePath.h"

#include <system_error>

namespace zarn {

std::wstring FilePath::GetFullPath() const {
    if (m_path.empty())
        return std::wstring();
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(m_path, error);
    return error ? std::wstring() : full.lexically_normal().wstring();
}

}  // namespace zarn
