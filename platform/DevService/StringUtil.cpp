/*
 * Splits, tests and trims wide text and converts it to and from UTF-8, working on the arguments
 * alone with no shared state. Neither conversion reports failure: ToUtf8 writes U+FFFD for a value
 * it cannot encode, and FromUtf8 for a byte that begins no complete sequence. Such input therefore
 * does not survive a round trip.
 */
#include "platform/DevService/StringUtil.h"

namespace zarn {

std::vector<std::wstring> StringUtil::SplitString(const std::wstring& text, const std::wstring& separator,
                                                  bool removeEmpty) {
    std::vector<std::wstring> pieces;
    auto keep = [&](std::wstring piece) {
        if (!removeEmpty || !piece.empty())
            pieces.push_back(std::move(piece));
    };
    // An empty separator is found at every position without moving start on, so the loop below
    // would never end.
    if (separator.empty()) {
        keep(text);
        return pieces;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::wstring::npos) {
            keep(text.substr(start));
            return pieces;
        }
        keep(text.substr(start, at - start));
        // The search resumes behind the separator, so matches never overlap: "a###b" split at "##"
        // gives "a" and "#b".
        start = at + separator.size();
    }
}

bool StringUtil::EndWith(const std::wstring& text, const std::wstring& suffix) {
    // The size test must come first: the subtraction is unsigned and would wrap for a suffix
    // longer than the text. An empty suffix matches any text.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool StringUtil::StartWith(const std::wstring& text, const std::wstring& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

std::wstring StringUtil::TrimSpace(const std::wstring& text) {
    const wchar_t* blanks = L" \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(blanks);
    // The text is empty or all blanks. Past this point a character to keep exists, so
    // find_last_not_of cannot fail.
    if (first == std::wstring::npos)
        return std::wstring();
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string StringUtil::ToUtf8(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        auto c = static_cast<std::uint32_t>(wc);
        // Surrogates and values past U+10FFFF have no UTF-8 form. The escaped bytes of FilePath
        // lie in the surrogate range, which is why ToFileSystem takes them out before it calls
        // this.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+00E9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::wstring StringUtil::FromUtf8(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        auto b0 = static_cast<unsigned char>(text[i]);
        std::uint32_t c = 0;
        std::size_t len = 0;
        if (b0 < 0x80) {
            c = b0;
            len = 1;
        } else if ((b0 & 0xE0) == 0xC0) {
            c = b0 & 0x1F;
            len = 2;
        } else if ((b0 & 0xF0) == 0xE0) {
            c = b0 & 0x0F;
            len = 3;
        } else if ((b0 & 0xF8) == 0xF0) {
            c = b0 & 0x07;
            len = 4;
        }
        // len is still 0 when the byte cannot begin a sequence, such as a stray continuation byte.
        // The bound keeps the loop from reading past the end of a sequence cut short.
        bool ok = len > 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (b & 0x3F);
        }
        if (!ok) {
            // Only one byte is given up, so decoding resumes at the very next: E2 41 gives U+FFFD
            // and "A", while E2 82 at the end of the text gives U+FFFD twice.
            out += static_cast<wchar_t>(0xFFFD);
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += len;
    }
    return out;
}

}  // namespace zarn
