#pragma once
#include <string>
#include <cstdint>
#include <vector>

namespace zarn {

class StringUtil {
public:
    // Pieces between separators, in order. With removeEmpty false, empty pieces
    // are kept: "a##b#" split at "#" gives "a", "", "b", "". An empty text gives
    // one empty piece. An empty separator gives the whole text as one piece.
    static std::vector<std::wstring> SplitString(const std::wstring& text, const std::wstring& separator,
                                                 bool removeEmpty);
    static bool EndWith(const std::wstring& text, const std::wstring& suffix);
    static bool StartWith(const std::wstring& text, const std::wstring& prefix);
    // Removes leading and trailing blanks: space, tab, CR, LF, VT, FF.
    static std::wstring TrimSpace(const std::wstring& text);

    // UTF-8 <-> wide (UTF-32 on Linux). Invalid input bytes become U+FFFD.
    static std::string ToUtf8(const std::wstring& text);
    static std::wstring FromUtf8(const std::string& text);
};

}  // namespace zarn
