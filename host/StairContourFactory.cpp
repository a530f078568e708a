/*
 * Turns the checked contour input into the add-in's stair data: flights, landings, beams and
 * relations, added in that order. Helpers build one flight or one beam body and are handed the
 * field path of their entry, so a refusal deep in the geometry names the place in the file.
 * Refusals travel as ScenarioFieldError and become a false return in MakeStairContour.
 */
#include "host/StairContourFactory.h"

#include <string>
#include <utility>
#include <vector>

#include "host/PlanGeometry.h"
#include "platform/Geometry/KyBodyBuilder.h"
#include "platform/Math/Coordinate3d.h"

namespace host {

namespace {

using scenario::Item;

// A side the input lacks is left unset on the profile.
zarn::OwnerPtr<tq::StairFlightsProfile> MakeFlight(const FlightInput& input, const std::string& path) {
    auto flight = zarn::MakeOwner<tq::StairFlightsProfile>();
    if (input.left)
        flight->SetLeftBounding(zarn::MakeOwner<tq::StairFlightsBoundingCurve>(MakePlanCurve(*input.left, path + ".left")));
    if (input.right)
        flight->SetRightBounding(
            zarn::MakeOwner<tq::StairFlightsBoundingCurve>(MakePlanCurve(*input.right, path + ".right")));
    for (std::size_t i = 0; i < input.risers.size(); ++i) {
        const std::optional<RiserInput>& riser = input.risers[i];
        // A null riser is added as null instead of being skipped, so later risers keep their place
        // in the list.
        if (!riser) {
            flight->AddRiserCurve(nullptr);
            continue;
        }
        // Stays null for a riser given without a curve; the riser is still added with its number.
        zarn::OwnerPtr<zarn::ICurve2d> curve;
        if (riser->curve)
            curve = MakePlanCurve(*riser->curve, Item(path + ".risers", i) + ".curve");
        flight->AddRiserCurve(zarn::MakeOwner<tq::StairFlightsRiserCurve>(std::move(curve), riser->number));
    }
    flight->SetIsEndWithRiser(input.endWithRiser);
    flight->SetFirstRiserExtendHeight(input.firstRiserExtendHeight);
    return flight;
}

zarn::OwnerPtr<zarn::IBody> MakeBeamBody(const BeamInput& input, const std::string& path) {
    zarn::OwnerPtr<zarn::IPolygon> base = MakePlanPolygon(input.loops, path + ".loops");
    std::vector<int> faceTags;
    // Tags count from 1, one per curve of the base: a base of four lines gets 1, 2, 3, 4.
    for (int i = 1; i <= base->GetCurveCount(); ++i)
        faceTags.push_back(i);
    zarn::OwnerPtr<zarn::IBody> body = zarn::KyBodyBuilder::CreateExtrudeBody(
        nullptr, zarn::Coordinate3d(), base.get(), zarn::Vector3d::UnitZ, input.bottom, input.top, faceTags);
    // Fail throws, so a null body never reaches the beam profile.
    if (!body)
        scenario::Fail(path, "no solid prism can be made over these loops");
    return body;
}

}  // namespace

// Builds into a local object and hands it over at the end, so on a refusal `contour` keeps what it
// held. Null entries are passed on as null: flights of [a, null, b] make three entries, with b
// still at index 2.
bool MakeStairContour(const ContourInput& input, zarn::OwnerPtr<tq::StairCustomData>& contour, ScenarioError& error) {
    try {
        auto made = zarn::MakeOwner<tq::StairCustomData>();
        for (std::size_t i = 0; i < input.flights.size(); ++i)
            made->AddFlightsProfile(input.flights[i] ? MakeFlight(*input.flights[i], Item("contour.flights", i))
                                                    : nullptr);
        for (std::size_t i = 0; i < input.landings.size(); ++i) {
            const std::optional<LandingInput>& landing = input.landings[i];
            made->AddLandingProfile(landing ? zarn::MakeOwner<tq::StairLandingProfile>(
                                                  MakePlanPolygon(landing->loops, Item("contour.landings", i) + ".loops"),
                                                  landing->alignStepNumber)
                                            : nullptr);
        }
        for (std::size_t i = 0; i < input.beams.size(); ++i) {
            const std::optional<BeamInput>& beam = input.beams[i];
            made->AddBeamProfile(beam ? zarn::MakeOwner<tq::StairBeamProfile>(
                                            MakeBeamBody(*beam, Item("contour.beams", i)))
                                      : nullptr);
        }
        // A null relation becomes a default-constructed one, which likewise holds its place.
        for (const std::optional<RelationInput>& relation : input.relations)
            made->AddRelation(relation ? tq::FlightsLandingRelation(relation->flight, relation->landing, relation->type)
                                       : tq::FlightsLandingRelation());
        contour = std::move(made);
        return true;
    } catch (const ScenarioFieldError& refusal) {
        error = refusal.error;
        return false;
    }
}

}  // namespace host
