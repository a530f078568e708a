#pragma once
// A plan region: the first poly curve is the outer loop, every further poly
// curve a hole. A polygon is a plain container; whether its loops form a valid
// region is checked where a region is needed (extrusion).
#include "platform/Geometry/IGeometry.h"
#include "platform/Geometry/IPolyCurve.h"
#include "platform/Math/Box2d.h"

namespace zarn {

class IPolygon : public IGeometry {
public:
    ~IPolygon() override;

    // An empty polygon. Never null.
    static OwnerPtr<IPolygon> Create();

    // Takes the poly curve over; false (and nothing added) for null.
    virtual bool AddPolyCurve(OwnerPtr<IPolyCurve> polyCurve) = 0;
    virtual int GetPolyCurveCount() const = 0;
    // An owned copy of poly curve i; empty out of range.
    virtual OwnerPtr<IPolyCurve> GetPolyCurve(int index) const = 0;
    // Poly curve i without copying, owned by the polygon; null out of range.
    virtual const IPolyCurve* GetPolyCurveView(int index) const = 0;
    // Sum of the curve counts of all poly curves.
    virtual int GetCurveCount() const = 0;
    // Bounding box of all loops; empty box for an empty polygon.
    virtual Box2d GetBox() const = 0;
    // Area of the outer loop less the areas of the holes (loops taken as
    // closed, whatever their direction).
    virtual double GetArea() const = 0;

    OwnerPtr<IPolygon> ClonePolygon() const;
};

}  // namespace zarn
