#include "platform/DevService/FilePath.h"

#include <system_error>

#include "platform/DevService/StringUtil.h"

namespace zarn {

namespace {

// path::wstring() and path(std::wstring) convert through the process
// locale, which under "C" throws for anything beyond ASCII.
std::wstring Wide(const std::filesystem::path& path) { return StringUtil::FromUtf8(path.string()); }

}  // namespace

FilePath::FilePath(const std::wstring& path) : m_path(StringUtil::ToUtf8(path)) {}

std::wstring FilePath::GetFileNameWithoutExtension() const { return Wide(m_path.stem()); }

std::wstring FilePath::GetExtension() const { return Wide(m_path.extension()); }

std::wstring FilePath::GetFullPath() const {
    if (m_path.empty())
        return std::wstring();
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(m_path, error);
    return error ? std::wstring() : Wide(full.lexically_normal());
}

}  // namespace zarn
