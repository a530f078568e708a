#include "src/Ramp/TqRampFamilyForm.h"

#include "platform/DevService/GuidUtils.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/LoadOrder.h"
#include "src/Ramp/MurnRampBuiltInParameterDefinitionsNew.h"
#include "src/Ramp/TqRampBodyBuilder.h"
#include "src/Ramp/TqRampContour.h"
#include "src/Ramp/TqRampFormCalculators.h"
#include "src/TqFamilyFormRegeneration.h"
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
    RampFamilyFormRegenerationBehavior() { SetOwnerElement(nullptr); }
    void GetCalculators(zarn::ICalculatorCollection* calculators) const override;
};

// The ramp's geometry comes from the family parameters, so a move or turn of
// the form changes nothing and is accepted.
class RampFamilyFormTransformationComponent : public zarn::ElementTransformationComponent {
    TQ_PERSISTENT_CLASS(tq::RampFamilyFormTransformationComponent, zarn::ElementTransformationComponent)
    TQ_PERSISTENT_COMPONENT_IDENTITY()
public:
    bool Translate(const zarn::Vector3d& /*offset*/) override { return true; }
    bool Rotate(const zarn::Vector3d& /*point*/, const zarn::Vector3d& /*axis*/, double /*angle*/) override {
        return true;
    }
    bool Transform(const zarn::Matrix4d& /*matrix*/) override { return true; }
};

TQ_PERSISTENT_CLASS_IMPL(tq::RampFamilyFormRegenerationBehavior, zarn::ElementRegenerationBehavior,
                         L"EBAA95F9 - 5A93 - 4115 - A563 - 3A4BFD20FBB4")
TQ_PERSISTENT_CLASS_IMPL(tq::RampFamilyFormTransformationComponent, zarn::ElementTransformationComponent,
                         L"4335C66C - A992 - 4D71 - 9ABA - BD207FF0BE68")
TQ_PERSISTENT_CLASS_IMPL(tq::RampFamilyFormCopyStrategyComponent, tolv::FamFormCopyStrategyComponent,
                         L"265D25E6 - 1624 - 4ED8 - 89D2 - BEF8F70D2505")
TQ_PERSISTENT_CLASS_IMPL(tq::RampFamilyForm, tolv::FamGeneralForm, L"887D0267 - F047 - 4B68 - B1A0 - 086A9203CC1A")

}  // namespace tq

