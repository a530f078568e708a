#pragma once
// The add-in loaded on a platform whose factory creates no definition: every
// parameter getter of a form answers null, and the form's regeneration must
// treat that as a missing parameter.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/FamilyService/FamilyService.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "tests/src/AddinLibrary.h"

namespace testing_support {

struct NullDefinitionsForm {
    const char* createEntry;         // the add-in's C entry that makes the form in a document
    const wchar_t* calculatorName;   // the one calculator the regeneration runs
    const char* computeFunction;     // where the missing parameter is reported
};

inline void ExpectRegenerationStopsAsForAMissingParameter(const NullDefinitionsForm& kind) {
    zarn::IParameterDefinition::SetFactory(
        [](const zarn::ParameterDefinitionAttributes&) { return zarn::OwnerPtr<zarn::IParameterDefinition>(); });
    std::string error;
    void* addin = LoadAddin(error);
    ASSERT_NE(addin, nullptr) << error;
    using CreateForm = zarn::IElement* (*)(zarn::IDocument*);
    auto create = reinterpret_cast<CreateForm>(dlsym(addin, kind.createEntry));
    ASSERT_NE(create, nullptr);

    zarn::OwnerPtr<zarn::IDocument> document = tolv::FamilyDocumentUtils::CreateFamilyDocument(zarn::UniIdentity(), {});
    zarn::IElement* form = create(document.get());
    ASSERT_NE(form, nullptr);
    form->GetElementModelShape()->SetShape(zarn::IGraphicsElementShape::Create(zarn::GraphicsRenderLayer::Model));
    const zarn::IGraphicsElementShape* previous = form->GetElementModelShape()->GetShape();
    ASSERT_NE(previous, nullptr);
    auto* messages = zarn::DebugMessageMgr::GetDebugMessageMgr();
    messages->ClearMessages();
    auto records = document->Regenerate();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].calculatorName, kind.calculatorName);
    EXPECT_EQ(messages->CountMessages(L"获取参数失败", kind.computeFunction), 1u);
    EXPECT_EQ(form->GetElementModelShape()->GetShape(), previous);
    EXPECT_TRUE(document->GetTransactionErrors().empty());
}

}  // namespace testing_support
