#include "host/RampScenario.h"

#include <cmath>
#include <string>

#include "platform/Foundation/Constants.h"

namespace host {

namespace {

using namespace scenario;

constexpr double kQuarterTurn = 1.5707963267948966192313216916398;
// Each segment and landing is united with the body of those before it, so
// the cost grows with their number and size: 250 straight segments on top of
// one another take half a minute. A segment whose centre line is an arc is a
// loft along a helix, some five times as dear to build and to unite, and each
// curve of its footprint two to three times (100 points: 5 s on an arc, 2 s on
// a line); it counts three times, among the pieces and with its curves, so
// that 83 copies of one take under a minute. Pieces that overlap one another
// without being copies cost more than these counts can bound (README).
constexpr std::size_t kMaxPieces = 250;
constexpr std::size_t kMaxCurves = 1000;
constexpr std::size_t kArcSegmentWeight = 3;

// What a segment counts as among the pieces and what each of its curves
// counts as; a null entry counts once among the pieces.
std::size_t SegmentWeight(const std::optional<RampSegmentInput>& segment) {
    return segment && segment->positionLine.curve.kind == CurveInput::Kind::Arc ? kArcSegmentWeight : 1;
}

RampSectionInput ReadSection(const Json& value, const std::string& path) {
    ExpectObject(value, path, {"loops", "width"});
    RampSectionInput section;
    section.loops = ReadLoops(value, path);
    section.width = ReadNumber(Required(value, path, "width"), Member(path, "width"));
    if (!(section.width > zarn::Constants::LENGTH_EPS))
        Fail(Member(path, "width"), "must be greater than 0");
    return section;
}

RampPositionLineInput ReadPositionLine(const Json& value, const std::string& path) {
    ExpectObject(value, path, {"curve", "slopeAngle", "startHeight"});
    RampPositionLineInput line;
    line.curve = ReadCurve(Required(value, path, "curve"), Member(path, "curve"));
    line.slopeAngle = ReadNumber(Required(value, path, "slopeAngle"), Member(path, "slopeAngle"));
    // The slab's depth is its thickness over the slope's cosine, which has no
    // finite value at a quarter turn.
    if (!(std::fabs(line.slopeAngle) < kQuarterTurn - zarn::Constants::ANGLE_EPS))
        Fail(Member(path, "slopeAngle"), "must lie strictly between -pi/2 and pi/2");
    line.startHeight = ReadNumber(Required(value, path, "startHeight"), Member(path, "startHeight"));
    return line;
}

std::optional<RampSegmentInput> ReadSegment(const Json& value, const std::string& path) {
    if (value.is_null())
        return std::nullopt;
    ExpectObject(value, path, {"section", "positionLine"});
    RampSegmentInput segment;
    segment.section = ReadSection(Required(value, path, "section"), Member(path, "section"));
    segment.positionLine = ReadPositionLine(Required(value, path, "positionLine"), Member(path, "positionLine"));
    return segment;
}

std::optional<RampLandingInput> ReadLanding(const Json& value, const std::string& path) {
    if (value.is_null())
        return std::nullopt;
    ExpectObject(value, path, {"loops", "relativeHeight"});
    RampLandingInput landing;
    landing.loops = ReadLoops(value, path);
    landing.relativeHeight = ReadNumber(Required(value, path, "relativeHeight"), Member(path, "relativeHeight"));
    return landing;
}

RampContourInput ReadContour(const Json& value, const std::string& path) {
    ExpectObject(value, path, {"segments", "landings"});
    ExpectAtMostPieces(value, path, {"segments", "landings"}, kMaxPieces, "segments and landings");
    RampContourInput contour;
    contour.segments = ReadList<std::optional<RampSegmentInput>>(value, path, "segments", ReadSegment);
    contour.landings = ReadList<std::optional<RampLandingInput>>(value, path, "landings", ReadLanding);
    std::size_t pieces = contour.landings.size();
    std::size_t curves = 0;
    for (const std::optional<RampSegmentInput>& segment : contour.segments) {
        pieces += SegmentWeight(segment);
        curves += segment ? SegmentWeight(segment) * CountCurves(segment->section.loops) : 0;
    }
    for (const std::optional<RampLandingInput>& landing : contour.landings)
        curves += landing ? CountCurves(landing->loops) : 0;
    if (pieces > kMaxPieces)
        Fail(path, "holds segments and landings that count as " + std::to_string(pieces) +
                       " pieces (a segment on an arc counts " + std::to_string(kArcSegmentWeight) +
                       "); a contour may have at most " + std::to_string(kMaxPieces));
    if (curves > kMaxCurves)
        Fail(path, "holds curves that count as " + std::to_string(curves) + " (those of a segment on an arc " +
                       std::to_string(kArcSegmentWeight) + " times); a contour may have at most " +
                       std::to_string(kMaxCurves));
    return contour;
}

RampParameters ReadParameters(const Json& value, const std::string& path) {
    ExpectObject(value, path, {"landingThickness", "segmentThickness"});
    RampParameters parameters;
    parameters.landingThickness = ReadOptionalNumber(value, path, "landingThickness");
    parameters.segmentThickness = ReadOptionalNumber(value, path, "segmentThickness");
    return parameters;
}

}  // namespace

RampScenario ReadRampScenario(const nlohmann::json& top) {
    return ReadFamilyScenario(top, ReadParameters, ReadContour);
}

bool ParseRampScenario(const std::string& text, RampScenario& scenario, ScenarioError& error) {
    return ParseScenarioOfKind(text, "ramp", [&](const Json& top) { scenario = ReadRampScenario(top); }, error);
}

}  // namespace host
