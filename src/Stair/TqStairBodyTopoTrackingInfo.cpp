/*
 * Hands out the topology ids of one build and finds their records again. Ids come from a counter
 * that starts at 0 and records are only appended, so an id is also an index into the vector and
 * the lookup needs no search. The step face ids are a plain run of integers from the sequence
 * helper at the end.
 */
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"

#include "src/TqWarn.h"

namespace tq {

namespace {
constexpr const char* kUnit = "TqStairBodyTopoTrackingInfo";
}

std::int32_t StairBodyTopoTrackingInfo::GetLandingTopFaceId() { return 1; }

// A stepCount of 3 gives a count of 6 and the ids 5 to 10; a stepCount of 0 gives an empty run.
std::vector<std::int32_t> StairBodyTopoTrackingInfo::GetStepFaceIds(std::int32_t, std::int32_t stepCount) {
    // 2 * stepCount in 64 bits: a huge count must give an empty run, not overflow.
    const std::int64_t count = 2 * static_cast<std::int64_t>(stepCount);
    return count > INT32_MAX ? std::vector<std::int32_t>() : MakeSequentialIndices(5, static_cast<std::int32_t>(count));
}

std::int32_t StairBodyTopoTrackingInfos::AddTopoTrackingInfo(std::int32_t encodingFlag, bool isLanding,
                                                             std::int32_t landingIndex, bool isFlight,
                                                             std::int32_t flightIndex) {
    const std::int32_t id = m_nextId++;
    m_infos.push_back(StairBodyTopoTrackingInfo{encodingFlag, isLanding, landingIndex, isFlight, flightIndex, id, id});
    return id;
}

StairBodyTopoTrackingInfo StairBodyTopoTrackingInfos::GetTopoTrackingInfo(std::int32_t id) const {
    // Ids are handed out 0, 1, 2, ... and never removed, so record k has id k.
    if (id >= 0 && static_cast<std::size_t>(id) < m_infos.size() && m_infos[id].trackingTopoId == id)
        return m_infos[id];
    TQ_WARN(kUnit, "tq::StairBodyTopoTrackingInfos::GetTopoTrackingInfo", L"未找到相应的拓扑信息");
    return StairBodyTopoTrackingInfo{};
}

std::vector<std::int32_t> MakeSequentialIndices(std::int32_t first, std::int32_t count) {
    std::vector<std::int32_t> indices;
    if (count < 1)
        return indices;
    indices.reserve(static_cast<std::size_t>(count));
    // The 64-bit counter makes first + i a 64-bit sum, so the addition itself cannot overflow.
    for (std::int64_t i = 0; i < count; ++i)
        indices.push_back(static_cast<std::int32_t>(first + i));
    return indices;
}

}  // namespace tq
