/*
 * Turns a plan centre curve with its width, depth and end heights into the frames, profiles and
 * guide curves of a section loft. The functions share no state, but their results have to fit
 * together. CreateSectionPolygon and CreateGuideLine both take an arc's sideways reach from
 * CalcArcSectionExtents, so they need the same curve, footprint, width and depth; otherwise the
 * guides would miss the profile corners. The frames carry the climb, which is why one flat profile
 * can serve all three sections.
 */
#include "src/Ramp/TqRampSegmentGeometry.h"

#include <cmath>

#include "platform/Foundation/Constants.h"
#include "platform/Geometry/AlgorithmOffset.h"
#include "platform/Geometry/GeometryFactoryManager.h"
#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/ILine3d.h"
#include "platform/Math/MathUtils.h"
#include "src/TqWarn.h"

namespace tq {

namespace {

constexpr const char* kUnit = kRampBodyBuilderUnit;

const zarn::IArc2d* AsArc(const zarn::ICurve2d* curve) { return dynamic_cast<const zarn::IArc2d*>(curve); }

// Dereferences the curve, so callers rule out null first. AsArc and IsClockwiseArc accept null.
bool IsLine(const zarn::ICurve2d* curve) { return curve->IsA<zarn::ILine2d>(); }

bool IsClockwiseArc(const zarn::ICurve2d* curve) {
    const zarn::IArc2d* arc = AsArc(curve);
    return arc && !arc->IsAnticlockwise();
}

zarn::Vector3d Lifted(const zarn::Vector2d& v, double z = 0.0) { return zarn::Vector3d(v, z); }

zarn::Vector2d FootprintBoxSize(const zarn::IPolygon* footprint) { return footprint->GetBox().GetSize(); }

}  // namespace

void CreateSectionCoordinates(const zarn::ICurve2d* curve, double startHeight, double endHeight,
                              std::vector<zarn::Coordinate3d>& frames) {
    if (!curve)
        return;
    const double middle = curve->GetRange().Middle();
    // Flipping up for a clockwise arc keeps X on the inner side. With tangent (1, 0), UnitZ x
    // tangent is (0, 1), the left, where an anticlockwise centre lies; NegaUnitZ gives (0, -1),
    // the right. In both cases X x Y is the tangent, so the frame's Z follows the direction of
    // travel.
    const zarn::Vector3d up = IsClockwiseArc(curve) ? zarn::Vector3d::NegaUnitZ : zarn::Vector3d::UnitZ;
    const auto across = [&up](const zarn::Vector2d& tangent) {
        return up.Cross(Lifted(tangent)).GetNormalized(zarn::DOUBLE_EPS);
    };
    frames.emplace_back(Lifted(curve->GetStartPoint(), startHeight), across(curve->GetStartTangent()), up);
    frames.emplace_back(Lifted(curve->GetMiddlePoint(), (endHeight + startHeight) * 0.5),
                        across(curve->GetTangent(middle)), up);
    frames.emplace_back(Lifted(curve->GetEndPoint(), endHeight), across(curve->GetEndTangent()), up);
}

void CalcArcSectionExtents(const zarn::IArc2d* arc, double width, const zarn::Vector2d& boxSize, double& a,
                           double& b) {
    if (!arc)
        return;
    const double r = arc->GetRadius();
    // Goes two thirds of the way from the ramp's inner edge to the centre. With r = 3000 and width
    // = 1200 the inner edge is at radius 2400 and a = 3000 - 2400 / 3 = 2200, so the profile ends
    // at radius 800.
    a = r - (r - 0.5 * width) / 3.0;
    b = boxSize.Length();
    // A width over twice the radius puts a beyond the centre: r = 500 and width = 1200 give about
    // 533, replaced by 400. For a radius below 100 the replacement is negative, and the next test
    // raises it to 0.
    if (zarn::MathUtils::IsGreaterThan(a, r, zarn::DOUBLE_EPS))
        a = r - 100.0;
    if (zarn::MathUtils::IsLessThan(a, 0.0, zarn::DOUBLE_EPS))
        a = 0.0;
}

std::vector<zarn::Vector2d> SectionProfilePoints(const zarn::ICurve2d* curve, double width,
                                                 const zarn::Vector2d& boxSize, double depth) {
    if (!curve)
        return {};
    const double t = depth;
    if (IsLine(curve)) {
        // The box's diagonal, not its X size: a segment shorter along X than
        // half its width would otherwise lose the sides of its footprint.
        const double x = boxSize.Length();
        return {{x, 0.0}, {-x, 0.0}, {-x, -t}, {x, -t}, {x, 0.0}};
    }
    const zarn::IArc2d* arc = AsArc(curve);
    if (!arc)
        return {};
    double a = 0.0;
    double b = 0.0;
    CalcArcSectionExtents(arc, width, boxSize, a, b);
    // Positive x is the inner side for both directions. Here vertex 0 is the upper inner corner,
    // while in the clockwise list it is the lower inner one.
    if (arc->IsAnticlockwise())
        return {{a, 0.0}, {-b, 0.0}, {-b, -t}, {a, -t}, {a, 0.0}};
    // The frame's Y points down: the same heights as the anticlockwise list.
    return {{a, t}, {-b, t}, {-b, 0.0}, {a, 0.0}, {a, t}};
}

void CreateSectionPolygon(const zarn::ICurve2d* curve, const zarn::IPolygon* footprint, double width, double depth,
                          std::vector<zarn::OwnerPtr<zarn::IPolygon>>& profiles,
                          std::vector<std::vector<int>>& vertexIndexLists) {
    constexpr const char* kFunction = "CreateSectionPolygon";
    if (!curve) {
        TQ_WARN(kUnit, kFunction, L"centerCurve为nullptr");
        return;
    }
    if (!footprint) {
        TQ_WARN(kUnit, kFunction, L"pPolygon为nullptr");
        return;
    }
    const std::vector<zarn::Vector2d> points = SectionProfilePoints(curve, width, FootprintBoxSize(footprint), depth);
    // One list per profile corner, holding that corner's index in the start, middle and end
    // profile. Unlike profiles, which is appended to, this output is replaced.
    vertexIndexLists = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        zarn::OwnerPtr<zarn::IPolygon> opProfile = zarn::IPolygon::Create();
        opProfile->AddPolyCurve(zarn::IPolyCurve::Create(points));
        profiles.push_back(std::move(opProfile));
    }
}

