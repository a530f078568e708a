#pragma once
// The summary of one build job, written beside the exported files as
// NAME.summary.json. It describes what the family's element ended with: the
// graphics nodes of its model shape with their measured bodies, faces and
// edges, the element and style ids stamped on the shape, and everything the
// run reported (transaction errors, notifications, developer warnings).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/Geometry/IBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"

namespace host {

struct ReportedMessage {
    int type = 0;
    std::wstring text;
};

struct BuildRecord {
    std::string name;
    std::string scenario;  // the scenario file as given on the command line
    std::optional<std::int64_t> elementId;  // the form's id; none when no form was made
    const zarn::IGraphicsElementShape* shape = nullptr;  // the element's graphics; may be null
    std::vector<ReportedMessage> transactionErrors;
    std::vector<ReportedMessage> notifications;
    std::vector<zarn::DebugMessage> warnings;
    std::vector<std::string> calculators;  // the calculators the regeneration ran, in order
    std::vector<std::string> files;  // names of the files written into the output folder
    std::string failure;  // why the build stopped early, empty when it ran through
    // Fields a kind of family adds to its summary, after the shared ones.
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();
};

// One node and, for a group, its children; a B-rep node with its body's
// volume, validity, faces and edges.
// [x, y, z]; a box as {"min", "max"}, null when empty.
nlohmann::ordered_json DescribePoint(const zarn::Vector3d& point);
nlohmann::ordered_json DescribeBox(const zarn::Box3d& box);
nlohmann::ordered_json DescribeNode(const zarn::IGraphicsNode& node);
nlohmann::ordered_json DescribeBody(const zarn::IBody& body);
nlohmann::ordered_json MakeSummary(const BuildRecord& record);
// Counts the summary's bodies and those whose solid check failed; when any
// failed, adds the warning "N bodies, M not valid" (function "dorvane-host")
// to the summary's warnings and answers its text, else answers "".
std::string AddValidityWarning(nlohmann::ordered_json& summary);

// Visits every node under `node` that is not a group (bodies, lines), in
// node order.
void ForEachDrawnNode(const zarn::IGraphicsNode* node, const std::function<void(const zarn::IGraphicsNode&)>& visit);

// The bodies of every B-rep node under the shape, in node order.
std::vector<const zarn::IBody*> CollectBodies(const zarn::IGraphicsNode* shape);

}  // namespace host
