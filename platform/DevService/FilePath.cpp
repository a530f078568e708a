#include "platform/DevService/FilePath.h"

#include <cstdint>
#include <system_error>

#include "platform/DevService/StringUtil.h"

namespace zarn {

namespace {

// Characters that stand for the bytes 0x80 to 0xFF of a name that are not
// part of UTF-8: the low surrogates, which no UTF-8 holds.
constexpr std::uint32_t kByteEscape = 0xDC00;

bool IsEscapedByte(std::uint32_t c) { return c >= kByteEscape + 0x80 && c <= kByteEscape + 0xFF; }

// The length of the well-formed UTF-8 sequence at `at`, and its character;
// 0 when the byte there starts none (a stray continuation byte, an overlong
// form, a surrogate, a value past U+10FFFF, a sequence cut short).
std::size_t DecodeUtf8(const std::string& bytes, std::size_t at, std::uint32_t& character) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char first = byte(0);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if (first < 0x80) {
        character = first;
        return 1;
    }
    if ((first & 0xE0) == 0xC0) {
        length = 2;
        character = first & 0x1F;
        lowest = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        character = first & 0x0F;
        lowest = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        character = first & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        character = (character << 6) | (byte(i) & 0x3F);
    }
    if (character < lowest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return 0;
    return length;
}

// Walks the bytes as UTF-8: `character(code, at, length)` for each
// well-formed sequence, `stray(byte)` for each byte that is part of none.
template <class OnCharacter, class OnStray>
void WalkUtf8(const std::string& bytes, OnCharacter character, OnStray stray) {
    for (std::size_t at = 0; at < bytes.size();) {
        std::uint32_t code = 0;
        const std::size_t length = DecodeUtf8(bytes, at, code);
        if (length == 0) {
            stray(static_cast<unsigned char>(bytes[at]));
            at += 1;
        } else {
            character(code, at, length);
            at += length;
        }
    }
}

std::wstring Wide(const std::filesystem::path& path) { return FilePath::FromFileSystem(path.native()); }

}  // namespace

std::wstring FilePath::FromFileSystem(const std::string& bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    WalkUtf8(
        bytes, [&](std::uint32_t code, std::size_t, std::size_t) { text += static_cast<wchar_t>(code); },
        [&](unsigned char byte) { text += static_cast<wchar_t>(kByteEscape + byte); });
    return text;
}

std::string FilePath::ToFileSystem(const std::wstring& text) {
    std::string bytes;
    bytes.reserve(text.size());
    std::wstring run;  // characters that are no escaped bytes, encoded together
    for (wchar_t wide : text) {
        const auto c = static_cast<std::uint32_t>(wide);
        if (!IsEscapedByte(c)) {
            run += wide;
            continue;
        }
        bytes += StringUtil::ToUtf8(run);
        run.clear();
        bytes += static_cast<char>(c - kByteEscape);
    }
    return bytes + StringUtil::ToUtf8(run);
}

std::string FilePath::Printable(const std::string& bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size());
    WalkUtf8(
        bytes, [&](std::uint32_t, std::size_t at, std::size_t length) { text.append(bytes, at, length); },
        [&](unsigned char byte) { text += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]}; });
    return text;
}

// path::wstring() and path(std::wstring) convert through the process
// locale, which under "C" throws for anything beyond ASCII.
FilePath::FilePath(const std::wstring& path) : m_path(ToFileSystem(path)) {}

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
