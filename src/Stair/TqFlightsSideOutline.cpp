#include "src/Stair/TqFlightsSideOutline.h"

#include <cmath>

#include "platform/Foundation/Constants.h"
#include "platform/Math/MathUtils.h"
#include "src/TqWarn.h"

namespace tq {

namespace {

constexpr const char* kOutlineFunction = "tq::StairBodyBuilder::BuildRightFlightsSidePoints";

using zarn::MathUtils;
using zarn::Vector2d;
using zarn::Vector3d;

double PlanDistance(const Vector3d& a, const Vector3d& b) { return (a.Vec2d() - b.Vec2d()).Length(); }
double PlanDistance(const Vector2d& a, const Vector3d& b) { return (a - b.Vec2d()).Length(); }

bool AllFinite(const std::vector<Vector3d>& points) {
    for (const Vector3d& p : points)
        if (!p.IsFinite())
            return false;
    return true;
}

// The slope of the pitch line and the slab's vertical thickness; every
// further step divides by tan a or cos a.
struct Pitch {
    double angle = 0.0;
    double tanA = 0.0;
    double cosA = 0.0;
};

// Appends the upper end to the top line and the soffit: where the top tread
// stops and the soffit meets the landing's underside (or the landing is made
// up back to the last riser).
void AppendUpperEnd(const FlightSideInput& in, const FlightSideNumbers& nb, const Pitch& pitch,
                    std::vector<Vector3d>& top, std::vector<Vector3d>& bottom, FlightsSideShape& shape) {
    const Vector3d last = top.back();
    const Vector2d& e = in.rightEnd;
    const Vector2d& u = in.rightEndTangent;
    const double t = nb.flightsThickness;
    const double g = PlanDistance(e, last);
    const double topThickness =
        in.lastRiserNumber == nb.totalSteps ? nb.floorLandingThickness : nb.landingThickness;

    if (!in.isEndWithRiser) {
        const double q = (t / pitch.cosA - topThickness) / pitch.tanA;
        if (q != 0.0) {
            if (MathUtils::IsLessThan(q, -g, zarn::Constants::DOUBLE_EPS)) {
                // The landing is so thick that the soffit meets its underside
                // before the last riser: the landing is made up back to it.
                const Vector2d a = e - u * g;
                const double underside = last.Z() - topThickness;
                shape.landingMakedUpPoints = {Vector3d(a, underside - (q + g) * pitch.tanA),
                                              Vector3d(a, underside), Vector3d(e + u * q, underside)};
                bottom.emplace_back(e, last.Z() - t / pitch.cosA);
                top.emplace_back(e, last.Z());
            } else {
                const Vector2d end = e + u * q;
                bottom.emplace_back(end, last.Z() - topThickness);
                top.emplace_back(end, last.Z());
            }
            return;
        }
    }
    bottom.emplace_back(e, last.Z() - t * pitch.tanA / pitch.cosA);
    top.emplace_back(e, last.Z());
}

// Appends the two lower soffit points: where the soffit reaches the start
// height, or the foot and the triangle the landing below is cut down by.
void AppendLowerEnd(const FlightSideInput& in, const FlightSideNumbers& nb, const Pitch& pitch,
                    const std::vector<Vector3d>& top, std::vector<Vector3d>& bottom, FlightsSideShape& shape) {
    const Vector3d first = top.front();
    const Vector3d upper = top.back();
    const double r = PlanDistance(upper, first);
    const double rise = upper.Z() - first.Z();
    const double v = nb.flightsThickness / pitch.cosA;
    const double ext = in.firstRiserExtendHeight;
    const double h = nb.riserHeight;
    const double lim = rise > 2.0 * h ? rise - 2.0 * h : 0.0;
    double e = -ext;
    if (ext > 0.0) {
        if (MathUtils::IsGreaterThan(ext, lim, zarn::Constants::DOUBLE_EPS))
            e = -lim;
    } else if (MathUtils::IsGreaterThan(e, v, zarn::Constants::DOUBLE_EPS)) {
        e = v;
    }
    const double s = (v - e) / pitch.tanA;
    const Vector3d t0(in.rightStartTangent, 0.0);

    if (MathUtils::IsGreaterThan(s, 0.0, zarn::Constants::DOUBLE_EPS) &&
        MathUtils::IsLessThan(s, r, zarn::Constants::DOUBLE_EPS)) {
        Vector3d q(first.Vec2d(), first.Z() - e);
        bottom.push_back(q + t0 * s);
        if (ext > 0.0) {
            for (const Vector3d& p : top) {
                if (p.Z() >= first.Z() - e) {
                    q = Vector3d(p.Vec2d(), q.Z());
                    break;
                }
            }
        }
        bottom.push_back(q);
        return;
    }
    // The soffit does not come down to the start height within the flight.
    const Vector3d foot(first.Vec2d(), first.Z() - v);
    bottom.push_back(foot);
    bottom.push_back(foot);
    const Vector3d g(first.Vec2d(), first.Z() - e);
    shape.landingCutDownPoints = {g - Vector3d::UnitZ * (s * pitch.tanA), g, g + t0 * s};
}

}  // namespace

bool ComputeFlightsSideShape(const FlightSideInput& in, const FlightSideNumbers& nb, FlightsSideShape& shape) {
    if (in.risers.empty()) {
        TQ_WARN(kStairBodyBuilderUnit, kOutlineFunction, L"梯段没有可用的踢面线");
        return false;
    }
    const double width = (in.leftStart - in.rightStart).Length();
    Vector2d walking = in.rightStartTangent;
    walking.Normalize();

    std::vector<Vector3d> top;
    top.reserve(2 * in.risers.size() + 1);
    // In double: a step number of the contour may be any int, also the lowest.
    for (const FlightRiserPoint& riser : in.risers) {
        top.emplace_back(riser.point + walking * nb.pedalExtend, (riser.number - 1.0) * nb.riserHeight);
        top.emplace_back(riser.point, riser.number * nb.riserHeight);
    }

    Pitch pitch;
    pitch.angle = std::atan2(top.back().Z() - top.front().Z(), PlanDistance(in.rightEnd, top.front()));
    pitch.tanA = std::tan(pitch.angle);
    pitch.cosA = std::cos(pitch.angle);

    // Separate copies so that a failure leaves the record untouched.
    FlightsSideShape pieces;
    std::vector<Vector3d> bottom;
    AppendUpperEnd(in, nb, pitch, top, bottom, pieces);
    AppendLowerEnd(in, nb, pitch, top, bottom, pieces);

    zarn::Coordinate3d frame;
    const bool frameMade =
        frame.Set(Vector3d(in.rightStart, 0.0), Vector3d::UnitZ, Vector3d(in.rightStartTangent, 0.0));
    // A flat or vertical pitch divides by zero above; such an outline has no
    // solid and must not reach the kernel.
    if (!frameMade || !std::isfinite(width) || !AllFinite(top) || !AllFinite(bottom) ||
        !AllFinite(pieces.landingMakedUpPoints) || !AllFinite(pieces.landingCutDownPoints) ||
        !MathUtils::IsGreaterThan(std::fabs(pitch.tanA), 0.0, zarn::Constants::DOUBLE_EPS) ||
        !MathUtils::IsGreaterThan(pitch.cosA, 0.0, zarn::Constants::DOUBLE_EPS)) {
        TQ_WARN(kStairBodyBuilderUnit, kOutlineFunction, L"梯段侧面轮廓数值不合法");
        return false;
    }

    shape.coordinate = frame;
    shape.width = width;
    if (!pieces.landingMakedUpPoints.empty())
        shape.landingMakedUpPoints = std::move(pieces.landingMakedUpPoints);
    if (!pieces.landingCutDownPoints.empty())
        shape.landingCutDownPoints = std::move(pieces.landingCutDownPoints);
    shape.profileTopPoints = top;
    shape.profileBottomPoints = bottom;
    shape.profileBottomPoints.push_back(top.front());
    shape.topPoints = std::move(top);
    shape.bottomPoints = std::move(bottom);
    return true;
}

namespace {

Vector2d ToProfilePoint(const zarn::Coordinate3d& frame, const Vector3d& point) {
    return frame.GetLocalPoint(point).Vec2d();
}

bool GetPieceProfilePoints(const FlightsSideShape& shape, const std::vector<Vector3d>& piece,
                           zarn::Coordinate3d& frame, std::vector<Vector2d>& points, std::vector<int>& faceIds) {
    frame = shape.coordinate;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        points.push_back(ToProfilePoint(frame, piece[i]));
        faceIds.push_back(static_cast<int>(i) + 1);
    }
    return true;
}

}  // namespace

