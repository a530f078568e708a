/*
 * Stores a box as two corners and an empty flag. The flag alone decides emptiness, and all growth
 * goes through MergePoint, so corners may be given in any order and min never exceeds max for
 * ordinary numbers.
 */
#pragma once
// Axis-aligned boxes. A default box is empty; merging a point into an empty box
// makes it that point.
#include <algorithm>

#include "platform/Math/Vector2d.h"
#include "platform/Math/Vector3d.h"

namespace zarn {

class Box2d {
public:
    Box2d() = default;
    Box2d(const Vector2d& a, const Vector2d& b) { MergePoint(a); MergePoint(b); }

    bool IsEmpty() const { return m_empty; }
    void MergePoint(const Vector2d& p) {
        // The first point replaces the corners; merging it with the default ones would pull them
        // into the box.
        if (m_empty) {
            m_min = m_max = p;
            m_empty = false;
            return;
        }
        // Box (0, 0)-(2, 2) merged with (3, -1) becomes (0, -1)-(3, 2).
        m_min = Vector2d(std::min(m_min.X(), p.X()), std::min(m_min.Y(), p.Y()));
        m_max = Vector2d(std::max(m_max.X(), p.X()), std::max(m_max.Y(), p.Y()));
    }
    void MergeBox(const Box2d& o) {
        // An empty box is skipped because its corners are not real points. For others, two
        // opposite corners cover the whole box.
        if (!o.m_empty) { MergePoint(o.m_min); MergePoint(o.m_max); }
    }
    const Vector2d& GetMinPoint() const { return m_min; }
    const Vector2d& GetMaxPoint() const { return m_max; }
    // (0, 0) for an empty box.
    Vector2d GetSize() const { return m_empty ? Vector2d::Zero : m_max - m_min; }
    // Meaningful only for a box that is not empty, as are the corners.
    Vector2d GetCenter() const { return (m_min + m_max) * 0.5; }

private:
    Vector2d m_min;
    Vector2d m_max;
    bool m_empty = true;
};

// Follows the same rules as Box2d, with Z added.
class Box3d {
public:
    Box3d() = default;
    Box3d(const Vector3d& a, const Vector3d& b) { MergePoint(a); MergePoint(b); }

    bool IsEmpty() const { return m_empty; }
    void MergePoint(const Vector3d& p) {
        if (m_empty) {
            m_min = m_max = p;
            m_empty = false;
            return;
        }
        m_min = Vector3d(std::min(m_min.X(), p.X()), std::min(m_min.Y(), p.Y()), std::min(m_min.Z(), p.Z()));
        m_max = Vector3d(std::max(m_max.X(), p.X()), std::max(m_max.Y(), p.Y()), std::max(m_max.Z(), p.Z()));
    }
    void MergeBox(const Box3d& o) {
        if (!o.m_empty) { MergePoint(o.m_min); MergePoint(o.m_max); }
    }
    const Vector3d& GetMinPoint() const { return m_min; }
    const Vector3d& GetMaxPoint() const { return m_max; }
    // Zero for an empty box and for a single point alike; IsEmpty tells them apart.
    Vector3d GetSize() const { return m_empty ? Vector3d::Zero : m_max - m_min; }
    Vector3d GetCenter() const { return (m_min + m_max) * 0.5; }

private:
    Vector3d m_min;
    Vector3d m_max;
    bool m_empty = true;
};

}  // namespace zarn
