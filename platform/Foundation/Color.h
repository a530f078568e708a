/*
 * Holds a four-channel colour, by default zero in R, G and B with A at 255; equality includes A.
 */
#pragma once
#include <cstdint>

namespace zarn {

struct Color {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 255;

    // Only declared here, because Color is still incomplete inside its own body.
    static const Color Black;
    static const Color White;

    friend constexpr bool operator==(const Color& a, const Color& b) noexcept {
        return a.R == b.R && a.G == b.G && a.B == b.B && a.A == b.A;
    }
    friend constexpr bool operator!=(const Color& a, const Color& b) noexcept { return !(a == b); }
};

inline constexpr Color Color::Black{0, 0, 0, 255};
inline constexpr Color Color::White{255, 255, 255, 255};

}  // namespace zarn
