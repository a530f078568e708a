/*
 * Spatial vectors and points as three doubles, plus tolerant comparisons for both dimensions.
 * Vec2d drops z and the constructor from a plan point puts one back, which is how values pass
 * between plan and space. Normalize changes the object and reports success, while GetNormalized
 * works on a copy and reports nothing. The two utility classes compare by distance, whereas ==
 * compares the components exactly.
 */
#pragma once
#include <cmath>

#include "platform/Foundation/Constants.h"
#include "platform/Math/Vector2d.h"

namespace zarn {

class Vector3d {
public:
    static const Vector3d Zero;
    static const Vector3d UnitX;
    static const Vector3d UnitY;
    static const Vector3d UnitZ;
    static const Vector3d NegaUnitX;
    static const Vector3d NegaUnitY;
    static const Vector3d NegaUnitZ;

    constexpr Vector3d() noexcept = default;
    constexpr Vector3d(double x, double y, double z) noexcept : m_x(x), m_y(y), m_z(z) {}
    // A plan point lifted to a height.
    constexpr Vector3d(const Vector2d& plan, double z) noexcept : m_x(plan.X()), m_y(plan.Y()), m_z(z) {}

    constexpr double X() const noexcept { return m_x; }
    constexpr double Y() const noexcept { return m_y; }
    constexpr double Z() const noexcept { return m_z; }
    constexpr double GetX() const noexcept { return m_x; }
    constexpr double GetY() const noexcept { return m_y; }
    constexpr double GetZ() const noexcept { return m_z; }
    void SetX(double x) noexcept { m_x = x; }
    void SetY(double y) noexcept { m_y = y; }
    void SetZ(double z) noexcept { m_z = z; }
    // Index 0 is x, 1 is y, and any other index answers z, without a range check.
    constexpr double operator[](int i) const noexcept { return i == 0 ? m_x : (i == 1 ? m_y : m_z); }
    constexpr Vector2d Vec2d() const noexcept { return Vector2d(m_x, m_y); }

    double Length() const noexcept { return std::sqrt(SquaredLength()); }
    constexpr double SquaredLength() const noexcept { return m_x * m_x + m_y * m_y + m_z * m_z; }
    constexpr double Dot(const Vector3d& o) const noexcept { return m_x * o.m_x + m_y * o.m_y + m_z * o.m_z; }
    // Right-handed: UnitX x UnitY = (0*0 - 0*1, 0*0 - 1*0, 1*1 - 0*0) = UnitZ. Swapping the
    // operands flips the sign, and parallel vectors give zero.
    constexpr Vector3d Cross(const Vector3d& o) const noexcept {
        return Vector3d(m_y * o.m_z - m_z * o.m_y, m_z * o.m_x - m_x * o.m_z, m_x * o.m_y - m_y * o.m_x);
    }
    double Distance(const Vector3d& o) const noexcept { return (*this - o).Length(); }
    bool IsFinite() const noexcept { return std::isfinite(m_x) && std::isfinite(m_y) && std::isfinite(m_z); }

    // Scales to unit length in place. A vector not longer than the tolerance
    // (or not finite) is left as it is and false is answered: never NaN.
    bool Normalize(double tolerance = Constants::DOUBLE_EPS) noexcept {
        double length = Length();
        // Length squares the components, so a finite vector such as (1e200, 0, 0) has an infinite
        // length and is refused here as well.
        if (!(length > tolerance) || !std::isfinite(length))
            return false;
        // Divides by the stored length, since each assignment changes what Length() would answer.
        m_x /= length;
        m_y /= length;
        m_z /= length;
        return true;
    }
    // A vector that Normalize refuses comes back unchanged; call Normalize itself where the
    // failure matters.
    Vector3d GetNormalized(double tolerance = Constants::DOUBLE_EPS) const noexcept {
        Vector3d v(*this);
        v.Normalize(tolerance);
        return v;
    }

    constexpr Vector3d operator+(const Vector3d& o) const noexcept {
        return Vector3d(m_x + o.m_x, m_y + o.m_y, m_z + o.m_z);
    }
    constexpr Vector3d operator-(const Vector3d& o) const noexcept {
        return Vector3d(m_x - o.m_x, m_y - o.m_y, m_z - o.m_z);
    }
    constexpr Vector3d operator-() const noexcept { return Vector3d(-m_x, -m_y, -m_z); }
    constexpr Vector3d operator*(double s) const noexcept { return Vector3d(m_x * s, m_y * s, m_z * s); }
    constexpr Vector3d operator/(double s) const noexcept { return Vector3d(m_x / s, m_y / s, m_z / s); }
    Vector3d& operator+=(const Vector3d& o) noexcept { m_x += o.m_x; m_y += o.m_y; m_z += o.m_z; return *this; }
    Vector3d& operator-=(const Vector3d& o) noexcept { m_x -= o.m_x; m_y -= o.m_y; m_z -= o.m_z; return *this; }
    Vector3d& operator*=(double s) noexcept { m_x *= s; m_y *= s; m_z *= s; return *this; }
    friend constexpr Vector3d operator*(double s, const Vector3d& v) noexcept { return v * s; }
    // Exact comparison; use Vector3dUtils::IsEqual for geometry.
    friend constexpr bool operator==(const Vector3d& a, const Vector3d& b) noexcept {
        return a.m_x == b.m_x && a.m_y == b.m_y && a.m_z == b.m_z;
    }
    friend constexpr bool operator!=(const Vector3d& a, const Vector3d& b) noexcept { return !(a == b); }

private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
};

// Being constexpr, these are initialised at compile time, so static initialisers in other
// translation units can use them in any order.
inline constexpr Vector3d Vector3d::Zero{0.0, 0.0, 0.0};
inline constexpr Vector3d Vector3d::UnitX{1.0, 0.0, 0.0};
inline constexpr Vector3d Vector3d::UnitY{0.0, 1.0, 0.0};
inline constexpr Vector3d Vector3d::UnitZ{0.0, 0.0, 1.0};
inline constexpr Vector3d Vector3d::NegaUnitX{-1.0, 0.0, 0.0};
inline constexpr Vector3d Vector3d::NegaUnitY{0.0, -1.0, 0.0};
inline constexpr Vector3d Vector3d::NegaUnitZ{0.0, 0.0, -1.0};

class Vector3dUtils {
public:
    // Points closer than the tolerance are equal.
    static bool IsEqual(const Vector3d& p, const Vector3d& q, double tolerance = Constants::LENGTH_EPS) {
        // Measures straight-line distance, not single components: with tolerance 1, (0.8, 0.8, 0)
        // differs from the origin by about 1.13 and is unequal. A distance of exactly the
        // tolerance is equal. The relation does not chain: 0 equals 0.8 and 0.8 equals 1.6 on one
        // axis, but 0 does not equal 1.6.
        return (p - q).Length() <= tolerance;
    }
};

// The same rule in the plan, so heights play no part. The default tolerance is LENGTH_EPS, not the
// DOUBLE_EPS that Normalize uses.
class Vector2dUtils {
public:
    static bool IsEqual(const Vector2d& p, const Vector2d& q, double tolerance = Constants::LENGTH_EPS) {
        return (p - q).Length() <= tolerance;
    }
};

}  // namespace zarn
