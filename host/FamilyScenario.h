#pragma once
// What the stair and the ramp scenario have in common: a name, the family
// parameters of the kind and an optional contour, read from a top object
// whose only fields of its own are "parameters" and "contour".
#include <optional>
#include <string>

#include "host/ScenarioReader.h"

namespace host {

template <class Parameters, class Contour>
struct FamilyScenario {
    std::string name;  // names the output files; letters, digits, '_', '-', '.'
    // An optional "description" text is checked to be a string and not kept.
    Parameters parameters;
    std::optional<Contour> contour;  // absent: no contour parameter in the family
};

namespace scenario {

// Reads the checked top object of a family scenario, its parameters and
// contour (when present) with the kind's readers; throws ScenarioFieldError.
template <class Parameters, class Contour>
FamilyScenario<Parameters, Contour> ReadFamilyScenario(const Json& top,
                                                       Parameters (*readParameters)(const Json&, const std::string&),
                                                       Contour (*readContour)(const Json&, const std::string&)) {
    ExpectScenarioObject(top, {"parameters", "contour"});
    FamilyScenario<Parameters, Contour> scenario;
    scenario.name = ReadName(top);
    if (const Json* parameters = Optional(top, "parameters"))
        scenario.parameters = readParameters(*parameters, "parameters");
    if (const Json* contour = Optional(top, "contour"))
        scenario.contour = readContour(*contour, "contour");
    return scenario;
}

}  // namespace scenario

}  // namespace host
