#pragma once
// The calculator that regenerates a ramp form's graphics.
#include <string>
#include <vector>

#include "platform/Model/Calculator.h"
#include "src/Ramp/TqRampFamilyForm.h"

namespace tq {

// Depends on the family's current type name and the family parameters; its
// output is the form's graphics shape, whose element id names the form.
class RampFamilyFormGRepCalculator : public zarn::ZarnCalculatorBase {
public:
    RampFamilyFormGRepCalculator(zarn::IDocument* document, const zarn::RegenDataId& outputId);
    ~RampFamilyFormGRepCalculator() override;

    void ReportInputDataIds(std::vector<zarn::RegenDataId>& dataIds) const override;
    void Execute() override;
    std::wstring GetCalculatorName() const override;
    // The target form, found afresh in the calculator's document on every
    // call; null when the output id's element is missing or no ramp form.
    const zarn::IElement* GetElement() const override;
    RampFamilyForm* GetElement() override;

private:
    const RampFamilyForm* GetTarget() const;
};

zarn::OwnerPtr<zarn::ICalculator> CreateRampFamilyFormGRepCalculator(zarn::IDocument* document,
                                                                     const zarn::RegenDataId& outputId);

}  // namespace tq
