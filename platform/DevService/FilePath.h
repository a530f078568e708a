#pragma once
// A file path held as a wide text. Its file-system form is the text's UTF-8,
// whatever the process locale, so that any name a folder may have on Linux
// (Chinese, accented) passes through unchanged.
#include <filesystem>
#include <string>

namespace zarn {

class FilePath {
public:
    FilePath() = default;
    explicit FilePath(const std::wstring& path);

    // Empty for an empty path.
    std::wstring GetFileNameWithoutExtension() const;
    // Absolute form of the path; empty for an empty path.
    std::wstring GetFullPath() const;
    std::wstring GetExtension() const;
    const std::filesystem::path& GetPath() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace zarn
