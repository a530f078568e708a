#pragma once
// A right-handed orthonormal frame: origin plus X, Y and Z = X x Y.
#include "platform/Math/Vector3d.h"

namespace zarn {

class Coordinate3d {
public:
    // The world frame.
    Coordinate3d() = default;
    // X is normalised, Y is made orthogonal to X and normalised, Z = X x Y.
    // Parallel or zero axes leave the world axes in place.
    Coordinate3d(const Vector3d& origin, const Vector3d& xAxis, const Vector3d& yAxis) { Set(origin, xAxis, yAxis); }

    bool Set(const Vector3d& origin, const Vector3d& xAxis, const Vector3d& yAxis);

    const Vector3d& GetOrigin() const { return m_origin; }
    const Vector3d& GetX() const { return m_x; }
    const Vector3d& GetY() const { return m_y; }
    const Vector3d& GetZ() const { return m_z; }

    // Coordinates of a world point in this frame.
    Vector3d GetLocalPoint(const Vector3d& world) const {
        Vector3d d = world - m_origin;
        return Vector3d(d.Dot(m_x), d.Dot(m_y), d.Dot(m_z));
    }
    Vector3d GetLocalVector(const Vector3d& world) const {
        return Vector3d(world.Dot(m_x), world.Dot(m_y), world.Dot(m_z));
    }
    // World point of local coordinates.
    Vector3d GetWorldPoint(const Vector3d& local) const {
        return m_origin + m_x * local.X() + m_y * local.Y() + m_z * local.Z();
    }
    Vector3d GetWorldVector(const Vector3d& local) const {
        return m_x * local.X() + m_y * local.Y() + m_z * local.Z();
    }

private:
    Vector3d m_origin = Vector3d::Zero;
    Vector3d m_x = Vector3d::UnitX;
    Vector3d m_y = Vector3d::UnitY;
    Vector3d m_z = Vector3d::UnitZ;
};

inline bool Coordinate3d::Set(const Vector3d& origin, const Vector3d& xAxis, const Vector3d& yAxis) {
    Vector3d x = xAxis;
    if (!origin.IsFinite() || !x.Normalize())
        return false;
    Vector3d y = yAxis - x * yAxis.Dot(x);
    if (!y.Normalize())
        return false;
    m_origin = origin;
    m_x = x;
    m_y = y;
    m_z = x.Cross(y);
    return true;
}

}  // namespace zarn
