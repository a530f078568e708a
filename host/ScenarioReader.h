#pragma once
// The pieces every scenario file is read with: plan geometry, field paths
// and checked reads of JSON values. A scenario is checked completely before
// anything is built; a read that finds a fault throws ScenarioFieldError
// naming the offending field the way a reader of the file would write it
// ("contour.flights[0].risers[2].curve"), and ReadChecked turns that into an
// answer.
//
// Lengths are in mm, angles in radians.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

struct ScenarioError {
    std::string field;  // empty for an error of the whole file
    std::string message;

    std::string ToString() const { return field.empty() ? message : field + ": " + message; }
};

struct ScenarioFieldError {
    ScenarioError error;
};

namespace scenario {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& field, const std::string& message);

std::string Member(const std::string& path, const char* key);
std::string Item(const std::string& path, std::size_t index);
std::string Format(double value);
double Distance(const PlanPoint& a, const PlanPoint& b);

// An object whose every key is one of `known`.
void ExpectObject(const Json& value, const std::string& path, std::initializer_list<const char*> known);
// The top object of a scenario: its own keys and the ones every scenario has
// ("kind", "name", "description").
void ExpectScenarioObject(const Json& value, std::initializer_list<const char*> known);

const Json& Required(const Json& object, const std::string& path, const char* key);
const Json* Optional(const Json& object, const char* key);

double ReadNumber(const Json& value, const std::string& path);
int ReadInt(const Json& value, const std::string& path);
bool ReadBool(const Json& value, const std::string& path);
std::string ReadString(const Json& value, const std::string& path);
const Json& ReadArray(const Json& value, const std::string& path);
// The object's optional member `key`, checked as ReadNumber and ReadInt do;
// absent: no value.
std::optional<double> ReadOptionalNumber(const Json& object, const std::string& path, const char* key);
std::optional<int> ReadOptionalInt(const Json& object, const std::string& path, const char* key);
PlanPoint ReadPoint(const Json& value, const std::string& path);

// The most curves (or polyline points) a loop may have. The cost of a body
// over a loop grows faster than its curves, and so does that of every union
// with a body that has a face over such a loop: 250 landings over 150 points
// stacked on one another take about a minute, over 1000 points far longer.
// The host refuses more before building anything.
constexpr std::size_t kMaxCurvesPerLoop = 150;

CurveInput ReadCurve(const Json& value, const std::string& path);
std::optional<CurveInput> ReadCurveOrNull(const Json& value, const std::string& path);
LoopInput ReadLoop(const Json& value, const std::string& path);
// The object's "loops": the outer loop first, holes after it.
std::vector<LoopInput> ReadLoops(const Json& object, const std::string& path);

// The curves of all the loops.
std::size_t CountCurves(const std::vector<LoopInput>& loops);
// Refuses, naming `path`, a contour whose lists `lists` hold more than
// `limit` entries together (null entries count), before any entry is read;
// `what` names the entries ("segments and landings").
void ExpectAtMostPieces(const Json& contour, const std::string& path, std::initializer_list<const char*> lists,
                        std::size_t limit, const char* what);
// Refuses, naming `path`, a contour of more than `limit` curves.
void ExpectAtMostCurves(std::size_t curves, const std::string& path, std::size_t limit);

// Whether the point lies on the curve, within the length tolerance.
bool IsOnCurve(const PlanPoint& point, const CurveInput& curve);

// The object's optional list `key`, each entry read by `read` (which sees
// null entries too); absent: no entries.
template <class T, class ReadFn>
std::vector<T> ReadList(const Json& object, const std::string& path, const char* key, ReadFn read) {
    std::vector<T> entries;
    const Json* list = Optional(object, key);
    if (!list)
        return entries;
    const std::string listPath = Member(path, key);
    ReadArray(*list, listPath);
    for (std::size_t i = 0; i < list->size(); ++i)
        entries.push_back(read((*list)[i], Item(listPath, i)));
    return entries;
}

// The scenario's "kind" and "name", checked; the name becomes part of file
// names inside the output folder.
std::string ReadKind(const Json& top);
std::string ReadName(const Json& top);

// What the reader takes of a scenario file before it checks a field: a file
// of at most 4 MiB, and a document nested at most 16 lists and objects deep
// holding at most 50,000 values. A stair at every contour bound at once holds
// some 22,000 values, 1.3 MB written out with an indentation of 4, and no
// field of any scenario lies deeper than 10; a bigger file is refused unread,
// a deeper or fuller one as soon as the parser reaches the bound, before the
// document is in memory.
constexpr std::uintmax_t kMaxScenarioFileBytes = 4u * 1024u * 1024u;
constexpr std::size_t kMaxScenarioDepth = 16;
constexpr std::size_t kMaxScenarioValues = 50000;

// Parses JSON text within the bounds above; false with an error of the whole
// file when it is not JSON or goes past them.
bool ParseJson(const std::string& text, Json& document, ScenarioError& error);
// Runs a checked read; false with the error it found. Never throws.
bool ReadChecked(const std::function<void()>& read, ScenarioError& error);
// Parses JSON text whose "kind" must be `kind` and hands the top object to
// `read` as a checked read. Never throws.
bool ParseScenarioOfKind(const std::string& text, const std::string& kind, const std::function<void(const Json&)>& read,
                         ScenarioError& error);

}  // namespace scenario

}  // namespace host