zarn::OwnerPtr<zarn::ICurve3d> CreateSpiralLine3d(const zarn::IArc2d* arc, double startHeight, double endHeight) {
    constexpr const char* kFunction = "CreateSpiralLine3d";
    if (!arc) {
        TQ_WARN(kUnit, kFunction, L"pArc2d is nullptr");
        return nullptr;
    }
    const zarn::Vector2d centre = arc->GetCenter();
    const double radius = arc->GetRadius();
    const int handedness = arc->IsAnticlockwise() ? 1 : -1;
    const double sweep = std::fabs(arc->GetEndAngle() - arc->GetStartAngle());
    // The frame's X axis points from the centre to the arc's start, so the spiral begins exactly
    // above the start point. Z stays upward for both directions; handedness alone tells them
    // apart, which is why the sweep is taken as an absolute value.
    const zarn::Vector3d x = Lifted((arc->GetStartPoint() - centre).GetNormalized(zarn::DOUBLE_EPS));
    const zarn::Coordinate3d frame(Lifted(centre, startHeight), x, zarn::Vector3d::UnitZ.Cross(x));
    // Pitch is the climb of a full turn. A quarter circle rising 500 gets pitch 4 * 500 = 2000 and
    // 0.25 turns, which brings it back to 500. A descending arc gets a negative pitch.
    const double pitch = zarn::MATH_2PI / sweep * (endHeight - startHeight);
    const double turns = sweep / zarn::MATH_2PI;
    const zarn::IGeometryFactory* factory = zarn::GeometryFactoryManager::Get()->GetGeometryFactory();
    if (!factory) {
        TQ_WARN(kUnit, kFunction, L"pGeometryFactory为空");
        return nullptr;
    }
    return factory->CreateSpiral(frame, radius, 0.0, pitch, handedness, turns);
}

