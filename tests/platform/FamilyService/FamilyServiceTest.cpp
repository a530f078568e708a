/*
 * Creates family documents and checks the manager, its parameters, change announcements, copy
 * strategy and run-time class names. The tests share three parameter definitions that are built
 * once, while parameter ids are looked up anew in the document at hand. Setter announcements are
 * read from a shared recorder that has to be running during the call. The last test compares
 * demangled type names with the names the class schema gives.
 */
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/Database/NdbDataChangeUtils.h"
#include "platform/FamilyService/FamilyService.h"

namespace tolv {
namespace {

const zarn::UniIdentity kStairs(_GUID{0x5151, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}}, L"Stairs");

// Builds the definitions on the first call and keeps them in a static vector. The pointers handed
// out stay valid for later tests and can be compared by address. The index must be 0, 1 or 2.
const zarn::IParameterDefinition* Definition(int index) {
    static std::vector<zarn::OwnerPtr<zarn::IParameterDefinition>> definitions = [] {
        std::vector<zarn::OwnerPtr<zarn::IParameterDefinition>> made;
        for (std::uint32_t i = 0; i < 3; ++i) {
            // The GUIDs differ only in their first field, which adds i to a common start, so the
            // identities are distinct while the names are the same.
            made.push_back(zarn::IParameterDefinition::CreateParameterDefinition(
                zarn::UniIdentity(_GUID{0xF00D0000u + i, 1, 1, {1, 1, 1, 1, 1, 1, 1, 1}}, L"Def"), L"d", L"", L"",
                zarn::ParameterStorageType::Double, zarn::ParameterUnitType::Length,
                zarn::ParameterDisplayType::Length));
            zarn::BuiltInParameterDefinitionInitializer registration(made.back().get());
        }
        return made;
    }();
    return definitions[static_cast<std::size_t>(index)].get();
}

// Goes from definition to identity to the id in this document's library, so an id is not carried
// from one document to another.
int IdOf(zarn::IDocument* document, int index) {
    return zarn::IParameterDefinitionLibrary::Get(document)->FindIdByIdentity(Definition(index)->GetIdentity());
}

TEST(FamilyDocumentTest, HasItsManagerWithTheAskedParameters) {
    // Definition 1 is left out on purpose, to show that only the parameters asked for are made.
    zarn::OwnerPtr<zarn::IDocument> document =
        FamilyDocumentUtils::CreateFamilyDocument(kStairs, {Definition(0), Definition(2)});
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->IsFamilyDocument());
    FamFamilyManager* manager = FamFamilyManager::GetFamilyManagerFW(document.get());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(FamFamilyManager::GetFamilyManager(document.get()), manager);
    EXPECT_EQ(manager->GetBasicInformation()->GetCategory(), kStairs);
    ASSERT_NE(manager->GetFamilyParameter(IdOf(document.get(), 0)), nullptr);
    // The definition exists but was not asked for, so the manager has no parameter under its id.
    EXPECT_EQ(manager->GetFamilyParameter(IdOf(document.get(), 1)), nullptr);
    ASSERT_NE(manager->GetFamilyParameter(IdOf(document.get(), 2)), nullptr);
    EXPECT_EQ(manager->GetFamilyParameter(IdOf(document.get(), 2))->GetDefinition(), Definition(2));

    // The value is written through the editable getter and read back through the const one, so
    // both must reach the same parameter.
    manager->GetFamilyParameterFW(IdOf(document.get(), 0))->SetDouble(200);
    EXPECT_EQ(manager->GetFamilyParameter(IdOf(document.get(), 0))->GetDouble(), 200.0);
    EXPECT_TRUE(manager->RemoveFamilyParameter(IdOf(document.get(), 0)));
    // After removal the lookup gives null and does not fall back to a default parameter.
    EXPECT_EQ(manager->GetFamilyParameter(IdOf(document.get(), 0)), nullptr);
}

TEST(FamilyDocumentTest, ManagerIdsNameItsData) {
    zarn::OwnerPtr<zarn::IDocument> document = FamilyDocumentUtils::CreateFamilyDocument(kStairs, {});
    FamFamilyManager* manager = FamFamilyManager::GetFamilyManagerFW(document.get());
    ASSERT_NE(manager, nullptr);
    zarn::RegenDataId typeName = manager->GetCurrentTypeNameRdId();
    zarn::RegenDataId parameters = manager->GetElementParameters()->GetParametersRdId();
    EXPECT_EQ(typeName.GetObjectId(), manager->GetElementId());
    EXPECT_EQ(parameters.GetObjectId(), manager->GetElementId());
    // Both ids carry the manager's element id, so they must differ in the rest; otherwise a change
    // of the type name could not be told from a change of the parameters.
    EXPECT_NE(typeName, parameters);
}

