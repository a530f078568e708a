// Loads the add-in as the host does and checks what it registered at load.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Database/NdbClassSchema.h"
#include "platform/DevService/GuidUtils.h"
#include "platform/DevService/TranslatorManager.h"
#include "platform/Model/IParameterDefinition.h"
#include "tests/src/AddinLibrary.h"

namespace {

// Selects the expected storage, unit and type in TypingOf. Definitions of kind RL and RC carry no
// type identities and are checked by their unit and display type numbers instead.
enum class Kind { L, N, Y, V, I, C, RL, RC };

// One table row. The getter field holds only the middle of the exported name: Foo stands for
// GetParamDef_FooBuiltInParameter. The name, group and description are the texts before
// translation, and the guid must be spelled as GuidUtils::ToString writes it.
struct ExpectedDefinition {
    const char* getter;
    const wchar_t* guid;
    const wchar_t* identityName;
    const wchar_t* name;
    const wchar_t* group;
    const wchar_t* description;
    Kind kind;
};

// Row order is significant: row i is compared with the i-th registered definition and with
// translation calls 3i to 3i + 2. The array's size also sets how many definitions are expected.
const ExpectedDefinition kExpected[] = {
#include "tests/src/BuiltInParameterTable.inc"
};

// Schemas of the library registered so far: all of them, the stair form's,
// the ramp contour's and the ramp form's.
struct LibrarySchemas {
    std::size_t all = 0;
    std::size_t stairForm = 0;
    std::size_t drawingFrame = 0;
    std::size_t rampContour = 0;
    std::size_t rampForm = 0;
};

// Compares whole names, because the prefix these classes share, "Ramp", would also take in the
// RampFamilyForm schemas that are counted separately.
bool IsRampContourSchema(const std::wstring& name) {
    for (const wchar_t* contourClass :
         {L"RampContour", L"RampSegmentDescription", L"RampSegmentSection", L"RampPositionLine", L"RampLandingProfile"})
        if (name == contourClass)
            return true;
    return false;
}

LibrarySchemas CountLibrarySchemas() {
    LibrarySchemas count;
    for (const zarn::NdbClassSchema* schema : zarn::NdbClassSchemaLibraryOfCode::GetInstance()->GetSchemas()) {
        // The list also holds schemas registered under other module names, which must not enter
        // the counts.
        if (schema->GetModuleName() != L"Dorvane")
            continue;
        ++count.all;
        // With start position 0, rfind can match only at the beginning, which makes this a prefix
        // test; a name containing the text further on isn't counted.
        if (schema->GetName().rfind(L"StairFamilyForm", 0) == 0)
            ++count.stairForm;
        if (schema->GetName().rfind(L"DrawingFrameFamily", 0) == 0)
            ++count.drawingFrame;
        if (IsRampContourSchema(schema->GetName()))
            ++count.rampContour;
        if (schema->GetName().rfind(L"RampFamilyForm", 0) == 0)
            ++count.rampForm;
    }
    return count;
}

struct TranslationCall {
    std::wstring module, text;
    LibrarySchemas schemasSoFar;  // when the text was translated, during loading
};

// Translation must be seen to happen: every text comes back marked, and the
// calls are recorded in order.
std::vector<TranslationCall>& Calls() {
    static std::vector<TranslationCall> calls;
    return calls;
}

// Turns "Depth" into "<Depth>", so a text that bypassed the translator fails its comparison.
std::wstring Marked(const std::wstring& text) { return L"<" + text + L">"; }

class BuiltInParameterLoad : public testing::Test {
protected:
    // The translator has to be in place before the add-in is loaded, because the definitions
    // translate their texts during loading. This runs once for the suite: opening a library that
    // is already loaded does not run its initialisers again.
    static void SetUpTestSuite() {
        zarn::TranslatorManager::Get()->SetTranslator([](const std::wstring& module, const std::wstring& text) {
            // The schemas are counted inside the call, since the state at this moment of loading
            // can't be recovered afterwards.
            Calls().push_back({module, text, CountLibrarySchemas()});
            return Marked(text);
        });
        std::string error;
        s_addin = testing_support::LoadAddin(error);
        ASSERT_NE(s_addin, nullptr) << error;
    }

