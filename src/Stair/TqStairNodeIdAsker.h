#pragma once
// Answers the body builders' id questions for one body: every face and edge
// they create gets a fresh record of the build's tracking list, keyed by the
// body's context (which landing or which flight/segment it belongs to).
#include <cstdint>
#include <map>

#include "platform/Geometry/IGraphicsNodeIdAsker.h"
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"

namespace tq {

class StairGraphicsNodeIdAsker : public zarn::IGraphicsNodeIdAsker {
public:
    // infos is not owned and may be null (every question then warns and answers 0).
    StairGraphicsNodeIdAsker(StairBodyTopoTrackingInfos* infos, bool isLanding, std::int32_t landingIndex,
                             bool isFlight, std::int32_t flightIndex);
    ~StairGraphicsNodeIdAsker() = default;

    // Always a new record and a new id, also for an object asked about before.
    std::int32_t GetOrCreateId(const zarn::KyTopoTrackingObject& object) override;
    bool IsExisted(const zarn::KyTopoTrackingObject& object) const override;
    std::map<zarn::KyTopoTrackingObject, std::int32_t>& GetTopoTrackingObjectIdMap() override;
    bool AddTopoTrackingObjectAndId(const zarn::KyTopoTrackingObject& object, std::int32_t id) override;

private:
    std::map<zarn::KyTopoTrackingObject, std::int32_t> m_topoTrackingObjectIds;
    StairBodyTopoTrackingInfos* m_pTopoTrackingInfos;
    bool isLanding;
    std::int32_t landingIndex;
    bool isFlight;
    std::int32_t flightIndex;
};

}  // namespace tq
