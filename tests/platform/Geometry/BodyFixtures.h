#pragma once
// Shared makers of test solids.
#include <utility>
#include <vector>

#include "platform/Foundation/Constants.h"
#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/IPolygon.h"
#include "platform/Geometry/KyBodyBuilder.h"

inline zarn::OwnerPtr<zarn::IPolyCurve> RectangleLoop(double x0, double y0, double x1, double y1) {
    return zarn::IPolyCurve::Create({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

inline zarn::OwnerPtr<zarn::IPolygon> RectanglePolygon(double x0, double y0, double x1, double y1) {
    auto polygon = zarn::IPolygon::Create();
    polygon->AddPolyCurve(RectangleLoop(x0, y0, x1, y1));
    return polygon;
}

// Quarter annulus about the origin in the first quadrant, radii 500 and 900:
// the outer arc runs anticlockwise, the inner one clockwise.
inline zarn::OwnerPtr<zarn::IPolygon> QuarterAnnulusPolygon() {
    auto loop = zarn::IPolyCurve::Create();
    loop->AddCurve(zarn::ILine2d::Create(zarn::Vector2d(500, 0), zarn::Vector2d(900, 0)));
    loop->AddCurve(zarn::IArc2d::Create(zarn::Vector2d(0, 0), 900.0, 0.0, zarn::MATH_PI_2, true));
    loop->AddCurve(zarn::ILine2d::Create(zarn::Vector2d(0, 900), zarn::Vector2d(0, 500)));
    loop->AddCurve(zarn::IArc2d::Create(zarn::Vector2d(0, 0), 500.0, zarn::MATH_PI_2, 0.0, false));
    auto polygon = zarn::IPolygon::Create();
    polygon->AddPolyCurve(std::move(loop));
    return polygon;
}

inline std::vector<int> Tags(int count, int first = 1) {
    std::vector<int> tags;
    for (int i = 0; i < count; ++i)
        tags.push_back(first + i);
    return tags;
}

// Axis-aligned box [x0, x1] x [y0, y1] x [z0, z1], ids from the asker (or -1).
inline zarn::OwnerPtr<zarn::IBody> MakeBox(double x0, double y0, double z0, double x1, double y1, double z1,
                                           zarn::IGraphicsNodeIdAsker* asker = nullptr) {
    auto polygon = RectanglePolygon(x0, y0, x1, y1);
    return zarn::KyBodyBuilder::CreateExtrudeBody(asker, zarn::Coordinate3d(), polygon.get(), zarn::Vector3d::UnitZ,
                                                  z0, z1, Tags(4));
}
