#pragma once
// Checks of built bodies shared by the stair and ramp builder tests.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "platform/Geometry/IBody.h"
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"

namespace bodytest {

// Every face and edge carries an id that names a record of the build's list.
inline testing::AssertionResult AllIdsTracked(const zarn::IBody& body, const tq::StairBodyTopoTrackingInfos& infos) {
    const int recordCount = static_cast<int>(infos.GetRecords().size());
    for (int i = 0; i < body.GetFaceCount(); ++i) {
        const int id = body.GetFace(i)->GetTopologyId();
        if (id < 0 || id >= recordCount)
            return testing::AssertionFailure() << "face " << i << " has id " << id << " of " << recordCount;
    }
    for (int i = 0; i < body.GetEdgeCount(); ++i) {
        const int id = body.GetEdge(i)->GetTopologyId();
        if (id < 0 || id >= recordCount)
            return testing::AssertionFailure() << "edge " << i << " has id " << id << " of " << recordCount;
    }
    return testing::AssertionSuccess();
}

// Face ids keyed by where the face lies (its centroid to 0.01 mm), to
// compare two builds.
inline std::map<std::tuple<long, long, long>, int> FaceIdsByPlace(const zarn::IBody& body) {
    std::map<std::tuple<long, long, long>, int> ids;
    for (int i = 0; i < body.GetFaceCount(); ++i) {
        const zarn::Vector3d c = body.GetFace(i)->GetCentroid();
        ids[{std::lround(c.X() * 100), std::lround(c.Y() * 100), std::lround(c.Z() * 100)}] =
            body.GetFace(i)->GetTopologyId();
    }
    return ids;
}

}  // namespace bodytest
