#include "src/Ramp/TqRampFormCalculators.h"

#include "platform/FamilyService/FamilyService.h"
#include "src/TqWarn.h"

namespace tq {

namespace {
const char* const kUnit = "TqRampFormCalculators";
}  // namespace

RampFamilyFormGRepCalculator::RampFamilyFormGRepCalculator(zarn::IDocument* document,
                                                           const zarn::RegenDataId& outputId)
    : zarn::ZarnCalculatorBase(document, outputId) {}

RampFamilyFormGRepCalculator::~RampFamilyFormGRepCalculator() = default;

std::wstring RampFamilyFormGRepCalculator::GetCalculatorName() const { return L"RampFamilyFormGRepCalculator"; }

const RampFamilyForm* RampFamilyFormGRepCalculator::GetTarget() const {
    zarn::IDocument* document = GetDocument();
    zarn::IElement* element = document ? document->GetElementById(GetRegenDataId().GetObjectId()) : nullptr;
    return zarn::QueryAs<RampFamilyForm>(element);
}

const zarn::IElement* RampFamilyFormGRepCalculator::GetElement() const { return GetTarget(); }

RampFamilyForm* RampFamilyFormGRepCalculator::GetElement() { return const_cast<RampFamilyForm*>(GetTarget()); }

void RampFamilyFormGRepCalculator::Execute() {
    RampFamilyForm* target = GetElement();
    if (!target) {
        TQ_WARN(kUnit, "tq::RampFamilyFormGRepCalculator::Execute", L"目标为空");
        return;
    }
    target->ComputeGRep();
}

void RampFamilyFormGRepCalculator::ReportInputDataIds(std::vector<zarn::RegenDataId>& dataIds) const {
    const char* const function = "tq::RampFamilyFormGRepCalculator::ReportInputDataIds";
    if (!GetTarget()) {
        TQ_WARN(kUnit, function, L"目标为空");
        return;
    }
    zarn::IDocument* document = GetDocument();
    if (!document) {
        TQ_WARN(kUnit, function, L"pDoc为空");
        return;
    }
    if (!document->IsFamilyDocument())
        return;
    const tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManager(document);
    if (!manager) {
        TQ_WARN(kUnit, function, L"pFamilyManager为无效参数");
        return;
    }
    const zarn::IElementParameters* parameters = manager->GetElementParameters();
    if (!parameters) {
        TQ_WARN(kUnit, function, L"pElementParameters为空");
        return;
    }
    dataIds.push_back(manager->GetCurrentTypeNameRdId());
    dataIds.push_back(parameters->GetParametersRdId());
}

zarn::OwnerPtr<zarn::ICalculator> CreateRampFamilyFormGRepCalculator(zarn::IDocument* document,
                                                                     const zarn::RegenDataId& outputId) {
    return zarn::OwnerPtr<zarn::ICalculator>(new RampFamilyFormGRepCalculator(document, outputId));
}

}  // namespace tq
