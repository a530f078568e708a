#pragma once
// The ramp as an element of a family document. Like the stair form it
// persists nothing of its own: its solid is rebuilt from the family's landing
// thickness, segment thickness and ramp contour whenever it regenerates. The
// form installs a copy strategy, a transformation component and a
// regeneration behaviour on itself.
#include "platform/FamilyService/FamilyService.h"
#include "src/DorvaneExport.h"
#include "src/TqPersistentClass.h"

namespace tq {

class DORVANE_EXPORT RampFamilyForm : public tolv::FamGeneralForm {
    TQ_PERSISTENT_CLASS(tq::RampFamilyForm, tolv::FamGeneralForm)

public:
    // Builds the form and installs its components (InitializeObject).
    RampFamilyForm();
    ~RampFamilyForm() override;

    // A new ramp form in a family document, in the family's category; null
    // (with a warning) without a document, a family manager or the basic
    // information of either. A form made before a later check failed stays
    // in the document.
    static RampFamilyForm* Create(zarn::IDocument* document);

    // Installs the parameters customiser (when the element has parameters),
    // the three components and the classification id.
    void InitializeObject();

    // The base's parents, then the family manager (in a family document).
    void ReportParents(zarn::IElementParentReporter& reporter) const override;

private:
    friend class RampFamilyFormGRepCalculator;
    // Rebuilds the ramp's graphics from the family parameters; on any
    // failure the previous graphics stay.
    void ComputeGRep();
};

}  // namespace tq
