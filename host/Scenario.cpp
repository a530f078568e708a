/*
 * Turns the JSON text of a stair scenario into a Scenario, or into an error that carries the path
 * of the field at fault. ParseScenario parses the text and hands the document to ReadTop, which
 * descends through nested readers. These take a value together with its path, so a check deep
 * inside can name its field in full. Fail throws and ParseScenario catches, which spares the
 * readers any error returns. Order matters twice: a flight's right boundary is read before its
 * risers, and a contour's flights and landings before its relations, because the later parts are
 * checked against the earlier ones.
 */
#include "host/Scenario.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/TextFile.h"
#include "platform/Foundation/Constants.h"

namespace host {

namespace {

using Json = nlohmann::json;

// One full turn in radians. ReadArc limits an arc's sweep with it and IsOnCurve wraps angles with
// it.
constexpr double kTwoPi = 6.283185307179586476925286766559;
// Compared with std::string::size(), so the limit counts bytes.
constexpr std::size_t kMaxNameLength = 100;

// Thrown inside the reader only; ParseScenario turns it into its answer.
struct FieldError {
    ScenarioError error;
};

// Because it never returns, callers can use a value right after the check that guards it, without
// an else branch. The inner braces build the ScenarioError held by FieldError.
[[noreturn]] void Fail(const std::string& field, const std::string& message) { throw FieldError{{field, message}}; }

// An empty path stands for the top object and adds no dot: "" and "kind" give "kind", while
// "contour" and "flights" give "contour.flights". Item then adds the position, counted from 0, as
// in "contour.flights[0]".
std::string Member(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
std::string Item(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// Six significant digits keep a gap readable in a message: 0.0123456789 becomes "0.0123457".
std::string Format(double value) {
    std::ostringstream text;
    text.precision(6);
    text << value;
    return text.str();
}

double Distance(const PlanPoint& a, const PlanPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// An object whose every key is one of `known`.
void ExpectObject(const Json& value, const std::string& path, std::initializer_list<const char*> known) {
    // This test must come first, since the loop below calls it.key(), which the JSON library
    // allows on objects only.
    if (!value.is_object())
        Fail(path, "expected an object");
    for (auto it = value.begin(); it != value.end(); ++it) {
        bool isKnown = false;
        for (const char* key : known)
            isKnown = isKnown || it.key() == key;
        // A misspelt optional field would otherwise pass unnoticed and leave its default in force.
        // The first unknown key ends the read.
        if (!isKnown)
            Fail(Member(path, it.key().c_str()), "unknown field");
    }
}

// The result refers into the document and is valid only while that lives. A member whose value is
// null counts as present, which lets a riser say "curve": null but not leave the curve out.
const Json& Required(const Json& object, const std::string& path, const char* key) {
    auto it = object.find(key);
    if (it == object.end())
        Fail(Member(path, key), "missing");
    return *it;
}

// Returns nullptr only when the key is absent. A key written with null yields a pointer to a null
// value, which the caller's reader then judges: "contour": null fails as "expected an object".
const Json* Optional(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Whole numbers are accepted too, so 5 and 5.0 read alike.
double ReadNumber(const Json& value, const std::string& path) {
    if (!value.is_number())
        Fail(path, "expected a number");
    const double number = value.get<double>();
    if (!std::isfinite(number))
        Fail(path, "expected a finite number");
    return number;
}

int ReadInt(const Json& value, const std::string& path) {
    // Values stored as unsigned are compared as unsigned. Read as a signed 64-bit number,
    // 18446744073709551615 would turn into -1 and slip through the range check further down.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            Fail(path, "out of the 32-bit integer range");
        return static_cast<int>(value.get<std::uint64_t>());
    }
    // Unsigned values have returned by now, so this lets through the signed ones. A number written
    // with a fraction is refused even when it is whole, such as 3.0.
    if (!value.is_number_integer())
        Fail(path, "expected an integer");
    const std::int64_t number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        Fail(path, "out of the 32-bit integer range");
    return static_cast<int>(number);
}

bool ReadBool(const Json& value, const std::string& path) {
    if (!value.is_boolean())
        Fail(path, "expected true or false");
    return value.get<bool>();
}

// Hands the same reference back so that the check can wrap a Required call; ReadList uses it for
// the check alone.
const Json& ReadArray(const Json& value, const std::string& path) {
    if (!value.is_array())
        Fail(path, "expected a list");
    return value;
}

PlanPoint ReadPoint(const Json& value, const std::string& path) {
    if (!value.is_array() || value.size() != 2)
        Fail(path, "expected a point [x, y]");
    return {ReadNumber(value[0], Item(path, 0)), ReadNumber(value[1], Item(path, 1))};
}

// Refuses a line no longer than LENGTH_EPS. IsOnCurve relies on this, because it divides by the
// line's squared length.
CurveInput ReadLine(const Json& value, const std::string& path) {
    if (!value.is_array() || value.size() != 2)
        Fail(path, "expected two points [[x0, y0], [x1, y1]]");
    CurveInput curve;
    curve.kind = CurveInput::Kind::Line;
    curve.start = ReadPoint(value[0], Item(path, 0));
    curve.end = ReadPoint(value[1], Item(path, 1));
    // The negated comparison would also refuse a NaN distance, which a plain <= would let pass.
    if (!(Distance(curve.start, curve.end) > zarn::Constants::LENGTH_EPS))
        Fail(path, "the two points coincide");
    return curve;
}

// The sign of endAngle - startAngle must agree with the anticlockwise flag, so the angles are not
// wrapped. An anticlockwise half turn that starts at 4.7124 has to end at 7.8540, not at 1.5708.
CurveInput ReadArc(const Json& value, const std::string& path) {
    ExpectObject(value, path, {"center", "radius", "startAngle", "endAngle", "anticlockwise"});
    CurveInput curve;
    curve.kind = CurveInput::Kind::Arc;
    curve.center = ReadPoint(Required(value, path, "center"), Member(path, "center"));
    curve.radius = ReadNumber(Required(value, path, "radius"), Member(path, "radius"));
    curve.startAngle = ReadNumber(Required(value, path, "startAngle"), Member(path, "startAngle"));
    curve.endAngle = ReadNumber(Required(value, path, "endAngle"), Member(path, "endAngle"));
    curve.anticlockwise = ReadBool(Required(value, path, "anticlockwise"), Member(path, "anticlockwise"));
    if (!(curve.radius > zarn::Constants::LENGTH_EPS))
        Fail(Member(path, "radius"), "must be greater than 0");
    const double sweep = curve.endAngle - curve.startAngle;
    if (curve.anticlockwise && !(sweep > zarn::Constants::ANGLE_EPS))
        Fail(Member(path, "endAngle"), "must be greater than startAngle for an anticlockwise arc");
    if (!curve.anticlockwise && !(sweep < -zarn::Constants::ANGLE_EPS))
        Fail(Member(path, "endAngle"), "must be less than startAngle for a clockwise arc");
    // The margin admits a full circle whose end angle was rounded, such as 0 to 6.2831853072.
    if (std::fabs(sweep) > kTwoPi + zarn::Constants::ANGLE_EPS)
        Fail(Member(path, "endAngle"), "the arc turns more than once");
    return curve;
}

// The size test refuses an object holding both "line" and "arc". The contains tests also protect
// the lookups below, since operator[] on a const object requires the key to exist.
CurveInput ReadCurve(const Json& value, const std::string& path) {
    if (!value.is_object() || value.size() != 1 || !(value.contains("line") || value.contains("arc")))
        Fail(path, "expected \"line\" or \"arc\"");
    if (value.contains("line"))
        return ReadLine(value["line"], Member(path, "line"));
    return ReadArc(value["arc"], Member(path, "arc"));
}

std::optional<CurveInput> ReadCurveOrNull(const Json& value, const std::string& path) {
    if (value.is_null())
        return std::nullopt;
    return ReadCurve(value, path);
}

// Builds the loop's lines from a list of corners, each line running to the next corner and the
// last one back to the first. Four corners give four lines, whether or not the file repeats the
// first corner as a fifth.
LoopInput ReadPolyline(const Json& value, const std::string& path) {
    ExpectObject(value, path, {"points"});
    const std::string pointsPath = Member(path, "points");
    const Json& list = ReadArray(Required(value, path, "points"), pointsPath);
    std::vector<PlanPoint> points;
    for (std::size_t i = 0; i < list.size(); ++i) {
        PlanPoint point = ReadPoint(list[i], Item(pointsPath, i));
        // Compares neighbours only, so that no line between two listed points has practically zero
        // length. A point may still recur later in the list.
        if (!points.empty() && !(Distance(points.back(), point) > zarn::Constants::LENGTH_EPS))
            Fail(Item(pointsPath, i), "repeats the point before it");
        points.push_back(point);
    }
    if (points.size() > 1 && !(Distance(points.back(), points.front()) > zarn::Constants::LENGTH_EPS))
        points.pop_back();  // the file closed the loop itself
    // Counted after the closing point is dropped: [A, B, A] shrinks to two points and is refused
    // here.
    if (points.size() < 3)
        Fail(pointsPath, "a loop needs at least 3 distinct points");
    LoopInput loop;
    for (std::size_t i = 0; i < points.size(); ++i) {
        CurveInput line;
        line.start = points[i];
        // The modulo closes the loop: with four points the last line, i = 3, ends at points[0].
        // CurveInput's default kind is already Line.
        line.end = points[(i + 1) % points.size()];
        loop.push_back(line);
    }
    return loop;
}

// Accepts two notations: an object is a polyline, a list holds explicit curves that must join end
// to start in the given order. Gaps up to LENGTH_EPS are tolerated and stay in the stored curves
// unchanged.
LoopInput ReadLoop(const Json& value, const std::string& path) {
    if (value.is_object())
        return ReadPolyline(value, path);
    if (!value.is_array())
        Fail(path, "expected a list of curves or {\"points\": [...]}");
    if (value.empty())
        Fail(path, "a loop needs at least one curve");
    LoopInput loop;
    for (std::size_t i = 0; i < value.size(); ++i) {
        loop.push_back(ReadCurve(value[i], Item(path, i)));
        if (i > 0) {
            const double gap = Distance(loop[i - 1].EndPoint(), loop[i].StartPoint());
            if (gap > zarn::Constants::LENGTH_EPS)
                Fail(Item(path, i), "does not start where the curve before it ends (" + Format(gap) + " mm apart)");
        }
    }
    // Applies to a single curve as well: one full-circle arc ends at its own start and passes,
    // while one line cannot close on itself.
    const double gap = Distance(loop.back().EndPoint(), loop.front().StartPoint());
    if (gap > zarn::Constants::LENGTH_EPS)
        Fail(path, "the loop is not closed (its last curve ends " + Format(gap) + " mm from its start)");
    return loop;
}

// Keeps the file's order, which decides the meaning: the first loop is the outline and the others
// are holes.
std::vector<LoopInput> ReadLoops(const Json& object, const std::string& path) {
    const std::string loopsPath = Member(path, "loops");
    const Json& list = ReadArray(Required(object, path, "loops"), loopsPath);
    if (list.empty())
        Fail(loopsPath, "needs at least the outer loop");
    std::vector<LoopInput> loops;
    for (std::size_t i = 0; i < list.size(); ++i)
        loops.push_back(ReadLoop(list[i], Item(loopsPath, i)));
    return loops;
}

// Tells whether a point lies within LENGTH_EPS of the curve itself, not merely of the endless line
// or full circle that carries it.
bool IsOnCurve(const PlanPoint& point, const CurveInput& curve) {
    const double tolerance = zarn::Constants::LENGTH_EPS;
    if (curve.kind == CurveInput::Kind::Line) {
        const double dx = curve.end.x - curve.start.x;
        const double dy = curve.end.y - curve.start.y;
        // t is the point's projection along the line, 0 at the start and 1 at the end. For a line
        // from (0, 0) to (10, 0), the point (12, 0) gives 120 / 100 = 1.2, is clamped to 1 and so
        // measures 2 from the end.
        const double t = ((point.x - curve.start.x) * dx + (point.y - curve.start.y) * dy) / (dx * dx + dy * dy);
        const double clamped = std::fmin(1.0, std::fmax(0.0, t));
        return Distance(point, {curve.start.x + clamped * dx, curve.start.y + clamped * dy}) <= tolerance;
    }
    if (std::fabs(Distance(point, curve.center) - curve.radius) > tolerance)
        return false;
    // The ends are tested by distance first. A point a hair before the start would otherwise come
    // out below as almost a full turn and be rejected despite the tolerance.
    if (Distance(point, curve.StartPoint()) <= tolerance || Distance(point, curve.EndPoint()) <= tolerance)
        return true;
    // Angle of the point measured from the start, in the arc's own sense.
    double turn = std::atan2(point.y - curve.center.y, point.x - curve.center.x) - curve.startAngle;
    if (!curve.anticlockwise)
        turn = -turn;
    // Brings the turn into 0 to just under one full turn, since startAngle may be any finite
    // number. For an anticlockwise arc from 0 to 1.5708, a point at -1.5708 becomes 4.7124, which
    // exceeds the sweep, so it is off the arc.
    turn = std::fmod(turn, kTwoPi);
    if (turn < 0.0)
        turn += kTwoPi;
    return turn <= std::fabs(curve.endAngle - curve.startAngle);
}

// The boundary is passed in so that the riser can be checked where its path is known. Without a
// curve or without a right boundary there is nothing to compare, and the riser is accepted.
std::optional<RiserInput> ReadRiser(const Json& value, const std::string& path,
                                   const std::optional<CurveInput>& rightBoundary) {
    if (value.is_null())
        return std::nullopt;
    ExpectObject(value, path, {"curve", "number"});
    RiserInput riser;
    riser.curve = ReadCurveOrNull(Required(value, path, "curve"), Member(path, "curve"));
    riser.number = ReadInt(Required(value, path, "number"), Member(path, "number"));
    // The flight's steps are placed where each riser meets the right
    // boundary, found as the riser end that lies on it: a riser that touches
    // the boundary nowhere would put its step somewhere else.
    if (riser.curve && rightBoundary && !IsOnCurve(riser.curve->StartPoint(), *rightBoundary) &&
        !IsOnCurve(riser.curve->EndPoint(), *rightBoundary))
        Fail(Member(path, "curve"), "neither end lies on the flight's right boundary");
    return riser;
}

std::optional<FlightInput> ReadFlight(const Json& value, const std::string& path) {
    if (value.is_null())
        return std::nullopt;
    ExpectObject(value, path, {"left", "right", "risers", "endWithRiser", "firstRiserExtendHeight"});
    FlightInput flight;
    flight.left = ReadCurveOrNull(Required(value, path, "left"), Member(path, "left"));
    // Must be read before the risers, because ReadRiser checks each of them against it.
    flight.right = ReadCurveOrNull(Required(value, path, "right"), Member(path, "right"));
    const std::string risersPath = Member(path, "risers");
    const Json& risers = ReadArray(Required(value, path, "risers"), risersPath);
    for (std::size_t i = 0; i < risers.size(); ++i)
        flight.risers.push_back(ReadRiser(risers[i], Item(risersPath, i), flight.right));
    // An absent optional field leaves the default from FlightInput: false here, and 0 for the
    // extend height below.
    if (const Json* endWithRiser = Optional(value, "endWithRiser"))
        flight.endWithRiser = ReadBool(*endWithRiser, Member(path, "endWithRiser"));
    if (const Json* extend = Optional(value, "firstRiserExtendHeight"))
        flight.firstRiserExtendHeight = ReadNumber(*extend, Member(path, "firstRiserExtendHeight"));
    return flight;
}

// Null gives an empty entry instead of being dropped, so the landings after it keep the positions
// that relations refer to.
std::optional<LandingInput> ReadLanding(const Json& value, const std::string& path) {
    if (value.is_null())
        return std::nullopt;
    ExpectObject(value, path, {"loops", "alignStepNumber"});
    LandingInput landing;
    landing.loops = ReadLoops(value, path);
    landing.alignStepNumber = ReadInt(Required(value, path, "alignStepNumber"), Member(path, "alignStepNumber"));
    return landing;
}

std::optional<BeamInput> ReadBeam(const Json& value, const std::string& path) {
    if (value.is_null())
        return std::nullopt;
    ExpectObject(value, path, {"loops", "bottom", "top"});
    BeamInput beam;
    beam.loops = ReadLoops(value, path);
    beam.bottom = ReadNumber(Required(value, path, "bottom"), Member(path, "bottom"));
    beam.top = ReadNumber(Required(value, path, "top"), Member(path, "top"));
    // Requires a height above LENGTH_EPS, so equal values fail as well as swapped ones. The error
    // names "top", although either value may be the wrong one.
    if (!(beam.top - beam.bottom > zarn::Constants::LENGTH_EPS))
        Fail(Member(path, "top"), "must lie above bottom");
    return beam;
}

// Reads a position counted from 0 in a list of `count` entries, null ones included. With 2
// flights, 0 and 1 pass and 2 is refused; with an empty list no index passes. `what` is used for
// the message alone.
int ReadIndex(const Json& object, const std::string& path, const char* key, std::size_t count, const char* what) {
    const std::string field = Member(path, key);
    const int index = ReadInt(Required(object, path, key), field);
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        Fail(field, "names no " + std::string(what) + " (the contour has " + std::to_string(count) + ")");
    return index;
}

// Expects contour.flights and contour.landings to be complete, as their sizes bound the two
// indices.
std::optional<RelationInput> ReadRelation(const Json& value, const std::string& path, const ContourInput& contour) {
    if (value.is_null())
        return std::nullopt;
    ExpectObject(value, path, {"flight", "landing", "type"});
    RelationInput relation;
    relation.flight = ReadIndex(value, path, "flight", contour.flights.size(), "flight");
    relation.landing = ReadIndex(value, path, "landing", contour.landings.size(), "landing");
    relation.type = ReadInt(Required(value, path, "type"), Member(path, "type"));
    return relation;
}

// Reads a list whose entries may be null; the given reader turns such an entry into nullopt, so
// positions match the file. An absent key means an empty list, but a key set to null is refused. T
// has to be named by the caller, while ReadFn is deduced.
template <class T, class ReadFn>
std::vector<std::optional<T>> ReadList(const Json& object, const std::string& path, const char* key, ReadFn read) {
    std::vector<std::optional<T>> entries;
    const Json* list = Optional(object, key);
    if (!list)
        return entries;
    const std::string listPath = Member(path, key);
    ReadArray(*list, listPath);
    for (std::size_t i = 0; i < list->size(); ++i)
        entries.push_back(read((*list)[i], Item(listPath, i)));
    return entries;
}

ContourInput ReadContour(const Json& value, const std::string& path) {
    ExpectObject(value, path, {"flights", "landings", "beams", "relations"});
    ContourInput contour;
    contour.flights = ReadList<FlightInput>(value, path, "flights", ReadFlight);
    contour.landings = ReadList<LandingInput>(value, path, "landings", ReadLanding);
    contour.beams = ReadList<BeamInput>(value, path, "beams", ReadBeam);
    // The lambda sees the contour by reference, with flights and landings already filled in.
    // Moving this line above them would make each index look out of range.
    contour.relations = ReadList<RelationInput>(value, path, "relations", [&](const Json& item, const std::string& at) {
        return ReadRelation(item, at, contour);
    });
    return contour;
}

StairParameters ReadParameters(const Json& value, const std::string& path) {
    ExpectObject(value, path, {"landingThickness", "flightsThickness", "riserHeight", "maxStepNumber", "pedalExtend"});
    StairParameters parameters;
    // Writes to `out` only when the key is present, so that an absent parameter stays unset and
    // can be told apart from a 0.
    auto number = [&](const char* key, std::optional<double>& out) {
        if (const Json* item = Optional(value, key))
            out = ReadNumber(*item, Member(path, key));
    };
    number("landingThickness", parameters.landingThickness);
    number("flightsThickness", parameters.flightsThickness);
    number("riserHeight", parameters.riserHeight);
    if (const Json* item = Optional(value, "maxStepNumber"))
        parameters.maxStepNumber = ReadInt(*item, Member(path, "maxStepNumber"));
    number("pedalExtend", parameters.pedalExtend);
    return parameters;
}

// The name becomes part of file names inside the output folder, so it may
// not reach outside it or hide a file: no separators, no leading dot.
std::string ReadName(const Json& value, const std::string& path) {
    if (!value.is_string())
        Fail(path, "expected a string");
    const std::string name = value.get<std::string>();
    if (name.empty() || name.size() > kMaxNameLength)
        Fail(path, "must hold 1 to " + std::to_string(kMaxNameLength) + " characters");
    // Spelled-out ranges do not depend on the locale as isalnum does. Bytes of non-ASCII letters
    // fall outside them and are refused.
    for (char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-' || c == '.';
        if (!allowed)
            Fail(path, "may hold only letters, digits, '_', '-' and '.'");
    }
    // front() needs a non-empty string, which the length check above ensures.
    if (name.front() == '.')
        Fail(path, "may not start with '.'");
    return name;
}

// Builds its own Scenario and returns it only when all checks have passed. Unknown keys are
// reported before a wrong kind, because the key check runs first.
Scenario ReadTop(const Json& value) {
    ExpectObject(value, "", {"kind", "name", "description", "parameters", "contour"});
    Scenario scenario;
    const Json& kind = Required(value, "", "kind");
    if (!kind.is_string() || kind.get<std::string>() != "stair")
        Fail("kind", "expected \"stair\"");
    scenario.kind = "stair";
    scenario.name = ReadName(Required(value, "", "name"), "name");
    if (const Json* description = Optional(value, "description"); description && !description->is_string())
        Fail("description", "expected a string");
    // Without this key the parameters all stay unset; without "contour" the optional contour stays
    // empty.
    if (const Json* parameters = Optional(value, "parameters"))
        scenario.parameters = ReadParameters(*parameters, "parameters");
    if (const Json* contour = Optional(value, "contour"))
        scenario.contour = ReadContour(*contour, "contour");
    return scenario;
}

}  // namespace

// For an arc the ends are computed from centre, radius and angle: centre (0, 0), radius 10 and
// startAngle 0 give (10, 0). The stored start and end are not filled for arcs, so callers should
// go through these two methods.
PlanPoint CurveInput::StartPoint() const {
    if (kind == Kind::Line)
        return start;
    return {center.x + radius * std::cos(startAngle), center.y + radius * std::sin(startAngle)};
}

PlanPoint CurveInput::EndPoint() const {
    if (kind == Kind::Line)
        return end;
    return {center.x + radius * std::cos(endAngle), center.y + radius * std::sin(endAngle)};
}

// Syntax errors and field errors are caught apart, since the former have no field to name. On
// failure the caller's scenario keeps its old content, as it is assigned after ReadTop has
// returned; on success error is left untouched.
bool ParseScenario(const std::string& text, Scenario& scenario, ScenarioError& error) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& failure) {
        error = {std::string(), std::string("not valid JSON: ") + failure.what()};
        return false;
    }
    try {
        scenario = ReadTop(document);
        return true;
    } catch (const FieldError& failure) {
        error = failure.error;
    } catch (const Json::exception& failure) {
        // Not expected after the checks above; reported rather than let out.
        error = {std::string(), std::string("cannot read the scenario: ") + failure.what()};
    }
    return false;
}

bool ReadScenario(const std::string& path, Scenario& scenario, ScenarioError& error) {
    std::string text;
    std::string reason;
    // The reason is passed on with an empty field, which ToString prints without a prefix.
    if (!ReadWholeFile(path, text, reason)) {
        error = {std::string(), reason};
        return false;
    }
    return ParseScenario(text, scenario, error);
}

}  // namespace host
