#pragma once
// Shared makers of test solids.
#include <vector>

#include "platform/Geometry/IArc2d.h"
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
