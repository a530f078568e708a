#include "StairFormFixture.h"
#include "platform/DevService/AssertHelper.h"
#include "platform/Model/Calculator.h"
#include "tests/support/FormGraphics.h"

namespace stairformtest {
namespace {

using tq::StairFamilyForm;

class StairFamilyFormTest : public StairFormTest {};

TEST_F(StairFamilyFormTest, CreateWithoutDocumentWarns) {
    EXPECT_EQ(StairFamilyForm::Create(nullptr), nullptr);
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(L"文档为空", "tq::StairFamilyForm::Create"),
              1u);
}

TEST_F(StairFamilyFormTest, CreateWithoutFamilyManagerLeavesTheFormInTheDocument) {
    zarn::OwnerPtr<zarn::IDocument> plain = zarn::IDocument::Create(true);
    EXPECT_EQ(StairFamilyForm::Create(plain.get()), nullptr);
    EXPECT_EQ(Warnings(L"pFamilyManager为空"), 1u);
    auto elements = plain->GetElements();
    ASSERT_EQ(elements.size(), 1u);
    const StairFamilyForm* form = zarn::QueryAs<StairFamilyForm>(elements[0]);
    ASSERT_NE(form, nullptr);
    EXPECT_NE(form->GetElementRegenerationComponent(), nullptr) << "initialised all the same";
}

TEST_F(StairFamilyFormTest, CreateTakesTheFamilyCategoryAsCategoryAndSubCategory) {
    StairFamilyForm* form = StairFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetBasicInformation()->GetCategory(), StairsCategory());
    EXPECT_EQ(form->GetSubCategoryId__(), StairsCategory());
    EXPECT_EQ(m_document->GetElementById(form->GetElementId()), static_cast<zarn::IElement*>(form));
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessageCount(), 0u);
}

TEST_F(StairFamilyFormTest, InitialisationInstallsCustomiserComponentsAndClassification) {
    StairFamilyForm* form = StairFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    const zarn::IElement* element = form;
    ASSERT_NE(form->GetElementCopyStrategyComponent(), nullptr);
    ASSERT_NE(form->GetElementTransformationComponent(), nullptr);
    ASSERT_NE(form->GetElementRegenerationComponent(), nullptr);
    EXPECT_EQ(form->GetElementCopyStrategyComponent()->GetOwnerElement(), element);
    EXPECT_EQ(form->GetElementTransformationComponent()->GetOwnerElement(), element);
    EXPECT_EQ(form->GetElementRegenerationComponent()->GetOwnerElement(), element);
    auto* customizer = dynamic_cast<const tolv::FamGeneralFormParametersCustomizer*>(
        form->GetElementParameters()->GetCustomizer());
    ASSERT_NE(customizer, nullptr);
    EXPECT_EQ(customizer->GetForm(), element);
    EXPECT_EQ(form->GetClassificationUid(), zarn::ClassId(L"81F10506-FCB7-478A-BC1D-A7DD66C53334").GetGuid());
}

TEST_F(StairFamilyFormTest, ElementWithoutParametersGetsComponentsButNoCustomiser) {
    zarn::ElementPartsScope scope(true, false);
    StairFamilyForm form;
    EXPECT_EQ(form.GetElementParameters(), nullptr);
    EXPECT_NE(form.GetElementCopyStrategyComponent(), nullptr);
    EXPECT_NE(form.GetElementTransformationComponent(), nullptr);
    EXPECT_NE(form.GetElementRegenerationComponent(), nullptr);
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessageCount(), 0u);
}

TEST_F(StairFamilyFormTest, ElementWithoutImplementationGetsNothing) {
    zarn::ElementPartsScope scope(false, true);
    StairFamilyForm form;
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(L"GetElementImpl() 返回空指针",
                                                                         "tq::StairFamilyForm::InitializeObject"),
              1u);
    EXPECT_EQ(form.GetElementParameters()->GetCustomizer(), nullptr);
    EXPECT_EQ(form.GetClassificationUid(), _GUID{});
}

