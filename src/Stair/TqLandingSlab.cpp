/*
 * Sweeps a landing's plan polygon into a solid hanging below a horizontal frame at the top height,
 * with one face tag per plan curve handed to the kernel alongside.
 */
#include "src/Stair/TqLandingSlab.h"

#include <vector>

#include "platform/Geometry/IBody.h"
#include "platform/Geometry/KyBodyBuilder.h"
#include "platform/Math/Coordinate3d.h"
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"
#include "src/TqPolygonCurveCount.h"

namespace tq {

zarn::OwnerPtr<zarn::IBody> ExtrudeLandingSlab(const char* unit, zarn::IGraphicsNodeIdAsker* asker,
                                               const zarn::IPolygon* polygon, double topHeight, double thickness,
                                               const wchar_t* missingPolyCurveMessage) {
    zarn::Coordinate3d frame;
    if (!frame.Set(zarn::Vector3d(0.0, 0.0, topHeight), zarn::Vector3d::UnitX, zarn::Vector3d::UnitY))
        return nullptr;
    const std::vector<int> faceTags = MakeSequentialIndices(1, GetCurveCount(unit, polygon, missingPolyCurveMessage));
    // The sweep starts below the frame and ends on it: topHeight 1500 with thickness 100 fills
    // 1400 to 1500.
    return zarn::KyBodyBuilder::CreateExtrudeBody(asker, frame, polygon, zarn::Vector3d::UnitZ, -thickness, 0.0,
                                                  faceTags);
}

}  // namespace tq
