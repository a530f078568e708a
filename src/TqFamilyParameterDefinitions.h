#pragma once
// The 35 built-in stair family parameter definitions. Each getter answers the
// same definition on every call (null, with a warning, only when the platform
// could not create it); the library keeps ownership.
#include "platform/Model/IParameterDefinition.h"
#include "src/DorvaneExport.h"

DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairLandingThicknessBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairFlightsThicknessBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairRiserHeightBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairContourBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairPedalExtendBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairPedalKickJoinTypeBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairFlightWidthBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairFlightStepCountBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairTotalStepsCountBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairMaxStepNumberBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairDrawnStepCountBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairLandingRelativeHeightBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairBeamRelativeHeightBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairLandingTopStepNumberBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairFlightsBottomRiserNumberBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairFlightsTopRiserNumberBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairFlightsTopHeightBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairStepDepthBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairActualStepDepthBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairHeightBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairFlightsFirstRiserExtendHeightBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairFlightsStartWithRiserBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqStairFlightsEndWithRiserBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqUStyleStairFirstFlightStepsCountBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqUStyleStairSecondFlightStepsCountBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqUStyleStairStairWidthBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqUStyleStairFlightsTqWidthBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqUStyleStairLandingWidthBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqUStyleStairHasFloorLandingBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqUStyleStairFloorLandingWidthBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqUStyleStairSyncFlightWidthBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqUStyleStairFirstFlightWidthBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqUStyleStairSecondFlightWidthBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqUStyleStairFirstFlightExtendLengthBuiltInParameter();
DORVANE_EXPORT const zarn::IParameterDefinition* GetParamDef_TqUStyleStairSecondFlightExtendLengthBuiltInParameter();
