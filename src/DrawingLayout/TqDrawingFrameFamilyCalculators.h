#pragma once
// The calculator that regenerates a drawing frame's graphics.
#include <string>
#include <vector>

#include "platform/Model/Calculator.h"
#include "src/DrawingLayout/TqDrawingFrameFamily.h"

namespace tq {

// Depends on the family's current type name and the family parameters (the
// frame's own properties are not inputs); its output is the frame's graphics
// shape, whose element id names the frame.
class DrawingFrameFamilyGRepCalculator : public zarn::ZarnCalculatorBase {
public:
    DrawingFrameFamilyGRepCalculator(zarn::IDocument* document, const zarn::RegenDataId& outputId);
    ~DrawingFrameFamilyGRepCalculator() override;

    void ReportInputDataIds(std::vector<zarn::RegenDataId>& dataIds) const override;
    void Execute() override;
    std::wstring GetCalculatorName() const override;
    // The target frame, found afresh in the document on every call; null when
    // the output id's element is missing or no drawing frame.
    const zarn::IElement* GetElement() const override;
    DrawingFrameFamily* GetElement() override;

private:
    const DrawingFrameFamily* GetTarget() const;
};

zarn::OwnerPtr<zarn::ICalculator> CreateDrawingFrameFamilyGRepCalculator(zarn::IDocument* document,
                                                                         const zarn::RegenDataId& outputId);

}  // namespace tq
