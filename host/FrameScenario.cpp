#include "host/FrameScenario.h"

#include "platform/DevService/StringUtil.h"
#include "platform/Model/Family.h"
#include "platform/Model/IDocument.h"

namespace host {

namespace {

using namespace scenario;

constexpr std::size_t kMaxInstances = 2;

// A path relative to the scenario's folder that stays inside it: no root, no
// "..", not empty.
std::filesystem::path ReadRelativePath(const Json& value, const std::string& path,
                                       const std::filesystem::path& folder) {
    const std::filesystem::path relative(ReadString(value, path));
    if (relative.empty())
        Fail(path, "expected a path relative to the scenario's folder");
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        Fail(path, "must be relative to the scenario's folder");
    for (const std::filesystem::path& part : relative)
        if (part == "..")
            Fail(path, "may not leave the scenario's folder");
    return folder / relative;
}

// Loads the file into a scratch document, so that a file that is missing,
// unreadable or no family is refused before anything is built.
void CheckFamilyFile(const std::filesystem::path& file, const std::string& path) {
    zarn::OwnerPtr<zarn::IDocument> scratch = zarn::IDocument::Create(true, false);
    std::wstring reason;
    if (!zarn::FamilyUtils::LoadFamily(scratch.get(), file.wstring(), reason, nullptr))
        Fail(path, file.string() + " is no family file we can use: " + zarn::StringUtil::ToUtf8(reason));
}

FrameInstanceInput ReadInstance(const Json& value, const std::string& path, const std::filesystem::path& folder) {
    ExpectObject(value, path, {"familyFile", "name"});
    FrameInstanceInput instance;
    const std::string filePath = Member(path, "familyFile");
    instance.familyFile = ReadRelativePath(Required(value, path, "familyFile"), filePath, folder);
    CheckFamilyFile(instance.familyFile, filePath);
    instance.name = ReadString(Required(value, path, "name"), Member(path, "name"));
    return instance;
}

}  // namespace

FrameScenario ReadFrameScenario(const nlohmann::json& top, const std::filesystem::path& scenarioFolder) {
    ExpectScenarioObject(top, {"frameType", "wideCode", "lengthen", "instances"});
    FrameScenario scenario;
    scenario.name = ReadName(top);
    scenario.frameType = ReadInt(Required(top, "", "frameType"), "frameType");
    scenario.wideCode = ReadInt(Required(top, "", "wideCode"), "wideCode");
    scenario.lengthen = ReadInt(Required(top, "", "lengthen"), "lengthen");
    if (const Json* list = Optional(top, "instances")) {
        ReadArray(*list, "instances");
        if (list->size() > kMaxInstances)
            Fail("instances", "at most " + std::to_string(kMaxInstances) + " instances");
        for (std::size_t i = 0; i < list->size(); ++i)
            scenario.instances.push_back(ReadInstance((*list)[i], Item("instances", i), scenarioFolder));
    }
    return scenario;
}

}  // namespace host
