#pragma once
// The stair as an element of a family document. It persists nothing of its
// own: everything that shapes the stair is read from the family's parameters
// when the element regenerates. The form installs a copy strategy, a
// transformation component and a regeneration behaviour on itself.
#include "platform/FamilyService/FamilyService.h"
#include "src/DorvaneExport.h"
#include "src/TqPersistentClass.h"

namespace tq {

class DORVANE_EXPORT StairFamilyForm : public tolv::FamGeneralForm {
    TQ_PERSISTENT_CLASS(tq::StairFamilyForm, tolv::FamGeneralForm)

public:
    // Builds the form and installs its components (InitializeObject).
    StairFamilyForm();
    ~StairFamilyForm() override;

    // A new stair form in a family document, in the family's category; null
    // (with a warning) without a document or a family manager. A form made
    // before a later check failed stays in the document.
    static StairFamilyForm* Create(zarn::IDocument* document);

    // Installs the parameters customiser (when the element has parameters),
    // the three components and the classification id.
    void InitializeObject();

    // The base's parents, then the family manager (in a family document).
    void ReportParents(zarn::IElementParentReporter& reporter) const override;

private:
    friend class StairFamilyFormGRepCalculator;
    // Rebuilds the stair's graphics from the family parameters; on any
    // failure the previous graphics stay.
    void ComputeGRep();
};

}  // namespace tq
