#include "host/StairScenario.h"

#include <string>

#include "platform/Foundation/Constants.h"

namespace host {

namespace {

using namespace scenario;

// Flights, landings and beams are united one after the other with the body
// of those before, so the cost grows faster than their number (a tower of 50
// storeys, 200 pieces, takes some 50 s, a flight of 5000 risers 70 s and
// 760 MB); the curves (boundaries, risers, loops) bound the pieces' size
// together. Within these bounds a build takes at most some 30 s.
constexpr std::size_t kMaxPieces = 100;
constexpr std::size_t kMaxCurves = 1200;

std::size_t CountFlightCurves(const FlightInput& flight) {
    std::size_t curves = (flight.left ? 1 : 0) + (flight.right ? 1 : 0);
    for (const std::optional<RiserInput>& riser : flight.risers)
        curves += riser && riser->curve ? 1 : 0;
    return curves;
}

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
    flight.right = ReadCurveOrNull(Required(value, path, "right"), Member(path, "right"));
    const std::string risersPath = Member(path, "risers");
    const Json& risers = ReadArray(Required(value, path, "risers"), risersPath);
    for (std::size_t i = 0; i < risers.size(); ++i)
        flight.risers.push_back(ReadRiser(risers[i], Item(risersPath, i), flight.right));
    if (const Json* endWithRiser = Optional(value, "endWithRiser"))
        flight.endWithRiser = ReadBool(*endWithRiser, Member(path, "endWithRiser"));
    if (const Json* extend = Optional(value, "firstRiserExtendHeight"))
        flight.firstRiserExtendHeight = ReadNumber(*extend, Member(path, "firstRiserExtendHeight"));
    return flight;
}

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
    if (!(beam.top - beam.bottom > zarn::Constants::LENGTH_EPS))
        Fail(Member(path, "top"), "must lie above bottom");
    return beam;
}

int ReadIndex(const Json& object, const std::string& path, const char* key, std::size_t count, const char* what) {
    const std::string field = Member(path, key);
    const int index = ReadInt(Required(object, path, key), field);
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        Fail(field, "names no " + std::string(what) + " (the contour has " + std::to_string(count) + ")");
    return index;
}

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

ContourInput ReadContour(const Json& value, const std::string& path) {
    ExpectObject(value, path, {"flights", "landings", "beams", "relations"});
    ExpectAtMostPieces(value, path, {"flights", "landings", "beams"}, kMaxPieces, "flights, landings and beams");
    ContourInput contour;
    contour.flights = ReadList<std::optional<FlightInput>>(value, path, "flights", ReadFlight);
    contour.landings = ReadList<std::optional<LandingInput>>(value, path, "landings", ReadLanding);
    contour.beams = ReadList<std::optional<BeamInput>>(value, path, "beams", ReadBeam);
    contour.relations = ReadList<std::optional<RelationInput>>(value, path, "relations", [&](const Json& item, const std::string& at) {
        return ReadRelation(item, at, contour);
    });
    std::size_t curves = 0;
    for (const std::optional<FlightInput>& flight : contour.flights)
        curves += flight ? CountFlightCurves(*flight) : 0;
    for (const std::optional<LandingInput>& landing : contour.landings)
        curves += landing ? CountCurves(landing->loops) : 0;
    for (const std::optional<BeamInput>& beam : contour.beams)
        curves += beam ? CountCurves(beam->loops) : 0;
    ExpectAtMostCurves(curves, path, kMaxCurves);
    return contour;
}

StairParameters ReadParameters(const Json& value, const std::string& path) {
    ExpectObject(value, path, {"landingThickness", "flightsThickness", "riserHeight", "maxStepNumber", "pedalExtend"});
    StairParameters parameters;
    parameters.landingThickness = ReadOptionalNumber(value, path, "landingThickness");
    parameters.flightsThickness = ReadOptionalNumber(value, path, "flightsThickness");
    parameters.riserHeight = ReadOptionalNumber(value, path, "riserHeight");
    parameters.maxStepNumber = ReadOptionalInt(value, path, "maxStepNumber");
    parameters.pedalExtend = ReadOptionalNumber(value, path, "pedalExtend");
    return parameters;
}

}  // namespace

StairScenario ReadStairScenario(const nlohmann::json& top) {
    return ReadFamilyScenario(top, ReadParameters, ReadContour);
}

bool ParseStairScenario(const std::string& text, StairScenario& scenario, ScenarioError& error) {
    return ParseScenarioOfKind(text, "stair", [&](const Json& top) { scenario = ReadStairScenario(top); }, error);
}

}  // namespace host
