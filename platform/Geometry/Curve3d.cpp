// Space curves: straight segments and the factory's spiral.
#include <cmath>

#include "platform/Geometry/Detail/GeometryEncoder.h"
#include "platform/Geometry/GeometryFactoryManager.h"
#include "platform/Geometry/ILine3d.h"
#include "platform/Geometry/ISpiralLine3d.h"
#include "platform/Math/Matrix4d.h"

namespace zarn {

ICurve3d::~ICurve3d() = default;
ILine3d::~ILine3d() = default;
ISpiralLine3d::~ISpiralLine3d() = default;
IGeometryFactory::~IGeometryFactory() = default;

OwnerPtr<ICurve3d> ICurve3d::CloneCurve() const { return OwnerPtrCast<ICurve3d>(Clone()); }

namespace {

// A segment in space, parametrised by distance from its start; the spiral below runs by angle
// instead, so code that handles both must take its parameters from GetRange.
class Line3d final : public detail::GeometryValue<ILine3d, Line3d, GeometryType::Line3d> {
public:
    Line3d(const Vector3d& start, const Vector3d& end) : m_start(start), m_end(end) {}

    bool Transform(const Matrix4d& m) override {
        // The members change only once both mapped ends are known to be finite; on failure the
        // line stays untouched.
        Vector3d s = m.TransformPoint(m_start);
        Vector3d e = m.TransformPoint(m_end);
        if (!s.IsFinite() || !e.IsFinite())
            return false;
        m_start = s;
        m_end = e;
        return true;
    }

    Vector3d GetStartPoint() const override { return m_start; }
    Vector3d GetEndPoint() const override { return m_end; }
    Vector3d GetPoint(double t) const override { return m_start + Direction() * t; }
    Vector3d GetTangent(double) const override { return Direction(); }
    Intervald GetRange() const override { return Intervald(0.0, GetLength()); }
    double GetLength() const override { return m_start.Distance(m_end); }

    void AddFields(detail::GeometryEncoder& e) const {
        e.AddPoint(m_start);
        e.AddPoint(m_end);
    }

private:
    Vector3d Direction() const { return (m_end - m_start).GetNormalized(0.0); }

    Vector3d m_start;
    Vector3d m_end;
};

// A helix or conical spiral about the Z axis of its frame. The parameter is the angle turned in
// radians, not arc length, and both radius and height change linearly with it. The constructor
// checks nothing; CreateSpiral holds the conditions that the methods rely on.
class Spiral3d final : public detail::GeometryValue<ISpiralLine3d, Spiral3d, GeometryType::Spiral3d> {
public:
    Spiral3d(const Coordinate3d& frame, double radius, double increment, double pitch, int handedness, double turns)
        : m_frame(frame), m_radius(radius), m_increment(increment), m_pitch(pitch), m_handedness(handedness),
          m_turns(turns) {}

    // Rigid motions only: a scaled or sheared helix is no longer one.
    bool Transform(const Matrix4d& m) override {
        Vector3d origin = m.TransformPoint(m_frame.GetOrigin());
        Vector3d x = m.TransformVector(m_frame.GetX());
        Vector3d y = m.TransformVector(m_frame.GetY());
        Vector3d z = m.TransformVector(m_frame.GetZ());
        // A NaN length fails this comparison as well, so axes that are not finite are refused
        // along with scaled ones.
        auto unit = [](const Vector3d& v) { return std::fabs(v.Length() - 1.0) <= 1e-9; };
        if (!origin.IsFinite() || !unit(x) || !unit(y) || !unit(z) || std::fabs(x.Dot(y)) > 1e-9 ||
            std::fabs(x.Dot(z)) > 1e-9 || std::fabs(y.Dot(z)) > 1e-9)
            return false;
        // Compares the mapped Z with the Z that the mapped X and Y imply; opposite directions mean
        // a reflection. Mirroring in the frame's own XY plane keeps X and Y and turns a pitch of
        // 200 into -200. The handedness stays, because it is measured from X towards Y and both
        // axes are carried along.
        bool mirrors = x.Cross(y).Dot(z) < 0.0;
        m_frame = Coordinate3d(origin, x, y);
        if (mirrors)  // the rebuilt frame stays right-handed, so its Z flips and the climb with it
            m_pitch = -m_pitch;
        return true;
    }

