/*
 * Registers the family classes with the platform and implements the family manager, which keeps
 * one parameter for each definition id. CreateFamilyDocument makes a document, puts a manager in
 * it and feeds it the definitions; later callers find that manager again by searching the
 * document's elements. Adding a parameter turns the definition's identity into an id through the
 * document's definition library, and that id is the key for lookup and removal.
 */
#include "platform/FamilyService/FamilyService.h"

#include "platform/Database/NdbDataChangeUtils.h"
#include "platform/DevService/UniqueString.h"

namespace tolv {

using zarn::detail::MakePlatformObject;

// Each registration names the base twice, as a type and as a string, and carries its own
// identifier; when a base changes, both forms have to change together.
ZARN_NDB_CLASS_IMPL(tolv::FamEntity, zarn::Element, L"zarn::Element", FamEntity,
                    L"D2A4C6E8 - 1B3D - 4F5A - 9C7E - 0A2B4C6D8E01", &MakePlatformObject<FamEntity>)
ZARN_NDB_CLASS_IMPL(tolv::FamForm, FamEntity, L"tolv::FamEntity", FamForm,
                    L"D2A4C6E8 - 1B3D - 4F5A - 9C7E - 0A2B4C6D8E02", &MakePlatformObject<FamForm>)
ZARN_NDB_CLASS_IMPL(tolv::FamGeneralForm, FamForm, L"tolv::FamForm", FamGeneralForm,
                    L"D2A4C6E8 - 1B3D - 4F5A - 9C7E - 0A2B4C6D8E03", &MakePlatformObject<FamGeneralForm>)
ZARN_NDB_CLASS_IMPL(tolv::FamFormCopyStrategyComponent, zarn::ElementCopyWithConstraintsStrategyComponent,
                    L"zarn::ElementCopyWithConstraintsStrategyComponent", FamFormCopyStrategyComponent,
                    L"D2A4C6E8 - 1B3D - 4F5A - 9C7E - 0A2B4C6D8E04", &MakePlatformObject<FamFormCopyStrategyComponent>)
ZARN_NDB_CLASS_IMPL(tolv::FamFamilyManager, zarn::Element, L"zarn::Element", FamFamilyManager,
                    L"D2A4C6E8 - 1B3D - 4F5A - 9C7E - 0A2B4C6D8E05", &MakePlatformObject<FamFamilyManager>)

void FamForm::ReportParents(zarn::IElementParentReporter& /*reporter*/) const {}

// The order matters: validation and the pre-change notice run while the old value is still in
// place, the post-change notice once the new one is stored.
void FamForm::SetSubCategoryId__(const zarn::UniIdentity& subCategory) {
    zarn::NdbDataChangeUtils::ValidatePropertyChange(this);
    zarn::NdbDataChangeUtils::NotifyElementPreChange(this);
    m_subCategoryId = subCategory;
    zarn::NdbDataChangeUtils::NotifyElementPostChange(this);
}

void FamFormCopyStrategyComponent::Report(const zarn::ICopyContext& context,
                                          zarn::ICopyStrategyReporter& reporter) const {
    zarn::ElementCopyWithConstraintsStrategyComponent::Report(context, reporter);
}

// The cast only lets both variants share one search; the result is const again.
const FamFamilyManager* FamFamilyManager::GetFamilyManager(const zarn::IDocument* document) {
    return GetFamilyManagerFW(const_cast<zarn::IDocument*>(document));
}

FamFamilyManager* FamFamilyManager::GetFamilyManagerFW(zarn::IDocument* document) {
    if (!document)
        return nullptr;
    // A linear scan that stops at the first manager in element order.
    for (zarn::IElement* element : document->GetElements())
        if (FamFamilyManager* manager = zarn::QueryAs<FamFamilyManager>(element))
            return manager;
    return nullptr;
}

// Uses find, not operator[], so asking for a missing id doesn't insert an empty entry.
const zarn::Parameter* FamFamilyManager::GetFamilyParameter(int definitionId) const {
    auto found = m_parameters.find(definitionId);
    return found == m_parameters.end() ? nullptr : found->second.get();
}

zarn::Parameter* FamFamilyManager::GetFamilyParameterFW(int definitionId) {
    auto found = m_parameters.find(definitionId);
    return found == m_parameters.end() ? nullptr : found->second.get();
}

zarn::Parameter* FamFamilyManager::AddFamilyParameter(const zarn::IParameterDefinition* definition) {
    zarn::IParameterDefinitionLibrary* library = zarn::IParameterDefinitionLibrary::Get(GetDocument());
    if (!definition || !library)
        return nullptr;
    // A negative id means the library doesn't know the definition; leaving here keeps such keys
    // out of the map.
    int id = library->FindIdByIdentity(definition->GetIdentity());
    if (id < 0)
        return nullptr;
    // operator[] makes an empty slot for a new id and finds the filled one for a known id, so
    // adding a definition twice gives the same parameter and keeps its state.
    zarn::OwnerPtr<zarn::Parameter>& slot = m_parameters[id];
    if (!slot)
        slot = zarn::OwnerPtr<zarn::Parameter>(new zarn::Parameter(id, definition));
    return slot.get();
}

// Erasing destroys the parameter, so pointers handed out for it become invalid; false means the id
// was absent.
bool FamFamilyManager::RemoveFamilyParameter(int definitionId) { return m_parameters.erase(definitionId) != 0; }

// Ids come out in ascending order, as the map sorts them, not in the order of adding.
std::vector<int> FamFamilyManager::GetFamilyParameterIds() const {
    std::vector<int> ids;
    for (const auto& entry : m_parameters)
        ids.push_back(entry.first);
    return ids;
}

zarn::RegenDataId FamFamilyManager::GetCurrentTypeNameRdId() const {
    return zarn::RegenDataId(GetElementId(), zarn::RegenDataId::CurrentTypeName);
}

zarn::OwnerPtr<zarn::IDocument> FamilyDocumentUtils::CreateFamilyDocument(
    const zarn::UniIdentity& category, const std::vector<const zarn::IParameterDefinition*>& definitions) {
    zarn::OwnerPtr<zarn::IDocument> document = zarn::IDocument::Create(true);
    FamFamilyManager* manager = zarn::DocUtil::CreateElement<FamFamilyManager>(
        document.get(), zarn::ElementCreationOptions::Normal, nullptr, zarn::UniIdentity());
    // On this early return the new document is destroyed with its local owner.
    if (!manager)
        return zarn::OwnerPtr<zarn::IDocument>();
    manager->GetBasicInformation()->SetCategory(category);
    // Results are ignored, so an unknown definition is passed over and a repeated one adds
    // nothing.
    for (const zarn::IParameterDefinition* definition : definitions)
        manager->AddFamilyParameter(definition);
    return document;
}

}  // namespace tolv
