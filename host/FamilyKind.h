#pragma once
// One kind of family the build job makes ("stair", ...). The job itself is
// shared (host/BuildJob.h): it reads the scenario, makes the family document
// with the registered built-in parameter definitions, sets the values the
// kind hands it, lets the kind create its form through the add-in,
// regenerates, exports the bodies and writes the summary. A kind decides only
// what is particular to it.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/BuildSummary.h"
#include "host/ScenarioReader.h"
#include "platform/Foundation/OwnerPtr.h"

namespace zarn {
class IDocument;
class IElement;
class Parameter;
}  // namespace zarn

namespace host {

// Finds an entry point the add-in exports; null when it exports none.
using AddinSymbolLookup = std::function<void*(const char* name)>;

// A built-in family parameter the kind sets from its scenario.
struct FamilyParameterValue {
    std::string field;  // the scenario field it comes from, for messages
    const wchar_t* guid = nullptr;  // the registered definition's identity
    // False: the scenario leaves the parameter out, and so does the family.
    bool given = false;
    // Sets the scenario's value on the family's parameter; called once.
    std::function<void(zarn::Parameter&)> assign;
};

// Where a kind writes files of its own, beside the shared ones.
struct KindOutput {
    std::filesystem::path folder;
    std::string name;  // the scenario's name, which file names start with
};

class FamilyKind {
public:
    virtual ~FamilyKind() = default;

    virtual std::string Name() const = 0;  // the scenario's name
    // The category the host files the family under.
    virtual const wchar_t* CategoryGuid() const = 0;
    virtual const wchar_t* CategoryName() const = 0;
    // The kind's own family parameters. Every other registered definition
    // is given to the family as well.
    virtual std::vector<FamilyParameterValue> Parameters() = 0;
    // Creates the form element through the add-in, once the document holds
    // the values; null with `problem` said when it cannot.
    virtual zarn::IElement* CreateForm(zarn::IDocument& document, std::string& problem) = 0;
    // After the regeneration: files of the kind's own (their names added to
    // record.files) and the summary's fields of the kind's own
    // (record.extra). False when a file could not be written.
    virtual bool WriteOwnOutput(zarn::IDocument& /*document*/, zarn::IElement& /*form*/, const KindOutput& /*output*/,
                                BuildRecord& /*record*/, std::ostream& /*err*/) {
        return true;
    }
};

// What a kind's reader gets besides the scenario's top object.
struct KindContext {
    AddinSymbolLookup addin;
    std::filesystem::path scenarioFolder;  // relative paths inside the scenario start here
};

// The add-in's entry point `name` as a function of type Fn; null when the
// add-in exports none (or the kind is read without an add-in).
template <class Fn>
Fn FindEntryPoint(const KindContext& context, const char* name) {
    return reinterpret_cast<Fn>(context.addin ? context.addin(name) : nullptr);
}

// A number or whole-number family parameter from the scenario field `field`,
// given when the scenario holds a value.
FamilyParameterValue NumberParameter(const char* field, const wchar_t* guid, std::optional<double> value);
FamilyParameterValue IntegerParameter(const char* field, const wchar_t* guid, std::optional<int> value);

// Reads and checks the scenario's top object (throws ScenarioFieldError) and
// answers the kind ready to build.
using FamilyKindReader = std::unique_ptr<FamilyKind> (*)(const nlohmann::json& top, const KindContext& context);

}  // namespace host
