#pragma once
// What a stair or ramp build ended with, kept so that two builds can be
// compared face by face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/Geometry/IBody.h"
#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"

namespace uniontest {

struct FaceSummary {
    int id = -1;
    double area = 0.0;
    zarn::Vector3d centroid;
};

struct NodeSummary {
    int nodeId = -1;
    double volume = 0.0;
    bool valid = false;
    int edgeCount = 0;
    std::vector<FaceSummary> faces;
};

// Its nodes with their bodies' faces in body order, the warnings raised and
// how many tracking records it handed out.
struct Build {
    std::vector<NodeSummary> nodes;
    std::vector<zarn::DebugMessage> warnings;
    std::size_t records = 0;
};

inline zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }

// Reads the shape (none when the build failed) and the warnings recorded
// since they were last cleared.
inline Build Summarize(const zarn::IGraphicsElementShape* shape, std::size_t records) {
    Build build;
    build.warnings = Messages()->GetMessages();
    build.records = records;
    if (!shape)
        return build;
    for (int i = 0; i < shape->GetChildCount(); ++i) {
        const auto* node = dynamic_cast<const zarn::IGraphicsBRepBody*>(shape->GetChild(i));
        const zarn::IBody* body = node ? node->GetBody() : nullptr;
        if (!body)
            continue;
        NodeSummary summary;
        summary.nodeId = node->GetId().AsInt();
        summary.volume = body->GetVolume();
        summary.valid = body->IsValid();
        summary.edgeCount = body->GetEdgeCount();
        for (int f = 0; f < body->GetFaceCount(); ++f) {
            const zarn::IFace* face = body->GetFace(f);
            summary.faces.push_back({face->GetTopologyId(), face->GetArea(), face->GetCentroid()});
        }
        build.nodes.push_back(std::move(summary));
    }
    return build;
}

// Same nodes with the same ids, same faces in the same order, with the same
// ids, areas and centroids (to 1e-9 relative, the host summary's own
// precision), and the same volumes and edge counts.
inline testing::AssertionResult SameFaces(const Build& expected, const Build& actual) {
    if (expected.nodes.size() != actual.nodes.size())
        return testing::AssertionFailure() << expected.nodes.size() << " nodes expected, " << actual.nodes.size()
                                           << " built";
    auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a)); };
    for (std::size_t n = 0; n < expected.nodes.size(); ++n) {
        const NodeSummary& e = expected.nodes[n];
        const NodeSummary& a = actual.nodes[n];
        if (e.nodeId != a.nodeId)
            return testing::AssertionFailure() << "node " << n << " has id " << a.nodeId << ", expected " << e.nodeId;
        if (e.faces.size() != a.faces.size() || e.edgeCount != a.edgeCount)
            return testing::AssertionFailure() << "node " << n << ": " << e.faces.size() << " faces, " << e.edgeCount
                                               << " edges expected, " << a.faces.size() << " faces, " << a.edgeCount
                                               << " edges built";
        if (!near(e.volume, a.volume) || e.valid != a.valid)
            return testing::AssertionFailure() << "node " << n << ": volume " << a.volume << " valid " << a.valid
                                               << ", expected " << e.volume << " valid " << e.valid;
        for (std::size_t f = 0; f < e.faces.size(); ++f) {
            const FaceSummary& ef = e.faces[f];
            const FaceSummary& af = a.faces[f];
            if (ef.id != af.id || !near(ef.area, af.area) || !near(ef.centroid.X(), af.centroid.X()) ||
                !near(ef.centroid.Y(), af.centroid.Y()) || !near(ef.centroid.Z(), af.centroid.Z()))
                return testing::AssertionFailure()
                       << "node " << n << " face " << f << ": id " << af.id << " area " << af.area << " at ("
                       << af.centroid.X() << ", " << af.centroid.Y() << ", " << af.centroid.Z() << "), expected id "
                       << ef.id << " area " << ef.area << " at (" << ef.centroid.X() << ", " << ef.centroid.Y()
                       << ", " << ef.centroid.Z() << ")";
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace uniontest
