#pragma once
// Steps that the stair and the ramp form take alike when they rebuild their
// graphics from the family parameters: finding a parameter through its
// built-in definition, reporting parameters the body builder rejects, and
// installing the finished shape on the form.
#include "platform/FamilyService/FamilyService.h"
#include "platform/Foundation/OwnerPtr.h"
#include "platform/Model/IParameterDefinition.h"
#include "platform/Model/Parameter.h"

namespace zarn {
class IGraphicsElementShape;
}  // namespace zarn

namespace tq {

// Where a form calls a shared step: the unit, line and function its warnings
// name, so that they point into the form's source and not the step's. Made
// with TQ_WARNING_SITE at the call.
struct WarningSite {
    const char* unit;
    int line;
    const char* function;
};

// The family parameter of a built-in definition; null, with the warning
// "获取参数失败", when the family has none. A definition the platform did not
// make, or a document without a definition library, leaves nothing to look
// the parameter up by and so counts as a missing parameter.
const zarn::Parameter* ReadFamilyParameter(const WarningSite& site, zarn::IDocument* document,
                                           const tolv::FamFamilyManager& manager,
                                           const zarn::IParameterDefinition* definition);

// Tells the user that the body builder rejected the parameters: a translated
// transaction error of type 3 posted to the document.
void PostInvalidParametersError(zarn::IDocument* document);

// Stamps the form's element id and its category's graphics style on the
// (built, non-null) shape and makes it the form's graphics. A form without basic information
// or model shape keeps its previous graphics (with a warning) and the shape
// is discarded.
void InstallFormShape(const WarningSite& site, zarn::IElement& form, zarn::OwnerPtr<zarn::IGraphicsElementShape> shape);

}  // namespace tq

// The site of the line it is written on, as TQ_WARN names its own.
#define TQ_WARNING_SITE(unit, function) (::tq::WarningSite{unit, __LINE__, function})
