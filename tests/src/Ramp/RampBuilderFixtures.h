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

// A helix about the origin: count segments of one sweep (anticlockwise when
// positive) on the centre radius, each rising along its centre line at the
// slope from where the one before ended, and each but the last followed by a
// flat ring-sector landing of landingSweep (none when 0) at its end height.
struct Helix {
    double radius = kSpiralRadius;
    double width = 2 * kSpiralHalfWidth;
    double startAngle = 0;
    double sweep = zarn::MATH_PI_2;
    double landingSweep = 0;
    int count = 1;
    double slope = kSpiralSlope;
};

inline zarn::OwnerPtr<tq::RampContour> HelixContour(const Helix& helix) {
    const double rise = helix.radius * std::fabs(helix.sweep) * std::tan(helix.slope);
    const double turning = helix.sweep > 0 ? 1.0 : -1.0;
    SegmentList segments;
    LandingList landings;
    double angle = helix.startAngle;
    for (int i = 0; i < helix.count; ++i) {
        segments.push_back(CurvedSegment({0, 0}, helix.radius, angle, helix.sweep, helix.width, helix.slope, i * rise));
        angle += helix.sweep;
        if (helix.landingSweep > 0 && i + 1 < helix.count) {
            const double end = angle + turning * helix.landingSweep;
            landings.push_back(Landing(RingSector({0, 0}, helix.radius - helix.width / 2,
                                                  helix.radius + helix.width / 2, angle, end),
                                       (i + 1) * rise));
            angle = end;
        }
    }
    return Contour(std::move(segments), std::move(landings));
}

// The helix's volume when its pieces do not overlap: each segment its ring
// sector times the slab's vertical depth, each landing its ring sector times
// the landing's thickness.
inline double HelixVolume(const Helix& helix, double segmentThickness, double landingThickness) {
    const double inner = helix.radius - helix.width / 2, outer = helix.radius + helix.width / 2;
    const double perRadian = 0.5 * (outer * outer - inner * inner);
    const int landings = helix.landingSweep > 0 ? helix.count - 1 : 0;
    return helix.count * perRadian * std::fabs(helix.sweep) * segmentThickness / std::cos(helix.slope) +
           landings * perRadian * helix.landingSweep * landingThickness;
}

}  // namespace ramptest
