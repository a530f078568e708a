/*
 * Builds the solids of a stair flight and of the landing pieces that are made up or cut down, by
 * extruding side profiles across the stair's width. Each Generate method gets a frame, points and
 * face ids from the shared side shape, sets up a node id asker and hands all of it to CreateBody.
 * The side shape must be set beforehand: without it the builders warn and return null, and the two
 * landing queries warn and answer false.
 */
#include "src/Stair/TqFlightsBodyCreator.h"

#include "platform/Geometry/IBody.h"
#include "platform/Geometry/IPolyCurve.h"
#include "platform/Geometry/IPolygon.h"
#include "platform/Geometry/KyBodyBuilder.h"
#include "src/Stair/TqFlightsSideOutline.h"
#include "src/Stair/TqStairNodeIdAsker.h"
#include "src/TqWarn.h"

namespace tq {

zarn::OwnerPtr<zarn::IBody> FlightsBodyCreator::CreateBody(const zarn::Coordinate3d& frame,
                                                           const std::vector<zarn::Vector2d>& points,
                                                           const std::vector<int>& faceIds,
                                                           zarn::IGraphicsNodeIdAsker* pAsker) const {
    constexpr const char* kFunction = "tq::FlightsBodyCreator::CreateBody";
    zarn::OwnerPtr<zarn::IPolygon> opPolygon = zarn::IPolygon::Create();
    if (!opPolygon) {
        TQ_WARN(kStairBodyBuilderUnit, kFunction, L"opPolygon为空");
        return nullptr;
    }
    // Works on a copy because the outline arrives open and the polygon needs it closed: four
    // corners become five points, the last equal to the first. The empty test is needed since
    // front() on an empty vector is undefined.
    std::vector<zarn::Vector2d> closed = points;
    if (!closed.empty())
        closed.push_back(closed.front());
    opPolygon->AddPolyCurve(zarn::IPolyCurve::Create(closed));
    if (!m_pSideShape) {
        TQ_WARN(kStairBodyBuilderUnit, kFunction, L"m_pSideShape为空");
        return nullptr;
    }
    // The profile lies in the frame's XY plane and is swept along its Z axis, with 0.0 and the
    // side shape's width as limits. The face ids go through as the profile function filled them.
    zarn::OwnerPtr<zarn::IBody> opBody = zarn::KyBodyBuilder::CreateExtrudeBody(
        pAsker, frame, opPolygon.get(), frame.GetZ(), 0.0, m_pSideShape->width, faceIds);
    if (!opBody) {
        TQ_WARN(kStairBodyBuilderUnit, kFunction, L"CreateExtrudeBody失败");
        return nullptr;
    }
    return opBody;
}

zarn::OwnerPtr<zarn::IBody> FlightsBodyCreator::GenerateFlightBody(int flightIndex) const {
    constexpr const char* kFunction = "tq::FlightsBodyCreator::GenerateFlightBody";
    if (!m_pSideShape) {
        TQ_WARN(kStairBodyBuilderUnit, kFunction, L"m_pSideShape为空");
        return nullptr;
    }
    zarn::Coordinate3d frame;
    std::vector<zarn::Vector2d> points;
    std::vector<int> faceIds;
    if (!GetFlightProfilePoints(*m_pSideShape, frame, points, faceIds)) {
        TQ_WARN(kStairBodyBuilderUnit, kFunction, L"楼梯侧面轮廓生成失败");
        return nullptr;
    }
    // The index goes only to the asker and has no effect on the geometry, which comes from the
    // side shape alone. The asker lives on the stack and is lent to CreateBody just for the call.
    StairGraphicsNodeIdAsker asker(m_pTrackingInfos, false, 0, true, flightIndex);
    return CreateBody(frame, points, faceIds, &asker);
}

// Common path for both landing pieces; madeUp picks the profile. The function name is passed in so
// that the missing-shape warning names the public method that was called.
zarn::OwnerPtr<zarn::IBody> FlightsBodyCreator::GeneratePieceBody(int landingIndex, bool madeUp,
                                                                  const char* function) const {
    if (!m_pSideShape) {
        TQ_WARN(kStairBodyBuilderUnit, function, L"m_pSideShape为空");
        return nullptr;
    }
    zarn::Coordinate3d frame;
    std::vector<zarn::Vector2d> points;
    std::vector<int> faceIds;
    if (madeUp)
        GetLandingMakedUpProfilePoints(*m_pSideShape, frame, points, faceIds);
    else
        GetLandingCutDownProfilePoints(*m_pSideShape, frame, points, faceIds);
    // Mirrors the flight's asker: here the landing flag and index are set, and the flight pair is
    // false and 0.
    StairGraphicsNodeIdAsker asker(m_pTrackingInfos, true, landingIndex, false, 0);
    return CreateBody(frame, points, faceIds, &asker);
}

zarn::OwnerPtr<zarn::IBody> FlightsBodyCreator::GenerateLandingMakedUpBody(int landingIndex) const {
    return GeneratePieceBody(landingIndex, true, "tq::FlightsBodyCreator::GenerateLandingMakedUpBody");
}

zarn::OwnerPtr<zarn::IBody> FlightsBodyCreator::GenerateLandingCutDownBody(int landingIndex) const {
    return GeneratePieceBody(landingIndex, false, "tq::FlightsBodyCreator::GenerateLandingCutDownBody");
}

// Tells a caller whether there is a made-up piece to generate. False can mean an empty point list
// or a missing side shape; only the latter leaves a warning.
bool FlightsBodyCreator::IsLandingBodyNeedToBeMakedUp() const {
    if (!m_pSideShape) {
        TQ_WARN(kStairBodyBuilderUnit, "tq::FlightsBodyCreator::IsLandingBodyNeedToBeMakedUp", L"m_pSideShape为空");
        return false;
    }
    return !m_pSideShape->landingMakedUpPoints.empty();
}

bool FlightsBodyCreator::IsLandingBodyNeedToBeCutDown() const {
    if (!m_pSideShape) {
        TQ_WARN(kStairBodyBuilderUnit, "tq::FlightsBodyCreator::IsLandingBodyNeedToBeCutDown", L"m_pSideShape为空");
        return false;
    }
    // Tested separately from the made-up points, so the two answers do not depend on each other.
    return !m_pSideShape->landingCutDownPoints.empty();
}

}  // namespace tq
