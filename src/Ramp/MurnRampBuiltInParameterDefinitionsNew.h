#pragma once
// The three built-in ramp family parameter definitions; see
// TqFamilyParameterDefinitions.h for the getters' contract.
#include "platform/Model/IParameterDefinition.h"
#include "src/DorvaneExport.h"

DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_RampLandingThicknessBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_RampSegmentThicknessBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_RampContourBuiltInParameter();
