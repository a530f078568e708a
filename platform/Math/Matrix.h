#pragma once
// Matrix3d: a plan transform in homogeneous 2D coordinates.
// Matrix4d: an affine 3D transform in homogeneous coordinates.
// Both act on column vectors: p' = M * p.
#include <array>

#include "platform/Math/Vector2d.h"
#include "platform/Math/Vector3d.h"

namespace zarn {

class Matrix3d {
public:
    // Identity.
    Matrix3d();
    double Get(int row, int column) const { return m_m[row][column]; }
    void Set(int row, int column, double value) { m_m[row][column] = value; }

    // Anticlockwise turn by angle (radians) about centre.
    void MakeRotate(const Vector2d& centre, double angle);
    void MakeTranslate(const Vector2d& offset);

    Vector2d TransformPoint(const Vector2d& p) const;
    Matrix3d operator*(const Matrix3d& o) const;

private:
    std::array<std::array<double, 3>, 3> m_m;
};

// Applies the plan transform to (x, y) and keeps z.
Vector3d operator*(const Matrix3d& m, const Vector3d& p);

class Matrix4d {
public:
    // Identity.
    Matrix4d();
    double Get(int row, int column) const { return m_m[row][column]; }
    void Set(int row, int column, double value) { m_m[row][column] = value; }
    bool IsIdentity(double tolerance = Constants::DOUBLE_EPS) const;

    void MakeIdentity();
    void MakeTranslate(const Vector3d& offset);
    // Right-hand turn by angle (radians) about the line through point along axis.
    // A zero axis gives the identity.
    void MakeRotate(const Vector3d& point, const Vector3d& axis, double angle);

    Vector3d TransformPoint(const Vector3d& p) const;
    Vector3d TransformVector(const Vector3d& v) const;
    Matrix4d operator*(const Matrix4d& o) const;

private:
    std::array<std::array<double, 4>, 4> m_m;
};

}  // namespace zarn
