#pragma once
// A file path held as a wide text. A Linux file name is bytes, any but NUL
// and '/', and need not be UTF-8 (a folder made under a Latin-1 locale is
// "caf\xE9"). The wide text holds a name's UTF-8 as its characters and each
// byte that is not part of UTF-8 as one of the characters U+DC80 to U+DCFF
// (which UTF-8 cannot hold, so the two never meet), so that any name passes
// through the wide text and back unchanged, whatever the process locale.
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
    // The path for a message: see Printable.
    std::string GetPrintablePath() const { return Printable(m_path.native()); }

    // A name's bytes as the wide text above, and back.
    static std::wstring FromFileSystem(const std::string& bytes);
    static std::string ToFileSystem(const std::wstring& text);
    // The bytes as UTF-8 for a message: UTF-8 as it is, every other byte
    // written as \x and two hex digits ("caf\xE9").
    static std::string Printable(const std::string& bytes);

private:
    std::filesystem::path m_path;
};

}  // namespace zarn
