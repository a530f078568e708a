#pragma once
// Private to zarn_geometry: how a 3D matrix acts on plan geometry.
#include "platform/Math/Matrix4d.h"
#include "platform/Math/Vector2d.h"

namespace zarn::detail {

inline Vector2d TransformPlanPoint(const Matrix4d& m, const Vector2d& p) {
    return m.TransformPoint(Vector3d(p, 0.0)).Vec2d();
}

// The plan part of the matrix as a similarity: true with the scale factor and
// whether it mirrors, false for a shear or unequal scaling (which would not
// keep an arc an arc).
inline bool PlanSimilarity(const Matrix4d& m, double& scale, bool& mirrors) {
    Vector2d a(m.Get(0, 0), m.Get(1, 0));
    Vector2d b(m.Get(0, 1), m.Get(1, 1));
    double la = a.Length();
    double lb = b.Length();
    if (!(la > 1e-12) || !std::isfinite(la) || !std::isfinite(lb))
        return false;
    if (std::fabs(la - lb) > 1e-9 * la || std::fabs(a.Dot(b)) > 1e-9 * la * lb)
        return false;
    scale = la;
    mirrors = a.Cross(b) < 0.0;
    return true;
}

}  // namespace zarn::detail
