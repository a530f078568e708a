#pragma once
// The scenario file of the host program's "build" job: one family to build,
// as JSON. The format is part of the host's interface and documented in
// README.md. ReadScenario checks a file completely before anything is built:
// it answers either a scenario that the builder can turn into platform
// objects without further checks of its own, or an error that names the
// offending field the way a reader of the file would write it
// ("contour.flights[0].risers[2].curve").
//
// Lengths are in mm, angles in radians, heights measured from the stair's base.
#include <optional>
#include <string>
#include <vector>

namespace host {

struct PlanPoint {
    double x = 0.0;
    double y = 0.0;
};

// {"line": [[x0, y0], [x1, y1]]} or {"arc": {"center": [x, y], "radius": r,
// "startAngle": a0, "endAngle": a1, "anticlockwise": bool}}.
struct CurveInput {
    enum class Kind { Line, Arc };
    Kind kind = Kind::Line;
    PlanPoint start;  // line only
    PlanPoint end;    // line only
    PlanPoint center;  // arc only, with the four below
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    bool anticlockwise = true;

    PlanPoint StartPoint() const;
    PlanPoint EndPoint() const;
};

// A closed chain of curves. A polyline ({"points": [...]}) arrives here as
// its line segments, closed when the file did not repeat the first point.
using LoopInput = std::vector<CurveInput>;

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

struct Scenario {
    std::string kind;  // "stair"
    std::string name;  // names the output files; letters, digits, '_', '-', '.'
    // An optional "description" text is checked to be a string and not kept.
    StairParameters parameters;
    std::optional<ContourInput> contour;  // absent: no contour parameter in the family
};

struct ScenarioError {
    std::string field;  // empty for an error of the whole file
    std::string message;

    std::string ToString() const { return field.empty() ? message : field + ": " + message; }
};

// Parses and checks the JSON text of a scenario. Never throws.
bool ParseScenario(const std::string& text, Scenario& scenario, ScenarioError& error);
// Reads the file and parses it; a file that cannot be read is an error of
// the whole file.
bool ReadScenario(const std::string& path, Scenario& scenario, ScenarioError& error);

}  // namespace host
