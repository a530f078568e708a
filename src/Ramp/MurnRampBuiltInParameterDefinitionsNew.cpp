/*
 * Describes three ramp parameters as constant rows, generates a getter for each row through a
 * macro, and registers the definitions while the library loads by passing each getter's result to
 * a static initialiser.
 */
#include "src/Ramp/MurnRampBuiltInParameterDefinitionsNew.h"

#include "src/BuiltInParameterDefinition.h"
#include "src/LoadOrder.h"

namespace {
using tq::BuiltInParameterKind;
using tq::BuiltInParameterRow;

constexpr const char* kUnit = "MurnRampBuiltInParameterDefinitionsNew";

// One row per definition, in registration order.
const BuiltInParameterRow kRampLandingThickness{__LINE__, L"17A869F2-229B-440C-B7AE-837A87CC5552", L"Ramp Landing Thickness", L"平台厚度", L"平台构造", L"坡道平台厚度", BuiltInParameterKind::RampLength};
const BuiltInParameterRow kRampSegmentThickness{__LINE__, L"4785F09B-2E25-485B-8925-E0D1C864A613", L"Ramp Segment Thickness", L"坡段厚度", L"坡段构造", L"坡道坡段厚度", BuiltInParameterKind::RampLength};
// Unlike the two thicknesses, the contour is of the custom kind, with an empty fifth entry and a
// null sixth one.
const BuiltInParameterRow kRampContour{__LINE__, L"5EB46306-9565-4FD9-A739-B139FB9E1D0B", L"Ramp Contour", L"坡道轮廓", L"", nullptr, BuiltInParameterKind::RampCustom};
}  // namespace

TQ_BUILTIN_PARAMETER_GETTER(kUnit, RampLandingThickness, kRampLandingThickness)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, RampSegmentThickness, kRampSegmentThickness)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, RampContour, kRampContour)

namespace {
// Registration is each getter's first call, so the definitions are created
// in table order.
DORVANE_LOAD_STEP(DORVANE_LOAD_RAMP_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerRampLandingThickness(GetParamDef_RampLandingThicknessBuiltInParameter());
// The three initialisers share one priority, so among themselves they run in the order they are
// written here. Moving one changes the registration order; the priority only places the group
// among other load steps.
DORVANE_LOAD_STEP(DORVANE_LOAD_RAMP_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerRampSegmentThickness(GetParamDef_RampSegmentThicknessBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_RAMP_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerRampContour(GetParamDef_RampContourBuiltInParameter());
}  // namespace
