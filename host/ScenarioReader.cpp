/*
 * Supplies the building blocks for reading scenario files of different kinds: checks on single
 * JSON values, readers for curves and loops, limits on size, and the frame that runs a complete
 * read. ParseScenarioOfKind is that frame: it parses the text within bounds, compares the kind and
 * then calls the reader it was given. The functions pass the path of the current field along, and
 * Fail throws it with a message as a ScenarioFieldError. ReadChecked turns that exception into an
 * error value, so a function here that can fail has to run inside it or under another handler.
 */
#include "host/ScenarioReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "platform/DevService/BoundedJson.h"
#include "platform/Foundation/Constants.h"

namespace host {

// Arc ends are computed on each call from centre, radius and angle; `start` and `end` hold values
// for lines only. With centre (5, 0), radius 5 and startAngle 0 the result is (10, 0).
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

namespace scenario {

// Leaves by exception, so code after a failed check does not run. Pass an empty field for an error
// that concerns the whole file.
[[noreturn]] void Fail(const std::string& field, const std::string& message) {
    throw ScenarioFieldError{{field, message}};
}

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr std::size_t kMaxNameLength = 100;

}  // namespace

// Paths grow from the top down: Member("", "contour") is "contour", Member of that and "landings"
// is "contour.landings", and Item with index 2 makes it "contour.landings[2]".
std::string Member(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
std::string Item(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// Meant for messages: the stream rounds to six significant digits, so 12.3456789 reads "12.3457".
std::string Format(double value) {
    std::ostringstream text;
    text.precision(6);
    text << value;
    return text.str();
}

double Distance(const PlanPoint& a, const PlanPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The caller lists the permitted keys, and the first other key is an error under its own path. A
// typing mistake in an optional field is thereby reported instead of being taken for an absent
// field.
void ExpectObject(const Json& value, const std::string& path, std::initializer_list<const char*> known) {
    if (!value.is_object())
        Fail(path, "expected an object");
    for (auto it = value.begin(); it != value.end(); ++it) {
        bool isKnown = false;
        for (const char* key : known)
            isKnown = isKnown || it.key() == key;
        if (!isKnown)
            Fail(Member(path, it.key().c_str()), "unknown field");
    }
}

// Returns a reference into the document, so the document must outlive it. Only absence fails here;
// a null value is returned for the caller to judge.
const Json& Required(const Json& object, const std::string& path, const char* key) {
    auto it = object.find(key);
    if (it == object.end())
        Fail(Member(path, key), "missing");
    return *it;
}

// nullptr means that the key is absent. A key holding null gives a valid pointer, so the reader
// called next usually refuses it for its type.
const Json* Optional(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

double ReadNumber(const Json& value, const std::string& path) {
    if (!value.is_number())
        Fail(path, "expected a number");
    const double number = value.get<double>();
    if (!std::isfinite(number))
        Fail(path, "expected a finite number");
    return number;
}

int ReadInt(const Json& value, const std::string& path) {
    // Tested first because is_number_integer is true for unsigned values too, and a value above
    // the signed 64-bit range would change its sign when fetched as int64_t.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            Fail(path, "out of the 32-bit integer range");
        return static_cast<int>(value.get<std::uint64_t>());
    }
    if (!value.is_number_integer())
        Fail(path, "expected an integer");
    // Fetched at 64 bits so that the comparison sees the full value: -2147483648 passes and
    // -2147483649 is refused, where a direct conversion to int would already have altered it.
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

namespace {

CurveInput ReadLine(const Json& value, const std::string& path) {
    if (!value.is_array() || value.size() != 2)
        Fail(path, "expected two points [[x0, y0], [x1, y1]]");
    CurveInput curve;
    curve.kind = CurveInput::Kind::Line;
    curve.start = ReadPoint(value[0], Item(path, 0));
    curve.end = ReadPoint(value[1], Item(path, 1));
    // Keeps lines of practically zero length out, which IsOnCurve needs for its division by the
    // squared length.
    if (!(Distance(curve.start, curve.end) > zarn::Constants::LENGTH_EPS))
        Fail(path, "the two points coincide");
    return curve;
}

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
    // The signed sweep has to match the direction flag. Anticlockwise from 0 to 1.5708 is a
    // quarter turn; the same angles marked clockwise are refused, because the sweep is then not
    // negative.
    const double sweep = curve.endAngle - curve.startAngle;
    if (curve.anticlockwise && !(sweep > zarn::Constants::ANGLE_EPS))
        Fail(Member(path, "endAngle"), "must be greater than startAngle for an anticlockwise arc");
    if (!curve.anticlockwise && !(sweep < -zarn::Constants::ANGLE_EPS))
        Fail(Member(path, "endAngle"), "must be less than startAngle for a clockwise arc");
    if (std::fabs(sweep) > kTwoPi + zarn::Constants::ANGLE_EPS)
        Fail(Member(path, "endAngle"), "the arc turns more than once");
    return curve;
}

}  // namespace

// Exactly one key is allowed, and its name selects the reader. The const lookups below rely on the
// contains tests, as they require an existing key.
CurveInput ReadCurve(const Json& value, const std::string& path) {
    if (!value.is_object() || value.size() != 1 || !(value.contains("line") || value.contains("arc")))
        Fail(path, "expected \"line\" or \"arc\"");
    if (value.contains("line"))
        return ReadLine(value["line"], Member(path, "line"));
    return ReadArc(value["arc"], Member(path, "arc"));
}

// For fields where null is a legitimate answer. The key itself is still demanded if the caller
// fetches the value through Required.
std::optional<CurveInput> ReadCurveOrNull(const Json& value, const std::string& path) {
    if (value.is_null())
        return std::nullopt;
    return ReadCurve(value, path);
}

namespace {

std::string MoreThanPerLoop(std::size_t count, const char* what) {
    return std::to_string(count) + " " + what + "; a loop may have at most " + std::to_string(kMaxCurvesPerLoop);
}

// Turns corners into a closed chain of lines, one line per corner. The number of points is bounded
// twice, before and after a repeated first point is dropped.
LoopInput ReadPolyline(const Json& value, const std::string& path) {
    ExpectObject(value, path, {"points"});
    const std::string pointsPath = Member(path, "points");
    const Json& list = ReadArray(Required(value, path, "points"), pointsPath);
    // One more point than the bound may close the loop.
    if (list.size() > kMaxCurvesPerLoop + 1)
        Fail(pointsPath, MoreThanPerLoop(list.size(), "points"));
    std::vector<PlanPoint> points;
    for (std::size_t i = 0; i < list.size(); ++i) {
        PlanPoint point = ReadPoint(list[i], Item(pointsPath, i));
        // Looks at the preceding point only; a point that returns later in the list is not refused
        // here.
        if (!points.empty() && !(Distance(points.back(), point) > zarn::Constants::LENGTH_EPS))
            Fail(Item(pointsPath, i), "repeats the point before it");
        points.push_back(point);
    }
    if (points.size() > 1 && !(Distance(points.back(), points.front()) > zarn::Constants::LENGTH_EPS))
        points.pop_back();  // the file closed the loop itself
    if (points.size() < 3)
        Fail(pointsPath, "a loop needs at least 3 distinct points");
    // Catches a list with one point over the bound that did not close itself. If the bound were
    // 100, then 101 points pass the first check; they end as 100 lines when the last repeats the
    // first, and are refused here otherwise.
    if (points.size() > kMaxCurvesPerLoop)
        Fail(pointsPath, MoreThanPerLoop(points.size(), "points"));
    LoopInput loop;
    for (std::size_t i = 0; i < points.size(); ++i) {
        CurveInput line;
        line.start = points[i];
        // Wraps to points[0] for the last line, which closes the loop even when the file did not.
        line.end = points[(i + 1) % points.size()];
        loop.push_back(line);
    }
    return loop;
}

}  // namespace

LoopInput ReadLoop(const Json& value, const std::string& path) {
    if (value.is_object())
        return ReadPolyline(value, path);
    if (!value.is_array())
        Fail(path, "expected a list of curves or {\"points\": [...]}");
    if (value.empty())
        Fail(path, "a loop needs at least one curve");
    // Checked before the curves are read, so an oversized list is refused without converting its
    // entries.
    if (value.size() > kMaxCurvesPerLoop)
        Fail(path, MoreThanPerLoop(value.size(), "curves"));
    LoopInput loop;
    for (std::size_t i = 0; i < value.size(); ++i) {
        loop.push_back(ReadCurve(value[i], Item(path, i)));
        if (i > 0) {
            // Uses the computed end points, so lines and arcs can follow one another. A gap up to
            // LENGTH_EPS is accepted and not corrected.
            const double gap = Distance(loop[i - 1].EndPoint(), loop[i].StartPoint());
            if (gap > zarn::Constants::LENGTH_EPS)
                Fail(Item(path, i), "does not start where the curve before it ends (" + Format(gap) + " mm apart)");
        }
    }
    // The last curve must lead back to the first. For a loop of one curve both are the same, so a
    // full circle passes and a line fails.
    const double gap = Distance(loop.back().EndPoint(), loop.front().StartPoint());
    if (gap > zarn::Constants::LENGTH_EPS)
        Fail(path, "the loop is not closed (its last curve ends " + Format(gap) + " mm from its start)");
    return loop;
}

// An empty list is refused because the first loop is the outline; whatever follows it is a hole.
// The order of the file is kept.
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

// Holes count as well: an outline of 4 lines with a hole made of 1 arc gives 5. The sum is of the
// kind ExpectAtMostCurves takes.
std::size_t CountCurves(const std::vector<LoopInput>& loops) {
    std::size_t curves = 0;
    for (const LoopInput& loop : loops)
        curves += loop.size();
    return curves;
}

// Adds up the lengths of several lists in the raw JSON, so it can run before any entry is
// converted. Null entries count: 3 flights, one of them null, and 2 landings make 5 pieces. The
// limit applies to the sum, not to each list.
void ExpectAtMostPieces(const Json& contour, const std::string& path, std::initializer_list<const char*> lists,
                        std::size_t limit, const char* what) {
    std::size_t pieces = 0;
    for (const char* key : lists)
        if (const Json* list = Optional(contour, key); list && list->is_array())
            pieces += list->size();
    if (pieces > limit)
        Fail(path, "holds " + std::to_string(pieces) + " " + what + "; a contour may have at most " +
                       std::to_string(limit));
}

// The caller supplies the total, and a total equal to the limit still passes.
void ExpectAtMostCurves(std::size_t curves, const std::string& path, std::size_t limit) {
    if (curves > limit)
        Fail(path, "holds " + std::to_string(curves) + " curves; a contour may have at most " + std::to_string(limit));
}

// Measures against the bounded curve with a tolerance of LENGTH_EPS; the carrying line or circle
// beyond the curve's ends does not count.
bool IsOnCurve(const PlanPoint& point, const CurveInput& curve) {
    const double tolerance = zarn::Constants::LENGTH_EPS;
    if (curve.kind == CurveInput::Kind::Line) {
        const double dx = curve.end.x - curve.start.x;
        const double dy = curve.end.y - curve.start.y;
        const double t = ((point.x - curve.start.x) * dx + (point.y - curve.start.y) * dy) / (dx * dx + dy * dy);
        // Clamping replaces a projection beyond an end by that end. On a line from (0, 0) to (4,
        // 0), the point (-3, 0) has t = -0.75, is measured from (0, 0) and lies 3 away.
        const double clamped = std::fmin(1.0, std::fmax(0.0, t));
        return Distance(point, {curve.start.x + clamped * dx, curve.start.y + clamped * dy}) <= tolerance;
    }
    if (std::fabs(Distance(point, curve.center) - curve.radius) > tolerance)
        return false;
    // Needed ahead of the angle test, where a point just before the start wraps round to nearly a
    // full turn and would fail in spite of the tolerance.
    if (Distance(point, curve.StartPoint()) <= tolerance || Distance(point, curve.EndPoint()) <= tolerance)
        return true;
    // Angle of the point measured from the start, in the arc's own sense.
    double turn = std::atan2(point.y - curve.center.y, point.x - curve.center.x) - curve.startAngle;
    // After this, turning along the arc is positive in both directions. Clockwise from 1.5708 to
    // 0, a point at 0.7854 gives -0.7854, negated 0.7854, which is within the sweep of 1.5708.
    if (!curve.anticlockwise)
        turn = -turn;
    turn = std::fmod(turn, kTwoPi);
    // fmod keeps the sign of its first argument, so a negative remainder has to be lifted by one
    // full turn.
    if (turn < 0.0)
        turn += kTwoPi;
    return turn <= std::fabs(curve.endAngle - curve.startAngle);
}

// Checks the top object: "kind", "name" and "description" are permitted for each scenario, and the
// caller adds the keys of its own kind. Of the three, only the description's type is checked here;
// ReadKind and ReadName look after the others.
void ExpectScenarioObject(const Json& value, std::initializer_list<const char*> known) {
    if (!value.is_object())
        Fail("", "expected an object");
    for (auto it = value.begin(); it != value.end(); ++it) {
        bool isKnown = it.key() == "kind" || it.key() == "name" || it.key() == "description";
        for (const char* key : known)
            isKnown = isKnown || it.key() == key;
        if (!isKnown)
            Fail(it.key(), "unknown field");
    }
    if (const Json* description = Optional(value, "description"); description && !description->is_string())
        Fail("description", "expected a string");
}

std::string ReadString(const Json& value, const std::string& path) {
    if (!value.is_string())
        Fail(path, "expected a string");
    return value.get<std::string>();
}

// An absent key gives nullopt rather than 0, so the caller can tell "not given" from a given zero.
// A key set to null is an error, since null is not a number.
std::optional<double> ReadOptionalNumber(const Json& object, const std::string& path, const char* key) {
    const Json* item = Optional(object, key);
    return item ? std::optional<double>(ReadNumber(*item, Member(path, key))) : std::nullopt;
}

std::optional<int> ReadOptionalInt(const Json& object, const std::string& path, const char* key) {
    const Json* item = Optional(object, key);
    return item ? std::optional<int>(ReadInt(*item, Member(path, key))) : std::nullopt;
}

// Makes its own object check because ParseScenarioOfKind calls it first, before any reader has
// looked at the document.
std::string ReadKind(const Json& top) {
    if (!top.is_object())
        Fail("", "expected an object");
    return ReadString(Required(top, "", "kind"), "kind");
}

// The name may not reach outside the output folder or hide a file: no
// separators, no leading dot.
std::string ReadName(const Json& top) {
    const std::string name = ReadString(Required(top, "", "name"), "name");
    // Also protects the front() call below, which needs at least one character.
    if (name.empty() || name.size() > kMaxNameLength)
        Fail("name", "must hold 1 to " + std::to_string(kMaxNameLength) + " characters");
    for (char c : name) {
        // A dot is allowed inside the name, so "ramp.v2" passes while ".ramp" is refused below.
        // Slashes and backslashes are not in the set.
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-' || c == '.';
        if (!allowed)
            Fail("name", "may hold only letters, digits, '_', '-' and '.'");
    }
    if (name.front() == '.')
        Fail("name", "may not start with '.'");
    return name;
}

// The parser gets limits on nesting depth and on the number of values, so exceeding either is
// reported apart from a syntax error. On false the document should not be used.
bool ParseJson(const std::string& text, Json& document, ScenarioError& error) {
    std::string reason;
    switch (zarn::ParseBoundedJson(text, {kMaxScenarioDepth, kMaxScenarioValues}, document, reason)) {
    case zarn::JsonParseStatus::Parsed:
        return true;
    case zarn::JsonParseStatus::NotJson:
        error = {std::string(), "not valid JSON: " + reason};
        return false;
    // Both limits share the message below, and `reason` tells which one was exceeded.
    case zarn::JsonParseStatus::TooDeep:
    case zarn::JsonParseStatus::TooManyValues:
        break;
    }
    error = {std::string(), "not read: " + reason + ", which no scenario needs"};
    return false;
}

// Runs the read and turns its two expected kinds of exception into an error value. Exceptions of
// other types pass through. `error` is written on failure only.
bool ReadChecked(const std::function<void()>& read, ScenarioError& error) {
    try {
        read();
        return true;
    } catch (const ScenarioFieldError& failure) {
        error = failure.error;
    } catch (const Json::exception& failure) {
        // Not expected after the checks of each read; reported rather than let out.
        error = {std::string(), std::string("cannot read the scenario: ") + failure.what()};
    }
    return false;
}

bool ParseScenarioOfKind(const std::string& text, const std::string& kind, const std::function<void(const Json&)>& read,
                         ScenarioError& error) {
    Json document;
    // The && stops after a failed parse, so the read never sees an unusable document and the parse
    // error is kept.
    return ParseJson(text, document, error) && ReadChecked([&] {
               // The kind is compared before the reader runs. A file of another kind is therefore
               // told about its kind, not about fields that this reader does not know.
               if (ReadKind(document) != kind)
                   Fail("kind", "expected \"" + kind + "\"");
               read(document);
           }, error);
}

}  // namespace scenario

}  // namespace host
