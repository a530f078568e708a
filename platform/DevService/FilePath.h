#pragma once
#include <filesystem>
#include <string>

namespace zarn {

class FilePath {
public:
    FilePath() = default;
    explicit FilePath(const std::wstring& path) : m_path(path) {}

    // Empty for an empty path.
    std::wstring GetFileNameWithoutExtension() const { return m_path.stem().wstring(); }
    // Absolute form of the path; empty for an empty path.
    std::wstring GetFullPath() const;
    std::wstring GetExtension() const { return m_path.extension().wstring(); }
    const std::filesystem::path& GetPath() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace zarn
