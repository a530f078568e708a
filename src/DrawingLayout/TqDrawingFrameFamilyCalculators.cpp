/*
 * Bridges the regeneration engine and DrawingFrameFamily::ComputeGRep, which does the actual
 * drawing. The calculator stores no frame pointer of its own: GetTarget looks the element up
 * through the base class and casts it, and both GetElement overloads, Execute and
 * ReportInputDataIds rely on that lookup. A failed lookup therefore surfaces as null, which the
 * last two turn into a warning and an early return.
 */
#include "src/DrawingLayout/TqDrawingFrameFamilyCalculators.h"

#include "src/TqFamilyFormSupport.h"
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
    // The base class must be named here: an unqualified GetElement() would pick the override
    // below, which calls GetTarget again and would recurse without end.
    return zarn::QueryAs<DrawingFrameFamily>(zarn::ZarnCalculatorBase::GetElement());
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
    // ComputeGRep is private and reachable only because the frame names this class as a friend.
    target->ComputeGRep();
}

void DrawingFrameFamilyGRepCalculator::ReportInputDataIds(std::vector<zarn::RegenDataId>& dataIds) const {
    const char* const function = "tq::DrawingFrameFamilyGRepCalculator::ReportInputDataIds";
    const DrawingFrameFamily* target = GetTarget();
    if (!target) {
        TQ_WARN(kUnit, function, L"目标为空");
        return;
    }
    // The document is taken from the frame, so the null check has to come first; without a frame,
    // dataIds stays as it was passed in.
    ReportFamilyInputs(TQ_WARNING_SITE(kUnit, function), target->GetDocument(), L"pDoc为无效参数",
                       TypeNameInput::EvenWithoutParameters, dataIds);
}

zarn::OwnerPtr<zarn::ICalculator> CreateDrawingFrameFamilyGRepCalculator(zarn::IDocument* document,
                                                                         const zarn::RegenDataId& outputId) {
    return zarn::OwnerPtr<zarn::ICalculator>(new DrawingFrameFamilyGRepCalculator(document, outputId));
}

}  // namespace tq
