// Analytic plan curves: lines and circular arcs, parametrised by arc length.
#include <algorithm>
#include <cmath>

#include "platform/Geometry/Detail/GeometryEncoder.h"
#include "platform/Geometry/Detail/PlanTransform.h"
#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Math/Matrix4d.h"

namespace zarn {

IGeometry::~IGeometry() = default;
ICurve2d::~ICurve2d() = default;
ILine2d::~ILine2d() = default;
IArc2d::~IArc2d() = default;

// Clone is declared for geometry in general; this narrows its result, so a caller who holds a
// curve gets a curve back without casting.
OwnerPtr<ICurve2d> ICurve2d::CloneCurve() const { return OwnerPtrCast<ICurve2d>(Clone()); }

namespace {

// A segment held as its two end points, with direction and length computed on demand, so Transform
// and Reverse have nothing else to keep in step. Parameters are distances from the start, running
// from 0 to the length.
class Line2d final : public detail::GeometryValue<ILine2d, Line2d, GeometryType::Line2d> {
public:
    Line2d(const Vector2d& start, const Vector2d& end) : m_start(start), m_end(end) {}

    bool Transform(const Matrix4d& m) override {
        // Both ends are computed into locals and tested before either member is written, so a
        // failed transform leaves the line as it was.
        Vector2d s = detail::TransformPlanPoint(m, m_start);
        Vector2d e = detail::TransformPlanPoint(m, m_end);
        if (!s.IsFinite() || !e.IsFinite())
            return false;
        m_start = s;
        m_end = e;
        return true;
    }

    Vector2d GetStartPoint() const override { return m_start; }
    Vector2d GetEndPoint() const override { return m_end; }
    Vector2d GetStartTangent() const override { return GetDirection(); }
    Vector2d GetEndTangent() const override { return GetDirection(); }
    // t is not clamped: a value below 0 or beyond the length gives a point on the line's
    // extension.
    Vector2d GetPoint(double t) const override { return m_start + GetDirection() * t; }
    Vector2d GetTangent(double) const override { return GetDirection(); }
    Vector2d GetMiddlePoint() const override { return (m_start + m_end) * 0.5; }
    double GetLength() const override { return m_start.Distance(m_end); }
    Intervald GetRange() const override { return Intervald(0.0, GetLength()); }
    // Projects p onto the line and clamps the foot to the segment. For a line from (0, 0) to (10,
    // 0) and p = (12, 1) the projection 12 becomes parameter 10, and the distance tested is that
    // to (10, 0), about 2.24. Both outputs are set even when the result is false.
    bool IsPointOnCurve(const Vector2d& p, double tolerance, double& parameter, bool& isEndPoint) const override {
        double length = GetLength();
        parameter = std::clamp((p - m_start).Dot(GetDirection()), 0.0, length);
        isEndPoint = p.Distance(m_start) <= tolerance || p.Distance(m_end) <= tolerance;
        return GetPoint(parameter).Distance(p) <= tolerance;
    }
    void Reverse() override { std::swap(m_start, m_end); }
    Vector2d GetDirection() const override { return (m_end - m_start).GetNormalized(0.0); }

    void AddFields(detail::GeometryEncoder& e) const {
        e.AddPoint(m_start);
        e.AddPoint(m_end);
    }

private:
    Vector2d m_start;
    Vector2d m_end;
};

// Stored as centre, radius, start angle and a signed sweep (> 0 anticlockwise).
class Arc2d final : public detail::GeometryValue<IArc2d, Arc2d, GeometryType::Arc2d> {
public:
    Arc2d(const Vector2d& center, double radius, double startAngle, double sweep)
        : m_center(center), m_radius(radius), m_startAngle(startAngle), m_sweep(sweep) {}

