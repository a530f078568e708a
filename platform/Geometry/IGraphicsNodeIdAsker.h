#pragma once
// Callback through which the body builders ask the caller for the topology id
// of each face and edge they create. The builder asks once per face and edge
// and stores the answer as that face's or edge's topology id.
//
// Exactly four pure virtual operations, in this slot order, and no virtual
// destructor: the platform never owns or deletes an asker.
#include <cstdint>
#include <map>

#include "platform/Geometry/KyTopoTrackingObject.h"

namespace zarn {

class IGraphicsNodeIdAsker {
public:
    // The id for the face or edge the object identifies.
    virtual std::int32_t GetOrCreateId(const KyTopoTrackingObject& object) = 0;
    // Whether an id is known for the object; the builders do not call it.
    virtual bool IsExisted(const KyTopoTrackingObject& object) const = 0;
    // Every object asked about, with its id.
    virtual std::map<KyTopoTrackingObject, std::int32_t>& GetTopoTrackingObjectIdMap() = 0;
    // Records an id for an object; the builders do not call it.
    virtual bool AddTopoTrackingObjectAndId(const KyTopoTrackingObject& object, std::int32_t id) = 0;

protected:
    ~IGraphicsNodeIdAsker() = default;
};

}  // namespace zarn
