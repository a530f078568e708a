#pragma once
// Steps that the stair form, the ramp form and the drawing frame take alike as
// elements of a family document: being made in the family's category,
// installing their components, reporting the family manager as their parent,
// checking a copy's owner and registering their graphics calculator. Each
// element keeps its own persistent classes; only the logic lives here, and
// the warnings name the caller's unit, line and function (its WarningSite).
#include <vector>

#include "platform/DevService/GuidUtils.h"
#include "platform/FamilyService/FamilyService.h"
#include "platform/Model/Calculator.h"
#include "platform/Model/ElementComponentBases.h"
#include "src/TqFamilyFormRegeneration.h"
#include "src/TqWarn.h"

namespace tq {

// --- making and setting up a form --------------------------------------------

// Puts a form just made in the document into the family's category (also as
// its sub-category). False, with a warning, when the document has no family
// manager or either element has no basic information; for the form's own the
// caller names the message.
bool AdoptFamilyCategory(const WarningSite& site, zarn::IDocument& document, tolv::FamForm& form,
                         const wchar_t* formInformationMissing);

// A new Form in a family document, in the family's category; null (with a
// warning) without a document, or as AdoptFamilyCategory fails. A form made
// before a later check failed stays in the document.
template <class Form>
Form* CreateFamilyForm(const WarningSite& site, zarn::IDocument* document, const wchar_t* formInformationMissing) {
    if (!document) {
        ShowWarning(site.unit, site.line, site.function, L"文档为空");
        return nullptr;
    }
    Form* form = zarn::DocUtil::CreateElement<Form>(document, zarn::ElementCreationOptions(0),
                                                    zarn::OwnerPtr<zarn::IExternalObject>(),
                                                    zarn::UniIdentity(zarn::GuidUtils::GetInvalid()));
    return form && AdoptFamilyCategory(site, *document, *form, formInformationMissing) ? form : nullptr;
}

// Installs the general-form parameters customiser (when the form has
// parameters), one component of each given class and the form's class id as
// its classification. A form without an element implementation gets none of
// them (with a warning).
template <class CopyStrategy, class Transformation, class Regeneration, class Form>
void InitializeFamilyForm(const WarningSite& site, Form& form) {
    if (!form.GetElementImpl()) {
        ShowWarning(site.unit, site.line, site.function, L"GetElementImpl() 返回空指针");
        return;
    }
    if (zarn::IElementParameters* parameters = form.GetElementParameters()) {
        // A fresh element has no customiser to hand back; one that does is
        // destroyed here rather than leaked.
        parameters->SetCustomizer(zarn::OwnerPtr<zarn::IElementParametersCustomizer>(
            new tolv::FamGeneralFormParametersCustomizer(&form)));
    }
    zarn::ElementImpl::SetElementCopyStrategyComponent(
        &form, zarn::OwnerPtr<zarn::IElementCopyStrategyComponent>(new CopyStrategy()));
    zarn::ElementImpl::SetElementTransformationComponent(
        &form, zarn::OwnerPtr<zarn::IElementTransformationComponent>(new Transformation()));
    zarn::ElementImpl::SetElementRegenerationComponent(
        &form, zarn::OwnerPtr<zarn::IElementRegenerationComponent>(new Regeneration()));
    form.SetClassificationUid(Form::GetClassId().GetGuid());
}

// --- relations -----------------------------------------------------------------

// Reports the family manager as the element's parent in a family document.
// False when nothing was reported: outside a family document, and (with the
// warning "无效参数") without a document or a family manager.
bool ReportFamilyManagerParent(const WarningSite& site, const zarn::IElement& element,
                               zarn::IElementParentReporter& reporter);

// Warns when the owner a copy strategy component reports for is no Form:
// "pDoc为空" when the component has no document, otherwise
// "获取到的Element指针不应该为空".
template <class Form>
void CheckCopiedOwnerIs(const WarningSite& site, zarn::IDocument* document, const zarn::ElementId& ownerId) {
    if (!document) {
        ShowWarning(site.unit, site.line, site.function, L"pDoc为空");
        return;
    }
    if (!zarn::QueryAs<Form>(document->GetElementById(ownerId)))
        ShowWarning(site.unit, site.line, site.function, L"获取到的Element指针不应该为空");
}

// --- components shared as they are ----------------------------------------------

// The transformation of an element whose geometry comes from the family
// parameters: a move or turn changes nothing and is accepted. Each form
// derives its own persistent component from it, declared with
// zarn::ElementTransformationComponent as its schema parent.
class ParameterDrivenTransformationComponent : public zarn::ElementTransformationComponent {
public:
    bool Translate(const zarn::Vector3d& /*offset*/) override { return true; }
    bool Rotate(const zarn::Vector3d& /*point*/, const zarn::Vector3d& /*axis*/, double /*angle*/) override {
        return true;
    }
    bool Transform(const zarn::Matrix4d& /*matrix*/) override { return true; }
};

// --- regeneration ----------------------------------------------------------------

using GRepCalculatorFactory = zarn::OwnerPtr<zarn::ICalculator> (*)(zarn::IDocument* document,
                                                                    const zarn::RegenDataId& outputId);

// Adds the calculator that rebuilds the element's graphics shape, made by
// create for the element's document and its model shape's data id. An
// element without a model shape gets none (with a warning).
void AddGRepCalculator(const WarningSite& site, const zarn::IElement& element, zarn::ICalculatorCollection& calculators,
                       GRepCalculatorFactory create);

// Whether a graphics calculator still depends on the family's type name when
// the family manager has no element parameters.
enum class TypeNameInput { OnlyWithParameters, EvenWithoutParameters };

// Appends what a family element's graphics depend on: the family's current
// type name and its parameters. Nothing outside a family document; nothing
// (with a warning) without a document, for which the caller names the
// message, or without a family manager. A manager without element
// parameters is warned about, and its type name appended as typeName says.
void ReportFamilyInputs(const WarningSite& site, zarn::IDocument* document, const wchar_t* documentMissing,
                        TypeNameInput typeName, std::vector<zarn::RegenDataId>& dataIds);

}  // namespace tq