TEST_F(StairFamilyFormTest, ReportsTheFamilyManagerAsParentInAFamilyDocument) {
    StairFamilyForm* form = StairFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    zarn::ElementParentReporter reporter;
    form->ReportParents(reporter);
    EXPECT_EQ(reporter.GetParents(), std::vector<zarn::ElementId>{m_manager->GetElementId()});
}

TEST_F(StairFamilyFormTest, ReportsNoParentInAProjectDocument) {
    zarn::OwnerPtr<zarn::IDocument> project = zarn::IDocument::Create(false);
    ASSERT_NE(zarn::DocUtil::CreateElement<tolv::FamFamilyManager>(project.get(), zarn::ElementCreationOptions(0),
                                                                   nullptr, zarn::UniIdentity()),
              nullptr);
    StairFamilyForm* form = StairFamilyForm::Create(project.get());
    ASSERT_NE(form, nullptr);
    zarn::ElementParentReporter reporter;
    form->ReportParents(reporter);
    EXPECT_TRUE(reporter.GetParents().empty());
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessageCount(), 0u);

    StairFamilyForm loose;  // in no document
    loose.ReportParents(reporter);
    EXPECT_EQ(Warnings(L"无效参数"), 1u);
    EXPECT_TRUE(reporter.GetParents().empty());
}

TEST_F(StairFamilyFormTest, ReportsNoParentInAFamilyDocumentWithoutFamilyManager) {
    zarn::OwnerPtr<zarn::IDocument> plain = zarn::IDocument::Create(true);
    StairFamilyForm::Create(plain.get());
    ASSERT_EQ(plain->GetElements().size(), 1u);
    const StairFamilyForm* form = zarn::QueryAs<StairFamilyForm>(plain->GetElements()[0]);
    ASSERT_NE(form, nullptr);
    zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    zarn::ElementParentReporter reporter;
    form->ReportParents(reporter);
    EXPECT_TRUE(reporter.GetParents().empty());
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(L"无效参数",
                                                                         "tq::StairFamilyForm::ReportParents"),
              1u);
}

TEST_F(StairFamilyFormTest, QueryObjectThroughTheElementInterfaceAnswersTheForm) {
    StairFamilyForm* form = StairFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    zarn::IElement* element = m_document->GetElementById(form->GetElementId());
    EXPECT_EQ(element->QueryObject(StairFamilyForm::ClassType()), static_cast<void*>(form));
    EXPECT_EQ(element->QueryObject(tolv::FamGeneralForm::ClassType()),
              static_cast<void*>(static_cast<tolv::FamGeneralForm*>(form)));
    EXPECT_EQ(element->QueryObject(nullptr), nullptr);
    std::string sameText = "tq::StairFamilyForm";
    EXPECT_EQ(element->QueryObject(sameText.c_str()), nullptr);
}

TEST_F(StairFamilyFormTest, SchemasAreRegisteredWithTheirParents) {
    struct Row {
        const char* classType;
        const wchar_t* schemaName;
        const wchar_t* parentName;
        zarn::ClassId parentId;
        const wchar_t* id;
    };
    const Row rows[] = {
        {"tq::StairFamilyForm", L"StairFamilyForm", L"tolv::FamGeneralForm", tolv::FamGeneralForm::GetClassId(),
         L"81F10506-FCB7-478A-BC1D-A7DD66C53334"},
        {"tq::StairFamilyFormCopyStrategyComponent", L"StairFamilyFormCopyStrategyComponent",
         L"tolv::FamFormCopyStrategyComponent", tolv::FamFormCopyStrategyComponent::GetClassId(),
         L"F0E8C11F-EF31-48EC-BE09-71FA77A40188"},
        {"tq::StairFamilyFormRegenerationBehavior", L"StairFamilyFormRegenerationBehavior",
         L"zarn::ElementRegenerationBehavior", zarn::ElementRegenerationBehavior::GetClassId(),
         L"27639A2A-F906-4413-88AC-6EFD1E4C0F23"},
        {"tq::StairFamilyFormTransformationComponent", L"StairFamilyFormTransformationComponent",
         L"zarn::ElementTransformationComponent", zarn::ElementTransformationComponent::GetClassId(),
         L"A08D6EB7-4807-43EE-B8B7-310E735205DB"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.classType);
        const zarn::NdbClassSchema* schema =
            zarn::NdbClassSchemaLibraryOfCode::GetInstance()->FindSchema(zarn::ClassId(row.id));
        ASSERT_NE(schema, nullptr);
        EXPECT_EQ(schema->GetName(), row.schemaName);
        EXPECT_EQ(schema->GetParentName(), row.parentName);
        EXPECT_EQ(schema->GetParentClassId(), row.parentId);
        EXPECT_EQ(schema->GetModuleName(), L"Dorvane");
        EXPECT_TRUE(schema->GetProperties().empty());
        zarn::OwnerPtr<zarn::NdbObject> made = schema->CreateObject();
        ASSERT_TRUE(made);
        EXPECT_NE(made->QueryObject(zarn::UniqueString::Find(row.classType, true)->GetChars()), nullptr);
    }
    EXPECT_EQ(StairFamilyForm::GetStaticClassSchema()->GetClassId(), StairFamilyForm::GetClassId());
}

