#pragma once
// A drawing frame scenario ("kind": "frame"): the frame description's three
// codes and up to two family instances placed on the frame. The format is
// part of the host's interface and documented in README.md.
//
// A family file is named by a path relative to the scenario's folder and
// must lie inside it. The reader resolves it once, reads and checks it from
// that place, and answers the types it read: placing an instance takes
// those, so that a file or link changed after the check changes nothing.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/ScenarioReader.h"
#include "platform/Model/Family.h"

namespace host {

struct FrameInstanceInput {
    std::filesystem::path familyFile;    // as named, against the scenario's folder; its stem names the family
    std::filesystem::path resolvedFile;  // where it was read from: every link followed, inside the folder
    std::vector<zarn::FamilyTypeDescription> types;  // as read from there, checked
    std::string name;                    // the instance's name
};

struct FrameScenario {
    std::string name;
    // The codes as given: any 32-bit integer is handed to the frame, which
    // decides (a sheet code without table entry ends in a transaction error).
    std::int32_t frameType = 0;
    std::int32_t wideCode = 0;
    std::int32_t lengthen = 0;
    std::vector<FrameInstanceInput> instances;  // at most two: the first goes bottom right
};

// Reads the checked top object of a frame scenario; throws ScenarioFieldError.
FrameScenario ReadFrameScenario(const nlohmann::json& top, const std::filesystem::path& scenarioFolder);

}  // namespace host
