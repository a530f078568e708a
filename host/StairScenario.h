#pragma once
// A stair scenario ("kind": "stair"): the stair family parameters and the
// stair contour. The format is part of the host's interface and documented
// in README.md. The reader checks the file completely: it answers either a
// scenario that the builder can turn into platform objects without further
// checks of its own, or an error naming the offending field.
//
// Heights are measured from the stair's base.
#include <optional>
#include <string>
#include <vector>

#include "host/FamilyScenario.h"

namespace host {

struct RiserInput {
    std::optional<CurveInput> curve;  // null: a riser without curve
    int number = 0;
};

struct FlightInput {
    std::optional<CurveInput> left;  // null: no left boundary
    std::optional<CurveInput> right;  // null: no right boundary
    std::vector<std::optional<RiserInput>> risers;  // null entries: empty riser entries
    bool endWithRiser = false;
    double firstRiserExtendHeight = 0.0;
};

struct LandingInput {
    std::vector<LoopInput> loops;  // the first is the outline, the others holes
    int alignStepNumber = 0;
};

// A vertical prism over the loops from bottom to top.
struct BeamInput {
    std::vector<LoopInput> loops;
    double bottom = 0.0;
    double top = 0.0;
};

struct RelationInput {
    int flight = 0;
    int landing = 0;
    int type = 0;
};

// Null entries stand for empty entries of the contour's lists (a null
// relation is a default relation, which changes nothing).
struct ContourInput {
    std::vector<std::optional<FlightInput>> flights;
    std::vector<std::optional<LandingInput>> landings;
    std::vector<std::optional<BeamInput>> beams;
    std::vector<std::optional<RelationInput>> relations;
};

// A parameter left out of the file is left out of the family.
struct StairParameters {
    std::optional<double> landingThickness;
    std::optional<double> flightsThickness;
    std::optional<double> riserHeight;
    std::optional<int> maxStepNumber;
    std::optional<double> pedalExtend;
};

using StairScenario = FamilyScenario<StairParameters, ContourInput>;

// Reads the checked top object of a stair scenario; throws ScenarioFieldError.
StairScenario ReadStairScenario(const nlohmann::json& top);
// Parses and checks the JSON text of a stair scenario. Never throws.
bool ParseStairScenario(const std::string& text, StairScenario& scenario, ScenarioError& error);

}  // namespace host