namespace {

// The four spirals of an arc segment, or none.
void CreateArcGuides(const zarn::IArc2d* arc, const zarn::IPolygon* footprint, double width, double depth,
                     double startHeight, double endHeight, std::vector<zarn::OwnerPtr<zarn::ICurve3d>>& guides) {
    constexpr const char* kFunction = "CreateGuideLine";
    if (!footprint) {
        TQ_WARN(kUnit, kFunction, L"pSectionPolygon为nullptr");
        return;
    }
    double a = 0.0;
    double b = 0.0;
    CalcArcSectionExtents(arc, width, FootprintBoxSize(footprint), a, b);
    // A positive offset moves the curve to its left, towards the centre of an
    // anticlockwise arc: left runs along the profile's inner corners (x = a).
    const bool anticlockwise = arc->IsAnticlockwise();
    // On a clockwise arc the centre lies to the right, so the signs swap. The "left" curve is
    // therefore the inner one in both cases: with r = 3000 and a = 2200 its radius is 800.
    const zarn::OwnerPtr<zarn::ICurve2d> opLeft = zarn::AlgorithmOffset::Offset(arc, anticlockwise ? a : -a);
    const zarn::OwnerPtr<zarn::ICurve2d> opRight = zarn::AlgorithmOffset::Offset(arc, anticlockwise ? -b : b);
    // The cast passes null through, so this one test covers both a failed offset and a result that
    // is not an arc.
    const zarn::IArc2d* leftArc = AsArc(opLeft.get());
    if (!leftArc) {
        TQ_WARN(kUnit, kFunction, L"pLeftArc2d为nullptr");
        return;
    }
    const zarn::IArc2d* rightArc = AsArc(opRight.get());
    if (!rightArc) {
        TQ_WARN(kUnit, kFunction, L"pRightArc2d为nullptr");
        return;
    }
    struct Spiral {
        const zarn::IArc2d* arc;
        double drop;
        const wchar_t* missing;
    };
    const Spiral spirals[] = {{leftArc, 0.0, L"leftUpSpiralLine3d为nullptr"},
                              {leftArc, depth, L"leftDownSpiralLine3d为nullptr"},
                              {rightArc, 0.0, L"rightUpSpiralLine3d为nullptr"},
                              {rightArc, depth, L"rightDownSpiralLine3d为nullptr"}};
    // Spirals are gathered here first, so a failure on a later one leaves guides without a partial
    // set.
    std::vector<zarn::OwnerPtr<zarn::ICurve3d>> made;
    for (const Spiral& spiral : spirals) {
        // The drop lowers both ends equally, so the upper and lower spiral of a side have the same
        // pitch and stay one depth apart.
        zarn::OwnerPtr<zarn::ICurve3d> opSpiral =
            CreateSpiralLine3d(spiral.arc, startHeight - spiral.drop, endHeight - spiral.drop);
        if (!opSpiral) {
            TQ_WARN(kUnit, kFunction, spiral.missing);
            return;
        }
        made.push_back(std::move(opSpiral));
    }
    for (zarn::OwnerPtr<zarn::ICurve3d>& opSpiral : made)
        guides.push_back(std::move(opSpiral));
}

}  // namespace

void CreateGuideLine(const zarn::ICurve2d* curve, const zarn::IPolygon* footprint, double width, double depth,
                     double startHeight, double endHeight, std::vector<zarn::OwnerPtr<zarn::ICurve3d>>& guides) {
    if (!curve)
        return;
    if (IsLine(curve)) {
        // A straight segment needs only this one guide, drawn at the running surface; width, depth
        // and footprint play no part.
        zarn::OwnerPtr<zarn::ICurve3d> opLine(zarn::ILine3d::Create(Lifted(curve->GetStartPoint(), startHeight),
                                                                    Lifted(curve->GetEndPoint(), endHeight)));
        if (opLine)
            guides.push_back(std::move(opLine));
        return;
    }
    if (const zarn::IArc2d* arc = AsArc(curve))
        CreateArcGuides(arc, footprint, width, depth, startHeight, endHeight, guides);
}

}  // namespace tq
