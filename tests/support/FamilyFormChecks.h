#pragma once
// Checks shared by the tests of the library's family forms: the stair and
// ramp forms (general forms with three components) and the drawing frame.
// Each check is written once against the form's class; the form tests call
// it with their own names, ids and documents.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Database/NdbClassSchema.h"
#include "platform/DevService/DebugMessageMgr.h"
#include "platform/DevService/UniqueString.h"
#include "platform/FamilyService/FamilyService.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/Math/Vector3d.h"
#include "platform/Model/Element.h"
#include "platform/Model/ElementComponents.h"
#include "platform/Model/IDocument.h"
#include "platform/Model/IElement.h"
#include "tests/support/FormGraphics.h"

namespace testing_support {

inline std::size_t CountWarnings(const std::wstring& message, const std::string& function = std::string()) {
    return zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(message, function);
}
inline std::size_t CountAllWarnings() { return zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessageCount(); }

// ---- Registered schemas ----

struct SchemaRow {
    std::string classType;
    std::wstring schemaName;
    const wchar_t* parentName;
    zarn::ClassId parentId;
    const wchar_t* id;
    std::size_t propertyCount;
};

// Each schema is found by its id under its name and parent in the library's
// module, carries its number of properties, and makes an object that answers
// its class type.
inline void ExpectSchemasRegistered(const std::vector<SchemaRow>& rows) {
    for (const SchemaRow& row : rows) {
        SCOPED_TRACE(row.classType);
        const zarn::NdbClassSchema* schema =
            zarn::NdbClassSchemaLibraryOfCode::GetInstance()->FindSchema(zarn::ClassId(row.id));
        ASSERT_NE(schema, nullptr);
        EXPECT_EQ(schema->GetName(), row.schemaName);
        EXPECT_EQ(schema->GetParentName(), row.parentName);
        EXPECT_EQ(schema->GetParentClassId(), row.parentId);
        EXPECT_EQ(schema->GetModuleName(), L"Dorvane");
        EXPECT_EQ(schema->GetProperties().size(), row.propertyCount);
        zarn::OwnerPtr<zarn::NdbObject> made = schema->CreateObject();
        ASSERT_TRUE(made);
        EXPECT_NE(made->QueryObject(zarn::UniqueString::Find(row.classType.c_str(), true)->GetChars()), nullptr);
    }
}

struct GeneralFormIds {
    const wchar_t* form;
    const wchar_t* copyStrategy;
    const wchar_t* regenerationBehavior;
    const wchar_t* transformation;
};

// The four schemas of a general form named stem ("StairFamilyForm"): the form
// under the general form, its three components under the platform's own.
inline std::vector<SchemaRow> GeneralFormSchemaRows(const std::string& stem, const GeneralFormIds& ids) {
    const std::wstring wideStem(stem.begin(), stem.end());
    const auto row = [&](const std::string& suffix, const wchar_t* parentName, const zarn::ClassId& parentId,
                         const wchar_t* id) {
        return SchemaRow{"tq::" + stem + suffix, wideStem + std::wstring(suffix.begin(), suffix.end()), parentName,
                         parentId, id, 0};
    };
    return {
        row("", L"tolv::FamGeneralForm", tolv::FamGeneralForm::GetClassId(), ids.form),
        row("CopyStrategyComponent", L"tolv::FamFormCopyStrategyComponent",
            tolv::FamFormCopyStrategyComponent::GetClassId(), ids.copyStrategy),
        row("RegenerationBehavior", L"zarn::ElementRegenerationBehavior",
            zarn::ElementRegenerationBehavior::GetClassId(), ids.regenerationBehavior),
        row("TransformationComponent", L"zarn::ElementTransformationComponent",
            zarn::ElementTransformationComponent::GetClassId(), ids.transformation),
    };
}

// The library's schema names in the order they were registered.
inline std::vector<std::wstring> LibrarySchemaNamesInOrder() {
    std::vector<std::wstring> names;
    for (const zarn::NdbClassSchema* schema : zarn::NdbClassSchemaLibraryOfCode::GetInstance()->GetSchemas())
        if (schema->GetModuleName() == L"Dorvane")
            names.push_back(schema->GetName());
    return names;
}

// ---- Components ----

inline void ExpectComponentIdentity(zarn::IElementComponent* component, const wchar_t* id) {
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetClassGuid(), zarn::ClassId(id).GetGuid());
    EXPECT_NE(component->GetSerializationBehavior(), nullptr);
    EXPECT_NE(component->GetCloneBehavior(), nullptr);
}