    static void* s_addin;
};

void* BuiltInParameterLoad::s_addin = nullptr;

// What a Kind should yield. A null unit marks a definition without type identities; type is then
// null too and neither may be called.
struct StairTyping {
    int storage;
    const zarn::UniIdentity& (*unit)();
    const zarn::UniIdentity& (*type)();
};

StairTyping TypingOf(Kind kind) {
    switch (kind) {
    case Kind::L: return {5, &zarn::GetUnitUid_Length, &zarn::GetParameterTypeId_Length};
    case Kind::N: return {4, &zarn::GetUnitUid_None, &zarn::GetParameterTypeId_Number};
    case Kind::Y: return {3, &zarn::GetUnitUid_None, &zarn::GetParameterTypeId_YesNo};
    case Kind::V: return {4, &zarn::GetUnitUid_None, &zarn::GetParameterTypeId_ValueList};
    case Kind::I: return {4, &zarn::GetUnitUid_None, &zarn::GetParameterTypeId_None};
    case Kind::C: return {2, &zarn::GetUnitUid_None, &zarn::GetParameterTypeId_None};
    case Kind::RL: return {5, nullptr, nullptr};
    case Kind::RC: return {2, nullptr, nullptr};
    }
    // Reached only by a value outside the enumeration; storage 0 is used by no kind above.
    return {0, nullptr, nullptr};
}

TEST_F(BuiltInParameterLoad, RegistersAllDefinitionsInTableOrderWithTheirAttributes) {
    const auto registered = zarn::BuiltInParameterDefinitionRegistry::Get()->GetDefinitions();
    // The loop indexes kExpected by the position in the registry, so the sizes must agree before
    // it starts.
    ASSERT_EQ(registered.size(), std::size(kExpected));
    std::set<std::wstring> guids;
    for (std::size_t i = 0; i < registered.size(); ++i) {
        const ExpectedDefinition& e = kExpected[i];
        SCOPED_TRACE(std::string("row ") + std::to_string(i + 1) + " " + e.getter);
        const zarn::IParameterDefinition* d = registered[i];
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(zarn::GuidUtils::ToString(d->GetIdentity().GetGuid()), e.guid);
        EXPECT_EQ(d->GetIdentity().GetName(), e.identityName);
        EXPECT_EQ(d->GetName(), Marked(e.name));
        EXPECT_EQ(d->GetGroupName(), Marked(e.group));
        EXPECT_EQ(d->GetDescription(), Marked(e.description));
        const StairTyping typing = TypingOf(e.kind);
        EXPECT_EQ(static_cast<int>(d->GetStorageType()), typing.storage);
        if (typing.unit) {
            ASSERT_TRUE(d->HasTypeIdentities());
            EXPECT_EQ(d->GetUnitIdentity(), typing.unit());
            EXPECT_EQ(d->GetParameterTypeIdentity(), typing.type());
        } else {
            EXPECT_FALSE(d->HasTypeIdentities());
            // RL expects unit and display type 4 and 4, RC expects 1 and 2.
            const bool length = e.kind == Kind::RL;
            EXPECT_EQ(static_cast<int>(d->GetUnitType()), length ? 4 : 1);
            EXPECT_EQ(static_cast<int>(d->GetDisplayType()), length ? 4 : 2);
        }
        // The set drops repeats, so a GUID used in two rows leaves it smaller than the table.
        guids.insert(e.guid);

        using Getter = const zarn::IParameterDefinition* (*)();
        // The mangled name doesn't include the return type, so the lookup can't check it; the
        // Getter alias must be kept in step with the exported functions.
        auto getter = reinterpret_cast<Getter>(
            testing_support::FindGetter(s_addin, std::string("GetParamDef_") + e.getter + "BuiltInParameter"));
        ASSERT_NE(getter, nullptr) << "getter not exported";
        EXPECT_EQ(getter(), d);
        EXPECT_EQ(getter(), d) << "a second call must answer the same definition";
    }
    EXPECT_EQ(guids.size(), std::size(kExpected)) << "GUIDs must be distinct";
}

TEST_F(BuiltInParameterLoad, TextsAreTranslatedUnderTheModuleDescriptionFirst) {
    // Three texts per definition, all under "Dorvane", and for each definition
    // in the order description, group, name.
    ASSERT_EQ(Calls().size(), 3 * std::size(kExpected));
    for (std::size_t i = 0; i < std::size(kExpected); ++i) {
        const ExpectedDefinition& e = kExpected[i];
        // Row index 2, for example, owns calls 6, 7 and 8: its description, its group and its
        // name.
        EXPECT_EQ(Calls()[3 * i].text, e.description) << e.getter;
        EXPECT_EQ(Calls()[3 * i + 1].text, e.group) << e.getter;
        EXPECT_EQ(Calls()[3 * i + 2].text, e.name) << e.getter;
    }
    for (const TranslationCall& call : Calls())
        EXPECT_EQ(call.module, L"Dorvane");
}

// Loading runs the library's initialisers across its source files in a fixed
// order: the stair definitions before any persistent schema of the library,
// the drawing frame's schemas between the stair and the ramp definitions,
// the ramp contour's and the ramp form's schemas before the ramp definitions,
// both groups of definitions before the stair form's schemas.
TEST_F(BuiltInParameterLoad, DefinitionsAreCreatedInTheirPlaceInTheLoadOrder) {
    // The first 35 rows are the stair definitions, with three texts each: calls 0 to 104. Call 105
    // is the description of row 36, the first ramp definition. Adding a stair definition means
    // changing the 35.
    const std::size_t stairCalls = 3 * 35;
    ASSERT_EQ(Calls().size(), 3 * std::size(kExpected));
    for (std::size_t i = 0; i < Calls().size(); ++i) {
        SCOPED_TRACE(kExpected[i / 3].getter);
        if (i < stairCalls) {
            EXPECT_EQ(Calls()[i].schemasSoFar.all, 0u);
        } else {
            // Exact counts, checked from the first ramp text on, show that these schemas were all
            // registered before any ramp definition was made.
            EXPECT_EQ(Calls()[i].schemasSoFar.drawingFrame, 2u);
            EXPECT_EQ(Calls()[i].schemasSoFar.rampContour, 5u);
            EXPECT_EQ(Calls()[i].schemasSoFar.rampForm, 4u);
        }
        EXPECT_EQ(Calls()[i].schemasSoFar.stairForm, 0u);
    }
    // Counted after loading. The stair form had no schemas during any translation call, so the
    // ones found now were registered after the last definition's texts.
    EXPECT_GE(CountLibrarySchemas().stairForm, 4u) << "the stair form registers its schemas at load";
    EXPECT_EQ(CountLibrarySchemas().rampContour, 5u);
    EXPECT_EQ(CountLibrarySchemas().rampForm, 4u) << "the ramp form registers its schemas at load";
}

TEST_F(BuiltInParameterLoad, EntryPointsAreExportedUnderPlainNames) {
    // The strings are passed unmangled, so they are found only if the entry points have C linkage.
    EXPECT_NE(dlsym(s_addin, "InitializeAddin"), nullptr);
    EXPECT_NE(dlsym(s_addin, "UnInitializeAddin"), nullptr);
}

}  // namespace
