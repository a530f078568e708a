/*
 * Turns a finished BuildRecord into ordered JSON. MakeSummary walks the shape's children through
 * DescribeNode, which calls itself for groups and merges in DescribeBody's result for B-rep
 * bodies. AddValidityWarning then works on that JSON alone, not on the geometry, so it has to run
 * after MakeSummary and before the summary is written out. ForEachDrawnNode and CollectBodies walk
 * the same kind of tree separately, for callers that need the nodes or bodies themselves.
 */
#include "host/BuildSummary.h"

#include "platform/DevService/StringUtil.h"
#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsLine.h"
#include "platform/GraphicsNode/IGraphicsNodeGroup.h"

namespace host {

namespace {

using Json = nlohmann::ordered_json;


Json Text(const std::wstring& text) { return zarn::StringUtil::ToUtf8(text); }

Json Messages(const std::vector<ReportedMessage>& messages) {
    Json list = Json::array();
    for (const ReportedMessage& message : messages)
        list.push_back({{"type", message.type}, {"text", Text(message.text)}});
    return list;
}

}  // namespace

Json DescribePoint(const zarn::Vector3d& p) { return Json::array({p.X(), p.Y(), p.Z()}); }

Json DescribeBox(const zarn::Box3d& box) {
    if (box.IsEmpty())
        return nullptr;
    return {{"min", DescribePoint(box.GetMinPoint())}, {"max", DescribePoint(box.GetMaxPoint())}};
}

Json DescribeBody(const zarn::IBody& body) {
    Json faces = Json::array();
    for (int i = 0; i < body.GetFaceCount(); ++i) {
        // A null face is skipped, so the array can be shorter than GetFaceCount and a position in
        // it is not a face index; the id identifies the face.
        const zarn::IFace* face = body.GetFace(i);
        if (!face)
            continue;
        faces.push_back({{"id", face->GetTopologyId()},
                         {"area", face->GetArea()},
                         {"centroid", DescribePoint(face->GetCentroid())},
                         {"normal", DescribePoint(face->GetNormal())}});
    }
    Json edges = Json::array();
    for (int i = 0; i < body.GetEdgeCount(); ++i) {
        const zarn::IEdge* edge = body.GetEdge(i);
        if (!edge)
            continue;
        edges.push_back({{"id", edge->GetTopologyId()},
                         {"length", edge->GetLength()},
                         {"midpoint", DescribePoint(edge->GetMidPoint())}});
    }
    // CountBodies recognises a body by the key "valid"; without it the body would drop out of the
    // validity warning.
    return {{"volume", body.GetVolume()},
            {"box", DescribeBox(body.GetBox())},
            {"valid", body.IsValid()},
            {"faces", std::move(faces)},
            {"edges", std::move(edges)}};
}

Json DescribeNode(const zarn::IGraphicsNode& node) {
    Json description = {{"id", node.GetId().AsInt()}};
    if (const auto* brep = dynamic_cast<const zarn::IGraphicsBRepBody*>(&node)) {
        description["kind"] = "body";
        // update() puts the body's keys beside id and kind, not under a key of their own. A node
        // without a body gets a null box and no "valid", so it is not counted as a body.
        if (const zarn::IBody* body = brep->GetBody())
            description.update(DescribeBody(*body));
        else
            description["box"] = nullptr;
    } else if (const auto* group = dynamic_cast<const zarn::IGraphicsNodeGroup*>(&node)) {
        description["kind"] = "group";
        description["box"] = DescribeBox(node.GetBoundingBox());
        Json children = Json::array();
        for (int i = 0; i < group->GetChildCount(); ++i)
            if (const zarn::IGraphicsNode* child = group->GetChild(i))
                children.push_back(DescribeNode(*child));
        description["children"] = std::move(children);
    } else if (const auto* line = dynamic_cast<const zarn::IGraphicsLine*>(&node)) {
        description["kind"] = "line";
        description["box"] = DescribeBox(node.GetBoundingBox());
        description["start"] = DescribePoint(line->GetStartPoint());
        description["end"] = DescribePoint(line->GetEndPoint());
        // Written for a line even when the id is invalid, whereas graphicsStyleId below needs a
        // valid id; a styled line carries the number under both keys.
        description["styleId"] = node.GetStyleId().AsInt64();
    } else {
        description["kind"] = "other";
        description["box"] = DescribeBox(node.GetBoundingBox());
    }
    if (node.GetStyleId().IsValid())
        description["graphicsStyleId"] = node.GetStyleId().AsInt64();
    return description;
}

void ForEachDrawnNode(const zarn::IGraphicsNode* node, const std::function<void(const zarn::IGraphicsNode&)>& visit) {
    // Covers null children as well as a null root, since the recursion below passes GetChild's
    // result unchecked.
    if (!node)
        return;
    const auto* group = dynamic_cast<const zarn::IGraphicsNodeGroup*>(node);
    if (!group) {
        visit(*node);
        return;
    }
    for (int i = 0; i < group->GetChildCount(); ++i)
        ForEachDrawnNode(group->GetChild(i), visit);
}

// The pointers are borrowed: the vector does not keep the bodies alive.
std::vector<const zarn::IBody*> CollectBodies(const zarn::IGraphicsNode* shape) {
    std::vector<const zarn::IBody*> bodies;
    ForEachDrawnNode(shape, [&](const zarn::IGraphicsNode& node) {
        const auto* brep = dynamic_cast<const zarn::IGraphicsBRepBody*>(&node);
        if (brep && brep->GetBody())
            bodies.push_back(brep->GetBody());
    });
    return bodies;
}

Json MakeSummary(const BuildRecord& record) {
    Json summary = {{"name", record.name}, {"scenario", record.scenario}};
    summary["elementId"] = record.elementId ? Json(*record.elementId) : Json(nullptr);
    Json nodes = Json::array();
    if (record.shape) {
        summary["shape"] = {{"elementId", record.shape->GetElementId().AsInt64()},
                            {"graphicsStyleId", record.shape->GetStyleId().AsInt64()},
                            {"box", DescribeBox(record.shape->GetBoundingBox())}};
        for (int i = 0; i < record.shape->GetChildCount(); ++i)
            if (const zarn::IGraphicsNode* child = record.shape->GetChild(i))
                nodes.push_back(DescribeNode(*child));
    } else {
        // Without a shape both keys are still there: "shape" is null and "nodes" stays an empty
        // array.
        summary["shape"] = nullptr;
    }
    summary["nodes"] = std::move(nodes);
    summary["transactionErrors"] = Messages(record.transactionErrors);
    summary["notifications"] = Messages(record.notifications);
    Json warnings = Json::array();
    for (const zarn::DebugMessage& warning : record.warnings)
        warnings.push_back({{"function", warning.function}, {"message", Text(warning.message)}});
    summary["warnings"] = std::move(warnings);
    summary["calculators"] = record.calculators;
    summary["files"] = record.files;
    if (!record.failure.empty())
        summary["failure"] = record.failure;
    // Runs last: new keys, such as "frame" and "instances" from the drawing frame kind, land after
    // the shared ones, while a key that already exists has its value replaced.
    for (auto it = record.extra.begin(); it != record.extra.end(); ++it)
        summary[it.key()] = it.value();
    return summary;
}

namespace {

// Adds to the caller's counters, so nested groups sum up: a group holding one valid and one
// invalid body raises bodies by 2 and invalid by 1.
void CountBodies(const Json& nodes, std::size_t& bodies, std::size_t& invalid) {
    for (const Json& node : nodes) {
        if (node.contains("valid")) {
            ++bodies;
            invalid += node["valid"] == true ? 0 : 1;
        }
        if (node.contains("children"))
            CountBodies(node["children"], bodies, invalid);
    }
}

}  // namespace

std::string AddValidityWarning(Json& summary) {
    std::size_t bodies = 0;
    std::size_t invalid = 0;
    CountBodies(summary["nodes"], bodies, invalid);
    if (invalid == 0)
        return std::string();
    // With three bodies of which one fails this reads "3 bodies, 1 not valid"; a single failing
    // body gives "1 body, 1 not valid".
    const std::string text = std::to_string(bodies) + (bodies == 1 ? " body, " : " bodies, ") +
                             std::to_string(invalid) + " not valid";
    // Same entry shape as the warnings from MakeSummary. Each call appends, so a second call would
    // add the warning again.
    summary["warnings"].push_back({{"function", "dorvane-host"}, {"message", text}});
    return text;
}

}  // namespace host