// The component answers a class type alike through its component and its
// object table; class types are compared by identity, not by text.
inline void ExpectComponentQueryObjectAlikeThroughBothTables(const zarn::IElementComponent* component,
                                                             const char* classType) {
    ASSERT_NE(component, nullptr);
    const auto* object = dynamic_cast<const zarn::NdbObject*>(component);
    ASSERT_NE(object, nullptr);
    const char* interned = zarn::UniqueString::Find(classType, true)->GetChars();
    EXPECT_EQ(component->QueryObject(interned), object->QueryObject(interned));
    EXPECT_EQ(component->QueryObject(interned), dynamic_cast<const void*>(object));
    EXPECT_EQ(component->QueryObject(zarn::NdbObjectSchematic::ClassType()),
              object->QueryObject(zarn::NdbObjectSchematic::ClassType()));
    EXPECT_NE(component->QueryObject(zarn::NdbObjectSchematic::ClassType()), nullptr);
    EXPECT_EQ(component->QueryObject(nullptr), nullptr);
    const std::string sameText = classType;
    EXPECT_EQ(component->QueryObject(sameText.c_str()), nullptr);
}

// ---- General forms (stair and ramp) ----

// formClass is the form's full class name ("tq::StairFamilyForm"); warnings
// are looked for under its functions.

template <class Form>
void ExpectCreateWithoutFamilyManagerLeavesAnInitialisedForm(const std::string& formClass) {
    zarn::OwnerPtr<zarn::IDocument> plain = zarn::IDocument::Create(true);
    EXPECT_EQ(Form::Create(plain.get()), nullptr);
    EXPECT_EQ(CountWarnings(L"pFamilyManager为空", formClass + "::Create"), 1u);
    auto elements = plain->GetElements();
    ASSERT_EQ(elements.size(), 1u);
    const Form* form = zarn::QueryAs<Form>(elements[0]);
    ASSERT_NE(form, nullptr);
    EXPECT_NE(form->GetElementCopyStrategyComponent(), nullptr);
    EXPECT_NE(form->GetElementTransformationComponent(), nullptr);
    EXPECT_NE(form->GetElementRegenerationComponent(), nullptr);
    EXPECT_EQ(form->GetBasicInformation()->GetCategory(), zarn::UniIdentity()) << "the category the platform gave";
}

template <class Form>
void ExpectCreateTakesTheFamilyCategory(zarn::IDocument* document, const zarn::UniIdentity& category) {
    Form* form = Form::Create(document);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetBasicInformation()->GetCategory(), category);
    EXPECT_EQ(form->GetSubCategoryId__(), category);
    EXPECT_EQ(document->GetElementById(form->GetElementId()), static_cast<zarn::IElement*>(form));
    EXPECT_EQ(CountAllWarnings(), 0u);
}

// The three components belong to the form, the parameters get the general
// form's customiser, and the classification is the form's class id.
template <class Form>
void ExpectGeneralFormInitialised(const Form* form, const wchar_t* classId) {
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
    EXPECT_EQ(form->GetClassificationUid(), zarn::ClassId(classId).GetGuid());
}

template <class Form>
void ExpectElementWithoutParametersGetsComponentsButNoCustomiser() {
    zarn::ElementPartsScope scope(true, false);
    Form form;
    EXPECT_EQ(form.GetElementParameters(), nullptr);
    EXPECT_NE(form.GetElementCopyStrategyComponent(), nullptr);
    EXPECT_NE(form.GetElementTransformationComponent(), nullptr);
    EXPECT_NE(form.GetElementRegenerationComponent(), nullptr);
    EXPECT_EQ(form.GetClassificationUid(), Form::GetClassId().GetGuid());
    EXPECT_EQ(CountAllWarnings(), 0u);
}

template <class Form>
void ExpectElementWithoutImplementationGetsNothing(const std::string& formClass) {
    zarn::ElementPartsScope scope(false, true);
    Form form;
    EXPECT_EQ(CountWarnings(L"GetElementImpl() 返回空指针", formClass + "::InitializeObject"), 1u);
    EXPECT_EQ(form.GetElementParameters()->GetCustomizer(), nullptr);
    EXPECT_EQ(form.GetClassificationUid(), _GUID{});
}

template <class Form>
void ExpectFamilyManagerReportedAsParent(zarn::IDocument* document, const tolv::FamFamilyManager* manager) {
    Form* form = Form::Create(document);
    ASSERT_NE(form, nullptr);
    zarn::ElementParentReporter reporter;
    form->ReportParents(reporter);
    EXPECT_EQ(reporter.GetParents(), std::vector<zarn::ElementId>{manager->GetElementId()});
}

// In a project document the form reports no parent and no failure; a form
// in no document reports no parent and warns.
template <class Form>
void ExpectNoParentInAProjectDocumentOrNone(const std::string& formClass) {
    zarn::OwnerPtr<zarn::IDocument> project = zarn::IDocument::Create(false);
    ASSERT_NE(zarn::DocUtil::CreateElement<tolv::FamFamilyManager>(project.get(), zarn::ElementCreationOptions(0),
                                                                   nullptr, zarn::UniIdentity()),
              nullptr);
    Form* inProject = Form::Create(project.get());
    ASSERT_NE(inProject, nullptr);
    zarn::ElementParentReporter reporter;
    inProject->ReportParents(reporter);
    EXPECT_TRUE(reporter.GetParents().empty());
    EXPECT_EQ(CountAllWarnings(), 0u) << "a project document is no failure";

    Form loose;  // in no document
    loose.ReportParents(reporter);
    EXPECT_EQ(CountWarnings(L"无效参数", formClass + "::ReportParents"), 1u);
    EXPECT_TRUE(reporter.GetParents().empty());
}

