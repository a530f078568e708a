/*
 * Runs one stair build from a scenario file to files on disk and reports how it went. RunBuild
 * reads the scenario, makes the contour, sets up a family document, fills in its parameters, has
 * the add-in create the form, regenerates, then exports bodies and a summary. A table ties each
 * stair parameter to its field name and GUID, and both the choice of definitions and the setting
 * of values walk it. Choosing must succeed before setting, which relies on the lookups it has
 * already checked. Once the output folder exists, a failed step is kept as text in the record, so
 * a summary is still attempted.
 */
#include "host/StairBuildJob.h"

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "host/BuildSummary.h"
#include "host/Scenario.h"
#include "host/StairContourFactory.h"
#include "platform/DevService/DebugMessageMgr.h"
#include "platform/DevService/GuidUtils.h"
#include "platform/DevService/StringUtil.h"
#include "platform/FamilyService/FamilyService.h"
#include "platform/Geometry/BodyFileExport.h"
#include "platform/Model/IDocument.h"
#include "platform/Model/IElement.h"
#include "platform/Model/IParameterDefinition.h"
#include "platform/Model/Parameter.h"
#include "platform/Model/Transaction.h"

namespace host {

namespace {

// The category the host files stair families under.
const wchar_t kStairCategoryGuid[] = L"8312A0C2-AAB3-4A9E-B46E-F993F1001737";

// The six stair family parameters, found among the registered built-in
// definitions by their fixed identities.
enum class StairParameter { LandingThickness, FlightsThickness, RiserHeight, MaxStepNumber, PedalExtend, Contour };

// One row per stair parameter: which scenario value it takes, the field name used in problem
// texts, and the GUID it is looked up by. A new parameter needs a row here and a case in both
// IsGiven and SetValue.
struct StairParameterRow {
    StairParameter parameter;
    const char* field;
    const wchar_t* guid;
};

const StairParameterRow kStairParameters[] = {
    {StairParameter::LandingThickness, "parameters.landingThickness", L"F8972231-5D8B-41CE-BCCC-E1AAFFE89212"},
    {StairParameter::FlightsThickness, "parameters.flightsThickness", L"5CF8A54D-3D2E-49FA-B715-DB3AF6757A23"},
    {StairParameter::RiserHeight, "parameters.riserHeight", L"A4F5A935-9430-48BF-A43F-31C68E872587"},
    {StairParameter::MaxStepNumber, "parameters.maxStepNumber", L"B25D45D9-DC7A-46E3-A44C-F902D19638BD"},
    {StairParameter::PedalExtend, "parameters.pedalExtend", L"3E715352-D675-4710-9888-812DFBC569C0"},
    {StairParameter::Contour, "contour", L"276D72B7-F4BF-43C7-8187-DD8C80FEAFF1"},
};

// Scans the registry for the definition whose identity carries this GUID, passing over null
// entries. The result is null both when the text does not parse as a GUID and when nothing
// matches, so a caller cannot tell the two apart.
const zarn::IParameterDefinition* FindRegistered(const wchar_t* guidText) {
    _GUID guid{};
    if (!zarn::GuidUtils::FromString(guidText, guid))
        return nullptr;
    for (const zarn::IParameterDefinition* definition : zarn::BuiltInParameterDefinitionRegistry::Get()->GetDefinitions())
        if (definition && definition->GetIdentity().GetGuid() == guid)
            return definition;
    return nullptr;
}

// Tells whether the scenario holds a value for the parameter. SetValue dereferences the same
// optionals unchecked, so this has to be asked first.
bool IsGiven(const Scenario& scenario, StairParameter parameter) {
    const StairParameters& values = scenario.parameters;
    switch (parameter) {
        case StairParameter::LandingThickness: return values.landingThickness.has_value();
        case StairParameter::FlightsThickness: return values.flightsThickness.has_value();
        case StairParameter::RiserHeight: return values.riserHeight.has_value();
        case StairParameter::MaxStepNumber: return values.maxStepNumber.has_value();
        case StairParameter::PedalExtend: return values.pedalExtend.has_value();
        case StairParameter::Contour: return scenario.contour.has_value();
    }
    // Reached only by a value outside the enumerators, which then counts as not given.
    return false;
}

// Sets the scenario's value on the family parameter (which exists: it was
// asked for when the document was made).
void SetValue(zarn::Parameter& target, const Scenario& scenario, StairParameter parameter,
              zarn::OwnerPtr<tq::StairCustomData>& contour) {
    const StairParameters& values = scenario.parameters;
    switch (parameter) {
        case StairParameter::LandingThickness: target.SetDouble(*values.landingThickness); break;
        case StairParameter::FlightsThickness: target.SetDouble(*values.flightsThickness); break;
        case StairParameter::RiserHeight: target.SetDouble(*values.riserHeight); break;
        case StairParameter::MaxStepNumber: target.SetInt(*values.maxStepNumber); break;
        case StairParameter::PedalExtend: target.SetDouble(*values.pedalExtend); break;
        // Moves the contour out, leaving the caller's pointer empty. That works because the table
        // has a single Contour row, so this case runs at most once per build.
        case StairParameter::Contour: target.SetCustomData(std::move(contour)); break;
    }
}

// The family's definitions: every registered one, less the stair parameters
// the scenario leaves out.
bool ChooseDefinitions(const Scenario& scenario, std::vector<const zarn::IParameterDefinition*>& chosen,
                       std::string& problem) {
    std::vector<const zarn::IParameterDefinition*> leftOut;
    for (const StairParameterRow& row : kStairParameters) {
        const zarn::IParameterDefinition* definition = FindRegistered(row.guid);
        // Checked before IsGiven, so a missing definition fails the build even when the scenario
        // leaves that parameter out. SetStairValues can therefore look up any row again without a
        // null check.
        if (!definition) {
            problem = std::string("the add-in registered no definition for ") + row.field;
            return false;
        }
        if (!IsGiven(scenario, row.parameter))
            leftOut.push_back(definition);
    }
    // Starts only after the whole table has passed, so a failure leaves `chosen` as it came in.
    // With a scenario giving just riserHeight and contour, `leftOut` holds four definitions and
    // the rest of the registry is chosen.
    for (const zarn::IParameterDefinition* definition : zarn::BuiltInParameterDefinitionRegistry::Get()->GetDefinitions()) {
        bool skip = !definition;
        // Comparing pointers is enough here, since both sides come from the same registry.
        for (const zarn::IParameterDefinition* omitted : leftOut)
            skip = skip || definition == omitted;
        if (!skip)
            chosen.push_back(definition);
    }
    return true;
}

// Goes from a row's GUID to the registered definition, from its identity to the id in this
// document's library, and from that id to the family parameter. It stops at the first parameter
// the family lacks; values set before that stay set.
bool SetStairValues(zarn::IDocument* document, const Scenario& scenario, zarn::OwnerPtr<tq::StairCustomData>& contour,
                    std::string& problem) {
    tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManagerFW(document);
    zarn::IParameterDefinitionLibrary* library = zarn::IParameterDefinitionLibrary::Get(document);
    if (!manager || !library) {
        problem = "the family document has no family manager or no definition library";
        return false;
    }
    for (const StairParameterRow& row : kStairParameters) {
        if (!IsGiven(scenario, row.parameter))
            continue;
        const int id = library->FindIdByIdentity(FindRegistered(row.guid)->GetIdentity());
        zarn::Parameter* parameter = manager->GetFamilyParameterFW(id);
        if (!parameter) {
            problem = std::string("the family did not take the parameter of ") + row.field;
            return false;
        }
        SetValue(*parameter, scenario, row.parameter, contour);
    }
    return true;
}

// The error_code overload keeps a file that is absent or cannot be removed from throwing; the
// outcome is deliberately dropped.
void RemoveStale(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

bool WriteSummary(const nlohmann::ordered_json& summary, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Texts come from the add-in; anything that is not UTF-8 is replaced
    // rather than let the writer fail.
    file << summary.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Closing flushes what is still buffered, so a write that fails late, as on a full disk, shows
    // in the stream state tested next.
    file.close();
    return static_cast<bool>(file);
}

// Gathers transaction errors from the document, but notifications and debug messages from global
// stores. Those stores must be cleared before a build and read after regeneration for the record
// to match the run.
void RecordReports(zarn::IDocument* document, BuildRecord& record) {
    for (const zarn::ITransactionError* error : document->GetTransactionErrors())
        if (error)
            record.transactionErrors.push_back({static_cast<int>(error->GetType()), error->GetText()});
    for (const zarn::Notification& notification : zarn::NotificationUtils::GetNotifications())
        record.notifications.push_back({static_cast<int>(notification.type), notification.text});
    record.warnings = zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessages();
}

}  // namespace

BuildOutcome RunBuild(CreateStairFormFn createForm, const std::string& scenarioPath, const std::string& outFolder,
                      std::ostream& out, std::ostream& err) {
    // Starts with status 1 and no bodies, so the early returns below report failure without
    // setting anything.
    BuildOutcome outcome;
    Scenario scenario;
    ScenarioError error;
    if (!ReadScenario(scenarioPath, scenario, error)) {
        err << "dorvane-host: " << scenarioPath << ": " << error.ToString() << '\n';
        return outcome;
    }
    zarn::OwnerPtr<tq::StairCustomData> contour;
    // Done before the folder is created, so geometry that is refused leaves the disk untouched.
    // Without a contour in the scenario the pointer stays null and is not used, as IsGiven is
    // false for it.
    if (scenario.contour && !MakeStairContour(*scenario.contour, contour, error)) {
        err << "dorvane-host: " << scenarioPath << ": " << error.ToString() << '\n';
        return outcome;
    }
    std::error_code folderError;
    std::filesystem::create_directories(outFolder, folderError);
    if (folderError) {
        err << "dorvane-host: cannot create " << outFolder << ": " << folderError.message() << '\n';
        return outcome;
    }
    const std::filesystem::path folder(outFolder);
    const std::filesystem::path stepPath = folder / (scenario.name + ".step");
    const std::filesystem::path stlPath = folder / (scenario.name + ".stl");
    const std::filesystem::path summaryPath = folder / (scenario.name + ".summary.json");

    // Only this run's reports go into the summary.
    zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    zarn::NotificationUtils::ClearNotifications();

    BuildRecord record;
    record.name = scenario.name;
    record.scenario = scenarioPath;
    std::vector<const zarn::IParameterDefinition*> definitions;
    std::string problem;
    zarn::OwnerPtr<zarn::IDocument> document;
    // From here on an empty `problem` means success so far. Each step runs only if the one before
    // it succeeded, so the text names the first failure.
    if (ChooseDefinitions(scenario, definitions, problem)) {
        _GUID category{};
        zarn::GuidUtils::FromString(kStairCategoryGuid, category);
        document = tolv::FamilyDocumentUtils::CreateFamilyDocument(zarn::UniIdentity(category, L"Stairs"), definitions);
        if (!document)
            problem = "the family document could not be made";
    }
    zarn::IElement* form = nullptr;
    if (document && SetStairValues(document.get(), scenario, contour, problem)) {
        if (!createForm)
            problem = "the add-in exports no stair form entry point (TqStairHost_CreateForm)";
        else if (!(form = createForm(document.get())))
            problem = "the add-in made no stair form";
    }
    if (form) {
        record.elementId = form->GetElementId().AsInt64();
        // Regeneration has to come before the shape is read below; the names of the calculators
        // that ran are recorded in the order returned.
        for (const zarn::RegenerationRecord& run : document->Regenerate())
            record.calculators.push_back(zarn::StringUtil::ToUtf8(run.calculatorName));
        if (const zarn::IElementModelShape* modelShape = form->GetElementModelShape())
            record.shape = modelShape->GetShape();
    }
    if (document)
        RecordReports(document.get(), record);
    else
        record.warnings = zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessages();
    record.failure = problem;

    // These are raw pointers obtained from record.shape, so the record must keep its shape until
    // both exports are done.
    const std::vector<const zarn::IBody*> bodies = CollectBodies(record.shape);
    bool written = true;
    if (bodies.empty()) {
        // Files of the same name from an earlier run would otherwise pass for the result of this
        // one.
        RemoveStale(stepPath);
        RemoveStale(stlPath);
    } else {
        // Both results are taken before either is tested, so a failed STEP export does not keep
        // the STL from being written.
        const bool step = zarn::BodyFileExport::WriteStep(bodies, stepPath.string());
        const bool stl = zarn::BodyFileExport::WriteStl(bodies, stlPath.string());
        if (step)
            record.files.push_back(stepPath.filename().string());
        else
            err << "dorvane-host: cannot write " << stepPath.string() << '\n';
        if (stl)
            record.files.push_back(stlPath.filename().string());
        else
            err << "dorvane-host: cannot write " << stlPath.string() << '\n';
        written = step && stl;
    }
    // Added before MakeSummary is called, so the record it receives names the summary file too.
    record.files.push_back(summaryPath.filename().string());
    if (!WriteSummary(MakeSummary(record), summaryPath)) {
        err << "dorvane-host: cannot write " << summaryPath.string() << '\n';
        written = false;
    }

    if (!problem.empty())
        err << "dorvane-host: " << scenarioPath << ": " << problem << '\n';
    // For one body and two warnings a scenario named "a" gives "a: 1 body, 0 transaction error(s),
    // 2 warning(s); wrote" and then the paths; zero bodies reads "0 bodies".
    out << scenario.name << ": " << bodies.size() << " bod" << (bodies.size() == 1 ? "y" : "ies") << ", "
        << record.transactionErrors.size() << " transaction error(s), " << record.warnings.size()
        << " warning(s); wrote";
    for (const std::string& file : record.files)
        out << ' ' << (folder / file).string();
    out << '\n';
    // Transaction errors, warnings and a body count of zero do not affect the status: a form that
    // regenerates without graphics still gives 0 if its summary is written.
    outcome.status = problem.empty() && written ? 0 : 1;
    outcome.bodyCount = static_cast<int>(bodies.size());
    return outcome;
}

}  // namespace host
