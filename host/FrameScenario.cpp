#include "host/FrameScenario.h"

#include <optional>
#include <system_error>

#include "platform/DevService/FilePath.h"
#include "platform/DevService/StringUtil.h"
#include "platform/Model/Family.h"

namespace host {

namespace {

using namespace scenario;

constexpr std::size_t kMaxInstances = 2;
// What Linux file systems take: no NUL anywhere, names of at most 255 bytes,
// paths of at most 4095.
constexpr std::size_t kMaxNameBytes = 255;
constexpr std::size_t kMaxPathBytes = 4095;

void ExpectNameTheFileSystemTakes(const std::string& text, const std::string& path) {
    if (text.find('\0') != std::string::npos)
        Fail(path, "may not hold a NUL character");
    if (text.size() > kMaxPathBytes)
        Fail(path, "is longer than " + std::to_string(kMaxPathBytes) + " bytes");
    for (const std::filesystem::path& part : std::filesystem::path(text))
        if (part.native().size() > kMaxNameBytes)
            Fail(path, "holds a name longer than " + std::to_string(kMaxNameBytes) + " bytes");
}

std::string Shown(const std::filesystem::path& file) { return zarn::FilePath::Printable(file.native()); }

// Whether `inner`, resolved, lies in the folder `outer`, resolved.
bool LiesIn(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    auto it = inner.begin();
    for (const std::filesystem::path& part : outer) {
        if (it == inner.end() || *it != part)
            return false;
        ++it;
    }
    return true;
}

// A path relative to the scenario's folder: no root, no "..", not empty.
std::filesystem::path ReadRelativePath(const Json& value, const std::string& path,
                                       const std::filesystem::path& folder) {
    const std::string text = ReadString(value, path);
    ExpectNameTheFileSystemTakes(text, path);
    const std::filesystem::path relative(text);
    if (relative.empty())
        Fail(path, "expected a path relative to the scenario's folder");
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        Fail(path, "must be relative to the scenario's folder");
    for (const std::filesystem::path& part : relative)
        if (part == "..")
            Fail(path, "may not leave the scenario's folder");
    return folder / relative;
}

// Resolves the family file once (links followed), refuses it unopened when
// that place lies outside the scenario's folder, and reads and checks its
// types from exactly that place, following no link put in the way since.
// Every later use takes the types read here, so what is built is what was
// checked.
void ReadFamilyFile(FrameInstanceInput& instance, const std::optional<std::filesystem::path>& resolvedFolder,
                    const std::string& path) {
    const std::string unusable = Shown(instance.familyFile) + " is no family file we can use: ";
    std::error_code missing;
    instance.resolvedFile = std::filesystem::canonical(instance.familyFile, missing);
    if (missing)
        Fail(path, unusable + "cannot open the family file " + Shown(instance.familyFile));
    if (!resolvedFolder || !LiesIn(instance.resolvedFile, *resolvedFolder))
        Fail(path, "may not leave the scenario's folder (" + Shown(instance.familyFile) + " leads to " +
                       Shown(instance.resolvedFile) + ")");
    std::wstring reason;
    if (!zarn::FamilyUtils::ReadFamilyFile(zarn::FilePath::FromFileSystem(instance.resolvedFile.native()),
                                           zarn::LinkRule::Refuse, instance.types, reason))
        Fail(path, unusable + zarn::StringUtil::ToUtf8(reason));
}

FrameInstanceInput ReadInstance(const Json& value, const std::string& path, const std::filesystem::path& folder,
                                const std::optional<std::filesystem::path>& resolvedFolder) {
    ExpectObject(value, path, {"familyFile", "name"});
    FrameInstanceInput instance;
    const std::string filePath = Member(path, "familyFile");
    instance.familyFile = ReadRelativePath(Required(value, path, "familyFile"), filePath, folder);
    ReadFamilyFile(instance, resolvedFolder, filePath);
    instance.name = ReadString(Required(value, path, "name"), Member(path, "name"));
    return instance;
}

// The document knows a family by its name, the file's stem: a second file of
// the same stem would silently be taken for the first one's family.
void ExpectDistinctFamilyNames(const std::vector<FrameInstanceInput>& instances) {
    for (std::size_t later = 1; later < instances.size(); ++later)
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const std::filesystem::path& a = instances[earlier].familyFile;
            const std::filesystem::path& b = instances[later].familyFile;
            if (a.stem() != b.stem() || instances[earlier].resolvedFile == instances[later].resolvedFile)
                continue;
            Fail(Member(Item("instances", later), "familyFile"),
                 Shown(b) + " and " + Shown(a) + " (" + Member(Item("instances", earlier), "familyFile") +
                     ") are different files of one family name \"" + Shown(b.stem()) +
                     "\"; give them different names");
        }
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
        std::error_code error;
        std::optional<std::filesystem::path> resolvedFolder =
            std::filesystem::canonical(scenarioFolder.empty() ? "." : scenarioFolder, error);
        if (error)
            resolvedFolder.reset();
        for (std::size_t i = 0; i < list->size(); ++i)
            scenario.instances.push_back(ReadInstance((*list)[i], Item("instances", i), scenarioFolder, resolvedFolder));
        ExpectDistinctFamilyNames(scenario.instances);
    }
    return scenario;
}

}  // namespace host
