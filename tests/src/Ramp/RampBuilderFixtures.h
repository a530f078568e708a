#pragma once
// Ramp contours for builder tests and benchmarks. Lengths in mm.
#include <cmath>
#include <utility>
#include <vector>

#include "src/Ramp/TqRampContour.h"
#include "tests/src/Ramp/RampContourFixtures.h"
#include "tests/src/Ramp/RampGeometryFixtures.h"

namespace ramptest {

// A segment over the footprint along the centre line.
inline zarn::OwnerPtr<tq::RampSegmentDescription> Segment(zarn::OwnerPtr<zarn::ICurve2d> opCurve,
                                                          zarn::OwnerPtr<zarn::IPolygon> opFootprint, double width,
                                                          double slopeAngle, double startHeight) {
    return Segment(Section(std::move(opFootprint), width), PositionLine(std::move(opCurve), slopeAngle, startHeight));
}

// The reference straight segment: centre line (0,0)-(length,0), footprint
// [0,length] x [-600,600], rising 3 in 4 from height 0.
inline zarn::OwnerPtr<tq::RampSegmentDescription> StraightSegment(double length = 4000, double startHeight = 0) {
    return Segment(zarn::ILine2d::Create({0, 0}, {length, 0}), Rectangle(0, -600, length, 600), 1200,
                   std::atan(0.75), startHeight);
}

// The landing beyond the reference segment's end: [4000,5200] x [-600,600]
// with its top at the segment's end height.
inline zarn::OwnerPtr<tq::RampLandingProfile> LandingAfterStraightSegment() {
    return Landing(Rectangle(4000, -600, 5200, 600), 3000);
}

// Spiral ramps about the origin on a centre radius of 3000, 1200 wide,
// rising 1 in 10 along the centre line.
inline constexpr double kSpiralRadius = 3000;
inline constexpr double kSpiralHalfWidth = 600;
inline const double kSpiralSlope = std::atan(0.1);

// A turn of sweep (anticlockwise when positive) from startAngle.
inline zarn::OwnerPtr<tq::RampSegmentDescription> Turn(double startAngle, double sweep, double startHeight = 0) {
    const double endAngle = startAngle + sweep;
    return Segment(zarn::IArc2d::Create({0, 0}, kSpiralRadius, startAngle, endAngle, sweep > 0),
                   RingSector({0, 0}, kSpiralRadius - kSpiralHalfWidth, kSpiralRadius + kSpiralHalfWidth, startAngle,
                              endAngle),
                   2 * kSpiralHalfWidth, kSpiralSlope, startHeight);
}

// A quarter turn from startAngle, anticlockwise or (mirrored) clockwise.
inline zarn::OwnerPtr<tq::RampSegmentDescription> QuarterTurn(double startAngle, bool anticlockwise,
                                                              double startHeight = 0) {
    return Turn(startAngle, (anticlockwise ? 1 : -1) * zarn::MATH_PI_2, startHeight);
}

// A spiral ramp of quarter turns running anticlockwise, each but the last
// followed by a flat ring-sector landing of landingAngle at its end height.
inline zarn::OwnerPtr<tq::RampContour> SpiralRamp(int quarterTurns, double landingAngle = zarn::MATH_PI / 6) {
    const double rise = kSpiralRadius * zarn::MATH_PI_2 * 0.1;
    SegmentList segments;
    LandingList landings;
    double angle = 0;
    for (int i = 0; i < quarterTurns; ++i) {
        segments.push_back(QuarterTurn(angle, true, i * rise));
        angle += zarn::MATH_PI_2;
        if (i + 1 < quarterTurns) {
            landings.push_back(Landing(RingSector({0, 0}, kSpiralRadius - kSpiralHalfWidth,
                                                  kSpiralRadius + kSpiralHalfWidth, angle, angle + landingAngle),
                                       (i + 1) * rise));
            angle += landingAngle;
        }
    }
    return Contour(std::move(segments), std::move(landings));
}

}  // namespace ramptest
