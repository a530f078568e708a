/*
 * Turns a scenario file into a family document, regenerates it and writes the resulting bodies and
 * a JSON summary. ReadScenarioFile picks a reader by kind and yields the kind object, whose
 * parameters then decide which definitions the document gets and which values are set. RunBuild
 * drives these steps in order and gathers reports in one BuildRecord, from which the summary is
 * made last. A problem met after the scenario is accepted and the folder exists does not stop the
 * run: it is recorded, so that the summary can tell of it.
 */
#include "host/BuildJob.h"

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "host/BuildSummary.h"
#include "host/FrameFamilyKind.h"
#include "host/RampFamilyKind.h"
#include "host/StairFamilyKind.h"
#include "host/TextFile.h"
#include "platform/DevService/DebugMessageMgr.h"
#include "platform/DevService/FilePath.h"
#include "platform/DevService/GuidUtils.h"
#include "platform/DevService/StringUtil.h"
#include "platform/FamilyService/FamilyService.h"
#include "platform/Model/IDocument.h"
#include "platform/Model/IElement.h"
#include "platform/Model/IParameterDefinition.h"
#include "platform/Model/Parameter.h"
#include "platform/Model/Transaction.h"

namespace host {

namespace {

// A new row both makes a kind readable and adds it to the list of expected kinds in the error
// message.
struct KindRow {
    const char* kind;
    FamilyKindReader read;
};

// Every kind the build job makes, by the scenario's "kind".
const KindRow kKinds[] = {
    {"stair", &ReadStairKind},
    {"frame", &ReadFrameKind},
    {"ramp", &ReadRampKind},
};

// The match is exact and case-sensitive; an unknown kind gives null, which the caller turns into
// an error on the "kind" field.
FamilyKindReader FindKindReader(const std::string& kind) {
    for (const KindRow& row : kKinds)
        if (kind == row.kind)
            return row.read;
    return nullptr;
}

// Gives the names quoted and comma-separated in table order: "stair", "frame", "ramp".
std::string KnownKinds() {
    std::string names;
    for (const KindRow& row : kKinds)
        names += std::string(names.empty() ? "" : ", ") + '"' + row.kind + '"';
    return names;
}

// Null text, text that does not parse as a GUID and a GUID nobody registered all give null, so
// callers see one kind of failure.
const zarn::IParameterDefinition* FindRegistered(const wchar_t* guidText) {
    _GUID guid{};
    if (!guidText || !zarn::GuidUtils::FromString(guidText, guid))
        return nullptr;
    for (const zarn::IParameterDefinition* definition : zarn::BuiltInParameterDefinitionRegistry::Get()->GetDefinitions())
        if (definition && definition->GetIdentity().GetGuid() == guid)
            return definition;
    return nullptr;
}

// The family's definitions: every registered one, less the kind's
// parameters the scenario leaves out.
bool ChooseDefinitions(const std::vector<FamilyParameterValue>& parameters,
                       std::vector<const zarn::IParameterDefinition*>& chosen, std::string& problem) {
    std::vector<const zarn::IParameterDefinition*> leftOut;
    // Parameters are looked up even when the scenario leaves them out. SetFamilyValues relies on
    // this check when it dereferences the result of FindRegistered without testing it.
    for (const FamilyParameterValue& parameter : parameters) {
        const zarn::IParameterDefinition* definition = FindRegistered(parameter.guid);
        if (!definition) {
            problem = "the add-in registered no definition for " + parameter.field;
            return false;
        }
        if (!parameter.given)
            leftOut.push_back(definition);
    }
    for (const zarn::IParameterDefinition* definition : zarn::BuiltInParameterDefinitionRegistry::Get()->GetDefinitions()) {
        bool skip = !definition;
        // Comparing addresses is enough, because both pointers come from the same registry.
        for (const zarn::IParameterDefinition* omitted : leftOut)
            skip = skip || definition == omitted;
        if (!skip)
            chosen.push_back(definition);
    }
    return true;
}

zarn::OwnerPtr<zarn::IDocument> MakeFamilyDocument(const FamilyKind& kind,
                                                   const std::vector<FamilyParameterValue>& parameters,
                                                   std::string& problem) {
    std::vector<const zarn::IParameterDefinition*> definitions;
    if (!ChooseDefinitions(parameters, definitions, problem))
        return nullptr;
    _GUID category{};
    zarn::GuidUtils::FromString(kind.CategoryGuid(), category);
    zarn::OwnerPtr<zarn::IDocument> document =
        tolv::FamilyDocumentUtils::CreateFamilyDocument(zarn::UniIdentity(category, kind.CategoryName()), definitions);
    if (!document)
        problem = "the family document could not be made";
    return document;
}

// Sets the given values on the family's parameters (which exist: they were
// asked for when the document was made).
bool SetFamilyValues(zarn::IDocument* document, std::vector<FamilyParameterValue>& parameters, std::string& problem) {
    tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManagerFW(document);
    zarn::IParameterDefinitionLibrary* library = zarn::IParameterDefinitionLibrary::Get(document);
    if (!manager || !library) {
        problem = "the family document has no family manager or no definition library";
        return false;
    }
    for (FamilyParameterValue& value : parameters) {
        // A parameter that was not given has no definition in this document, so there is nothing
        // to set.
        if (!value.given)
            continue;
        // The document has its own id for a definition, so the GUID is first resolved to the
        // registered identity and then to that id.
        const int id = library->FindIdByIdentity(FindRegistered(value.guid)->GetIdentity());
        zarn::Parameter* parameter = manager->GetFamilyParameterFW(id);
        if (!parameter) {
            problem = "the family did not take the parameter of " + value.field;
            return false;
        }
        value.assign(*parameter);
    }
    return true;
}

// A file that does not exist is no error to remove, and a failed removal is ignored as well.
void RemoveStale(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

bool WriteSummary(const nlohmann::ordered_json& summary, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Texts come from the add-in; anything that is not UTF-8 is replaced
    // rather than let the writer fail.
    file << summary.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Closing flushes the buffer, so a late write error, such as a full disk, shows in the stream
    // state tested next.
    file.close();
    return static_cast<bool>(file);
}

void RecordReports(zarn::IDocument* document, BuildRecord& record) {
    for (const zarn::ITransactionError* error : document->GetTransactionErrors())
        if (error)
            record.transactionErrors.push_back({static_cast<int>(error->GetType()), error->GetText()});
    for (const zarn::Notification& notification : zarn::NotificationUtils::GetNotifications())
        record.notifications.push_back({static_cast<int>(notification.type), notification.text});
    // Takes over the whole message list, not just new entries. RunBuild later uses the length of
    // this copy to tell which messages came afterwards.
    record.warnings = zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessages();
}

}  // namespace

zarn::StepFileDescription StepDescription(const std::string& name) {
    return {name, std::string("dorvane-host ") + DORVANE_HOST_VERSION, std::string(), std::string()};
}

std::unique_ptr<FamilyKind> ReadScenarioFile(const std::string& path, const AddinSymbolLookup& addin,
                                             ScenarioError& error) {
    std::string text;
    std::string reason;
    if (!ReadWholeFile(path, scenario::kMaxScenarioFileBytes, text, reason)) {
        // The field name is empty because the file as a whole could not be read.
        error = {std::string(), reason};
        return nullptr;
    }
    scenario::Json document;
    if (!scenario::ParseJson(text, document, error))
        return nullptr;
    std::unique_ptr<FamilyKind> kind;
    // The scenario's own folder goes into the context beside the symbol lookup.
    const KindContext context{addin, std::filesystem::path(path).parent_path()};
    // The kind is assigned only once its reader has returned, so a scenario rejected on the way
    // leaves it null. Fail must not return, since the reader pointer is called right after it.
    scenario::ReadChecked([&] {
        const FamilyKindReader read = FindKindReader(scenario::ReadKind(document));
        if (!read)
            scenario::Fail("kind", "expected one of " + KnownKinds());
        kind = read(document, context);
    }, error);
    return kind;
}

BuildOutcome RunBuild(const AddinSymbolLookup& addin, const std::string& scenarioPath, const std::string& outFolder,
                      std::ostream& out, std::ostream& err) {
    // The outcome starts with status 1, so the early returns below report failure without setting
    // anything.
    BuildOutcome outcome;
    // Paths are bytes and need not be UTF-8; messages and the summary are.
    const std::string shownScenario = zarn::FilePath::Printable(scenarioPath);
    ScenarioError error;
    std::unique_ptr<FamilyKind> kind = ReadScenarioFile(scenarioPath, addin, error);
    if (!kind) {
        err << "dorvane-host: " << shownScenario << ": " << error.ToString() << '\n';
        return outcome;
    }
    const std::string name = kind->Name();
    std::error_code folderError;
    // Done only after the scenario is accepted, so a rejected one creates no folder. A folder that
    // already exists is not an error.
    std::filesystem::create_directories(outFolder, folderError);
    if (folderError) {
        err << "dorvane-host: cannot create " << zarn::FilePath::Printable(outFolder) << ": " << folderError.message() << '\n';
        return outcome;
    }
    const std::filesystem::path folder(outFolder);
    const std::filesystem::path stepPath = folder / (name + ".step");
    const std::filesystem::path stlPath = folder / (name + ".stl");
    const std::filesystem::path summaryPath = folder / (name + ".summary.json");

    // Only this run's reports go into the summary.
    zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    zarn::NotificationUtils::ClearNotifications();

    BuildRecord record;
    record.name = name;
    record.scenario = shownScenario;
    std::string problem;
    std::vector<FamilyParameterValue> parameters = kind->Parameters();
    zarn::OwnerPtr<zarn::IDocument> document = MakeFamilyDocument(*kind, parameters, problem);
    zarn::IElement* form = nullptr;
    // The form is created only when the values are set, so it stays null after any earlier failure
    // and the problem text keeps the first cause.
    if (document && SetFamilyValues(document.get(), parameters, problem))
        form = kind->CreateForm(*document, problem);
    if (form) {
        record.elementId = form->GetElementId().AsInt64();
        // Regeneration comes after the values and the form are in place; the shape is read from
        // the form only afterwards.
        for (const zarn::RegenerationRecord& run : document->Regenerate())
            record.calculators.push_back(zarn::StringUtil::ToUtf8(run.calculatorName));
        if (const zarn::IElementModelShape* modelShape = form->GetElementModelShape())
            record.shape = modelShape->GetShape();
    }
    // Transaction errors need a document, but debug messages do not, so they are kept even when no
    // document was made.
    if (document)
        RecordReports(document.get(), record);
    else
        record.warnings = zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessages();
    record.failure = problem;

    const std::vector<const zarn::IBody*> bodies = CollectBodies(record.shape);
    bool written = true;
    // Files of the same name from an earlier run would otherwise pass for this run's output.
    if (bodies.empty()) {
        RemoveStale(stepPath);
        RemoveStale(stlPath);
    } else {
        // Both exports are tried before the results are combined, so a failed STEP file does not
        // prevent the STL file.
        const bool step = zarn::BodyFileExport::WriteStep(bodies, stepPath.string(), StepDescription(name));
        const bool stl =
            zarn::BodyFileExport::WriteStl(bodies, stlPath.string(), zarn::BodyFileExport::DeflectionFor(bodies));
        if (step)
            record.files.push_back(stepPath.filename().string());
        else
            err << "dorvane-host: cannot write " << zarn::FilePath::Printable(stepPath.native()) << '\n';
        if (stl)
            record.files.push_back(stlPath.filename().string());
        else
            err << "dorvane-host: cannot write " << zarn::FilePath::Printable(stlPath.native()) << '\n';
        written = step && stl;
    }
    // The document is dereferenced without a test because a form exists only if the document does.
    if (form && !kind->WriteOwnOutput(*document, *form, {folder, name}, record, err))
        written = false;
    // What writing the files was warned about (a face the STL mesher could
    // not mesh, say) goes into the summary too, and is told at once.
    const std::vector<zarn::DebugMessage> all = zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessages();
    // Starts at the number of messages already copied: with 2 recorded and 3 now present, only the
    // one at index 2 is added and printed.
    for (std::size_t i = record.warnings.size(); i < all.size(); ++i) {
        record.warnings.push_back(all[i]);
        err << "dorvane-host: warning: " << shownScenario << ": " << all[i].function << ": "
            << zarn::StringUtil::ToUtf8(all[i].message) << '\n';
    }
    // The summary lists itself, so its name has to be added before the JSON is made.
    record.files.push_back(summaryPath.filename().string());
    nlohmann::ordered_json summary = MakeSummary(record);
    // Has to run before the summary is written, so that a validity warning is also in the file.
    const std::string validity = AddValidityWarning(summary);
    if (!WriteSummary(summary, summaryPath)) {
        err << "dorvane-host: cannot write " << zarn::FilePath::Printable(summaryPath.native()) << '\n';
        written = false;
    }

    if (!problem.empty())
        err << "dorvane-host: " << shownScenario << ": " << problem << '\n';
    if (!validity.empty())
        err << "dorvane-host: warning: " << shownScenario << ": " << validity << '\n';
    // A validity text takes the place of the body count; otherwise the line reads "1 body" or, for
    // 0 and from 2 up, "bodies".
    out << name << ": "
        << (validity.empty() ? std::to_string(bodies.size()) + (bodies.size() == 1 ? " body" : " bodies") : validity)
        << ", " << record.transactionErrors.size() << " transaction error(s), " << summary["warnings"].size()
        << " warning(s); wrote";
    for (const std::string& file : record.files)
        out << ' ' << zarn::FilePath::Printable((folder / file).native());
    out << '\n';
    // Only a problem text or a failed write gives status 1. Transaction errors, warnings and a
    // validity text are reported but leave the status at 0.
    outcome.status = problem.empty() && written ? 0 : 1;
    outcome.bodyCount = static_cast<int>(bodies.size());
    ForEachDrawnNode(record.shape, [&](const zarn::IGraphicsNode&) { ++outcome.drawnNodeCount; });
    return outcome;
}

}  // namespace host
