#pragma once
// A ramp scenario ("kind": "ramp"): the ramp's two thicknesses and its
// contour of sloped segments and flat landings. The format is part of the
// host's interface and documented in README.md. The reader checks the file
// completely: it answers either a scenario that the builder can turn into
// platform objects without further checks of its own, or an error naming the
// offending field.
//
// Heights are measured from the ramp's base; slope angles are radians, and a
// negative one descends.
#include <optional>
#include <string>
#include <vector>

#include "host/FamilyScenario.h"

namespace host {

// A segment's plan footprint (the outer loop first, holes after it) and its
// width across the centre line.
struct RampSectionInput {
    std::vector<LoopInput> loops;
    double width = 0.0;
};

// The segment's plan centre line (a line or an arc), its slope and the height
// of its running surface at the curve's start.
struct RampPositionLineInput {
    CurveInput curve;
    double slopeAngle = 0.0;
    double startHeight = 0.0;
};

struct RampSegmentInput {
    RampSectionInput section;
    RampPositionLineInput positionLine;
};

// A flat landing whose top face lies at relativeHeight.
struct RampLandingInput {
    std::vector<LoopInput> loops;
    double relativeHeight = 0.0;
};

// Null entries stand for empty entries of the contour's lists.
struct RampContourInput {
    std::vector<std::optional<RampSegmentInput>> segments;
    std::vector<std::optional<RampLandingInput>> landings;
};

// A parameter left out of the file is left out of the family.
struct RampParameters {
    std::optional<double> landingThickness;
    std::optional<double> segmentThickness;
};

using RampScenario = FamilyScenario<RampParameters, RampContourInput>;

// Reads the checked top object of a ramp scenario; throws ScenarioFieldError.
RampScenario ReadRampScenario(const nlohmann::json& top);
// Parses and checks the JSON text of a ramp scenario. Never throws.
bool ParseRampScenario(const std::string& text, RampScenario& scenario, ScenarioError& error);

}  // namespace host
