#include "RampFormFixture.h"
#include "platform/DevService/AssertHelper.h"
#include "platform/Model/Calculator.h"

namespace rampformtest {
namespace {

using tq::RampFamilyForm;

class RampFamilyFormTest : public RampFormTest {};

TEST_F(RampFamilyFormTest, CreateWithoutDocumentWarns) {
    EXPECT_EQ(RampFamilyForm::Create(nullptr), nullptr);
    EXPECT_EQ(Warnings(L"文档为空", "tq::RampFamilyForm::Create"), 1u);
}

TEST_F(RampFamilyFormTest, CreateWithoutFamilyManagerLeavesAnInitialisedFormInTheDocument) {
    zarn::OwnerPtr<zarn::IDocument> plain = zarn::IDocument::Create(true);
    EXPECT_EQ(RampFamilyForm::Create(plain.get()), nullptr);
    EXPECT_EQ(Warnings(L"pFamilyManager为空", "tq::RampFamilyForm::Create"), 1u);
    auto elements = plain->GetElements();
    ASSERT_EQ(elements.size(), 1u);
    const RampFamilyForm* form = zarn::QueryAs<RampFamilyForm>(elements[0]);
    ASSERT_NE(form, nullptr);
    EXPECT_NE(form->GetElementCopyStrategyComponent(), nullptr);
    EXPECT_NE(form->GetElementTransformationComponent(), nullptr);
    EXPECT_NE(form->GetElementRegenerationComponent(), nullptr);
    EXPECT_EQ(form->GetBasicInformation()->GetCategory(), zarn::UniIdentity()) << "the category the platform gave";
}

TEST_F(RampFamilyFormTest, CreateTakesTheFamilyCategoryAsCategoryAndSubCategory) {
    RampFamilyForm* form = RampFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetBasicInformation()->GetCategory(), RampsCategory());
    EXPECT_EQ(form->GetSubCategoryId__(), RampsCategory());
    EXPECT_EQ(m_document->GetElementById(form->GetElementId()), static_cast<zarn::IElement*>(form));
    EXPECT_EQ(AllWarnings(), 0u);
}

// Either element may come without basic information; Create then has no
// category to read or to write and answers null instead of reaching through
// a null pointer.
TEST_F(RampFamilyFormTest, CreateWithoutBasicInformationWarnsAndAnswersNull) {
    const struct {
        bool managerHasInformation;
        const wchar_t* message;
    } rows[] = {
        {false, L"pFamilyManager->GetBasicInformation()为空"},
        {true, L"pRamp->GetBasicInformation()为空"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(row.message)));
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
        zarn::OwnerPtr<zarn::IDocument> document = zarn::IDocument::Create(true);
        {
            zarn::ElementPartsScope scope(true, true, row.managerHasInformation);
            ASSERT_NE(zarn::DocUtil::CreateElement<tolv::FamFamilyManager>(
                          document.get(), zarn::ElementCreationOptions(0), nullptr, zarn::UniIdentity()),
                      nullptr);
        }
        {
            zarn::ElementPartsScope scope(true, true, !row.managerHasInformation);
            EXPECT_EQ(RampFamilyForm::Create(document.get()), nullptr);
        }
        EXPECT_EQ(Warnings(row.message, "tq::RampFamilyForm::Create"), 1u);
        EXPECT_EQ(AllWarnings(), 1u);
        EXPECT_EQ(document->GetElements().size(), 2u) << "the form stays in the document";
    }
}

TEST_F(RampFamilyFormTest, InitialisationInstallsCustomiserComponentsAndClassification) {
    RampFamilyForm* form = RampFamilyForm::Create(m_document.get());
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
    EXPECT_EQ(form->GetClassificationUid(), zarn::ClassId(L"887D0267-F047-4B68-B1A0-086A9203CC1A").GetGuid());
}

