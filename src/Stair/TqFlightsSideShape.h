#pragma once
// Side outline of one stair flight: the stepped top line, the upper end, the
// soffit and the lower end, drawn in the vertical plane through the start of
// the flight's right boundary. The flight body is this outline extruded by
// the width; the two landing pieces come out of the same computation.
#include <vector>

#include "platform/Math/Coordinate3d.h"
#include "platform/Math/Vector3d.h"

namespace tq {

struct FlightsSideShape {
    // Stair coordinates (x, y plan, z height above the stair base), mm.
    // Two points per usable riser (its foot, then its nosing edge), then the
    // upper end point.
    std::vector<zarn::Vector3d> topPoints;
    // Upper end of the soffit, then its two lower points; always 3 after a build.
    std::vector<zarn::Vector3d> bottomPoints;
    // Plan distance between the starts of the left and the right boundary.
    double width = 0.0;
    // Origin at the right boundary's start (height 0), X up, Y along the
    // walking direction; Z points across the flight to the left boundary.
    zarn::Coordinate3d coordinate;
    // Triangle a thick upper landing gains under the flight, or empty.
    std::vector<zarn::Vector3d> landingMakedUpPoints;
    // Triangle a lower landing loses under the soffit, or empty.
    std::vector<zarn::Vector3d> landingCutDownPoints;
    std::vector<zarn::Vector3d> profileTopPoints;
    // bottomPoints followed by the first top point (4 points after a build).
    std::vector<zarn::Vector3d> profileBottomPoints;
};

}  // namespace tq
