#pragma once
// The topology-tracking list of one stair or ramp build. Every face and edge
// that a build generates carries an integer topology id; the id names a record
// here that tells where the face or edge came from (which landing or which
// flight/segment). The list lives for one build and only grows: ids are 0, 1,
// 2, ... in order of creation, and the same id means different origins in
// different builds.
#include <cstdint>
#include <vector>

#include "src/DorvaneExport.h"

namespace tq {

struct DORVANE_EXPORT StairBodyTopoTrackingInfo {
    // Key (origin) of the face or edge.
    std::int32_t encodingFlag = 0;  // 1 when the tracking object's encoding data starts with 0
    bool isLanding = false;
    std::int32_t landingIndex = 0;  // 0 unless isLanding
    bool isFlight = false;          // a stair flight or a ramp segment
    std::int32_t flightIndex = 0;   // 0 unless isFlight
    // Id of the record; both fields always hold the same value.
    std::int32_t topoId = 0;
    std::int32_t trackingTopoId = 0;

    // Id of a landing's top face.
    static std::int32_t GetLandingTopFaceId();
    // {5, 6, ..., 4 + 2 * stepCount}; the first argument is not read.
    static std::vector<std::int32_t> GetStepFaceIds(std::int32_t unused, std::int32_t stepCount);

    friend bool operator==(const StairBodyTopoTrackingInfo& a, const StairBodyTopoTrackingInfo& b) {
        return a.HasSameKey(b) && a.topoId == b.topoId && a.trackingTopoId == b.trackingTopoId;
    }
    // Same origin, whatever the ids.
    bool HasSameKey(const StairBodyTopoTrackingInfo& o) const {
        return encodingFlag == o.encodingFlag && isLanding == o.isLanding && landingIndex == o.landingIndex &&
               isFlight == o.isFlight && flightIndex == o.flightIndex;
    }
};

class StairBodyTopoTrackingInfos {
public:
    // Appends a record with a new id (one more than the largest so far, 0 for
    // an empty list) and answers that id. Equal keys are never merged.
    std::int32_t AddTopoTrackingInfo(std::int32_t encodingFlag, bool isLanding, std::int32_t landingIndex,
                                     bool isFlight, std::int32_t flightIndex);
    // A copy of the record with this id; an unknown id warns
    // "未找到相应的拓扑信息" and answers the all-zero record.
    StairBodyTopoTrackingInfo GetTopoTrackingInfo(std::int32_t id) const;

    const std::vector<StairBodyTopoTrackingInfo>& GetRecords() const { return m_infos; }

private:
    std::vector<StairBodyTopoTrackingInfo> m_infos;
    std::int32_t m_nextId = 0;  // one more than the largest id so far
};

// {first, first + 1, ..., first + count - 1}; empty for a count below 1.
std::vector<std::int32_t> MakeSequentialIndices(std::int32_t first, std::int32_t count);

}  // namespace tq
