/*
 * Turns a built-in definition into the family's parameter and a finished shape into the form's
 * graphics, and posts an error for rejected parameters. No state is kept between calls. A failed
 * lookup or install shows one warning at the caller's site, and the caller learns of a failed
 * lookup only from the null result.
 */
#include "src/TqFamilyFormRegeneration.h"

#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/Model/GraphicsStyle.h"
#include "platform/Model/Transaction.h"
#include "src/TqWarn.h"

namespace tq {

const zarn::Parameter* ReadFamilyParameter(const WarningSite& site, zarn::IDocument* document,
                                           const tolv::FamFamilyManager& manager,
                                           const zarn::IParameterDefinition* definition) {
    zarn::IParameterDefinitionLibrary* library = zarn::IParameterDefinitionLibrary::Get(document);
    // Both null checks come first because the identity is read through the definition and the id
    // through the library; either one missing ends in the same warning as an unknown parameter.
    const zarn::Parameter* parameter =
        definition && library ? manager.GetFamilyParameter(library->FindIdByIdentity(definition->GetIdentity()))
                              : nullptr;
    if (!parameter)
        ShowWarning(site.unit, site.line, site.function, L"获取参数失败");
    return parameter;
}

void PostInvalidParametersError(zarn::IDocument* document) {
    zarn::UserTransactionUtils::PostTransactionError(
        document, zarn::ITransactionError::CreateGeneralError(zarn::TransactionErrorType(3), Translate(L"楼梯参数不合法")));
}

void InstallFormShape(const WarningSite& site, zarn::IElement& form, zarn::OwnerPtr<zarn::IGraphicsElementShape> shape) {
    shape->SetElementId(form.GetElementId());
    const zarn::IElementBasicInformation* information = form.GetBasicInformation();
    if (!information) {
        ShowWarning(site.unit, site.line, site.function, L"GetBasicInformation()为空");
        return;
    }
    // The style has to be set before the move below gives the shape away.
    shape->SetStyleId(zarn::GraphicsSettingsElement::CategoryIdToGStyleId(form.GetDocument(), information->GetCategory(),
                                                                         zarn::CollaborationScope(0), L""));
    zarn::IElementModelShape* modelShape = form.GetElementModelShape();
    if (!modelShape) {
        ShowWarning(site.unit, site.line, site.function, L"pElementModelShape为空");
        return;
    }
    modelShape->SetShape(std::move(shape));
}

}  // namespace tq
