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
struct CurveSpec {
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
using LoopSpec = std::vector<CurveSpec>;

struct RiserSpec {
    std::optional<CurveSpec> curve;  // null: a riser without curve
    int number = 0;
};

struct FlightSpec {
    std::optional<CurveSpec> left;  // null: no left boundary
    std::optional<CurveSpec> right;  // null: no right boundary
    std::vector<std::optional<RiserSpec>> risers;  // null entries: empty riser entries
    bool endWithRiser = false;
    double firstRiserExtendHeight = 0.0;
};

struct LandingSpec {
    std::vector<LoopSpec> loops;  // the first is the outline, the others holes
    int alignStepNumber = 0;
};

// A vertical prism over the loops from bottom to top.
struct BeamSpec {
    std::vector<LoopSpec> loops;
    double bottom = 0.0;
    double top = 0.0;
};

struct RelationSpec {
    int flight = 0;
    int landing = 0;
    int type = 0;
};

// Null entries stand for empty entries of the contour's lists (a null
// relation is a default relation, which changes nothing).
struct ContourSpec {
    std::vector<std::optional<FlightSpec>> flights;
    std::vector<std::optional<LandingSpec>> landings;
    std::vector<std::optional<BeamSpec>> beams;
    std::vector<std::optional<RelationSpec>> relations;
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
    std::optional<ContourSpec> contour;  // absent: no contour parameter in the family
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