TEST_F(StairFamilyFormTest, LoadRegistersTheBehaviourAndComponentsBeforeTheForm) {
    std::vector<std::wstring> stairSchemas;
    for (const zarn::NdbClassSchema* schema : zarn::NdbClassSchemaLibraryOfCode::GetInstance()->GetSchemas())
        if (schema->GetModuleName() == L"Dorvane" && schema->GetName().rfind(L"StairFamilyForm", 0) == 0)
            stairSchemas.push_back(schema->GetName());
    EXPECT_EQ(stairSchemas,
              (std::vector<std::wstring>{L"StairFamilyFormRegenerationBehavior", L"StairFamilyFormTransformationComponent",
                                         L"StairFamilyFormCopyStrategyComponent", L"StairFamilyForm"}));
    EXPECT_TRUE(zarn::AssertHelper::GetInstance()->GetRecords().empty())
        << "every class and parent is declared with its full name";
}

TEST_F(StairFamilyFormTest, ComponentsAnswerTheirPlatformIdentity) {
    StairFamilyForm* form = StairFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    zarn::IElementRegenerationComponent* behavior = form->GetElementRegenerationComponent();
    EXPECT_EQ(behavior->GetClassGuid(), zarn::ClassId(L"27639A2A-F906-4413-88AC-6EFD1E4C0F23").GetGuid());
    EXPECT_NE(behavior->GetSerializationBehavior(), nullptr);
    EXPECT_NE(behavior->GetCloneBehavior(), nullptr);
    EXPECT_EQ(form->GetElementCopyStrategyComponent()->GetClassGuid(),
              zarn::ClassId(L"F0E8C11F-EF31-48EC-BE09-71FA77A40188").GetGuid());
}

TEST_F(StairFamilyFormTest, ComponentsAnswerQueryObjectAlikeThroughBothTables) {
    StairFamilyForm* form = StairFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    const struct {
        const zarn::IElementComponent* component;
        const char* classType;
    } rows[] = {
        {form->GetElementRegenerationComponent(), "tq::StairFamilyFormRegenerationBehavior"},
        {form->GetElementTransformationComponent(), "tq::StairFamilyFormTransformationComponent"},
        {form->GetElementCopyStrategyComponent(), "tq::StairFamilyFormCopyStrategyComponent"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.classType);
        ASSERT_NE(row.component, nullptr);
        const auto* object = dynamic_cast<const zarn::NdbObject*>(row.component);
        ASSERT_NE(object, nullptr);
        const char* interned = zarn::UniqueString::Find(row.classType, true)->GetChars();
        EXPECT_EQ(row.component->QueryObject(interned), object->QueryObject(interned));
        EXPECT_EQ(row.component->QueryObject(interned), dynamic_cast<const void*>(object));
        EXPECT_EQ(row.component->QueryObject(zarn::NdbObjectSchematic::ClassType()),
                  object->QueryObject(zarn::NdbObjectSchematic::ClassType()));
        EXPECT_NE(row.component->QueryObject(zarn::NdbObjectSchematic::ClassType()), nullptr);
        EXPECT_EQ(row.component->QueryObject(nullptr), nullptr);
        std::string sameText = row.classType;
        EXPECT_EQ(row.component->QueryObject(sameText.c_str()), nullptr);
    }
}

