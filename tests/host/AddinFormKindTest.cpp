// The stair and ramp kinds make their form through the add-in's one entry
// point and say which one is missing or failed.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/RampFamilyKind.h"
#include "host/StairFamilyKind.h"
#include "platform/FamilyService/FamilyService.h"
#include "platform/Model/IDocument.h"

namespace {

// What the fake add-in's entry point answers: the document's first element.
zarn::IElement* FirstElement(zarn::IDocument* document) {
    // A document without elements gives null, the same answer as NoElement.
    return document->GetElements().empty() ? nullptr : document->GetElements().front();
}

// Plays an entry point that is exported but makes nothing, as opposed to one that can't be found.
zarn::IElement* NoElement(zarn::IDocument* /*document*/) { return nullptr; }

// One row per kind, so that both tests put stair and ramp through the same checks. The problem
// texts are compared whole, so a change of wording in a kind has to be made here too.
struct KindRow {
    const char* kind;
    host::FamilyKindReader read;
    const char* entryPoint;
    const char* missingProblem;
    const char* failedProblem;
};

const KindRow kKinds[] = {
    {"stair", &host::ReadStairKind, "TqStairHost_CreateForm",
     "the add-in exports no stair form entry point (TqStairHost_CreateForm)", "the add-in made no stair form"},
    {"ramp", &host::ReadRampKind, "TqRampHost_CreateForm",
     "the add-in exports no ramp form entry point (TqRampHost_CreateForm)", "the add-in made no ramp form"},
};

// Reads a minimal scenario of the row's kind with a lookup that knows a single name. A null entry
// makes the lookup answer null for every name, which plays an add-in without the export.
std::unique_ptr<host::FamilyKind> ReadWithEntryPoint(const KindRow& row, zarn::IElement* (*entry)(zarn::IDocument*)) {
    // As a std::string it is compared by its characters; two const char* would be compared by
    // address.
    const std::string expected = row.entryPoint;
    host::KindContext context;
    // Captures by value, because the lookup may be called after this function and its locals are
    // gone.
    context.addin = [entry, expected](const char* name) -> void* {
        return entry && name == expected ? reinterpret_cast<void*>(entry) : nullptr;
    };
    return row.read(nlohmann::json{{"kind", row.kind}, {"name", "n"}}, context);
}

TEST(AddinFormKindTest, FormComesFromTheKindsOwnEntryPoint) {
    for (const KindRow& row : kKinds) {
        SCOPED_TRACE(row.kind);
        zarn::OwnerPtr<zarn::IDocument> document = zarn::IDocument::Create(true);
        // Created before the form, so that FirstElement has something to return. Comparing
        // pointers then shows that CreateForm hands on the very element the entry point gave.
        zarn::IElement* element = zarn::DocUtil::CreateElement<tolv::FamFamilyManager>(
            document.get(), zarn::ElementCreationOptions(0), nullptr, zarn::UniIdentity());
        ASSERT_NE(element, nullptr);
        std::string problem;
        EXPECT_EQ(ReadWithEntryPoint(row, &FirstElement)->CreateForm(*document, problem), element);
        EXPECT_EQ(problem, "");
    }
}

TEST(AddinFormKindTest, MissingOrFailingEntryPointIsNamedInTheProblem) {
    for (const KindRow& row : kKinds) {
        SCOPED_TRACE(row.kind);
        zarn::OwnerPtr<zarn::IDocument> document = zarn::IDocument::Create(true);
        std::string problem;
        EXPECT_EQ(ReadWithEntryPoint(row, nullptr)->CreateForm(*document, problem), nullptr);
        EXPECT_EQ(problem, row.missingProblem);
        // Emptied so that the next check sees only what the second call wrote.
        problem.clear();
        EXPECT_EQ(ReadWithEntryPoint(row, &NoElement)->CreateForm(*document, problem), nullptr);
        EXPECT_EQ(problem, row.failedProblem);
    }
}

}  // namespace
