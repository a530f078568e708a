#pragma once
// The one getter behind all built-in parameter definitions. Each exported
// getter keeps its own two function-local statics (identity, then definition,
// so the definition is destroyed first) and passes its table row here.
#include "platform/Foundation/OwnerPtr.h"
#include "platform/Model/IParameterDefinition.h"

namespace tq {

enum class BuiltInParameterKind {
    Length,     // stair: storage 5, unit length, type length
    Number,     // stair: storage 4, unit none, type number
    YesNo,      // stair: storage 3, unit none, type yes/no
    ValueList,  // stair: storage 4, unit none, type value list
    Integer,    // stair: storage 4, unit none, type none
    Custom,     // stair: storage 2, unit none, type none
    RampLength, // ramp: storage 5, unit code 4, display code 4
    RampCustom, // ramp: storage 2, unit code 1, display code 2
};

struct BuiltInParameterRow {
    int line;                     // source line of the row, named by the warning
    const wchar_t* guid;          // registry form without braces
    const wchar_t* identityName;  // English debug name
    const wchar_t* name;
    const wchar_t* group;
    const wchar_t* description;   // null: the same text as the name
    BuiltInParameterKind kind;
};

zarn::UniIdentity MakeBuiltInIdentity(const BuiltInParameterRow& row);
zarn::OwnerPtr<zarn::IParameterDefinition> CreateBuiltInDefinition(const zarn::UniIdentity& identity,
                                                                   const BuiltInParameterRow& row);
// Warns "IParameterDefinition为空" when the definition is missing; answers the raw pointer.
const zarn::IParameterDefinition* CheckedBuiltInDefinition(const zarn::OwnerPtr<zarn::IParameterDefinition>& definition,
                                                           const char* unit, const BuiltInParameterRow& row,
                                                           const char* getterName);

}  // namespace tq

// Defines the exported getter GetParamDef_<X>BuiltInParameter over one row.
#define TQ_BUILTIN_PARAMETER_GETTER(unit, X, row)                                                          \
    const zarn::IParameterDefinition* GetParamDef_##X##BuiltInParameter() {                                \
        static const zarn::UniIdentity identity = ::tq::MakeBuiltInIdentity(row);                         \
        static const zarn::OwnerPtr<zarn::IParameterDefinition> definition =                               \
            ::tq::CreateBuiltInDefinition(identity, row);                                                  \
        return ::tq::CheckedBuiltInDefinition(definition, unit, row, "GetParamDef_" #X "BuiltInParameter"); \
    }