TEST_F(RampFamilyFormTest, ElementWithoutParametersGetsComponentsButNoCustomiser) {
    zarn::ElementPartsScope scope(true, false);
    RampFamilyForm form;
    EXPECT_EQ(form.GetElementParameters(), nullptr);
    EXPECT_NE(form.GetElementCopyStrategyComponent(), nullptr);
    EXPECT_NE(form.GetElementTransformationComponent(), nullptr);
    EXPECT_NE(form.GetElementRegenerationComponent(), nullptr);
    EXPECT_EQ(form.GetClassificationUid(), RampFamilyForm::GetClassId().GetGuid());
    EXPECT_EQ(AllWarnings(), 0u);
}

TEST_F(RampFamilyFormTest, ElementWithoutImplementationGetsNothing) {
    zarn::ElementPartsScope scope(false, true);
    RampFamilyForm form;
    EXPECT_EQ(Warnings(L"GetElementImpl() 返回空指针", "tq::RampFamilyForm::InitializeObject"), 1u);
    EXPECT_EQ(form.GetElementParameters()->GetCustomizer(), nullptr);
    EXPECT_EQ(form.GetClassificationUid(), _GUID{});
}

TEST_F(RampFamilyFormTest, ReportsTheFamilyManagerAsParentInAFamilyDocument) {
    RampFamilyForm* form = RampFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    zarn::ElementParentReporter reporter;
    form->ReportParents(reporter);
    EXPECT_EQ(reporter.GetParents(), std::vector<zarn::ElementId>{m_manager->GetElementId()});
}

TEST_F(RampFamilyFormTest, ReportsOnlyTheBaseParentsOutsideAFamilyWithManager) {
    zarn::OwnerPtr<zarn::IDocument> project = zarn::IDocument::Create(false);
    ASSERT_NE(zarn::DocUtil::CreateElement<tolv::FamFamilyManager>(project.get(), zarn::ElementCreationOptions(0),
                                                                   nullptr, zarn::UniIdentity()),
              nullptr);
    RampFamilyForm* inProject = RampFamilyForm::Create(project.get());
    ASSERT_NE(inProject, nullptr);
    zarn::ElementParentReporter reporter;
    inProject->ReportParents(reporter);
    EXPECT_TRUE(reporter.GetParents().empty());
    EXPECT_EQ(AllWarnings(), 0u) << "a project document is no failure";

    RampFamilyForm loose;  // in no document
    loose.ReportParents(reporter);
    EXPECT_EQ(Warnings(L"无效参数", "tq::RampFamilyForm::ReportParents"), 1u);

    zarn::OwnerPtr<zarn::IDocument> plain = zarn::IDocument::Create(true);
    RampFamilyForm::Create(plain.get());
    ASSERT_EQ(plain->GetElements().size(), 1u);
    zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    zarn::QueryAs<RampFamilyForm>(plain->GetElements()[0])->ReportParents(reporter);
    EXPECT_EQ(Warnings(L"无效参数", "tq::RampFamilyForm::ReportParents"), 1u);
    EXPECT_TRUE(reporter.GetParents().empty());
}

TEST_F(RampFamilyFormTest, QueryObjectThroughTheElementInterfaceAnswersTheForm) {
    RampFamilyForm* form = RampFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    zarn::IElement* element = m_document->GetElementById(form->GetElementId());
    EXPECT_EQ(element->QueryObject(RampFamilyForm::ClassType()), static_cast<void*>(form));
    EXPECT_EQ(element->QueryObject(tolv::FamGeneralForm::ClassType()),
              static_cast<void*>(static_cast<tolv::FamGeneralForm*>(form)));
    EXPECT_EQ(element->QueryObject(nullptr), nullptr);
    std::string sameText = "tq::RampFamilyForm";
    EXPECT_EQ(element->QueryObject(sameText.c_str()), nullptr) << "class types are compared by identity";
}

