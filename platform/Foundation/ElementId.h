/*
 * Wraps the number in its own type, whose explicit constructor stops plain integers from
 * converting silently; comparison and hashing let it key ordered and hashed containers.
 */
#pragma once
// Identifier of an element in a document: a 64-bit value, -1 when invalid.
#include <cstdint>
#include <functional>

namespace zarn {

class ElementId {
public:
    static const ElementId InvalidID;

    constexpr ElementId() noexcept = default;
    constexpr explicit ElementId(std::int64_t value) noexcept : m_value(value) {}

    constexpr std::int64_t AsInt64() const noexcept { return m_value; }
    // Only -1 is invalid: 0 and -2 both pass.
    constexpr bool IsValid() const noexcept { return m_value != -1; }

    friend constexpr bool operator==(ElementId a, ElementId b) noexcept { return a.m_value == b.m_value; }
    friend constexpr bool operator!=(ElementId a, ElementId b) noexcept { return a.m_value != b.m_value; }
    friend constexpr bool operator<(ElementId a, ElementId b) noexcept { return a.m_value < b.m_value; }

private:
    std::int64_t m_value = -1;
};

inline constexpr ElementId ElementId::InvalidID{-1};

}  // namespace zarn

// Hashes the same value that equality compares, so equal ids share a hash.
template <>
struct std::hash<zarn::ElementId> {
    std::size_t operator()(zarn::ElementId id) const noexcept { return std::hash<std::int64_t>()(id.AsInt64()); }
};
