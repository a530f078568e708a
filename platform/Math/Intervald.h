/*
 * A closed range of doubles, kept as given: the constructor neither sorts nor checks its ends.
 */
#pragma once

namespace zarn {

class Intervald {
public:
    constexpr Intervald() noexcept = default;
    constexpr Intervald(double min, double max) noexcept : m_min(min), m_max(max) {}
    constexpr double GetMin() const noexcept { return m_min; }
    constexpr double GetMax() const noexcept { return m_max; }
    constexpr double Middle() const noexcept { return (m_min + m_max) * 0.5; }
    constexpr double Length() const noexcept { return m_max - m_min; }
    // Both ends count as inside; a NaN t fails the comparisons and is outside.
    constexpr bool Contains(double t, double tolerance = 0.0) const noexcept {
        return t >= m_min - tolerance && t <= m_max + tolerance;
    }

private:
    double m_min = 0.0;
    double m_max = 0.0;
};

}  // namespace zarn
