#include "host/StairContourFactory.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/IPolyCurve.h"
#include "platform/Geometry/IPolygon.h"
#include "platform/Geometry/KyBodyBuilder.h"
#include "platform/Math/Coordinate3d.h"

namespace host {

namespace {

// Platform refusals become this; MakeStairContour answers it.
struct Refusal {
    ScenarioError error;
};

std::string Item(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

zarn::OwnerPtr<zarn::ICurve2d> MakeCurve(const CurveInput& input, const std::string& path) {
    zarn::OwnerPtr<zarn::ICurve2d> curve;
    if (input.kind == CurveInput::Kind::Line)
        curve = zarn::ILine2d::Create({input.start.x, input.start.y}, {input.end.x, input.end.y});
    else
        curve = zarn::IArc2d::Create({input.center.x, input.center.y}, input.radius, input.startAngle, input.endAngle,
                                     input.anticlockwise);
    if (!curve)
        throw Refusal{{path, "the platform cannot make this curve"}};
    return curve;
}

zarn::OwnerPtr<zarn::IPolygon> MakePolygon(const std::vector<LoopInput>& loops, const std::string& path) {
    zarn::OwnerPtr<zarn::IPolygon> polygon = zarn::IPolygon::Create();
    for (std::size_t i = 0; i < loops.size(); ++i) {
        zarn::OwnerPtr<zarn::IPolyCurve> chain = zarn::IPolyCurve::Create();
        for (std::size_t k = 0; k < loops[i].size(); ++k)
            chain->AddCurve(MakeCurve(loops[i][k], Item(Item(path, i), k)));
        polygon->AddPolyCurve(std::move(chain));
    }
    return polygon;
}

zarn::OwnerPtr<tq::StairFlightsProfile> MakeFlight(const FlightInput& input, const std::string& path) {
    auto flight = zarn::MakeOwner<tq::StairFlightsProfile>();
    if (input.left)
        flight->SetLeftBounding(zarn::MakeOwner<tq::StairFlightsBoundingCurve>(MakeCurve(*input.left, path + ".left")));
    if (input.right)
        flight->SetRightBounding(
            zarn::MakeOwner<tq::StairFlightsBoundingCurve>(MakeCurve(*input.right, path + ".right")));
    for (std::size_t i = 0; i < input.risers.size(); ++i) {
        const std::optional<RiserInput>& riser = input.risers[i];
        if (!riser) {
            flight->AddRiserCurve(nullptr);
            continue;
        }
        zarn::OwnerPtr<zarn::ICurve2d> curve;
        if (riser->curve)
            curve = MakeCurve(*riser->curve, Item(path + ".risers", i) + ".curve");
        flight->AddRiserCurve(zarn::MakeOwner<tq::StairFlightsRiserCurve>(std::move(curve), riser->number));
    }
    flight->SetIsEndWithRiser(input.endWithRiser);
    flight->SetFirstRiserExtendHeight(input.firstRiserExtendHeight);
    return flight;
}

zarn::OwnerPtr<zarn::IBody> MakeBeamBody(const BeamInput& input, const std::string& path) {
    zarn::OwnerPtr<zarn::IPolygon> base = MakePolygon(input.loops, path + ".loops");
    std::vector<int> faceTags;
    for (int i = 1; i <= base->GetCurveCount(); ++i)
        faceTags.push_back(i);
    zarn::OwnerPtr<zarn::IBody> body = zarn::KyBodyBuilder::CreateExtrudeBody(
        nullptr, zarn::Coordinate3d(), base.get(), zarn::Vector3d::UnitZ, input.bottom, input.top, faceTags);
    if (!body)
        throw Refusal{{path, "no solid prism can be made over these loops"}};
    return body;
}

}  // namespace

bool MakeStairContour(const ContourInput& input, zarn::OwnerPtr<tq::StairCustomData>& contour, ScenarioError& error) {
    try {
        auto made = zarn::MakeOwner<tq::StairCustomData>();
        for (std::size_t i = 0; i < input.flights.size(); ++i)
            made->AddFlightsProfile(input.flights[i] ? MakeFlight(*input.flights[i], Item("contour.flights", i))
                                                    : nullptr);
        for (std::size_t i = 0; i < input.landings.size(); ++i) {
            const std::optional<LandingInput>& landing = input.landings[i];
            made->AddLandingProfile(landing ? zarn::MakeOwner<tq::StairLandingProfile>(
                                                  MakePolygon(landing->loops, Item("contour.landings", i) + ".loops"),
                                                  landing->alignStepNumber)
                                            : nullptr);
        }
        for (std::size_t i = 0; i < input.beams.size(); ++i) {
            const std::optional<BeamInput>& beam = input.beams[i];
            made->AddBeamProfile(beam ? zarn::MakeOwner<tq::StairBeamProfile>(
                                            MakeBeamBody(*beam, Item("contour.beams", i)))
                                      : nullptr);
        }
        for (const std::optional<RelationInput>& relation : input.relations)
            made->AddRelation(relation ? tq::FlightsLandingRelation(relation->flight, relation->landing, relation->type)
                                       : tq::FlightsLandingRelation());
        contour = std::move(made);
        return true;
    } catch (const Refusal& refusal) {
        error = refusal.error;
        return false;
    }
}

}  // namespace host