    // Takes only what PlanSimilarity accepts, since the fields can describe nothing but a circular
    // arc. The size of the sweep survives such a map, so only centre, radius, start angle and
    // running direction need renewing.
    bool Transform(const Matrix4d& m) override {
        double scale = 1.0;
        bool mirrors = false;
        if (!detail::PlanSimilarity(m, scale, mirrors))
            return false;
        Vector2d center = detail::TransformPlanPoint(m, m_center);
        // GetStartPoint reads the centre, radius and start angle, so the start has to be mapped
        // before any of them is overwritten below.
        Vector2d start = detail::TransformPlanPoint(m, GetStartPoint());
        double radius = m_radius * scale;
        if (!center.IsFinite() || !start.IsFinite() || !std::isfinite(radius))
            return false;
        m_center = center;
        m_radius = radius;
        // The start angle is read back from the mapped start, which covers rotation and mirroring
        // alike. Mirrored by y -> -y, an arc from 90 degrees with sweep 30 starts at -90 with
        // sweep -30 and ends at -120, the mirror image of 120.
        m_startAngle = std::atan2(start.Y() - center.Y(), start.X() - center.X());
        if (mirrors)
            m_sweep = -m_sweep;
        return true;
    }

    Vector2d GetStartPoint() const override { return PointAtAngle(m_startAngle); }
    Vector2d GetEndPoint() const override { return PointAtAngle(m_startAngle + m_sweep); }
    Vector2d GetStartTangent() const override { return GetTangent(0.0); }
    Vector2d GetEndTangent() const override { return GetTangent(GetLength()); }
    Vector2d GetPoint(double t) const override { return PointAtAngle(AngleAt(t)); }
    // The tangent stands square to the radius: on its left when running anticlockwise, and
    // opposite when running clockwise.
    Vector2d GetTangent(double t) const override {
        double a = AngleAt(t);
        Vector2d radial(std::cos(a), std::sin(a));
        return m_sweep > 0.0 ? radial.LeftNormal() : -radial.LeftNormal();
    }
    Vector2d GetMiddlePoint() const override { return PointAtAngle(m_startAngle + 0.5 * m_sweep); }
    double GetLength() const override { return m_radius * std::fabs(m_sweep); }
    Intervald GetRange() const override { return Intervald(0.0, GetLength()); }
    bool IsPointOnCurve(const Vector2d& p, double tolerance, double& parameter, bool& isEndPoint) const override {
        Vector2d d = p - m_center;
        // Angle of p measured from the start in running direction, in [0, 2 pi).
        double a = std::atan2(d.Y(), d.X()) - m_startAngle;
        if (m_sweep < 0.0)
            a = -a;
        // The start angle may lie several turns away from atan2's range, so whole turns are
        // removed first. fmod keeps the sign of its argument, hence the correction for negative
        // results.
        a = std::fmod(a, MATH_2PI);
        if (a < 0.0)
            a += MATH_2PI;
        double sweep = std::fabs(m_sweep);
        if (a > sweep) {  // beyond the end: the nearer end decides
            // The gap outside the arc is split by angle. With a sweep of 90 degrees and p at 300
            // from the start, p is 210 past the end but 60 before the start, so the parameter
            // becomes 0.
            double pastEnd = a - sweep;
            double beforeStart = MATH_2PI - a;
            a = pastEnd < beforeStart ? sweep : 0.0;
        }
        parameter = a * m_radius;
        isEndPoint = p.Distance(GetStartPoint()) <= tolerance || p.Distance(GetEndPoint()) <= tolerance;
        return GetPoint(parameter).Distance(p) <= tolerance;
    }
    // The old sweep must be added before its sign changes: start 0 with sweep 90 degrees becomes
    // start 90 with sweep -90. The angle is not wrapped back into one turn.
    void Reverse() override {
        m_startAngle += m_sweep;
        m_sweep = -m_sweep;
    }

    Vector2d GetCenter() const override { return m_center; }
    double GetRadius() const override { return m_radius; }
    double GetStartAngle() const override { return m_startAngle; }
    // Not reduced to one turn: it lies below the start angle for a clockwise arc and may exceed pi
    // either way.
    double GetEndAngle() const override { return m_startAngle + m_sweep; }
    bool IsAnticlockwise() const override { return m_sweep > 0.0; }
    double GetSweepAngle() const override { return std::fabs(m_sweep); }

