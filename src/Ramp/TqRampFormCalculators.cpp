/*
 * Connects the regeneration engine to RampFamilyForm::ComputeGRep. The calculator keeps no pointer
 * to the form: GetTarget resolves it through the base class, and Execute, ReportInputDataIds and
 * both GetElement overloads rely on that lookup.
 */
#include "src/Ramp/TqRampFormCalculators.h"

#include "src/TqFamilyFormSupport.h"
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
    // The base class must be named here. A plain GetElement() would reach the override below,
    // which calls GetTarget again and would recurse without end.
    return zarn::QueryAs<RampFamilyForm>(zarn::ZarnCalculatorBase::GetElement());
}

const zarn::IElement* RampFamilyFormGRepCalculator::GetElement() const { return GetTarget(); }

// GetTarget yields a const form, but Execute needs to change it, so constness is dropped in this
// one place.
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
    // Without a target no inputs are reported, so the output gains no dependencies from this call.
    if (!GetTarget()) {
        TQ_WARN(kUnit, function, L"目标为空");
        return;
    }
    ReportFamilyInputs(TQ_WARNING_SITE(kUnit, function), GetDocument(), L"pDoc为空", TypeNameInput::OnlyWithParameters,
                       dataIds);
}

zarn::OwnerPtr<zarn::ICalculator> CreateRampFamilyFormGRepCalculator(zarn::IDocument* document,
                                                                     const zarn::RegenDataId& outputId) {
    return zarn::OwnerPtr<zarn::ICalculator>(new RampFamilyFormGRepCalculator(document, outputId));
}

}  // namespace tq
