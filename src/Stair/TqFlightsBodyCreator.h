#pragma once
// Turns one flight's side outline into solids: the flight itself and the
// pieces its landing relations add to or cut from a landing. Each is a
// polygon in the outline's frame extruded sideways by the flight's width,
// with a face id for every polygon point. A short-lived stack object of the
// stair body builder. Internal to the library.
#include <vector>

#include "platform/Foundation/OwnerPtr.h"
#include "platform/Math/Coordinate3d.h"
#include "platform/Math/Vector2d.h"
#include "src/Stair/TqFlightsSideShape.h"

namespace zarn {
class IBody;
class IGraphicsNodeIdAsker;
}  // namespace zarn

namespace tq {

class StairBodyTopoTrackingInfos;

class FlightsBodyCreator {
public:
    // Neither pointer is owned; both must outlive the creator.
    FlightsBodyCreator(const FlightsSideShape* pSideShape, StairBodyTopoTrackingInfos* pTrackingInfos)
        : m_pSideShape(pSideShape), m_pTrackingInfos(pTrackingInfos) {}

    // Empty on failure, with a warning.
    zarn::OwnerPtr<zarn::IBody> GenerateFlightBody(int flightIndex) const;
    // Faces of the pieces are tracked as faces of the landing they change.
    zarn::OwnerPtr<zarn::IBody> GenerateLandingMakedUpBody(int landingIndex) const;
    zarn::OwnerPtr<zarn::IBody> GenerateLandingCutDownBody(int landingIndex) const;
    bool IsLandingBodyNeedToBeMakedUp() const;
    bool IsLandingBodyNeedToBeCutDown() const;

    // Closes the open point list and extrudes it along the frame's Z axis by
    // the outline's width.
    zarn::OwnerPtr<zarn::IBody> CreateBody(const zarn::Coordinate3d& frame, const std::vector<zarn::Vector2d>& points,
                                           const std::vector<int>& faceIds, zarn::IGraphicsNodeIdAsker* pAsker) const;

private:
    zarn::OwnerPtr<zarn::IBody> GeneratePieceBody(int landingIndex, bool madeUp, const char* function) const;

    const FlightsSideShape* m_pSideShape;
    StairBodyTopoTrackingInfos* m_pTrackingInfos;
};

}  // namespace tq
