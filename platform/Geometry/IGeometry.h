#pragma once
// Base of every geometry value of the platform: plan curves, poly curves,
// polygons, 3D curves and bodies.
//
// Two encodings of a geometry's state are offered, a byte form and a text
// form. Both are deterministic and one-to-one: two geometries have equal text
// exactly when they have equal bytes, and exactly when their state (kind and
// every stored number, bit for bit) is equal. Numbers are encoded exactly, so
// geometries that differ by less than any tolerance still encode differently.
#include <string>
#include <vector>

#include "platform/Foundation/OwnerPtr.h"

namespace zarn {

class Matrix4d;

enum class GeometryType : int {
    Line2d = 1,
    Arc2d = 2,
    PolyCurve = 3,
    Polygon = 4,
    Line3d = 5,
    Spiral3d = 6,
    Body = 7,
};

class IGeometry {
public:
    virtual ~IGeometry();

    virtual GeometryType GetType() const = 0;
    // A deep copy; for a body the topology ids of faces and edges come along.
    virtual OwnerPtr<IGeometry> Clone() const = 0;
    // Applies the transform in place. False when the transform cannot be
    // applied to this kind of geometry (for example a shear on an arc); the
    // geometry is then unchanged.
    virtual bool Transform(const Matrix4d& matrix) = 0;

    // Appends the byte form to bytes (the caller passes it empty). False, with
    // bytes left as they were, when the geometry has no byte form: a body the
    // kernel cannot write (it warns why). Such a body is never written as an
    // empty one, so two of them cannot pass for the same value.
    virtual bool WriteBytes(std::vector<char>& bytes) const = 0;
    // The text form; same information as the byte form. Empty exactly when
    // there is no byte form (a written form always starts with the kind).
    virtual std::wstring ToText() const = 0;

    // Kind test by interface: curve->IsA<IArc2d>().
    template <class T>
    bool IsA() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }
};

}  // namespace zarn
