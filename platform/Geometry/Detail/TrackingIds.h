#pragma once
// Private to zarn_geometry: hands out topology ids through a node-id asker in
// the documented face-then-edge order of the builders.
#include <cstdint>
#include <vector>

#include "platform/Geometry/Detail/OccBody.h"
#include "platform/Geometry/IGraphicsNodeIdAsker.h"

namespace zarn::detail {

// The tracking objects of a swept profile of n curves with the given tags,
// in the builders' order (see KyBodyBuilder.h): n + 2 faces, then 3n edges.
inline void AskSweptIds(IGraphicsNodeIdAsker* asker, const std::vector<int>& tags, OccBody& body) {
    if (!asker)
        return;
    const std::int32_t n = static_cast<std::int32_t>(tags.size());
    auto ask = [&](std::vector<std::int32_t> encoding) { return asker->GetOrCreateId(KyTopoTrackingObject(encoding)); };
    auto& faces = body.Faces();
    auto& edges = body.Edges();
    for (std::int32_t k = 0; k < n; ++k)
        faces[static_cast<size_t>(k)].SetTopologyId(
            ask({KyTopoTrackingObject::FaceKind, 1, tags[static_cast<size_t>(k)], k}));
    faces[static_cast<size_t>(n)].SetTopologyId(ask({KyTopoTrackingObject::FaceKind, 2, 0, 0}));
    faces[static_cast<size_t>(n) + 1].SetTopologyId(ask({KyTopoTrackingObject::FaceKind, 3, 0, 0}));
    for (std::int32_t role = 1; role <= 3; ++role)
        for (std::int32_t k = 0; k < n; ++k)
            edges[static_cast<size_t>((role - 1) * n + k)].SetTopologyId(
                ask({KyTopoTrackingObject::EdgeKind, role, tags[static_cast<size_t>(k)], k}));
}

}  // namespace zarn::detail