TEST(FamilyDocumentTest, NoManagerInAPlainDocument) {
    // A document not made as a family document has no manager. The getter answers null there, as
    // it does for a null document.
    zarn::OwnerPtr<zarn::IDocument> document = zarn::IDocument::Create(true);
    EXPECT_EQ(FamFamilyManager::GetFamilyManagerFW(document.get()), nullptr);
    EXPECT_EQ(FamFamilyManager::GetFamilyManagerFW(nullptr), nullptr);
    EXPECT_EQ(FamFamilyManager::GetFamilyManager(nullptr), nullptr);
}

TEST(FamFormTest, SubCategorySetterAnnouncesAndEditingSketchIsSettable) {
    zarn::OwnerPtr<zarn::IDocument> document = FamilyDocumentUtils::CreateFamilyDocument(kStairs, {});
    FamGeneralForm* form = zarn::DocUtil::CreateElement<FamGeneralForm>(
        document.get(), zarn::ElementCreationOptions::Normal, nullptr, zarn::UniIdentity());
    ASSERT_NE(form, nullptr);
    // Recording starts after the form is made, so announcements from its creation do not mix with
    // those of the setter.
    zarn::NdbDataChangeRecorder::Get()->Start();
    form->SetSubCategoryId__(kStairs);
    using K = zarn::NdbDataChangeKind;
    // The order counts: validation comes first, then the notice before the change and the one
    // after it. Read before Stop is called.
    EXPECT_EQ(zarn::NdbDataChangeRecorder::Get()->GetKindsOf(form),
              (std::vector<K>{K::Validate, K::PreChange, K::PostChange}));
    zarn::NdbDataChangeRecorder::Get()->Stop();
    EXPECT_EQ(form->GetSubCategoryId__(), kStairs);
    EXPECT_FALSE(form->GetIsEditingSketch());
    form->SetIsEditingSketch(true);
    EXPECT_TRUE(form->GetIsEditingSketch());
    zarn::ElementParentReporter reporter;
    form->ReportParents(reporter);
    // Setting a sub-category and the sketch flag gives the form no parent element.
    EXPECT_TRUE(reporter.GetParents().empty());
    // The query starts from the element interface. The expected pointer is cast to the base so
    // that both sides name the same part of the object.
    EXPECT_EQ(zarn::QueryAs<FamForm>(static_cast<zarn::IElement*>(form)), static_cast<FamForm*>(form));
}

TEST(FamFormTest, CopyStrategyReportsItsOwner) {
    zarn::OwnerPtr<zarn::IDocument> document = FamilyDocumentUtils::CreateFamilyDocument(kStairs, {});
    FamGeneralForm* form = zarn::DocUtil::CreateElement<FamGeneralForm>(
        document.get(), zarn::ElementCreationOptions::Normal, nullptr, zarn::UniIdentity());
    // The form takes the component over. The component is built without arguments, yet must report
    // the id of the form it was put on.
    ASSERT_TRUE(zarn::ElementImpl::SetElementCopyStrategyComponent(
        form, zarn::OwnerPtr<zarn::IElementCopyStrategyComponent>(new FamFormCopyStrategyComponent())));
    // Source and target are the same document, as in a copy within one document.
    zarn::CopyContext context(document.get(), document.get());
    zarn::CopyStrategyReporter reporter;
    form->GetElementCopyStrategyComponent()->Report(context, reporter);
    EXPECT_EQ(reporter.GetReported(), std::vector<zarn::ElementId>{form->GetElementId()});
}

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler returns a buffer from malloc, so it is released with free and not delete. The
    // returned string copies the text before that happens.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return name.get();
}

TEST(FamilyServiceNamesTest, BasesCarryTheirFullNames) {
    // Derived persistent classes check their parents' run-time names.
    EXPECT_EQ(Demangled(typeid(FamGeneralForm)), "tolv::FamGeneralForm");
    EXPECT_EQ(Demangled(typeid(FamForm)), "tolv::FamForm");
    EXPECT_EQ(Demangled(typeid(FamFormCopyStrategyComponent)), "tolv::FamFormCopyStrategyComponent");
    EXPECT_EQ(Demangled(typeid(zarn::ElementRegenerationBehavior)), "zarn::ElementRegenerationBehavior");
    EXPECT_EQ(Demangled(typeid(zarn::ElementTransformationComponent)), "zarn::ElementTransformationComponent");
    EXPECT_NE(FamGeneralForm::GetStaticClassSchema(), nullptr);
    // The schema names its parent twice, by class id and by full name; both must lead to the same
    // class.
    EXPECT_EQ(FamGeneralForm::GetStaticClassSchema()->GetParentClassId(), FamForm::GetClassId());
    EXPECT_EQ(FamGeneralForm::GetStaticClassSchema()->GetParentName(), L"tolv::FamForm");
}

}  // namespace
}  // namespace tolv
