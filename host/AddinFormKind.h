#pragma once
// A family kind whose form the add-in makes with one plain entry point that
// takes the family document (the stair's TqStairHost_CreateForm, the ramp's
// TqRampHost_CreateForm). The entry point is looked up once, when the kind is
// read; a missing one is reported only when the form is to be made.
#include <string>

#include "host/FamilyKind.h"

namespace host {

class AddinFormKind : public FamilyKind {
public:
    // Null, with `problem` said, when the add-in exports no entry point or
    // made no form.
    zarn::IElement* CreateForm(zarn::IDocument& document, std::string& problem) final;

protected:
    // formName is what the messages call the form ("stair form").
    AddinFormKind(const KindContext& context, const char* entryPoint, std::string formName);

private:
    using CreateFormFn = zarn::IElement* (*)(zarn::IDocument*);

    CreateFormFn m_createForm;
    std::string m_entryPoint;
    std::string m_formName;
};

}  // namespace host
