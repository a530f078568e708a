/*
 * Rebuilds a ramp's solid from three family parameters and ties that rebuild into the platform's
 * regeneration. Constructing a form runs InitializeObject, which installs the copy, transformation
 * and regeneration components defined here. The regeneration behaviour hands out a calculator, and
 * that calculator calls back into ComputeGRep. There the landing thickness, segment thickness and
 * contour go into a RampBodyBuilder, and the shape it returns is installed on the form.
 */
#include "src/Ramp/TqRampFamilyForm.h"

#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/LoadOrder.h"
#include "src/Ramp/MurnRampBuiltInParameterDefinitionsNew.h"
#include "src/Ramp/TqRampBodyBuilder.h"
#include "src/Ramp/TqRampContour.h"
#include "src/Ramp/TqRampFormCalculators.h"
#include "src/TqFamilyFormRegeneration.h"
#include "src/TqFamilyFormSupport.h"
#include "src/TqWarn.h"

namespace tq {

namespace {
const char* const kUnit = "TqRampFamilyForm";
}  // namespace

// The components are internal to the library; their full names (checked at
// registration) carry no anonymous namespace.
class RampFamilyFormCopyStrategyComponent : public tolv::FamFormCopyStrategyComponent {
    TQ_PERSISTENT_CLASS(tq::RampFamilyFormCopyStrategyComponent, tolv::FamFormCopyStrategyComponent)
    TQ_PERSISTENT_COMPONENT_IDENTITY()
public:
    void Report(const zarn::ICopyContext& context, zarn::ICopyStrategyReporter& reporter) const override;
};

class RampFamilyFormRegenerationBehavior : public zarn::ElementRegenerationBehavior {
    TQ_PERSISTENT_CLASS(tq::RampFamilyFormRegenerationBehavior, zarn::ElementRegenerationBehavior)
    TQ_PERSISTENT_COMPONENT_IDENTITY()
public:
    // Starts without an owner. Until a RampFamilyForm is set as owner, GetCalculators warns and
    // adds nothing.
    RampFamilyFormRegenerationBehavior() { SetOwnerElement(nullptr); }
    void GetCalculators(zarn::ICalculatorCollection* calculators) const override;
};

// Adds no behaviour of its own: the work is inherited from ParameterDrivenTransformationComponent.
// The persistent parent named in the macro is zarn::ElementTransformationComponent, not the direct
// C++ base.
class RampFamilyFormTransformationComponent : public ParameterDrivenTransformationComponent {
    TQ_PERSISTENT_CLASS(tq::RampFamilyFormTransformationComponent, zarn::ElementTransformationComponent)
    TQ_PERSISTENT_COMPONENT_IDENTITY()
};

// The class and parent in each entry match the TQ_PERSISTENT_CLASS line inside that class, so a
// change of base has to be made in both places.
TQ_PERSISTENT_CLASS_IMPL(tq::RampFamilyFormRegenerationBehavior, zarn::ElementRegenerationBehavior,
                         L"EBAA95F9 - 5A93 - 4115 - A563 - 3A4BFD20FBB4")
TQ_PERSISTENT_CLASS_IMPL(tq::RampFamilyFormTransformationComponent, zarn::ElementTransformationComponent,
                         L"4335C66C - A992 - 4D71 - 9ABA - BD207FF0BE68")
TQ_PERSISTENT_CLASS_IMPL(tq::RampFamilyFormCopyStrategyComponent, tolv::FamFormCopyStrategyComponent,
                         L"265D25E6 - 1624 - 4ED8 - 89D2 - BEF8F70D2505")
TQ_PERSISTENT_CLASS_IMPL(tq::RampFamilyForm, tolv::FamGeneralForm, L"887D0267 - F047 - 4B68 - B1A0 - 086A9203CC1A")

}  // namespace tq

