/*
 * A plan vector or point held as two doubles, with its arithmetic inline. The binary operators
 * return new values, while the setters, the compound assignments and Normalize change the object
 * in place. Normalize is the guarded way to a unit vector and GetNormalized is its copying form;
 * plain division does not check the divisor.
 */
#pragma once
#include <cmath>

#include "platform/Foundation/Constants.h"

namespace zarn {

class Vector2d {
public:
    // Declared here and defined below the class, because a constexpr object of the class's own
    // type needs the complete type.
    static const Vector2d Zero;
    static const Vector2d UnitX;
    static const Vector2d UnitY;

    constexpr Vector2d() noexcept = default;
    constexpr Vector2d(double x, double y) noexcept : m_x(x), m_y(y) {}

    constexpr double X() const noexcept { return m_x; }
    constexpr double Y() const noexcept { return m_y; }
    void SetX(double x) noexcept { m_x = x; }
    void SetY(double y) noexcept { m_y = y; }
    // Index 0 is x; any other index answers y, without a range check.
    constexpr double operator[](int i) const noexcept { return i == 0 ? m_x : m_y; }

    // hypot avoids overflow in the squares: (3e200, 4e200) has length 5e200, while its
    // SquaredLength is infinite.
    double Length() const noexcept { return std::hypot(m_x, m_y); }
    constexpr double SquaredLength() const noexcept { return m_x * m_x + m_y * m_y; }
    constexpr double Dot(const Vector2d& o) const noexcept { return m_x * o.m_x + m_y * o.m_y; }
    // z of the 3D cross product: > 0 when o is to the left of this.
    constexpr double Cross(const Vector2d& o) const noexcept { return m_x * o.m_y - m_y * o.m_x; }
    double Distance(const Vector2d& o) const noexcept { return std::hypot(m_x - o.m_x, m_y - o.m_y); }
    // Normal to the left (a quarter turn anticlockwise).
    constexpr Vector2d LeftNormal() const noexcept { return Vector2d(-m_y, m_x); }
    bool IsFinite() const noexcept { return std::isfinite(m_x) && std::isfinite(m_y); }

    // Scales to unit length in place. A vector not longer than the tolerance
    // (or not finite) is left as it is and false is answered: never NaN.
    bool Normalize(double tolerance = Constants::DOUBLE_EPS) noexcept {
        double length = Length();
        // Written as !(length > tolerance) so that a NaN length is refused too. The second test
        // refuses an infinite length, which would turn the components into 0 or NaN.
        if (!(length > tolerance) || !std::isfinite(length))
            return false;
        m_x /= length;
        m_y /= length;
        return true;
    }
    // Drops the answer of Normalize: a vector too short to scale comes back unchanged, so the
    // result need not have unit length.
    Vector2d GetNormalized(double tolerance = Constants::DOUBLE_EPS) const noexcept {
        Vector2d v(*this);
        v.Normalize(tolerance);
        return v;
    }

    constexpr Vector2d operator+(const Vector2d& o) const noexcept { return Vector2d(m_x + o.m_x, m_y + o.m_y); }
    constexpr Vector2d operator-(const Vector2d& o) const noexcept { return Vector2d(m_x - o.m_x, m_y - o.m_y); }
    constexpr Vector2d operator-() const noexcept { return Vector2d(-m_x, -m_y); }
    constexpr Vector2d operator*(double s) const noexcept { return Vector2d(m_x * s, m_y * s); }
    constexpr Vector2d operator/(double s) const noexcept { return Vector2d(m_x / s, m_y / s); }
    Vector2d& operator+=(const Vector2d& o) noexcept { m_x += o.m_x; m_y += o.m_y; return *this; }
    Vector2d& operator-=(const Vector2d& o) noexcept { m_x -= o.m_x; m_y -= o.m_y; return *this; }
    Vector2d& operator*=(double s) noexcept { m_x *= s; m_y *= s; return *this; }
    friend constexpr Vector2d operator*(double s, const Vector2d& v) noexcept { return v * s; }
    // Exact comparison; use a tolerance for geometry.
    friend constexpr bool operator==(const Vector2d& a, const Vector2d& b) noexcept {
        // 0.0 equals -0.0, and a NaN component makes a vector unequal even to itself.
        return a.m_x == b.m_x && a.m_y == b.m_y;
    }
    friend constexpr bool operator!=(const Vector2d& a, const Vector2d& b) noexcept { return !(a == b); }

private:
    double m_x = 0.0;
    double m_y = 0.0;
};

inline constexpr Vector2d Vector2d::Zero{0.0, 0.0};
inline constexpr Vector2d Vector2d::UnitX{1.0, 0.0};
inline constexpr Vector2d Vector2d::UnitY{0.0, 1.0};

}  // namespace zarn