TEST_F(StairFamilyFormTest, TransformationsAnswerTrueAndChangeNothing) {
    StairFamilyForm* form = StairFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    m_document->Regenerate();
    const zarn::IGraphicsElementShape* graphics = form->GetElementModelShape()->GetShape();
    ASSERT_NE(graphics, nullptr) << "the form needs graphics that a transformation could change";
    const zarn::Box3d box = testing_support::FirstBodyBox(*form);
    ASSERT_FALSE(box.IsEmpty());

    zarn::IElementTransformationComponent* transformation = form->GetElementTransformationComponent();
    zarn::Matrix4d matrix;
    matrix.MakeTranslate(zarn::Vector3d(1, 2, 3));
    EXPECT_TRUE(transformation->Translate(zarn::Vector3d(5, 0, 0)));
    EXPECT_TRUE(transformation->Rotate(zarn::Vector3d::Zero, zarn::Vector3d::UnitZ, 1.0));
    EXPECT_TRUE(transformation->Transform(matrix));
    EXPECT_EQ(form->GetElementModelShape()->GetShape(), graphics);
    const zarn::Box3d after = testing_support::FirstBodyBox(*form);
    EXPECT_TRUE(zarn::Vector3dUtils::IsEqual(after.GetMinPoint(), box.GetMinPoint(), 1e-9));
    EXPECT_TRUE(zarn::Vector3dUtils::IsEqual(after.GetMaxPoint(), box.GetMaxPoint(), 1e-9));
    EXPECT_EQ(form->GetBasicInformation()->GetCategory(), StairsCategory());
}

TEST_F(StairFamilyFormTest, CopyStrategyReportsTheBaseAndChecksItsOwner) {
    StairFamilyForm* form = StairFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    zarn::CopyContext context(m_document.get(), m_document.get());
    zarn::CopyStrategyReporter reporter;
    form->GetElementCopyStrategyComponent()->Report(context, reporter);
    EXPECT_EQ(reporter.GetReported(), std::vector<zarn::ElementId>{form->GetElementId()});
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessageCount(), 0u);

    // A copy strategy whose owner is not in the document.
    StairFamilyForm loose;
    loose.GetElementCopyStrategyComponent()->Report(context, reporter);
    EXPECT_EQ(Warnings(L"pDoc为空"), 1u);
    zarn::OwnerPtr<zarn::NdbObject> stray = zarn::NdbClassSchemaLibraryOfCode::GetInstance()
                                                ->FindSchema(zarn::ClassId(L"F0E8C11F-EF31-48EC-BE09-71FA77A40188"))
                                                ->CreateObject();
    auto* strategy = dynamic_cast<zarn::IElementCopyStrategyComponent*>(stray.get());
    ASSERT_NE(strategy, nullptr);
    strategy->SetOwnerElement(m_manager);  // owned by something that is no stair form
    strategy->Report(context, reporter);
    EXPECT_EQ(Warnings(L"获取到的Element指针不应该为空"), 1u);
}

TEST_F(StairFamilyFormTest, CopyStrategyWhoseOwnerTheDocumentDoesNotKnowWarnsInsteadOfCrashing) {
    // The owner names a document that has no element under the owner's id:
    // the lookup answers null and must not be asked for its class.
    StairFamilyForm stray;
    stray.AttachToDocument(m_document.get(), zarn::ElementId(987654));
    ASSERT_EQ(m_document->GetElementById(stray.GetElementId()), nullptr);
    zarn::CopyContext context(m_document.get(), m_document.get());
    zarn::CopyStrategyReporter reporter;
    stray.GetElementCopyStrategyComponent()->Report(context, reporter);
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(
                  L"获取到的Element指针不应该为空", "tq::StairFamilyFormCopyStrategyComponent::Report"),
              1u);
    EXPECT_EQ(reporter.GetReported(), std::vector<zarn::ElementId>{stray.GetElementId()})
        << "the base alone reports what is copied";
}

}  // namespace
}  // namespace stairformtest