TEST_F(RampFamilyFormTest, SchemasAreRegisteredWithTheirParents) {
    struct Row {
        const char* classType;
        const wchar_t* schemaName;
        const wchar_t* parentName;
        zarn::ClassId parentId;
        const wchar_t* id;
    };
    const Row rows[] = {
        {"tq::RampFamilyForm", L"RampFamilyForm", L"tolv::FamGeneralForm", tolv::FamGeneralForm::GetClassId(),
         L"887D0267-F047-4B68-B1A0-086A9203CC1A"},
        {"tq::RampFamilyFormCopyStrategyComponent", L"RampFamilyFormCopyStrategyComponent",
         L"tolv::FamFormCopyStrategyComponent", tolv::FamFormCopyStrategyComponent::GetClassId(),
         L"265D25E6-1624-4ED8-89D2-BEF8F70D2505"},
        {"tq::RampFamilyFormRegenerationBehavior", L"RampFamilyFormRegenerationBehavior",
         L"zarn::ElementRegenerationBehavior", zarn::ElementRegenerationBehavior::GetClassId(),
         L"EBAA95F9-5A93-4115-A563-3A4BFD20FBB4"},
        {"tq::RampFamilyFormTransformationComponent", L"RampFamilyFormTransformationComponent",
         L"zarn::ElementTransformationComponent", zarn::ElementTransformationComponent::GetClassId(),
         L"4335C66C-A992-4D71-9ABA-BD207FF0BE68"},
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
    EXPECT_EQ(RampFamilyForm::GetStaticClassSchema()->GetClassId(), RampFamilyForm::GetClassId());
}

// The form's schemas load as one group after the ramp contour's and before
// the stair form's, the behaviour and components ahead of the form.
TEST_F(RampFamilyFormTest, LoadRegistersTheRampFormGroupInItsPlace) {
    std::vector<std::wstring> order;
    for (const zarn::NdbClassSchema* schema : zarn::NdbClassSchemaLibraryOfCode::GetInstance()->GetSchemas())
        if (schema->GetModuleName() == L"Dorvane")
            order.push_back(schema->GetName());
    auto at = [&](const wchar_t* name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    const std::ptrdiff_t first = at(L"RampFamilyFormRegenerationBehavior");
    ASSERT_LT(first + 3, static_cast<std::ptrdiff_t>(order.size()));
    EXPECT_EQ(std::vector<std::wstring>(order.begin() + first, order.begin() + first + 4),
              (std::vector<std::wstring>{L"RampFamilyFormRegenerationBehavior", L"RampFamilyFormTransformationComponent",
                                         L"RampFamilyFormCopyStrategyComponent", L"RampFamilyForm"}));
    EXPECT_LT(at(L"RampContour"), first);
    EXPECT_LT(at(L"RampLandingProfile"), first);
    EXPECT_GT(at(L"StairFamilyFormRegenerationBehavior"), first + 3);
    EXPECT_TRUE(zarn::AssertHelper::GetInstance()->GetRecords().empty())
        << "every class and parent is declared with its full name";
}

TEST_F(RampFamilyFormTest, ComponentsAnswerTheirIdentityAndQueryObjectAlikeThroughBothTables) {
    RampFamilyForm* form = RampFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    const struct {
        zarn::IElementComponent* component;
        const char* classType;
        const wchar_t* id;
    } rows[] = {
        {form->GetElementRegenerationComponent(), "tq::RampFamilyFormRegenerationBehavior",
         L"EBAA95F9-5A93-4115-A563-3A4BFD20FBB4"},
        {form->GetElementTransformationComponent(), "tq::RampFamilyFormTransformationComponent",
         L"4335C66C-A992-4D71-9ABA-BD207FF0BE68"},
        {form->GetElementCopyStrategyComponent(), "tq::RampFamilyFormCopyStrategyComponent",
         L"265D25E6-1624-4ED8-89D2-BEF8F70D2505"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.classType);
        ASSERT_NE(row.component, nullptr);
        EXPECT_EQ(row.component->GetClassGuid(), zarn::ClassId(row.id).GetGuid());
        EXPECT_NE(row.component->GetSerializationBehavior(), nullptr);
        EXPECT_NE(row.component->GetCloneBehavior(), nullptr);
        const auto* object = dynamic_cast<const zarn::NdbObject*>(row.component);
        ASSERT_NE(object, nullptr);
        const char* interned = zarn::UniqueString::Find(row.classType, true)->GetChars();
        EXPECT_EQ(row.component->QueryObject(interned), object->QueryObject(interned));
        EXPECT_EQ(row.component->QueryObject(interned), dynamic_cast<const void*>(object));
        EXPECT_EQ(row.component->QueryObject(zarn::NdbObjectSchematic::ClassType()),
                  object->QueryObject(zarn::NdbObjectSchematic::ClassType()));
        EXPECT_NE(row.component->QueryObject(zarn::NdbObjectSchematic::ClassType()), nullptr);
        EXPECT_EQ(row.component->QueryObject(nullptr), nullptr);
    }
}

TEST_F(RampFamilyFormTest, TransformationsAnswerTrueAndChangeNothingEvenWithoutOwner) {
    RampFamilyForm* form = RampFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    zarn::IElementTransformationComponent* transformation = form->GetElementTransformationComponent();
    zarn::Matrix4d matrix;
    matrix.MakeTranslate(zarn::Vector3d(1, 2, 3));
    for (bool owned : {true, false}) {
        SCOPED_TRACE(owned);
        if (!owned)
            transformation->SetOwnerElement(nullptr);
        EXPECT_TRUE(transformation->Translate(zarn::Vector3d(5, 0, 0)));
        EXPECT_TRUE(transformation->Rotate(zarn::Vector3d::Zero, zarn::Vector3d::UnitZ, 1.0));
        EXPECT_TRUE(transformation->Transform(matrix));
    }
    EXPECT_EQ(form->GetElementModelShape()->GetShape(), nullptr);
    EXPECT_EQ(form->GetBasicInformation()->GetCategory(), RampsCategory());
}

TEST_F(RampFamilyFormTest, CopyStrategyReportsTheBaseAndChecksItsOwner) {
    RampFamilyForm* form = RampFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    zarn::CopyContext context(m_document.get(), m_document.get());
    {
        zarn::CopyStrategyReporter reporter;
        form->GetElementCopyStrategyComponent()->Report(context, reporter);
        EXPECT_EQ(reporter.GetReported(), std::vector<zarn::ElementId>{form->GetElementId()});
        EXPECT_EQ(AllWarnings(), 0u);
    }
    {
        RampFamilyForm loose;  // its copy strategy has no document
        zarn::CopyStrategyReporter reporter;
        loose.GetElementCopyStrategyComponent()->Report(context, reporter);
        EXPECT_EQ(Warnings(L"pDoc为空", "tq::RampFamilyFormCopyStrategyComponent::Report"), 1u);
    }
    {
        zarn::OwnerPtr<zarn::NdbObject> stray = zarn::NdbClassSchemaLibraryOfCode::GetInstance()
                                                    ->FindSchema(zarn::ClassId(L"265D25E6-1624-4ED8-89D2-BEF8F70D2505"))
                                                    ->CreateObject();
        auto* strategy = dynamic_cast<zarn::IElementCopyStrategyComponent*>(stray.get());
        ASSERT_NE(strategy, nullptr);
        strategy->SetOwnerElement(m_manager);  // owned by something that is no ramp form
        zarn::CopyStrategyReporter reporter;
        strategy->Report(context, reporter);
        EXPECT_EQ(Warnings(L"获取到的Element指针不应该为空", "tq::RampFamilyFormCopyStrategyComponent::Report"), 1u);
        EXPECT_EQ(reporter.GetReported(), std::vector<zarn::ElementId>{m_manager->GetElementId()})
            << "the base report is made first";
    }
}

}  // namespace
}  // namespace rampformtest