    Vector3d GetStartPoint() const override { return GetPoint(0.0); }
    Vector3d GetEndPoint() const override { return GetPoint(m_turns * MATH_2PI); }
    // With radius 100, increment 10, pitch 200 and handedness 1, half a turn (t = pi) gives r =
    // 105 and the local point (-105, 0, 100). Handedness -1 mirrors the Y coordinate, so the curve
    // turns the other way round Z.
    Vector3d GetPoint(double t) const override {
        double r = RadiusAt(t);
        double side = m_handedness * std::sin(t);
        return m_frame.GetWorldPoint(Vector3d(r * std::cos(t), r * side, m_pitch * t / MATH_2PI));
    }
    // The derivative of GetPoint by the angle, scaled to unit length. The radius changes along
    // with the angle, so the product rule adds the dr terms. Within the range r stays positive, so
    // the vector cannot vanish.
    Vector3d GetTangent(double t) const override {
        double r = RadiusAt(t);
        double dr = m_increment / MATH_2PI;
        Vector3d d(dr * std::cos(t) - r * std::sin(t), m_handedness * (dr * std::sin(t) + r * std::cos(t)),
                   m_pitch / MATH_2PI);
        return m_frame.GetWorldVector(d).GetNormalized(0.0);
    }
    Intervald GetRange() const override { return Intervald(0.0, m_turns * MATH_2PI); }
    double GetLength() const override {
        // Rise per radian. With a constant radius the speed is constant too, and the length is
        // exact: radius 3 and climb 4 give speed 5, so one turn measures 10 pi.
        double climb = m_pitch / MATH_2PI;
        if (m_increment == 0.0)
            return m_turns * MATH_2PI * std::hypot(m_radius, climb);
        // Simpson's rule on the speed; smooth integrand, so 64 panels per turn is ample.
        int panels = 2 * static_cast<int>(std::ceil(32.0 * std::max(m_turns, 0.25)));
        // The panel count is even, as Simpson's rule requires: 1.5 turns give 96 panels, and
        // anything up to a quarter turn gets 16.
        double h = m_turns * MATH_2PI / panels;
        double dr = m_increment / MATH_2PI;
        // Length of the derivative before GetTangent normalises it. The sine and cosine terms
        // cancel when squared, and handedness drops out.
        auto speed = [&](double t) {
            double r = RadiusAt(t);
            return std::sqrt(dr * dr + r * r + climb * climb);
        };
        double sum = speed(0.0) + speed(m_turns * MATH_2PI);
        // Inner samples weigh 4 at odd and 2 at even positions; the two ends, already in the sum,
        // weigh 1.
        for (int i = 1; i < panels; ++i)
            sum += speed(i * h) * (i % 2 ? 4.0 : 2.0);
        return sum * h / 3.0;
    }

    const Coordinate3d& GetFrame() const override { return m_frame; }
    double GetRadius() const override { return m_radius; }
    double GetRadiusIncrementPerTurn() const override { return m_increment; }
    double GetPitch() const override { return m_pitch; }
    int GetHandedness() const override { return m_handedness; }
    double GetTurns() const override { return m_turns; }

    // Z is left out because it follows from X and Y in a right-handed frame.
    void AddFields(detail::GeometryEncoder& e) const {
        e.AddPoint(m_frame.GetOrigin());
        e.AddPoint(m_frame.GetX());
        e.AddPoint(m_frame.GetY());
        e.AddDouble(m_radius);
        e.AddDouble(m_increment);
        e.AddDouble(m_pitch);
        e.AddInt(m_handedness);
        e.AddDouble(m_turns);
    }

private:
    double RadiusAt(double t) const { return m_radius + m_increment * t / MATH_2PI; }

    Coordinate3d m_frame;
    double m_radius;
    double m_increment;
    double m_pitch;
    int m_handedness;
    double m_turns;
};

class GeometryFactory final : public IGeometryFactory {
public:
    // Returns null for input that gives no proper spiral. Pitch need only be finite: 0 gives a
    // flat curve and a negative value descends along the frame's Z.
    OwnerPtr<ICurve3d> CreateSpiral(const Coordinate3d& frame, double radius, double increment, double pitch,
                                    int handedness, double turns) const override {
        if (!frame.GetOrigin().IsFinite() || !std::isfinite(radius) || !std::isfinite(increment) ||
            !std::isfinite(pitch) || !std::isfinite(turns))
            return nullptr;
        if (!(radius > LENGTH_EPS) || (handedness != 1 && handedness != -1) || !(turns > 0.0))
            return nullptr;
        // The radius changes linearly, so a positive radius at both ends keeps it positive in
        // between. Radius 100 with increment -30 ends at 10 after 3 turns and is accepted; after 4
        // turns it would be -20 and is refused.
        if (!(radius + increment * turns > LENGTH_EPS))
            return nullptr;
        return OwnerPtr<ICurve3d>(new Spiral3d(frame, radius, increment, pitch, handedness, turns));
    }
};

}  // namespace

// Only finiteness is tested; two equal points are accepted and give a line of length 0.
OwnerPtr<ILine3d> ILine3d::Create(const Vector3d& start, const Vector3d& end) {
    if (!start.IsFinite() || !end.IsFinite())
        return nullptr;
    return OwnerPtr<ILine3d>(new Line3d(start, end));
}

// The manager is built on the first call, which C++ makes safe between threads, and lives until
// the program ends. Callers must not delete the pointer.
GeometryFactoryManager* GeometryFactoryManager::Get() {
    static GeometryFactoryManager manager;
    return &manager;
}

// One factory serves all callers and stays owned here. It has no fields, so sharing it carries no
// state from one call to another.
IGeometryFactory* GeometryFactoryManager::GetGeometryFactory() const {
    static GeometryFactory factory;
    return &factory;
}

}  // namespace zarn
