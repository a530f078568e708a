/*
 * Builds contours from the inside out: curves and polygons are wrapped into position lines,
 * sections and landings, the first two into segments, and the lists of segments and landings into
 * a contour. Owners are passed by value and moved on at each step, so the finished contour owns
 * the whole tree. The numbers go in through setters that announce changes, so a test that counts
 * events starts or clears the recorder after building.
 */
#pragma once
// Ramp contours for tests: straight and curved segments with their plan
// sections, rectangular landings. Lengths in mm, angles in radians.
#include <cmath>
#include <utility>
#include <vector>

#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"
#include "src/Ramp/TqRampContour.h"
#include "tests/src/Ramp/RampGeometryFixtures.h"

namespace ramptest {

inline zarn::OwnerPtr<zarn::ICurve2d> Line(const zarn::Vector2d& a, const zarn::Vector2d& b) {
    return zarn::ILine2d::Create(a, b);
}

// The last argument follows from the angles: -pi/2 to 0 passes true, while equal or falling angles
// pass false.
inline zarn::OwnerPtr<zarn::ICurve2d> Arc(const zarn::Vector2d& center, double radius, double startAngle,
                                          double endAngle) {
    return zarn::IArc2d::Create(center, radius, startAngle, endAngle, endAngle > startAngle);
}

inline zarn::OwnerPtr<tq::RampPositionLine> PositionLine(zarn::OwnerPtr<zarn::ICurve2d> opCurve, double slopeAngle,
                                                         double startHeight) {
    auto opLine = zarn::MakeOwner<tq::RampPositionLine>(std::move(opCurve));
    opLine->SetSlopeAngle(slopeAngle);
    opLine->SetStartHeight(startHeight);
    return opLine;
}

// The width is stored as given and not measured from the polygon, so a caller has to keep the two
// in step where that matters.
inline zarn::OwnerPtr<tq::RampSegmentSection> Section(zarn::OwnerPtr<zarn::IPolygon> opPolygon, double width) {
    auto opSection = zarn::MakeOwner<tq::RampSegmentSection>(std::move(opPolygon));
    opSection->SetWidth(width);
    return opSection;
}

inline zarn::OwnerPtr<tq::RampSegmentDescription> Segment(zarn::OwnerPtr<tq::RampSegmentSection> opSection,
                                                          zarn::OwnerPtr<tq::RampPositionLine> opLine) {
    auto opSegment = zarn::MakeOwner<tq::RampSegmentDescription>();
    // A null part skips its setter, so the segment keeps the empty part it was made with; this is
    // how tests get a segment lacking a section or a line.
    if (opSection)
        opSegment->SetSection(std::move(opSection));
    if (opLine)
        opSegment->SetPositionLine(std::move(opLine));
    return opSegment;
}

// A straight segment along +X from (x0, 0) for length, centred on the X axis.
inline zarn::OwnerPtr<tq::RampSegmentDescription> StraightSegment(double x0, double length, double width,
                                                                  double slopeAngle, double startHeight) {
    return Segment(Section(Rectangle(x0, -width / 2, x0 + length, width / 2), width),
                   PositionLine(Line({x0, 0}, {x0 + length, 0}), slopeAngle, startHeight));
}

// A segment curving anticlockwise about center through the sweep, its centre
// line on the radius, its section the ring sector width wide.
inline zarn::OwnerPtr<tq::RampSegmentDescription> CurvedSegment(const zarn::Vector2d& center, double radius,
                                                                 double startAngle, double sweep, double width,
                                                                 double slopeAngle, double startHeight) {
    const double endAngle = startAngle + sweep;
    // Half the width goes to either side of the centre line: radius 1500 and width 1200 give radii
    // 900 and 2100. The width has to stay below twice the radius, or the inner radius is no longer
    // positive.
    zarn::OwnerPtr<zarn::IPolygon> opPolygon =
        RingSector(center, radius - width / 2, radius + width / 2, startAngle, endAngle);
    return Segment(Section(std::move(opPolygon), width),
                   PositionLine(Arc(center, radius, startAngle, endAngle), slopeAngle, startHeight));
}

inline zarn::OwnerPtr<tq::RampLandingProfile> Landing(zarn::OwnerPtr<zarn::IPolygon> opPolygon,
                                                      double relativeHeight) {
    auto opLanding = zarn::MakeOwner<tq::RampLandingProfile>(std::move(opPolygon));
    opLanding->SetLandingRelativeHeight(relativeHeight);
    return opLanding;
}

using SegmentList = std::vector<zarn::OwnerPtr<tq::RampSegmentDescription>>;
using LandingList = std::vector<zarn::OwnerPtr<tq::RampLandingProfile>>;

inline zarn::OwnerPtr<tq::RampContour> Contour(SegmentList segments, LandingList landings = {}) {
    auto opContour = zarn::MakeOwner<tq::RampContour>();
    opContour->SetSegmentProfiles(std::move(segments));
    opContour->SetLandingProfiles(std::move(landings));
    return opContour;
}

template <class T>
std::vector<zarn::OwnerPtr<T>> List() {
    return {};
}
template <class T, class... Rest>
std::vector<zarn::OwnerPtr<T>> List(zarn::OwnerPtr<T> first, Rest&&... rest) {
    // The entries are pushed one by one because a braced list would copy them. The fold keeps the
    // argument order, and std::move empties an owner in rest even if the caller passed a named
    // variable.
    std::vector<zarn::OwnerPtr<T>> list;
    list.push_back(std::move(first));
    (list.push_back(std::move(rest)), ...);
    return list;
}

// A straight run of 3000 mm rising 1:12 to a landing 1500 mm long, then a
// quarter turn on from the landing's far edge; each list has an empty entry
// between or after its present ones.
inline zarn::OwnerPtr<tq::RampContour> FullContour() {
    const double slope = std::atan(1.0 / 12.0);
    // 3000 mm at 1:12 rises 250 mm, which is both the landing's height and the start height of the
    // curve.
    const double rise = 3000.0 / 12.0;
    // The arc about (4500, 1500) with radius 1500 starts at angle -pi/2, which is (4500, 0), the
    // middle of the landing's far edge, and ends at (6000, 1500). Tests index into these lists:
    // the curve is segment 2, and entry 1 is empty in both.
    return Contour(List<tq::RampSegmentDescription>(StraightSegment(0, 3000, 1200, slope, 0),
                                                    zarn::OwnerPtr<tq::RampSegmentDescription>(),
                                                    CurvedSegment({4500, 1500}, 1500, -zarn::MATH_PI_2,
                                                                  zarn::MATH_PI_2, 1200, slope, rise)),
                   List<tq::RampLandingProfile>(Landing(Rectangle(3000, -600, 4500, 600), rise),
                                                zarn::OwnerPtr<tq::RampLandingProfile>()));
}

}  // namespace ramptest
