/*
 * Walks the built-in definition registry once and prints a row for each entry, converting the
 * platform's wide strings to UTF-8 on the way.
 */
#include "host/ParameterListing.h"

#include "platform/DevService/GuidUtils.h"
#include "platform/DevService/StringUtil.h"
#include "platform/Model/IParameterDefinition.h"

namespace host {

void ListParameters(std::ostream& out) {
    using zarn::StringUtil;
    int number = 0;
    for (const zarn::IParameterDefinition* definition : zarn::BuiltInParameterDefinitionRegistry::Get()->GetDefinitions()) {
        // Counted before the null test, so a missing entry uses up its number and the later rows
        // still show their place in the registry.
        ++number;
        if (!definition) {
            out << number << "\t(missing)\n";
            continue;
        }
        out << number << '\t' << StringUtil::ToUtf8(zarn::GuidUtils::ToString(definition->GetIdentity().GetGuid()))
            << '\t' << StringUtil::ToUtf8(definition->GetIdentity().GetName()) << '\t'
            << static_cast<int>(definition->GetStorageType()) << '\t';
        // Both branches write two columns, which keeps six fields in a row whether the definition
        // has type identities or only codes.
        if (definition->HasTypeIdentities())
            out << StringUtil::ToUtf8(definition->GetUnitIdentity().GetName()) << '\t'
                << StringUtil::ToUtf8(definition->GetParameterTypeIdentity().GetName());
        else
            out << "unit " << static_cast<int>(definition->GetUnitType()) << "\tdisplay "
                << static_cast<int>(definition->GetDisplayType());
        out << '\n';
    }
}

}  // namespace host
