/*
 * Resolves the add-in's form function by name in the constructor and calls it in CreateForm, where
 * both a missing function and a null form become a problem text. On success the text is left
 * untouched.
 */
#include "host/AddinFormKind.h"

#include <utility>

namespace host {

AddinFormKind::AddinFormKind(const KindContext& context, const char* entryPoint, std::string formName)
    : m_createForm(FindEntryPoint<CreateFormFn>(context, entryPoint)),
      m_entryPoint(entryPoint),
      m_formName(std::move(formName)) {}

zarn::IElement* AddinFormKind::CreateForm(zarn::IDocument& document, std::string& problem) {
    if (!m_createForm) {
        problem = "the add-in exports no " + m_formName + " entry point (" + m_entryPoint + ")";
        return nullptr;
    }
    zarn::IElement* form = m_createForm(&document);
    if (!form)
        problem = "the add-in made no " + m_formName;
    return form;
}

}  // namespace host
