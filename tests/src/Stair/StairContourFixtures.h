#pragma once
// Stair contours for tests and benchmarks, built from straight flights and
// rectangular landings. Lengths in mm.
#include <vector>

#include "platform/FamilyCustomData/StairCustomData.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/IPolyCurve.h"
#include "platform/Geometry/IPolygon.h"
#include "platform/Geometry/KyBodyBuilder.h"
#include "platform/Math/Coordinate3d.h"

namespace stairtest {

inline zarn::OwnerPtr<zarn::ICurve2d> Line(const zarn::Vector2d& a, const zarn::Vector2d& b) {
    return zarn::ILine2d::Create(a, b);
}

// A straight flight whose right boundary runs from rightStart along the unit
// direction for length, with the left boundary width to its left. Riser i
// lies across the flight at riserOffsets[i] along the boundary, drawn from
// the right boundary to the left one, numbered firstNumber + i.
inline zarn::OwnerPtr<tq::StairFlightsProfile> StraightFlight(const zarn::Vector2d& rightStart,
                                                              const zarn::Vector2d& direction, double length,
                                                              double width, const std::vector<double>& riserOffsets,
                                                              int firstNumber) {
    const zarn::Vector2d left = direction.LeftNormal() * width;
    auto opFlight = zarn::MakeOwner<tq::StairFlightsProfile>();
    opFlight->SetRightBounding(
        zarn::MakeOwner<tq::StairFlightsBoundingCurve>(Line(rightStart, rightStart + direction * length)));
    opFlight->SetLeftBounding(zarn::MakeOwner<tq::StairFlightsBoundingCurve>(
        Line(rightStart + left, rightStart + left + direction * length)));
    for (std::size_t i = 0; i < riserOffsets.size(); ++i) {
        const zarn::Vector2d onRight = rightStart + direction * riserOffsets[i];
        opFlight->AddRiserCurve(zarn::MakeOwner<tq::StairFlightsRiserCurve>(Line(onRight, onRight + left),
                                                                            firstNumber + static_cast<int>(i)));
    }
    return opFlight;
}

// Risers every `going` mm from the flight's start: 0, going, 2 going, ...
inline std::vector<double> EvenRisers(int count, double going) {
    std::vector<double> offsets;
    for (int i = 0; i < count; ++i)
        offsets.push_back(i * going);
    return offsets;
}

inline zarn::OwnerPtr<zarn::IPolyCurve> RectangleLoop(double x0, double y0, double x1, double y1) {
    return zarn::IPolyCurve::Create({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

inline zarn::OwnerPtr<zarn::IPolygon> Rectangle(double x0, double y0, double x1, double y1) {
    zarn::OwnerPtr<zarn::IPolygon> opPolygon = zarn::IPolygon::Create();
    opPolygon->AddPolyCurve(RectangleLoop(x0, y0, x1, y1));
    return opPolygon;
}

// A box from (x0, y0, z0) to (x1, y1, z1), without topology ids.
inline zarn::OwnerPtr<zarn::IBody> Box(double x0, double y0, double z0, double x1, double y1, double z1) {
    zarn::OwnerPtr<zarn::IPolygon> opRect = Rectangle(x0, y0, x1, y1);
    return zarn::KyBodyBuilder::CreateExtrudeBody(nullptr, zarn::Coordinate3d(), opRect.get(), zarn::Vector3d::UnitZ,
                                                  z0, z1, {1, 2, 3, 4});
}

// The reference flight: right boundary (0,0)-(900,0), left (0,1000)-(900,1000),
// risers 1..3 at x = 0, 300, 600.
inline zarn::OwnerPtr<tq::StairCustomData> SingleFlightContour() {
    auto opContour = zarn::MakeOwner<tq::StairCustomData>();
    opContour->AddFlightsProfile(StraightFlight({0, 0}, {1, 0}, 900, 1000, {0, 300, 600}, 1));
    return opContour;
}

// Two flights of `risersPerFlight` risers each (going 300, width 1000) with a
// middle landing between them: flight 0 walks +x from (0, 0), flight 1 walks
// back in -x beside it (y 1100 to 2100) from the landing. The landing (with a
// hole) reaches one going back under both flights' ends, so that they stand
// on it face to face. A beam runs under the landing's far edge. Flight 0
// makes the landing up, flight 1 cuts it down.
inline zarn::OwnerPtr<tq::StairCustomData> TwoFlightContour(int risersPerFlight, bool withBeam = true) {
    const double run = risersPerFlight * 300.0;
    auto opContour = zarn::MakeOwner<tq::StairCustomData>();
    opContour->AddFlightsProfile(StraightFlight({0, 0}, {1, 0}, run, 1000, EvenRisers(risersPerFlight, 300), 1));
    opContour->AddFlightsProfile(
        StraightFlight({run, 2100}, {-1, 0}, run, 1000, EvenRisers(risersPerFlight, 300), risersPerFlight + 1));
    zarn::OwnerPtr<zarn::IPolygon> opLanding = Rectangle(run - 300, 0, run + 1200, 2100);
    opLanding->AddPolyCurve(RectangleLoop(run + 700, 900, run + 1000, 1200));
    opContour->AddLandingProfile(zarn::MakeOwner<tq::StairLandingProfile>(std::move(opLanding), risersPerFlight));
    opContour->AddRelation(tq::FlightsLandingRelation(0, 0, tq::FlightsLandingRelation::MakeUp));
    opContour->AddRelation(tq::FlightsLandingRelation(1, 0, tq::FlightsLandingRelation::CutDown));
    if (withBeam) {
        const double top = risersPerFlight * 150.0;
        opContour->AddBeamProfile(
            zarn::MakeOwner<tq::StairBeamProfile>(Box(run + 1000, 0, top - 500, run + 1200, 2100, top - 100)));
    }
    return opContour;
}

// A stair tower of `storeys` storeys of two flights of `risersPerFlight`
// risers each (going 300, width 1000) stacked one above the other: in every
// storey flight A walks +x from (0, 0), a middle landing turns the stair, and
// flight B walks back in -x beside it (y 1100 to 2100) up to a floor landing
// on which the next storey's flight A starts. Both landings reach one going
// under the flights' ends. Flights come first (A, B of storey 0, then of
// storey 1, ...), then the landings (middle, floor of each storey). Flight A
// makes its middle landing up, flight B cuts it down and makes its floor
// landing up.
inline zarn::OwnerPtr<tq::StairCustomData> TowerContour(int storeys, int risersPerFlight = 8) {
    const double run = risersPerFlight * 300.0;
    auto opContour = zarn::MakeOwner<tq::StairCustomData>();
    for (int s = 0; s < storeys; ++s) {
        const int base = 2 * risersPerFlight * s;
        opContour->AddFlightsProfile(
            StraightFlight({0, 0}, {1, 0}, run, 1000, EvenRisers(risersPerFlight, 300), base + 1));
        opContour->AddFlightsProfile(StraightFlight({run, 2100}, {-1, 0}, run, 1000,
                                                    EvenRisers(risersPerFlight, 300), base + risersPerFlight + 1));
    }
    for (int s = 0; s < storeys; ++s) {
        const int base = 2 * risersPerFlight * s;
        opContour->AddLandingProfile(
            zarn::MakeOwner<tq::StairLandingProfile>(Rectangle(run - 300, 0, run + 1200, 2100), base + risersPerFlight));
        opContour->AddLandingProfile(
            zarn::MakeOwner<tq::StairLandingProfile>(Rectangle(-1200, 0, 300, 2100), base + 2 * risersPerFlight));
        opContour->AddRelation(tq::FlightsLandingRelation(2 * s, 2 * s, tq::FlightsLandingRelation::MakeUp));
        opContour->AddRelation(tq::FlightsLandingRelation(2 * s + 1, 2 * s, tq::FlightsLandingRelation::CutDown));
        opContour->AddRelation(tq::FlightsLandingRelation(2 * s + 1, 2 * s + 1, tq::FlightsLandingRelation::MakeUp));
    }
    return opContour;
}

}  // namespace stairtest
