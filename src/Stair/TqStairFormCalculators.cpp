/*
 * Connects the regeneration of a stair form with StairFamilyForm::ComputeGRep. The calculator
 * stores no pointer to the form: Execute and ReportInputDataIds both look it up through GetTarget
 * and give up with a warning when it is null. The factory at the end is what the form's
 * regeneration behaviour passes on as a function pointer.
 */
#include "src/Stair/TqStairFormCalculators.h"

#include "src/TqFamilyFormSupport.h"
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
    // The base must be named explicitly: this class's own GetElement calls GetTarget, so an
    // unqualified call would recurse without end.
    return zarn::QueryAs<StairFamilyForm>(zarn::ZarnCalculatorBase::GetElement());
}

const zarn::IElement* StairFamilyFormGRepCalculator::GetElement() const { return GetTarget(); }

// Casting const away lets one lookup serve both overloads; Execute needs the mutable form because
// ComputeGRep is not const.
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
    // The reported inputs have to cover what ComputeGRep reads, since a change to an unreported
    // parameter would not call for a rebuild.
    ReportFamilyInputs(TQ_WARNING_SITE(kUnit, function), target->GetDocument(), L"pDoc为无效参数",
                       TypeNameInput::OnlyWithParameters, dataIds);
}

zarn::OwnerPtr<zarn::ICalculator> CreateStairFamilyFormGRepCalculator(zarn::IDocument* document,
                                                                      const zarn::RegenDataId& outputId) {
    return zarn::OwnerPtr<zarn::ICalculator>(new StairFamilyFormGRepCalculator(document, outputId));
}

}  // namespace tq