// Registration sits outside the namespace and therefore spells out full names. The form and its
// three components share one load constant, which keeps them in the same load step.
TQ_PERSISTENT_CLASS_REGISTER(tq::RampFamilyFormRegenerationBehavior, DORVANE_LOAD_RAMP_FORM_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(tq::RampFamilyFormTransformationComponent, DORVANE_LOAD_RAMP_FORM_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(tq::RampFamilyFormCopyStrategyComponent, DORVANE_LOAD_RAMP_FORM_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(tq::RampFamilyForm, DORVANE_LOAD_RAMP_FORM_SCHEMAS)

namespace tq {

// --- the form ---------------------------------------------------------------

RampFamilyForm::RampFamilyForm() { InitializeObject(); }

RampFamilyForm::~RampFamilyForm() = default;

RampFamilyForm* RampFamilyForm::Create(zarn::IDocument* document) {
    return CreateFamilyForm<RampFamilyForm>(TQ_WARNING_SITE(kUnit, "tq::RampFamilyForm::Create"), document,
                                            L"pRamp->GetBasicInformation()为空");
}

void RampFamilyForm::InitializeObject() {
    const char* const function = "tq::RampFamilyForm::InitializeObject";
    // The template arguments go in the order copy strategy, transformation, regeneration. The
    // constructor calls this, so a form has its components before Create or any other caller can
    // use it.
    InitializeFamilyForm<RampFamilyFormCopyStrategyComponent, RampFamilyFormTransformationComponent,
                         RampFamilyFormRegenerationBehavior>(TQ_WARNING_SITE(kUnit, function), *this);
}

void RampFamilyForm::ReportParents(zarn::IElementParentReporter& reporter) const {
    tolv::FamForm::ReportParents(reporter);
    ReportFamilyManagerParent(TQ_WARNING_SITE(kUnit, "tq::RampFamilyForm::ReportParents"), *this, reporter);
}

// Everything is read, checked and built before the single InstallFormShape call at the end. That
// order is what lets an early return leave the installed graphics untouched; keep new checks above
// that call.
void RampFamilyForm::ComputeGRep() {
    const char* const function = "tq::RampFamilyForm::ComputeGRep";
    zarn::IDocument* document = GetDocument();
    tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManagerFW(document);
    if (!manager) {
        TQ_WARN(kUnit, function, L"pFamilyManager为空");
        return;
    }
    RampBodyBuilder builder;
    // ReadFamilyParameter receives the warning site, so a null result just ends the rebuild here
    // without a second message. The same pointer is reused for all three reads, so each value must
    // be taken before the next read.
    const zarn::Parameter* parameter = ReadFamilyParameter(TQ_WARNING_SITE(kUnit, function), document, *manager,
                                                           GetParamDef_RampLandingThicknessBuiltInParameter());
    if (!parameter)
        return;
    builder.SetLandingThickness(parameter->GetDouble());
    if (!(parameter = ReadFamilyParameter(TQ_WARNING_SITE(kUnit, function), document, *manager,
                                          GetParamDef_RampSegmentThicknessBuiltInParameter())))
        return;
    builder.SetSegmentThickness(parameter->GetDouble());
    if (!(parameter = ReadFamilyParameter(TQ_WARNING_SITE(kUnit, function), document, *manager,
                                          GetParamDef_RampContourBuiltInParameter())))
        return;
    // The contour travels as custom data on the parameter. Data of another type fails the query
    // and stops the rebuild.
    const RampContour* contour = zarn::QueryAs<RampContour>(parameter->GetCustomData());
    if (!contour) {
        TQ_WARN(kUnit, function, L"pRampContour为空");
        return;
    }
    // The builder works on a copy: the family's own contour stays as it is.
    builder.SetRampContour(zarn::OwnerPtrCast<RampContour>(contour->Clone()));

    // Validity is tested once all three inputs are set, since the builder judges them together.
    // Bad values are posted to the document as an error, whereas the other failures in this method
    // go out as warnings.
    if (!builder.IsParametersValid()) {
        PostInvalidParametersError(document);
        return;
    }
    zarn::OwnerPtr<zarn::IGraphicsElementShape> shape = builder.BuildRampGrep();
    if (!shape) {
        TQ_WARN(kUnit, function, L"BuildRampGrep失败");
        return;
    }
    // Ownership of the shape passes to the form; the local pointer must not be used afterwards.
    InstallFormShape(TQ_WARNING_SITE(kUnit, function), *this, std::move(shape));
}

// --- components -------------------------------------------------------------

void RampFamilyFormCopyStrategyComponent::Report(const zarn::ICopyContext& context,
                                                 zarn::ICopyStrategyReporter& reporter) const {
    tolv::FamFormCopyStrategyComponent::Report(context, reporter);
    // Runs after the base report and looks the owner up by id in the component's document, to
    // check that it is a RampFamilyForm.
    CheckCopiedOwnerIs<RampFamilyForm>(TQ_WARNING_SITE(kUnit, "tq::RampFamilyFormCopyStrategyComponent::Report"),
                                       GetDocument(), GetOwnerElementId());
}

void RampFamilyFormRegenerationBehavior::GetCalculators(zarn::ICalculatorCollection* calculators) const {
    const char* const function = "tq::RampFamilyFormRegenerationBehavior::GetCalculators";
    const RampFamilyForm* form = zarn::QueryAs<RampFamilyForm>(GetOwnerElement());
    if (!form) {
        TQ_WARN(kUnit, function, L"pElement为空");
        return;
    }
    zarn::ElementRegenerationBehavior::GetCalculators(calculators);
    // While the sketch is being edited only the base calculators are supplied, so no ramp
    // calculator rebuilds the solid from a half-drawn contour.
    if (calculators && !form->GetIsEditingSketch())
        AddGRepCalculator(TQ_WARNING_SITE(kUnit, function), *form, *calculators, &CreateRampFamilyFormGRepCalculator);
}

}  // namespace tq

// The host program's way to make a ramp form in a family document without
// linking the library: a plain-named entry point it finds with dlsym.
extern "C" DORVANE_EXPORT zarn::IElement* TqRampHost_CreateForm(zarn::IDocument* document) {
    // A null from Create is passed straight on, so the host has to test the result before using
    // it.
    return tq::RampFamilyForm::Create(document);
}
