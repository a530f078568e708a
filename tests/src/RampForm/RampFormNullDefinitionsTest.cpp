// The add-in loaded on a platform whose factory creates no definition: every
// ramp parameter getter answers null, and the ramp form's regeneration must
// treat that as a missing parameter.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/FamilyService/FamilyService.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "tests/src/AddinLibrary.h"

namespace {

TEST(RampFormNullDefinitions, RegenerationStopsAsForAMissingParameter) {
    zarn::IParameterDefinition::SetFactory(
        [](const zarn::ParameterDefinitionAttributes&) { return zarn::OwnerPtr<zarn::IParameterDefinition>(); });
    std::string error;
    void* addin = testing_support::LoadAddin(error);
    ASSERT_NE(addin, nullptr) << error;
    using CreateForm = zarn::IElement* (*)(zarn::IDocument*);
    auto create = reinterpret_cast<CreateForm>(dlsym(addin, "TqRampHost_CreateForm"));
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
    EXPECT_EQ(records[0].calculatorName, L"RampFamilyFormGRepCalculator");
    EXPECT_EQ(messages->CountMessages(L"获取参数失败", "tq::RampFamilyForm::ComputeGRep"), 1u);
    EXPECT_EQ(form->GetElementModelShape()->GetShape(), previous);
    EXPECT_TRUE(document->GetTransactionErrors().empty());
}

}  // namespace
