/*
 * Turns one table row into a parameter definition, and checks the result for the exported getters.
 * The row's kind picks the form: the two ramp kinds use unit and display codes, the others use
 * unit and parameter-type identities. A getter makes the identity first, then the definition from
 * it, and runs the check on each call.
 */
#include "src/BuiltInParameterDefinition.h"

#include "platform/DevService/GuidUtils.h"
#include "platform/Model/ParameterTypes.h"
#include "src/TqWarn.h"

namespace tq {

using zarn::ParameterDisplayType;
using zarn::ParameterStorageType;
using zarn::ParameterUnitType;

zarn::UniIdentity MakeBuiltInIdentity(const BuiltInParameterRow& row) {
    // Begins as the invalid GUID so that the value is defined before the row's text is parsed into
    // it.
    _GUID guid = zarn::GuidUtils::GetInvalid();
    zarn::GuidUtils::FromString(row.guid, guid);
    return zarn::UniIdentity(guid, row.identityName);
}

namespace {

// Holds the identity getters rather than identities, so a lookup builds none of them until the
// getter is called.
struct StairTyping {
    ParameterStorageType storage;
    const zarn::UniIdentity& (*parameterType)();
    const zarn::UniIdentity& (*unit)();
};

// A YesNo row, for example, gives Bool storage, the yes/no type and the unit none.
StairTyping StairTypingOf(BuiltInParameterKind kind) {
    switch (kind) {
    case BuiltInParameterKind::Length:
        return {ParameterStorageType::Double, &zarn::GetParameterTypeId_Length, &zarn::GetUnitUid_Length};
    case BuiltInParameterKind::Number:
        return {ParameterStorageType::Int, &zarn::GetParameterTypeId_Number, &zarn::GetUnitUid_None};
    case BuiltInParameterKind::YesNo:
        return {ParameterStorageType::Bool, &zarn::GetParameterTypeId_YesNo, &zarn::GetUnitUid_None};
    case BuiltInParameterKind::ValueList:
        return {ParameterStorageType::Int, &zarn::GetParameterTypeId_ValueList, &zarn::GetUnitUid_None};
    case BuiltInParameterKind::Integer:
        return {ParameterStorageType::Int, &zarn::GetParameterTypeId_None, &zarn::GetUnitUid_None};
    // Custom is the kind that really arrives here; the ramp kinds are listed to make the switch
    // complete, since CreateBuiltInDefinition returns for them earlier.
    case BuiltInParameterKind::Custom:
    case BuiltInParameterKind::RampLength:
    case BuiltInParameterKind::RampCustom:
        break;
    }
    return {ParameterStorageType::Custom, &zarn::GetParameterTypeId_None, &zarn::GetUnitUid_None};
}

}  // namespace

zarn::OwnerPtr<zarn::IParameterDefinition> CreateBuiltInDefinition(const zarn::UniIdentity& identity,
                                                                   const BuiltInParameterRow& row) {
    // Translated in the order description, group, name.
    const std::wstring description = Translate(row.description ? row.description : row.name);
    const std::wstring group = Translate(row.group);
    const std::wstring name = Translate(row.name);

    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added.
    switch (row.kind) {
    case BuiltInParameterKind::RampLength:
        return zarn::IParameterDefinition::CreateParameterDefinition(identity, name, group, description,
                                                                     ParameterStorageType::Double,
                                                                     ParameterUnitType::Length,
                                                                     ParameterDisplayType::Length);
    case BuiltInParameterKind::RampCustom:
        return zarn::IParameterDefinition::CreateParameterDefinition(identity, name, group, description,
                                                                     ParameterStorageType::Custom,
                                                                     ParameterUnitType::None,
                                                                     ParameterDisplayType::Custom);
    case BuiltInParameterKind::Length:
    case BuiltInParameterKind::Number:
    case BuiltInParameterKind::YesNo:
    case BuiltInParameterKind::ValueList:
    case BuiltInParameterKind::Integer:
    case BuiltInParameterKind::Custom:
        break;
    }
    // The struct lists the type before the unit, but the factory takes the unit first. Both are
    // UniIdentity, so swapped arguments would still compile.
    const StairTyping typing = StairTypingOf(row.kind);
    const zarn::UniIdentity& parameterType = typing.parameterType();
    const zarn::UniIdentity& unit = typing.unit();
    return zarn::IParameterDefinition::CreateParameterDefinition(identity, name, group, description, typing.storage,
                                                                 unit, parameterType);
}

const zarn::IParameterDefinition* CheckedBuiltInDefinition(const zarn::OwnerPtr<zarn::IParameterDefinition>& definition,
                                                           const char* unit, const BuiltInParameterRow& row,
                                                           const char* getterName) {
    // The getter's static definition is created once, so a missing one stays missing: each call
    // warns again and answers null.
    if (!definition)
        ShowWarning(unit, row.line, getterName, L"IParameterDefinition为空");
    return definition.get();
}

}  // namespace tq
