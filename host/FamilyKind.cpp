/*
 * Wraps an optional scenario number as a FamilyParameterValue whose assign dereferences the
 * captured optional, so callers must check given before they call it.
 */
#include "host/FamilyKind.h"

#include "platform/Model/Parameter.h"

namespace host {

FamilyParameterValue NumberParameter(const char* field, const wchar_t* guid, std::optional<double> value) {
    return {field, guid, value.has_value(), [value](zarn::Parameter& p) { p.SetDouble(*value); }};
}

FamilyParameterValue IntegerParameter(const char* field, const wchar_t* guid, std::optional<int> value) {
    return {field, guid, value.has_value(), [value](zarn::Parameter& p) { p.SetInt(*value); }};
}

}  // namespace host
