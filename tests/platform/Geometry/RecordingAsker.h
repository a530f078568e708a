/*
 * Hands out consecutive ids to tracked objects and keeps the order of requests, so that a test can
 * inspect both afterwards.
 */
#pragma once
// Test asker: answers 100, 101, ... and records every object asked about.
#include <map>
#include <vector>

#include "platform/Geometry/IGraphicsNodeIdAsker.h"

class RecordingAsker : public zarn::IGraphicsNodeIdAsker {
public:
    explicit RecordingAsker(std::int32_t firstId = 100) : m_next(firstId) {}

    // Asking again for an equal object gives a new id: the map entry is overwritten, while the
    // list keeps both requests.
    std::int32_t GetOrCreateId(const zarn::KyTopoTrackingObject& object) override {
        asked.push_back(object);
        m_map[object] = m_next;
        return m_next++;
    }
    bool IsExisted(const zarn::KyTopoTrackingObject&) const override { return false; }
    std::map<zarn::KyTopoTrackingObject, std::int32_t>& GetTopoTrackingObjectIdMap() override { return m_map; }
    bool AddTopoTrackingObjectAndId(const zarn::KyTopoTrackingObject&, std::int32_t) override { return false; }

    std::vector<zarn::KyTopoTrackingObject> asked;

private:
    std::map<zarn::KyTopoTrackingObject, std::int32_t> m_map;
    std::int32_t m_next;
};
