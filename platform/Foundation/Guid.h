/*
 * Compares GUIDs as raw bytes; the fields fill all 16 without padding.
 */
#pragma once
// The 16-byte GUID structure that platform signatures use.
#include <cstdint>
#include <cstring>

struct _GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};

inline bool operator==(const _GUID& a, const _GUID& b) noexcept { return std::memcmp(&a, &b, sizeof(_GUID)) == 0; }
inline bool operator!=(const _GUID& a, const _GUID& b) noexcept { return !(a == b); }
// Byte order, not numeric: on a little-endian machine Data1 = 256 sorts before Data1 = 1.
inline bool operator<(const _GUID& a, const _GUID& b) noexcept { return std::memcmp(&a, &b, sizeof(_GUID)) < 0; }

namespace zarn {
using Guid = ::_GUID;
}
