#pragma once
#include <string>

#include "platform/Foundation/Guid.h"

namespace zarn {

class GuidUtils {
public:
    // The all-zero GUID: "no identity".
    static _GUID GetInvalid();
    static bool IsValid(const _GUID& guid);
    static bool IsEqual(const _GUID& a, const _GUID& b) { return a == b; }

    // Parses "8-4-4-4-12" hex digits, with or without braces and with or
    // without blanks around the dashes ("81F10506 - FCB7 - 478A - ..."). Any
    // other text fails and leaves guid unchanged.
    static bool FromString(const std::wstring& text, _GUID& guid);
    // Upper-case registry form without braces: "F8972231-5D8B-41CE-BCCC-E1AAFFE89212".
    static std::wstring ToString(const _GUID& guid);
};

}  // namespace zarn