template <class Form>
void ExpectNoParentInAFamilyDocumentWithoutFamilyManager(const std::string& formClass) {
    zarn::OwnerPtr<zarn::IDocument> plain = zarn::IDocument::Create(true);
    Form::Create(plain.get());
    ASSERT_EQ(plain->GetElements().size(), 1u);
    const Form* form = zarn::QueryAs<Form>(plain->GetElements()[0]);
    ASSERT_NE(form, nullptr);
    zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    zarn::ElementParentReporter reporter;
    form->ReportParents(reporter);
    EXPECT_TRUE(reporter.GetParents().empty());
    EXPECT_EQ(CountWarnings(L"无效参数", formClass + "::ReportParents"), 1u);
}

template <class Form>
void ExpectElementInterfaceAnswersTheForm(zarn::IDocument* document, const char* formClass) {
    Form* form = Form::Create(document);
    ASSERT_NE(form, nullptr);
    zarn::IElement* element = document->GetElementById(form->GetElementId());
    EXPECT_EQ(element->QueryObject(Form::ClassType()), static_cast<void*>(form));
    EXPECT_EQ(element->QueryObject(tolv::FamGeneralForm::ClassType()),
              static_cast<void*>(static_cast<tolv::FamGeneralForm*>(form)));
    EXPECT_EQ(element->QueryObject(nullptr), nullptr);
    const std::string sameText = formClass;
    EXPECT_EQ(element->QueryObject(sameText.c_str()), nullptr) << "class types are compared by identity";
}

// The regenerated form's transformations answer true, with and without an
// owner, and leave its graphics and category as they were.
template <class Form>
void ExpectTransformationsChangeNothing(zarn::IDocument* document, const zarn::UniIdentity& category) {
    Form* form = Form::Create(document);
    ASSERT_NE(form, nullptr);
    document->Regenerate();
    const zarn::IGraphicsElementShape* graphics = form->GetElementModelShape()->GetShape();
    ASSERT_NE(graphics, nullptr) << "the form needs graphics that a transformation could change";
    const zarn::Box3d box = FirstBodyBox(*form);
    ASSERT_FALSE(box.IsEmpty());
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
    EXPECT_EQ(form->GetElementModelShape()->GetShape(), graphics);
    const zarn::Box3d after = FirstBodyBox(*form);
    EXPECT_TRUE(zarn::Vector3dUtils::IsEqual(after.GetMinPoint(), box.GetMinPoint(), 1e-9));
    EXPECT_TRUE(zarn::Vector3dUtils::IsEqual(after.GetMaxPoint(), box.GetMaxPoint(), 1e-9));
    EXPECT_EQ(form->GetBasicInformation()->GetCategory(), category);
}

// The copy strategy reports what its base reports, warns when its owner is
// in no document, and warns when its owner is no form of its kind (after the
// base report). strategyId is the copy strategy's class id, strategyClass its
// full class name.
template <class Form>
void ExpectCopyStrategyReportsTheBaseAndChecksItsOwner(zarn::IDocument* document, tolv::FamFamilyManager* manager,
                                                       const wchar_t* strategyId, const std::string& strategyClass) {
    Form* form = Form::Create(document);
    ASSERT_NE(form, nullptr);
    zarn::CopyContext context(document, document);
    {
        zarn::CopyStrategyReporter reporter;
        form->GetElementCopyStrategyComponent()->Report(context, reporter);
        EXPECT_EQ(reporter.GetReported(), std::vector<zarn::ElementId>{form->GetElementId()});
        EXPECT_EQ(CountAllWarnings(), 0u);
    }
    {
        Form loose;  // its copy strategy has no document
        zarn::CopyStrategyReporter reporter;
        loose.GetElementCopyStrategyComponent()->Report(context, reporter);
        EXPECT_EQ(CountWarnings(L"pDoc为空", strategyClass + "::Report"), 1u);
    }
    {
        zarn::OwnerPtr<zarn::NdbObject> stray =
            zarn::NdbClassSchemaLibraryOfCode::GetInstance()->FindSchema(zarn::ClassId(strategyId))->CreateObject();
        auto* strategy = dynamic_cast<zarn::IElementCopyStrategyComponent*>(stray.get());
        ASSERT_NE(strategy, nullptr);
        strategy->SetOwnerElement(manager);  // owned by something that is no form of its kind
        zarn::CopyStrategyReporter reporter;
        strategy->Report(context, reporter);
        EXPECT_EQ(CountWarnings(L"获取到的Element指针不应该为空", strategyClass + "::Report"), 1u);
        EXPECT_EQ(reporter.GetReported(), std::vector<zarn::ElementId>{manager->GetElementId()})
            << "the base report is made first";
    }
}

}  // namespace testing_support
