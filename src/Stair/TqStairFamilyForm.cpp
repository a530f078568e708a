/*
 * Registers the stair form with its three components and rebuilds its graphics from the family
 * parameters. The constructor installs the components through InitializeObject. On regeneration
 * the behaviour component supplies a calculator, whose Execute calls ComputeGRep. That method
 * fills a StairBodyBuilder from the parameters, has it check them and build the shape, and
 * installs the result as its last step, so an early return leaves the form's shape as it was.
 */
#include "src/Stair/TqStairFamilyForm.h"

#include "platform/FamilyCustomData/StairCustomData.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/LoadOrder.h"
#include "src/Stair/TqStairBodyBuilder.h"
#include "src/Stair/TqStairFormCalculators.h"
#include "src/TqFamilyFormRegeneration.h"
#include "src/TqFamilyFormSupport.h"
#include "src/TqFamilyParameterDefinitions.h"
#include "src/TqWarn.h"

namespace tq {

namespace {
const char* const kUnit = "TqStairFamilyForm";
}  // namespace

// The components are internal to the library; their full names (checked at
// registration) carry no anonymous namespace.
class StairFamilyFormCopyStrategyComponent : public tolv::FamFormCopyStrategyComponent {
    TQ_PERSISTENT_CLASS(tq::StairFamilyFormCopyStrategyComponent, tolv::FamFormCopyStrategyComponent)
    TQ_PERSISTENT_COMPONENT_IDENTITY()
public:
    void Report(const zarn::ICopyContext& context, zarn::ICopyStrategyReporter& reporter) const override;
};

class StairFamilyFormRegenerationBehavior : public zarn::ElementRegenerationBehavior {
    TQ_PERSISTENT_CLASS(tq::StairFamilyFormRegenerationBehavior, zarn::ElementRegenerationBehavior)
    TQ_PERSISTENT_COMPONENT_IDENTITY()
public:
    // Construction leaves the behaviour without an owner, which is why GetCalculators tests the
    // form it queries before using it.
    StairFamilyFormRegenerationBehavior() { SetOwnerElement(nullptr); }
    void GetCalculators(zarn::ICalculatorCollection* calculators) const override;
};

// Adds nothing to ParameterDrivenTransformationComponent but a persistent identity. The parent
// named to the persistence macros is zarn::ElementTransformationComponent, not the direct C++
// base, here and in the implementation below alike.
class StairFamilyFormTransformationComponent : public ParameterDrivenTransformationComponent {
    TQ_PERSISTENT_CLASS(tq::StairFamilyFormTransformationComponent, zarn::ElementTransformationComponent)
    TQ_PERSISTENT_COMPONENT_IDENTITY()
};

TQ_PERSISTENT_CLASS_IMPL(tq::StairFamilyFormRegenerationBehavior, zarn::ElementRegenerationBehavior,
                         L"27639A2A - F906 - 4413 - 88AC - 6EFD1E4C0F23")
TQ_PERSISTENT_CLASS_IMPL(tq::StairFamilyFormTransformationComponent, zarn::ElementTransformationComponent,
                         L"A08D6EB7 - 4807 - 43EE - B8B7 - 310E735205DB")
TQ_PERSISTENT_CLASS_IMPL(tq::StairFamilyFormCopyStrategyComponent, tolv::FamFormCopyStrategyComponent,
                         L"F0E8C11F - EF31 - 48EC - BE09 - 71FA77A40188")
TQ_PERSISTENT_CLASS_IMPL(tq::StairFamilyForm, tolv::FamGeneralForm, L"81F10506 - FCB7 - 478A - BC1D - A7DD66C53334")

}  // namespace tq