    // Angles go in as stored, so arcs that cover the same points but start a whole turn apart hand
    // over different numbers.
    void AddFields(detail::GeometryEncoder& e) const {
        e.AddPoint(m_center);
        e.AddDouble(m_radius);
        e.AddDouble(m_startAngle);
        e.AddDouble(m_sweep);
    }

private:
    // Arc length over radius is the angle travelled, taken backwards for a clockwise arc. With
    // radius 2, t = pi/2 moves 45 degrees from the start. Create admits no radius small enough to
    // upset the division.
    double AngleAt(double t) const { return m_startAngle + (m_sweep > 0.0 ? t : -t) / m_radius; }
    Vector2d PointAtAngle(double a) const {
        return m_center + Vector2d(std::cos(a), std::sin(a)) * m_radius;
    }

    Vector2d m_center;
    double m_radius;
    double m_startAngle;
    // In radians. Its sign is the only record of the running direction, and Create keeps its size
    // above ANGLE_EPS and within one turn plus ANGLE_EPS.
    double m_sweep;
};

}  // namespace

OwnerPtr<ILine2d> ILine2d::Create(const Vector2d& start, const Vector2d& end) {
    if (!start.IsFinite() || !end.IsFinite())
        return nullptr;
    return OwnerPtr<ILine2d>(new Line2d(start, end), OwnerPtrDeleter<Line2d>());
}

// The angles are taken literally and not wrapped to suit the flag: an anticlockwise arc from 350
// to 10 degrees has to be given as 350 to 370, in radians, or the result is null. A full circle is
// allowed.
OwnerPtr<IArc2d> IArc2d::Create(const Vector2d& center, double radius, double startAngle, double endAngle,
                                bool anticlockwise) {
    if (!center.IsFinite() || !std::isfinite(radius) || !std::isfinite(startAngle) || !std::isfinite(endAngle))
        return nullptr;
    double sweep = endAngle - startAngle;
    // Also catches a difference of two finite angles that overflows to infinity.
    if (!(radius > LENGTH_EPS) || !(std::fabs(sweep) > ANGLE_EPS) || std::fabs(sweep) > MATH_2PI + ANGLE_EPS)
        return nullptr;
    if ((sweep > 0.0) != anticlockwise)
        return nullptr;
    return OwnerPtr<IArc2d>(new Arc2d(center, radius, startAngle, sweep), OwnerPtrDeleter<Arc2d>());
}

OwnerPtr<IArc2d> IArc2d::CreateByThreePoints(const Vector2d& start, const Vector2d& middle, const Vector2d& end) {
    if (!start.IsFinite() || !middle.IsFinite() || !end.IsFinite())
        return nullptr;
    Vector2d ab = middle - start;
    Vector2d ac = end - start;
    double d = 2.0 * ab.Cross(ac);
    // The cross product is weighed against the longer of the two vectors, so this refuses points
    // that are nearly in line whatever their spacing. Two coinciding points give d = 0 and are
    // refused too, so a full circle cannot be made this way.
    if (std::fabs(d) <= LENGTH_EPS * std::max(ab.Length(), ac.Length()))
        return nullptr;
    // Circumcentre relative to start.
    Vector2d rel((ac.Y() * ab.SquaredLength() - ab.Y() * ac.SquaredLength()) / d,
                 (ab.X() * ac.SquaredLength() - ac.X() * ab.SquaredLength()) / d);
    // For (1, 0), (0, 1), (-1, 0): d is 4 and rel is (-1, 0), so the centre is (0, 0), the radius
    // 1 and the arc runs anticlockwise through pi.
    Vector2d center = start + rel;
    double radius = rel.Length();
    bool anticlockwise = d > 0.0;  // end lies to the left of start -> middle
    auto angleOf = [&](const Vector2d& p) { return std::atan2(p.Y() - center.Y(), p.X() - center.X()); };
    double a0 = angleOf(start);
    double a1 = angleOf(end);
    double sweep = a1 - a0;
    // atan2 jumps at pi, so the plain difference may have the wrong sign. Anticlockwise from 170
    // to -170 degrees it is -340, and one added turn makes it 20. Create relies on this sign
    // matching the flag.
    if (anticlockwise) {
        while (sweep <= 0.0)
            sweep += MATH_2PI;
    } else {
        while (sweep >= 0.0)
            sweep -= MATH_2PI;
    }
    return Create(center, radius, a0, a0 + sweep, anticlockwise);
}

}  // namespace zarn
