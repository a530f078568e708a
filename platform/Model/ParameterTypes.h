#pragma once
// Codes of how a parameter value is stored, measured and shown, and the unit
// and parameter-type identities.
#include "platform/Model/UniIdentity.h"

namespace zarn {

enum class ParameterStorageType : int {
    Invalid = 0,
    String = 1,
    Custom = 2,  // a custom data object (contours)
    Bool = 3,    // yes/no
    Int = 4,     // counts, numbers, value lists
    Double = 5,  // lengths
};

enum class ParameterUnitType : int {
    Invalid = 0,
    None = 1,
    Angle = 2,
    Area = 3,
    Length = 4,
};

enum class ParameterDisplayType : int {
    Invalid = 0,
    Text = 1,
    Custom = 2,
    Number = 3,
    Length = 4,
};

const UniIdentity& GetUnitUid_Length();
const UniIdentity& GetUnitUid_None();
const UniIdentity& GetParameterTypeId_Length();
const UniIdentity& GetParameterTypeId_Number();
const UniIdentity& GetParameterTypeId_YesNo();
const UniIdentity& GetParameterTypeId_ValueList();
const UniIdentity& GetParameterTypeId_None();

}  // namespace zarn