// Registration stands outside the namespace and uses qualified names; the form and its components
// share one load-order step.
TQ_PERSISTENT_CLASS_REGISTER(tq::StairFamilyFormRegenerationBehavior, DORVANE_LOAD_STAIR_FORM_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(tq::StairFamilyFormTransformationComponent, DORVANE_LOAD_STAIR_FORM_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(tq::StairFamilyFormCopyStrategyComponent, DORVANE_LOAD_STAIR_FORM_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(tq::StairFamilyForm, DORVANE_LOAD_STAIR_FORM_SCHEMAS)

namespace tq {

// --- the form ---------------------------------------------------------------

StairFamilyForm::StairFamilyForm() { InitializeObject(); }

StairFamilyForm::~StairFamilyForm() = default;

// CreateFamilyForm does the creating and checking; the text passed here is only the warning for
// missing basic information.
StairFamilyForm* StairFamilyForm::Create(zarn::IDocument* document) {
    return CreateFamilyForm<StairFamilyForm>(TQ_WARNING_SITE(kUnit, "tq::StairFamilyForm::Create"), document,
                                             L"pStair->GetBasicInformation()为空");
}

// The component types are template arguments and so go by position: copy strategy, transformation,
// regeneration.
void StairFamilyForm::InitializeObject() {
    const char* const function = "tq::StairFamilyForm::InitializeObject";
    InitializeFamilyForm<StairFamilyFormCopyStrategyComponent, StairFamilyFormTransformationComponent,
                         StairFamilyFormRegenerationBehavior>(TQ_WARNING_SITE(kUnit, function), *this);
}

// The base reports first, so the family manager is added to its parents and does not replace them.
void StairFamilyForm::ReportParents(zarn::IElementParentReporter& reporter) const {
    tolv::FamForm::ReportParents(reporter);
    ReportFamilyManagerParent(TQ_WARNING_SITE(kUnit, "tq::StairFamilyForm::ReportParents"), *this, reporter);
}

// Private, and reached through the friend calculator StairFamilyFormGRepCalculator. Each call
// works with a new local builder, so no parameter value, flight outline or topology id is carried
// over from the previous regeneration.
void StairFamilyForm::ComputeGRep() {
    const char* const function = "tq::StairFamilyForm::ComputeGRep";
    zarn::IDocument* document = GetDocument();
    tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManagerFW(document);
    if (!manager) {
        TQ_WARN(kUnit, function, L"pFamilyManager为空");
        return;
    }
    StairBodyBuilder builder;
    // Each read names its own line, so a warning tells which parameter is missing.
    auto read = [&](const WarningSite& site, const zarn::IParameterDefinition* definition) {
        // The site comes in as an argument because a site taken inside the lambda would name this
        // one line for every parameter.
        return ReadFamilyParameter(site, document, *manager, definition);
    };

    const zarn::Parameter* parameter =
        read(TQ_WARNING_SITE(kUnit, function), GetParamDef_TqStairLandingThicknessBuiltInParameter());
    if (!parameter)
        return;
    builder.SetLandingThickness(parameter->GetDouble());
    // One family parameter feeds both thicknesses: a value of 120 gives landings of 120 and a
    // floor landing of 120. The floor landing therefore cannot differ from the others in a stair
    // built here.
    builder.SetFloorLandingThickness(parameter->GetDouble());
    // The assignment inside the condition is intended: the pointer is replaced and tested in one
    // step, so the setter below reads the new parameter and never the previous one. The reads that
    // follow use the same pattern.
    if (!(parameter = read(TQ_WARNING_SITE(kUnit, function), GetParamDef_TqStairFlightsThicknessBuiltInParameter())))
        return;
    builder.SetFlightsThickness(parameter->GetDouble());
    if (!(parameter = read(TQ_WARNING_SITE(kUnit, function), GetParamDef_TqStairRiserHeightBuiltInParameter())))
        return;
    builder.SetRiserHeight(parameter->GetDouble());
    if (!(parameter = read(TQ_WARNING_SITE(kUnit, function), GetParamDef_TqStairMaxStepNumberBuiltInParameter())))
        return;
    // The step count is the one value read as an integer; the sizes around it are doubles.
    builder.SetTotalSteps(parameter->GetInt());
    if (!(parameter = read(TQ_WARNING_SITE(kUnit, function), GetParamDef_TqStairPedalExtendBuiltInParameter())))
        return;
    builder.SetPedalExtend(parameter->GetDouble());
    if (!(parameter = read(TQ_WARNING_SITE(kUnit, function), GetParamDef_TqStairContourBuiltInParameter())))
        return;
    const zarn::IParameterCustomData* customData = parameter->GetCustomData();
    // The parameter holds its custom data under a general type, so the query is needed to get at
    // the contour; data of another type ends in the warning below.
    const StairCustomData* contour = zarn::QueryAs<StairCustomData>(customData);
    if (!contour) {
        TQ_WARN(kUnit, function, L"获取参数失败");
        return;
    }
    // The builder owns the contour it is given and destroys it, while this one was only lent by
    // the parameter. Cloning keeps the parameter's data out of the builder's hands.
    builder.SetStairCustomData(zarn::OwnerPtrCast<StairCustomData>(contour->Clone()));

    // Has to follow all the setters, because they store values unchecked. A riser height of 0 or a
    // total of 2 steps stops here. Unlike the other failures, this one is posted as an error to
    // the document and not just logged as a developer warning.
    if (!builder.IsParametersValid(nullptr)) {
        PostInvalidParametersError(document);
        return;
    }
    zarn::OwnerPtr<zarn::IGraphicsElementShape> shape = builder.BuildStairGrep();
    if (!shape) {
        TQ_WARN(kUnit, function, L"BuildStairGrep失败");
        return;
    }
    // Ownership of the shape passes on here, so the local pointer must not be used afterwards.
    InstallFormShape(TQ_WARNING_SITE(kUnit, function), *this, std::move(shape));
}

// --- components -------------------------------------------------------------

void StairFamilyFormCopyStrategyComponent::Report(const zarn::ICopyContext& context,
                                                  zarn::ICopyStrategyReporter& reporter) const {
    // The base's report comes first; the check after it concerns only the type of the owner, which
    // is named by document and element id and not by pointer.
    tolv::FamFormCopyStrategyComponent::Report(context, reporter);
    CheckCopiedOwnerIs<StairFamilyForm>(TQ_WARNING_SITE(kUnit, "tq::StairFamilyFormCopyStrategyComponent::Report"),
                                        GetDocument(), GetOwnerElementId());
}

// The base's calculators are asked for in every case. The graphics calculator is added only when
// the owner is a stair form, there is a collection to add to and no sketch is being edited, so
// during sketch editing this behaviour offers no rebuild of the stair.
void StairFamilyFormRegenerationBehavior::GetCalculators(zarn::ICalculatorCollection* calculators) const {
    const StairFamilyForm* form = zarn::QueryAs<StairFamilyForm>(GetOwnerElement());
    zarn::ElementRegenerationBehavior::GetCalculators(calculators);
    if (form && calculators && !form->GetIsEditingSketch())
        AddGRepCalculator(TQ_WARNING_SITE(kUnit, "tq::StairFamilyFormRegenerationBehavior::GetCalculators"), *form,
                          *calculators, &CreateStairFamilyFormGRepCalculator);
}

}  // namespace tq

// The host program's way to make a stair form in a family document without
// linking the library: a plain-named entry point it finds with dlsym.
extern "C" DORVANE_EXPORT zarn::IElement* TqStairHost_CreateForm(zarn::IDocument* document) {
    // C linkage keeps the symbol name unmangled, which a lookup by plain name depends on. The form
    // goes back as its IElement base, and a null from Create is passed on unchanged.
    return tq::StairFamilyForm::Create(document);
}
