#include "host/StairScenario.h"

#include <string>

#include "platform/Foundation/Constants.h"

namespace host {

namespace {

using namespace scenario;

// Flights, landings and beams are united one after the other with the body
// of those before, so the cost grows with their number and with the size of
// the body so far: a core of 62 storeys (248 pieces, 1736 curves) takes about
// a minute, and 249 landings on one flight of 148 risers most of one, since a
// union costs more the more edges the faces it meets have. The curves (boundaries,
// risers, loops) bound the pieces' size together. Each relation runs a
// boolean on its landing, and a flight has two pieces to give (the one it
// adds to the landing at its top, the one it cuts from the landing at its
// foot): at most two relations per flight, none of them twice. Many pieces
// that meet one face, or overlap one another without being copies, cost more
// than these counts can bound (README).
constexpr std::size_t kMaxPieces = 250;
constexpr std::size_t kMaxFlightEntries = 150;  // boundaries and risers, null risers too
constexpr std::size_t kMaxCurves = 2000;
constexpr std::size_t kMaxRelationsPerFlight = 2;

// Boundaries and riser entries; a riser counts whether or not it has a curve,
// since the flight's outline has a step for each.
std::size_t CountFlightCurves(const FlightInput& flight) {
    return (flight.left ? 1 : 0) + (flight.right ? 1 : 0) + flight.risers.size();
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
    const std::size_t boundaries = (flight.left ? 1 : 0) + (flight.right ? 1 : 0);
    if (risers.size() + boundaries > kMaxFlightEntries)
        Fail(risersPath, "holds " + std::to_string(risers.size()) + " risers beside " + std::to_string(boundaries) +
                             " boundaries; a flight may have at most " + std::to_string(kMaxFlightEntries) +
                             " risers and boundaries");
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

// A null entry is the default relation, and is a repeat of another null entry.
bool SameRelation(const std::optional<RelationInput>& a, const std::optional<RelationInput>& b) {
    const RelationInput first = a.value_or(RelationInput{});
    const RelationInput second = b.value_or(RelationInput{});
    return first.flight == second.flight && first.landing == second.landing && first.type == second.type;
}

std::vector<std::optional<RelationInput>> ReadRelations(const Json& value, const std::string& path,
                                                        const ContourInput& contour) {
    const std::string listPath = Member(path, "relations");
    if (const Json* list = Optional(value, "relations"); list && list->is_array()) {
        const std::size_t limit = kMaxRelationsPerFlight * contour.flights.size();
        if (list->size() > limit)
            Fail(listPath, "holds " + std::to_string(list->size()) + " relations; a contour of " +
                               std::to_string(contour.flights.size()) + " flights may have at most " +
                               std::to_string(limit) + " (" + std::to_string(kMaxRelationsPerFlight) + " a flight)");
    }
    std::vector<std::optional<RelationInput>> relations = ReadList<std::optional<RelationInput>>(
        value, path, "relations", [&](const Json& item, const std::string& at) { return ReadRelation(item, at, contour); });
    for (std::size_t later = 1; later < relations.size(); ++later)
        for (std::size_t earlier = 0; earlier < later; ++earlier)
            if (SameRelation(relations[earlier], relations[later]))
                Fail(Item(listPath, later), "repeats " + Item(listPath, earlier) + "; a relation is given once");
    return relations;
}

ContourInput ReadContour(const Json& value, const std::string& path) {
    ExpectObject(value, path, {"flights", "landings", "beams", "relations"});
    ExpectAtMostPieces(value, path, {"flights", "landings", "beams"}, kMaxPieces, "flights, landings and beams");
    ContourInput contour;
    contour.flights = ReadList<std::optional<FlightInput>>(value, path, "flights", ReadFlight);
    contour.landings = ReadList<std::optional<LandingInput>>(value, path, "landings", ReadLanding);
    contour.beams = ReadList<std::optional<BeamInput>>(value, path, "beams", ReadBeam);
    contour.relations = ReadRelations(value, path, contour);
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
