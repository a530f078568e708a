#include "src/DrawingLayout/TqDrawingFrameFamilyCalculators.h"

#include "platform/FamilyService/FamilyService.h"
#include "src/TqWarn.h"

namespace tq {

namespace {
const char* const kUnit = "TqDrawingFrameFamilyCalculators";
}  // namespace

DrawingFrameFamilyGRepCalculator::DrawingFrameFamilyGRepCalculator(zarn::IDocument* document,
                                                                   const zarn::RegenDataId& outputId)
    : zarn::ZarnCalculatorBase(document, outputId) {}

DrawingFrameFamilyGRepCalculator::~DrawingFrameFamilyGRepCalculator() = default;

std::wstring DrawingFrameFamilyGRepCalculator::GetCalculatorName() const {
    return L"DrawingFrameFamilyGRepCalculator";
}

const DrawingFrameFamily* DrawingFrameFamilyGRepCalculator::GetTarget() const {
    zarn::IDocument* document = GetDocument();
    zarn::IElement* element = document ? document->GetElementById(GetRegenDataId().GetObjectId()) : nullptr;
    return zarn::QueryAs<DrawingFrameFamily>(element);
}

const zarn::IElement* DrawingFrameFamilyGRepCalculator::GetElement() const { return GetTarget(); }

DrawingFrameFamily* DrawingFrameFamilyGRepCalculator::GetElement() {
    return const_cast<DrawingFrameFamily*>(GetTarget());
}

void DrawingFrameFamilyGRepCalculator::Execute() {
    DrawingFrameFamily* target = GetElement();
    if (!target) {
        TQ_WARN(kUnit, "tq::DrawingFrameFamilyGRepCalculator::Execute", L"目标为空");
        return;
    }
    target->ComputeGRep();
}

void DrawingFrameFamilyGRepCalculator::ReportInputDataIds(std::vector<zarn::RegenDataId>& dataIds) const {
    const char* const function = "tq::DrawingFrameFamilyGRepCalculator::ReportInputDataIds";
    const DrawingFrameFamily* target = GetTarget();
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
    const tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManagerFW(document);
    if (!manager) {
        TQ_WARN(kUnit, function, L"pFamilyManager为无效参数");
        return;
    }
    dataIds.push_back(manager->GetCurrentTypeNameRdId());
    const zarn::IElementParameters* parameters = manager->GetElementParameters();
    if (!parameters) {
        TQ_WARN(kUnit, function, L"pElementParameters为空");
        return;
    }
    dataIds.push_back(parameters->GetParametersRdId());
}

zarn::OwnerPtr<zarn::ICalculator> CreateDrawingFrameFamilyGRepCalculator(zarn::IDocument* document,
                                                                         const zarn::RegenDataId& outputId) {
    return zarn::OwnerPtr<zarn::ICalculator>(new DrawingFrameFamilyGRepCalculator(document, outputId));
}

}  // namespace tq
