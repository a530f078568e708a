#pragma once
// The calculator that regenerates a stair form's graphics.
#include <string>
#include <vector>

#include "platform/Model/Calculator.h"
#include "src/Stair/TqStairFamilyForm.h"

namespace tq {

class StairFamilyForm;

// Depends on the family's current type name and the family parameters; its
// output is the form's graphics shape, whose element id names the form.
class StairFamilyFormGRepCalculator : public zarn::ZarnCalculatorBase {
public:
    StairFamilyFormGRepCalculator(zarn::IDocument* document, const zarn::RegenDataId& outputId);
    ~StairFamilyFormGRepCalculator() override;

    void ReportInputDataIds(std::vector<zarn::RegenDataId>& dataIds) const override;
    void Execute() override;
    std::wstring GetCalculatorName() const override;
    // The target form, found afresh in the document on every call; null when
    // the output id's element is missing or no stair form.
    const zarn::IElement* GetElement() const override;
    StairFamilyForm* GetElement() override;

private:
    const StairFamilyForm* GetTarget() const;
};

zarn::OwnerPtr<zarn::ICalculator> CreateStairFamilyFormGRepCalculator(zarn::IDocument* document,
                                                                      const zarn::RegenDataId& outputId);

}  // namespace tq
