#include "host/RampScenario.h"

#include <cmath>
#include <string>

#include "platform/Foundation/Constants.h"

namespace host {

namespace {

using namespace scenario;

constexpr double kQuarterTurn = 1.5707963267948966192313216916398;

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
    RampContourInput contour;
    contour.segments = ReadList<std::optional<RampSegmentInput>>(value, path, "segments", ReadSegment);
    contour.landings = ReadList<std::optional<RampLandingInput>>(value, path, "landings", ReadLanding);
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