bool GetFlightProfilePoints(const FlightsSideShape& shape, zarn::Coordinate3d& frame, std::vector<Vector2d>& points,
                            std::vector<int>& faceIds) {
    const std::vector<Vector3d>& top = shape.profileTopPoints;
    const std::vector<Vector3d>& bottom = shape.profileBottomPoints;
    const std::size_t m = top.size();
    if (m < 3 || bottom.size() != 4)
        return false;
    frame = shape.coordinate;
    const auto add = [&](const Vector3d& p, int id) {
        points.push_back(ToProfilePoint(frame, p));
        faceIds.push_back(id);
    };
    const auto isAboveB2 = [&](const Vector3d& p) {
        return MathUtils::IsLessThan(bottom[2].GetZ(), p.GetZ(), zarn::Constants::DOUBLE_EPS);
    };

    add(top[m - 1], 1);
    add(bottom[0], 2);
    add(bottom[1], 3);
    if (!zarn::Vector3dUtils::IsEqual(bottom[2], bottom[1], zarn::Constants::LENGTH_EPS))
        add(bottom[2], 4);
    const bool footAdded = isAboveB2(top[0]) && !zarn::Vector3dUtils::IsEqual(top[0], bottom[2], zarn::Constants::LENGTH_EPS);
    if (footAdded)
        add(top[0], 7);

    // When the flight ends with a riser at the boundary's end, the last two
    // top points coincide and the last riser's foot is left out as well.
    const std::size_t k =
        zarn::Vector3dUtils::IsEqual(top[m - 2], top[m - 1], zarn::Constants::DOUBLE_EPS) ? m - 2 : m;
    const int base = footAdded ? 8 : 7;
    // A step point at or below the soffit's start is left out together with
    // its id, so the kernel gets one id per point and the others keep theirs.
    for (std::size_t j = 1; j + 2 <= k; ++j) {
        if (isAboveB2(top[j]))
            add(top[j], base + static_cast<int>(j) - 1);
    }
    return true;
}

bool GetLandingMakedUpProfilePoints(const FlightsSideShape& shape, zarn::Coordinate3d& frame,
                                    std::vector<Vector2d>& points, std::vector<int>& faceIds) {
    return GetPieceProfilePoints(shape, shape.landingMakedUpPoints, frame, points, faceIds);
}

bool GetLandingCutDownProfilePoints(const FlightsSideShape& shape, zarn::Coordinate3d& frame,
                                    std::vector<Vector2d>& points, std::vector<int>& faceIds) {
    return GetPieceProfilePoints(shape, shape.landingCutDownPoints, frame, points, faceIds);
}

}  // namespace tq
