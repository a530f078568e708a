/*
 * Answers each id question about a body with a new record in the tracking list, marked with the
 * landing or flight given at construction. The list belongs to the build and is shared by its
 * askers, so ids go on growing from one body to the next. The map of objects to ids belongs to the
 * single asker.
 */
#include "src/Stair/TqStairNodeIdAsker.h"

#include "src/TqWarn.h"

namespace tq {

namespace {
constexpr const char* kUnit = "TqStairNodeIdAsker";
}

StairGraphicsNodeIdAsker::StairGraphicsNodeIdAsker(StairBodyTopoTrackingInfos* infos, bool isLanding,
                                                   std::int32_t landingIndex, bool isFlight,
                                                   std::int32_t flightIndex)
    : m_pTopoTrackingInfos(infos), isLanding(isLanding), landingIndex(landingIndex), isFlight(isFlight),
      flightIndex(flightIndex) {}

std::int32_t StairGraphicsNodeIdAsker::GetOrCreateId(const zarn::KyTopoTrackingObject& object) {
    const std::vector<std::int32_t>& encoding = object.GetEncodingDataSet();
    if (encoding.empty()) {
        TQ_WARN(kUnit, "tq::StairGraphicsNodeIdAsker::GetOrCreateId", L"encodingDataSet为空");
        return 0;
    }
    // Only the first encoding value counts: {0, 7} gives flag 1 and {3, 0} gives 0. Calling
    // front() relies on the empty test above.
    const std::int32_t encodingFlag = encoding.front() == 0 ? 1 : 0;
    if (!m_pTopoTrackingInfos) {
        TQ_WARN(kUnit, "tq::StairGraphicsNodeIdAsker::GetOrCreateId", L"m_pTopoTrackingInfos为空");
        return 0;
    }
    const std::int32_t id =
        m_pTopoTrackingInfos->AddTopoTrackingInfo(encodingFlag, isLanding, landingIndex, isFlight, flightIndex);
    // If the same object is asked about twice and gets ids 4 and 5, both records stay in the list
    // but the map keeps only 5.
    m_topoTrackingObjectIds[object] = id;
    return id;
}

bool StairGraphicsNodeIdAsker::IsExisted(const zarn::KyTopoTrackingObject&) const {
    TQ_WARN(kUnit, "tq::StairGraphicsNodeIdAsker::IsExisted", L"暂未实现");
    return false;
}

// Hands out the asker's own map by reference, so a caller's changes to it take effect here.
std::map<zarn::KyTopoTrackingObject, std::int32_t>& StairGraphicsNodeIdAsker::GetTopoTrackingObjectIdMap() {
    return m_topoTrackingObjectIds;
}

bool StairGraphicsNodeIdAsker::AddTopoTrackingObjectAndId(const zarn::KyTopoTrackingObject&, std::int32_t) {
    TQ_WARN(kUnit, "tq::StairGraphicsNodeIdAsker::AddTopoTrackingObjectAndId", L"暂未实现");
    return false;
}

}  // namespace tq