TQ_PERSISTENT_CLASS_REGISTER(tq::RampFamilyFormRegenerationBehavior, DORVANE_LOAD_RAMP_FORM_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(tq::RampFamilyFormTransformationComponent, DORVANE_LOAD_RAMP_FORM_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(tq::RampFamilyFormCopyStrategyComponent, DORVANE_LOAD_RAMP_FORM_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(tq::RampFamilyForm, DORVANE_LOAD_RAMP_FORM_SCHEMAS)

namespace tq {

// --- the form ---------------------------------------------------------------

RampFamilyForm::RampFamilyForm() { InitializeObject(); }

RampFamilyForm::~RampFamilyForm() = default;

RampFamilyForm* RampFamilyForm::Create(zarn::IDocument* document) {
    const char* const function = "tq::RampFamilyForm::Create";
    if (!document) {
        TQ_WARN(kUnit, function, L"文档为空");
        return nullptr;
    }
    RampFamilyForm* ramp = zarn::DocUtil::CreateElement<RampFamilyForm>(
        document, zarn::ElementCreationOptions(0), zarn::OwnerPtr<zarn::IExternalObject>(),
        zarn::UniIdentity(zarn::GuidUtils::GetInvalid()));
    if (!ramp)
        return nullptr;
    tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManagerFW(document);
    if (!manager) {
        TQ_WARN(kUnit, function, L"pFamilyManager为空");
        return nullptr;
    }
    const zarn::IElementBasicInformation* managerInformation = manager->GetBasicInformation();
    if (!managerInformation) {
        TQ_WARN(kUnit, function, L"pFamilyManager->GetBasicInformation()为空");
        return nullptr;
    }
    zarn::IElementBasicInformation* rampInformation = ramp->GetBasicInformation();
    if (!rampInformation) {
        TQ_WARN(kUnit, function, L"pRamp->GetBasicInformation()为空");
        return nullptr;
    }
    rampInformation->SetCategory(managerInformation->GetCategory());
    ramp->SetSubCategoryId__(managerInformation->GetCategory());
    return ramp;
}

void RampFamilyForm::InitializeObject() {
    if (!GetElementImpl()) {
        TQ_WARN(kUnit, "tq::RampFamilyForm::InitializeObject", L"GetElementImpl() 返回空指针");
        return;
    }
    if (zarn::IElementParameters* parameters = GetElementParameters()) {
        // A fresh element has no customiser to hand back; one that does is
        // destroyed here rather than leaked.
        parameters->SetCustomizer(zarn::OwnerPtr<zarn::IElementParametersCustomizer>(
            new tolv::FamGeneralFormParametersCustomizer(this)));
    }
    zarn::ElementImpl::SetElementCopyStrategyComponent(
        this, zarn::OwnerPtr<zarn::IElementCopyStrategyComponent>(new RampFamilyFormCopyStrategyComponent()));
    zarn::ElementImpl::SetElementTransformationComponent(
        this, zarn::OwnerPtr<zarn::IElementTransformationComponent>(new RampFamilyFormTransformationComponent()));
    zarn::ElementImpl::SetElementRegenerationComponent(
        this, zarn::OwnerPtr<zarn::IElementRegenerationComponent>(new RampFamilyFormRegenerationBehavior()));
    SetClassificationUid(GetClassId().GetGuid());
}

void RampFamilyForm::ReportParents(zarn::IElementParentReporter& reporter) const {
    tolv::FamForm::ReportParents(reporter);
    zarn::IDocument* document = GetDocument();
    if (!document) {
        TQ_WARN(kUnit, "tq::RampFamilyForm::ReportParents", L"无效参数");
        return;
    }
    if (!document->IsFamilyDocument())
        return;
    const tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManagerFW(document);
    if (!manager) {
        TQ_WARN(kUnit, "tq::RampFamilyForm::ReportParents", L"无效参数");
        return;
    }
    reporter.ReportParent(manager->GetElementId());
}

void RampFamilyForm::ComputeGRep() {
    const WarningSite site{kUnit, "tq::RampFamilyForm::ComputeGRep"};
    zarn::IDocument* document = GetDocument();
    tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManagerFW(document);
    if (!manager) {
        TQ_WARN(kUnit, site.function, L"pFamilyManager为空");
        return;
    }
    RampBodyBuilder builder;
    const zarn::Parameter* parameter =
        ReadFamilyParameter(site, document, *manager, GetParamDef_RampLandingThicknessBuiltInParameter());
    if (!parameter)
        return;
    builder.SetLandingThickness(parameter->GetDouble());
    if (!(parameter = ReadFamilyParameter(site, document, *manager, GetParamDef_RampSegmentThicknessBuiltInParameter())))
        return;
    builder.SetSegmentThickness(parameter->GetDouble());
    if (!(parameter = ReadFamilyParameter(site, document, *manager, GetParamDef_RampContourBuiltInParameter())))
        return;
    const RampContour* contour = zarn::QueryAs<RampContour>(parameter->GetCustomData());
    if (!contour) {
        TQ_WARN(kUnit, site.function, L"pRampContour为空");
        return;
    }
    // The builder works on a copy: the family's own contour stays as it is.
    builder.SetRampContour(zarn::OwnerPtrCast<RampContour>(contour->Clone()));

    if (!builder.IsParametersValid()) {
        PostInvalidParametersError(document);
        return;
    }
    zarn::OwnerPtr<zarn::IGraphicsElementShape> shape = builder.BuildRampGrep();
    if (!shape) {
        TQ_WARN(kUnit, site.function, L"BuildRampGrep失败");
        return;
    }
    InstallFormShape(site, *this, std::move(shape));
}

// --- components -------------------------------------------------------------

void RampFamilyFormCopyStrategyComponent::Report(const zarn::ICopyContext& context,
                                                 zarn::ICopyStrategyReporter& reporter) const {
    tolv::FamFormCopyStrategyComponent::Report(context, reporter);
    zarn::IDocument* document = GetDocument();
    if (!document) {
        TQ_WARN(kUnit, "tq::RampFamilyFormCopyStrategyComponent::Report", L"pDoc为空");
        return;
    }
    zarn::IElement* owner = document->GetElementById(GetOwnerElementId());
    if (!zarn::QueryAs<RampFamilyForm>(owner))
        TQ_WARN(kUnit, "tq::RampFamilyFormCopyStrategyComponent::Report", L"获取到的Element指针不应该为空");
}

void RampFamilyFormRegenerationBehavior::GetCalculators(zarn::ICalculatorCollection* calculators) const {
    const char* const function = "tq::RampFamilyFormRegenerationBehavior::GetCalculators";
    const RampFamilyForm* form = zarn::QueryAs<RampFamilyForm>(GetOwnerElement());
    if (!form) {
        TQ_WARN(kUnit, function, L"pElement为空");
        return;
    }
    zarn::ElementRegenerationBehavior::GetCalculators(calculators);
    if (!calculators || form->GetIsEditingSketch())
        return;
    const zarn::IElementModelShape* modelShape = form->GetElementModelShape();
    if (!modelShape) {
        TQ_WARN(kUnit, function, L"pElementModelShape为空");
        return;
    }
    calculators->AddCalculator(CreateRampFamilyFormGRepCalculator(form->GetDocument(), modelShape->GetShapeRdId()),
                               0);
}

}  // namespace tq

// The host program's way to make a ramp form in a family document without
// linking the library: a plain-named entry point it finds with dlsym.
extern "C" DORVANE_EXPORT zarn::IElement* TqRampHost_CreateForm(zarn::IDocument* document) {
    return tq::RampFamilyForm::Create(document);
}
