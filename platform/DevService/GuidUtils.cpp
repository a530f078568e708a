/*
 * Converts GUIDs to and from their 8-4-4-4-12 text form, with the all-zero value standing for an
 * invalid one. FromString reduces the text to 36 characters, gathers the digits into 16 bytes in
 * text order and only then fills the fields, so ToString gives the same digits back in upper case.
 */
#include "platform/DevService/GuidUtils.h"

#include <cwchar>

namespace zarn {

_GUID GuidUtils::GetInvalid() { return _GUID{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}}; }

bool GuidUtils::IsValid(const _GUID& guid) { return guid != GetInvalid(); }

namespace {
int HexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}
}  // namespace

// True means well formed, not valid: a text of all zeros parses, and IsValid then answers false
// for it.
bool GuidUtils::FromString(const std::wstring& text, _GUID& guid) {
    std::wstring s;
    for (wchar_t c : text)
        if (c != L' ')
            s += c;
    if (s.size() == 38 && s.front() == L'{' && s.back() == L'}')
        s = s.substr(1, 36);
    // With the four dashes in place, 32 positions remain for digits, which fill the 16 bytes
    // exactly.
    if (s.size() != 36 || s[8] != L'-' || s[13] != L'-' || s[18] != L'-' || s[23] != L'-')
        return false;
    unsigned char bytes[16];
    int nibble = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            continue;
        int v = HexValue(s[i]);
        if (v < 0)
            return false;
        // The first digit of a pair assigns the whole byte, so the array needs no initial value:
        // "8" gives 0x80, then "1" makes it 0x81.
        if (nibble % 2 == 0)
            bytes[nibble / 2] = static_cast<unsigned char>(v << 4);
        else
            bytes[nibble / 2] = static_cast<unsigned char>(bytes[nibble / 2] | v);
        ++nibble;
    }
    _GUID g{};
    // Shifts make the result independent of the machine's byte order: bytes 81 F1 05 06 become
    // 0x81F10506.
    g.Data1 = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
              bytes[3];
    g.Data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    g.Data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    for (int i = 0; i < 8; ++i)
        g.Data4[i] = bytes[8 + i];
    guid = g;
    return true;
}

std::wstring GuidUtils::ToString(const _GUID& g) {
    wchar_t buffer[40];
    std::swprintf(buffer, 40, L"%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", static_cast<unsigned>(g.Data1),
                  static_cast<unsigned>(g.Data2), static_cast<unsigned>(g.Data3), g.Data4[0], g.Data4[1], g.Data4[2],
                  g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return buffer;
}

}  // namespace zarn
