#include "src/Stair/TqStairFormCalculators.h"

#include "platform/FamilyService/FamilyService.h"
#include "src/TqWarn.h"

namespace tq {

namespace {
const char* const kUnit = "TqStairFormCalculators";
}  // namespace

StairFamilyFormGRepCalculator::StairFamilyFormGRepCalculator(zarn::IDocument* document,
                                                             const zarn::RegenDataId& outputId)
    : zarn::ZarnCalculatorBase(document, outputId) {}

StairFamilyFormGRepCalculator::~StairFamilyFormGRepCalculator() = default;

std::wstring StairFamilyFormGRepCalculator::GetCalculatorName() const { return L"StairFamilyFormGRepCalculator"; }

const StairFamilyForm* StairFamilyFormGRepCalculator::GetTarget() const {
    zarn::IDocument* document = GetDocument();
    zarn::IElement* element = document ? document->GetElementById(GetRegenDataId().GetObjectId()) : nullptr;
    return zarn::QueryAs<StairFamilyForm>(element);
}

const zarn::IElement* StairFamilyFormGRepCalculator::GetElement() const { return GetTarget(); }

StairFamilyForm* StairFamilyFormGRepCalculator::GetElement() { return const_cast<StairFamilyForm*>(GetTarget()); }

void StairFamilyFormGRepCalculator::Execute() {
    StairFamilyForm* target = GetElement();
    if (!target) {
        TQ_WARN(kUnit, "tq::StairFamilyFormGRepCalculator::Execute", L"目标为空");
        return;
    }
    target->ComputeGRep();
}

void StairFamilyFormGRepCalculator::ReportInputDataIds(std::vector<zarn::RegenDataId>& dataIds) const {
    const char* const function = "tq::StairFamilyFormGRepCalculator::ReportInputDataIds";
    const StairFamilyForm* target = GetTarget();
    if (!target) {
        TQ_WARN(kUnit, function, L"目标为空");
        return;
    }
    zarn::IDocument* document = target->GetDocument();
    if (!document) {
        TQ_WARN(kUnit, function, L"pDoc为无效参数");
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

zarn::OwnerPtr<zarn::ICalculator> CreateStairFamilyFormGRepCalculator(zarn::IDocument* document,
                                                                      const zarn::RegenDataId& outputId) {
    return zarn::OwnerPtr<zarn::ICalculator>(new StairFamilyFormGRepCalculator(document, outputId));
}

}  // namespace tq
