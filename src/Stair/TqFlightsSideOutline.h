#pragma once
// The arithmetic of the flight side outline and of the flight profiles, kept
// apart from the contour and the kernel so it can be checked point by point.
// Internal to the library.
#include <vector>

#include "platform/Math/Coordinate3d.h"
#include "platform/Math/Vector2d.h"
#include "src/Stair/TqFlightsSideShape.h"

namespace tq {

// Source unit named in the stair builder's warnings.
inline constexpr const char* kStairBodyBuilderUnit = "TqStairBodyBuilder";

// One usable riser: where its nosing line meets the right boundary (plan),
// and its step number in the whole stair.
struct FlightRiserPoint {
    zarn::Vector2d point;
    int number = 0;
};

// What the outline reads from one flight of the contour.
struct FlightSideInput {
    zarn::Vector2d leftStart;
    zarn::Vector2d rightStart;
    zarn::Vector2d rightEnd;
    zarn::Vector2d rightStartTangent;  // as the curve returns it, unscaled
    zarn::Vector2d rightEndTangent;    // as the curve returns it, unscaled
    std::vector<FlightRiserPoint> risers;  // usable risers in walking order
    int lastRiserNumber = 0;               // number of the riser list's last entry
    bool isEndWithRiser = false;
    double firstRiserExtendHeight = 0.0;
};

// The builder's numbers the outline depends on (mm).
struct FlightSideNumbers {
    double riserHeight = 0.0;
    double pedalExtend = 0.0;
    double flightsThickness = 0.0;
    double landingThickness = 0.0;
    double floorLandingThickness = 0.0;
    int totalSteps = 0;
};

// Computes the outline. False with a warning when there is no riser to build
// on or the numbers give no finite outline (zero pitch, non-finite input);
// the record is then left as it was. The piece lists are written only when a
// piece arises, so callers pass a fresh record.
bool ComputeFlightsSideShape(const FlightSideInput& input, const FlightSideNumbers& numbers, FlightsSideShape& shape);

// Profiles of the flight body and of the landing pieces in the outline's
// frame: open point lists (the first point is not repeated) with one face id
// per point.
bool GetFlightProfilePoints(const FlightsSideShape& shape, zarn::Coordinate3d& frame,
                            std::vector<zarn::Vector2d>& points, std::vector<int>& faceIds);
bool GetLandingMakedUpProfilePoints(const FlightsSideShape& shape, zarn::Coordinate3d& frame,
                                    std::vector<zarn::Vector2d>& points, std::vector<int>& faceIds);
bool GetLandingCutDownProfilePoints(const FlightsSideShape& shape, zarn::Coordinate3d& frame,
                                    std::vector<zarn::Vector2d>& points, std::vector<int>& faceIds);

}  // namespace tq
