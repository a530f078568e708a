/*
 * Ties an element to the family manager: its category, its parent, its graphics calculator and the
 * data its graphics depend on. The functions follow a chain of pointers and stop at the first null
 * with a warning at the caller's site. Where a function asks for a family document, any other
 * document is an ordinary case and ends without a warning.
 */
#include "src/TqFamilyFormSupport.h"

namespace tq {

bool AdoptFamilyCategory(const WarningSite& site, zarn::IDocument& document, tolv::FamForm& form,
                         const wchar_t* formInformationMissing) {
    tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManagerFW(&document);
    if (!manager) {
        ShowWarning(site.unit, site.line, site.function, L"pFamilyManager为空");
        return false;
    }
    const zarn::IElementBasicInformation* managerInformation = manager->GetBasicInformation();
    if (!managerInformation) {
        ShowWarning(site.unit, site.line, site.function, L"pFamilyManager->GetBasicInformation()为空");
        return false;
    }
    // Checked before anything is written, so a false return leaves the form's category and
    // sub-category as they were.
    zarn::IElementBasicInformation* formInformation = form.GetBasicInformation();
    if (!formInformation) {
        ShowWarning(site.unit, site.line, site.function, formInformationMissing);
        return false;
    }
    formInformation->SetCategory(managerInformation->GetCategory());
    form.SetSubCategoryId__(managerInformation->GetCategory());
    return true;
}

bool ReportFamilyManagerParent(const WarningSite& site, const zarn::IElement& element,
                               zarn::IElementParentReporter& reporter) {
    zarn::IDocument* document = element.GetDocument();
    if (!document) {
        ShowWarning(site.unit, site.line, site.function, L"无效参数");
        return false;
    }
    // Tested before the manager lookup, so an ordinary document does not raise the missing-manager
    // warning.
    if (!document->IsFamilyDocument())
        return false;
    const tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManagerFW(document);
    if (!manager) {
        ShowWarning(site.unit, site.line, site.function, L"无效参数");
        return false;
    }
    reporter.ReportParent(manager->GetElementId());
    return true;
}

void AddGRepCalculator(const WarningSite& site, const zarn::IElement& element, zarn::ICalculatorCollection& calculators,
                       GRepCalculatorFactory create) {
    const zarn::IElementModelShape* modelShape = element.GetElementModelShape();
    if (!modelShape) {
        ShowWarning(site.unit, site.line, site.function, L"pElementModelShape为空");
        return;
    }
    // create is called without a null check, so the caller must pass a real function. It gets the
    // id of the shape data as the output to compute.
    calculators.AddCalculator(create(element.GetDocument(), modelShape->GetShapeRdId()), 0);
}

void ReportFamilyInputs(const WarningSite& site, zarn::IDocument* document, const wchar_t* documentMissing,
                        TypeNameInput typeName, std::vector<zarn::RegenDataId>& dataIds) {
    if (!document) {
        ShowWarning(site.unit, site.line, site.function, documentMissing);
        return;
    }
    if (!document->IsFamilyDocument())
        return;
    const tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManager(document);
    if (!manager) {
        ShowWarning(site.unit, site.line, site.function, L"pFamilyManager为无效参数");
        return;
    }
    const zarn::IElementParameters* parameters = manager->GetElementParameters();
    // With parameters the list grows by two ids, type name first. Without them it grows by one for
    // EvenWithoutParameters and by none for OnlyWithParameters, and the warning below follows in
    // both cases.
    if (parameters || typeName == TypeNameInput::EvenWithoutParameters)
        dataIds.push_back(manager->GetCurrentTypeNameRdId());
    if (!parameters) {
        ShowWarning(site.unit, site.line, site.function, L"pElementParameters为空");
        return;
    }
    dataIds.push_back(parameters->GetParametersRdId());
}

}  // namespace tq
