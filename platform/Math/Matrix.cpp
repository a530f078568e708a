/*
 * Builds, combines and applies the plan and spatial transforms, with entries indexed by row, then
 * column. The Make functions start from the identity and overwrite the whole matrix, so they
 * replace an earlier transform and do not add to it. Translation sits in the last column, which
 * TransformPoint adds and Matrix4d::TransformVector leaves out. The bottom row is not read when a
 * point is transformed, as there is no perspective division.
 */
#include "platform/Math/Matrix.h"

#include <cmath>

namespace zarn {

Matrix3d::Matrix3d() {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m_m[r][c] = r == c ? 1.0 : 0.0;
}

void Matrix3d::MakeRotate(const Vector2d& centre, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    *this = Matrix3d();
    m_m[0][0] = c;
    m_m[0][1] = -s;
    m_m[1][0] = s;
    m_m[1][1] = c;
    // The translation is centre - R * centre, which keeps the centre fixed. A quarter turn about
    // (1, 0) has c = 0 and s = 1, so the column is (1, -1) and (1, 0) maps to (0 + 1, 1 - 1) = (1,
    // 0).
    m_m[0][2] = centre.X() - c * centre.X() + s * centre.Y();
    m_m[1][2] = centre.Y() - s * centre.X() - c * centre.Y();
}

void Matrix3d::MakeTranslate(const Vector2d& offset) {
    *this = Matrix3d();
    m_m[0][2] = offset.X();
    m_m[1][2] = offset.Y();
}

Vector2d Matrix3d::TransformPoint(const Vector2d& p) const {
    return Vector2d(m_m[0][0] * p.X() + m_m[0][1] * p.Y() + m_m[0][2],
                    m_m[1][0] * p.X() + m_m[1][1] * p.Y() + m_m[1][2]);
}

// The right-hand factor acts first: (translate * rotate) turns a point and then moves it.
Matrix3d Matrix3d::operator*(const Matrix3d& o) const {
    Matrix3d r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k)
                sum += m_m[i][k] * o.m_m[k][j];
            r.m_m[i][j] = sum;
        }
    return r;
}

Vector3d operator*(const Matrix3d& m, const Vector3d& p) { return Vector3d(m.TransformPoint(p.Vec2d()), p.Z()); }

Matrix4d::Matrix4d() { MakeIdentity(); }

void Matrix4d::MakeIdentity() {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m_m[r][c] = r == c ? 1.0 : 0.0;
}

// Entries are compared one by one, so the same tolerance bounds the rotation terms and the
// translation lengths.
bool Matrix4d::IsIdentity(double tolerance) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(m_m[r][c] - (r == c ? 1.0 : 0.0)) > tolerance)
                return false;
    return true;
}

void Matrix4d::MakeTranslate(const Vector3d& offset) {
    MakeIdentity();
    m_m[0][3] = offset.X();
    m_m[1][3] = offset.Y();
    m_m[2][3] = offset.Z();
}

void Matrix4d::MakeRotate(const Vector3d& point, const Vector3d& axis, double angle) {
    MakeIdentity();
    Vector3d u = axis;
    // The terms below hold for a unit axis; if it cannot be normalised, the identity set above
    // stays as the result.
    if (!u.Normalize())
        return;
    const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
    const double x = u.X(), y = u.Y(), z = u.Z();
    // R = c * I + s * [u]x + t * u * uT. A quarter turn about Z gives the rows (0, -1, 0), (1, 0,
    // 0), (0, 0, 1), which takes X to Y.
    m_m[0][0] = t * x * x + c;
    m_m[0][1] = t * x * y - s * z;
    m_m[0][2] = t * x * z + s * y;
    m_m[1][0] = t * x * y + s * z;
    m_m[1][1] = t * y * y + c;
    m_m[1][2] = t * y * z - s * x;
    m_m[2][0] = t * x * z - s * y;
    m_m[2][1] = t * y * z + s * x;
    m_m[2][2] = t * z * z + c;
    // Translation so that point stays fixed: p - R p.
    Vector3d rp = TransformVector(point);
    // rp comes from the 3 x 3 part, so the translation has to be filled in last.
    m_m[0][3] = point.X() - rp.X();
    m_m[1][3] = point.Y() - rp.Y();
    m_m[2][3] = point.Z() - rp.Z();
}

Vector3d Matrix4d::TransformPoint(const Vector3d& p) const {
    return Vector3d(m_m[0][0] * p.X() + m_m[0][1] * p.Y() + m_m[0][2] * p.Z() + m_m[0][3],
                    m_m[1][0] * p.X() + m_m[1][1] * p.Y() + m_m[1][2] * p.Z() + m_m[1][3],
                    m_m[2][0] * p.X() + m_m[2][1] * p.Y() + m_m[2][2] * p.Z() + m_m[2][3]);
}

Vector3d Matrix4d::TransformVector(const Vector3d& v) const {
    return Vector3d(m_m[0][0] * v.X() + m_m[0][1] * v.Y() + m_m[0][2] * v.Z(),
                    m_m[1][0] * v.X() + m_m[1][1] * v.Y() + m_m[1][2] * v.Z(),
                    m_m[2][0] * v.X() + m_m[2][1] * v.Y() + m_m[2][2] * v.Z());
}

Matrix4d Matrix4d::operator*(const Matrix4d& o) const {
    Matrix4d r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += m_m[i][k] * o.m_m[k][j];
            r.m_m[i][j] = sum;
        }
    return r;
}

}  // namespace zarn
