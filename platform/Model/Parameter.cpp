/*
 * Gives definitions integer ids by their place in the built-in registry, counted from 1, and looks
 * them up in both directions.
 */
#include "platform/Model/Parameter.h"

namespace zarn {

Parameter::Parameter(int definitionId, const IParameterDefinition* definition)
    : m_definitionId(definitionId), m_definition(definition) {}

ParameterStorageType Parameter::GetStorageType() const {
    return m_definition ? m_definition->GetStorageType() : ParameterStorageType::Invalid;
}

int ParameterDefinitionLibrary::FindIdByIdentity(const UniIdentity& identity) const {
    std::vector<const IParameterDefinition*> definitions = BuiltInParameterDefinitionRegistry::Get()->GetDefinitions();
    // Null entries are skipped but still hold a place, so the third registration has id 3 even
    // after a null. With duplicate identities the first one wins.
    for (std::size_t i = 0; i < definitions.size(); ++i)
        if (definitions[i] && definitions[i]->GetIdentity() == identity)
            return static_cast<int>(i) + 1;
    return -1;
}

const IParameterDefinition* ParameterDefinitionLibrary::GetDefinition(int id) const {
    std::vector<const IParameterDefinition*> definitions = BuiltInParameterDefinitionRegistry::Get()->GetDefinitions();
    // Ids outside 1 to the registry's size, such as the -1 of a failed search, give null.
    if (id < 1 || id > static_cast<int>(definitions.size()))
        return nullptr;
    return definitions[static_cast<std::size_t>(id) - 1];
}

}  // namespace zarn
