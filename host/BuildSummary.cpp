#include "host/BuildSummary.h"

#include "platform/DevService/StringUtil.h"
#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsLine.h"
#include "platform/GraphicsNode/IGraphicsNodeGroup.h"

namespace host {

namespace {

using Json = nlohmann::ordered_json;

Json Point(const zarn::Vector3d& p) { return Json::array({p.X(), p.Y(), p.Z()}); }

Json Box(const zarn::Box3d& box) {
    if (box.IsEmpty())
        return nullptr;
    return {{"min", Point(box.GetMinPoint())}, {"max", Point(box.GetMaxPoint())}};
}

Json Text(const std::wstring& text) { return zarn::StringUtil::ToUtf8(text); }

Json Messages(const std::vector<ReportedMessage>& messages) {
    Json list = Json::array();
    for (const ReportedMessage& message : messages)
        list.push_back({{"type", message.type}, {"text", Text(message.text)}});
    return list;
}

void Collect(const zarn::IGraphicsNode* node, std::vector<const zarn::IBody*>& bodies) {
    if (!node)
        return;
    if (const auto* brep = dynamic_cast<const zarn::IGraphicsBRepBody*>(node)) {
        if (brep->GetBody())
            bodies.push_back(brep->GetBody());
        return;
    }
    if (const auto* group = dynamic_cast<const zarn::IGraphicsNodeGroup*>(node))
        for (int i = 0; i < group->GetChildCount(); ++i)
            Collect(group->GetChild(i), bodies);
}

}  // namespace

Json DescribeBody(const zarn::IBody& body) {
    Json faces = Json::array();
    for (int i = 0; i < body.GetFaceCount(); ++i) {
        const zarn::IFace* face = body.GetFace(i);
        if (!face)
            continue;
        faces.push_back({{"id", face->GetTopologyId()},
                         {"area", face->GetArea()},
                         {"centroid", Point(face->GetCentroid())},
                         {"normal", Point(face->GetNormal())}});
    }
    Json edges = Json::array();
    for (int i = 0; i < body.GetEdgeCount(); ++i) {
        const zarn::IEdge* edge = body.GetEdge(i);
        if (!edge)
            continue;
        edges.push_back({{"id", edge->GetTopologyId()},
                         {"length", edge->GetLength()},
                         {"midpoint", Point(edge->GetMidPoint())}});
    }
    return {{"volume", body.GetVolume()},
            {"box", Box(body.GetBox())},
            {"valid", body.IsValid()},
            {"faces", std::move(faces)},
            {"edges", std::move(edges)}};
}

Json DescribeNode(const zarn::IGraphicsNode& node) {
    Json description = {{"id", node.GetId().AsInt()}};
    if (const auto* brep = dynamic_cast<const zarn::IGraphicsBRepBody*>(&node)) {
        description["kind"] = "body";
        if (const zarn::IBody* body = brep->GetBody())
            description.update(DescribeBody(*body));
        else
            description["box"] = nullptr;
    } else if (const auto* group = dynamic_cast<const zarn::IGraphicsNodeGroup*>(&node)) {
        description["kind"] = "group";
        description["box"] = Box(node.GetBoundingBox());
        Json children = Json::array();
        for (int i = 0; i < group->GetChildCount(); ++i)
            if (const zarn::IGraphicsNode* child = group->GetChild(i))
                children.push_back(DescribeNode(*child));
        description["children"] = std::move(children);
    } else if (const auto* line = dynamic_cast<const zarn::IGraphicsLine*>(&node)) {
        description["kind"] = "line";
        description["box"] = Box(node.GetBoundingBox());
        description["start"] = Point(line->GetStartPoint());
        description["end"] = Point(line->GetEndPoint());
        description["styleId"] = node.GetStyleId().AsInt64();
    } else {
        description["kind"] = "other";
        description["box"] = Box(node.GetBoundingBox());
    }
    if (node.GetStyleId().IsValid())
        description["graphicsStyleId"] = node.GetStyleId().AsInt64();
    return description;
}

std::vector<const zarn::IBody*> CollectBodies(const zarn::IGraphicsNode* shape) {
    std::vector<const zarn::IBody*> bodies;
    Collect(shape, bodies);
    return bodies;
}

Json MakeSummary(const BuildRecord& record) {
    Json summary = {{"name", record.name}, {"scenario", record.scenario}};
    summary["elementId"] = record.elementId ? Json(*record.elementId) : Json(nullptr);
    Json nodes = Json::array();
    if (record.shape) {
        summary["shape"] = {{"elementId", record.shape->GetElementId().AsInt64()},
                            {"graphicsStyleId", record.shape->GetStyleId().AsInt64()},
                            {"box", Box(record.shape->GetBoundingBox())}};
        for (int i = 0; i < record.shape->GetChildCount(); ++i)
            if (const zarn::IGraphicsNode* child = record.shape->GetChild(i))
                nodes.push_back(DescribeNode(*child));
    } else {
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
    for (auto it = record.extra.begin(); it != record.extra.end(); ++it)
        summary[it.key()] = it.value();
    return summary;
}

}  // namespace host
