/*
 * Wraps a 32-bit integer in its own type, with an explicit constructor so that plain integers do
 * not convert silently.
 */
#pragma once
#include <cstdint>

namespace zarn {

// Id of a graphics node within its parent; -1 until set.
class GraphicsNodeId {
public:
    constexpr GraphicsNodeId() noexcept = default;
    constexpr explicit GraphicsNodeId(std::int32_t value) noexcept : m_value(value) {}
    constexpr std::int32_t AsInt() const noexcept { return m_value; }
    // Zero is a valid id; every negative value counts as unset, not just -1.
    constexpr bool IsValid() const noexcept { return m_value >= 0; }
    friend constexpr bool operator==(GraphicsNodeId a, GraphicsNodeId b) noexcept { return a.m_value == b.m_value; }
    friend constexpr bool operator!=(GraphicsNodeId a, GraphicsNodeId b) noexcept { return a.m_value != b.m_value; }
    // Allows use as a key in ordered containers.
    friend constexpr bool operator<(GraphicsNodeId a, GraphicsNodeId b) noexcept { return a.m_value < b.m_value; }

private:
    std::int32_t m_value = -1;
};

}  // namespace zarn
