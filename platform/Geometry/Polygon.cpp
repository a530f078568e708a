// Poly curves (chains of plan curves) and polygons (an outer loop and holes).
#include <cmath>

#include "platform/Geometry/Detail/GeometryEncoder.h"
#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/IPolygon.h"

namespace zarn {

// Holds chains of 2D curves and polygons made of such chains, and works out their boxes, areas and
// closure. A polygon owns its loops and a loop owns its curves; copies are deep at both levels,
// and additions refuse null. A polygon answers by asking its loops, which in turn work through
// their curves. Loop 0 is taken as the outer one and later loops as holes, so the order of
// additions matters.
IPolyCurve::~IPolyCurve() = default;
IPolygon::~IPolygon() = default;

OwnerPtr<IPolyCurve> IPolyCurve::ClonePolyCurve() const { return OwnerPtrCast<IPolyCurve>(Clone()); }
OwnerPtr<IPolygon> IPolygon::ClonePolygon() const { return OwnerPtrCast<IPolygon>(Clone()); }

namespace {

// Box of an arc: its ends plus every axis extreme its sweep passes.
void MergeArc(Box2d& box, const IArc2d& arc) {
    box.MergePoint(arc.GetStartPoint());
    box.MergePoint(arc.GetEndPoint());
    // A clockwise arc covers the same points as the anticlockwise one from its end to its start,
    // so measuring from the end angle lets one test serve both directions.
    double start = arc.IsAnticlockwise() ? arc.GetStartAngle() : arc.GetEndAngle();
    double sweep = arc.GetSweepAngle();
    for (int quarter = 0; quarter < 4; ++quarter) {
        double a = quarter * MATH_PI_2;
        // Anticlockwise angle from the start to this axis; fmod keeps the sign, so a negative
        // result is lifted by a full turn. For an arc from 45 to 135 degrees (sweep 90), the 90
        // degree axis lies 45 on and is merged, while the 0 degree axis gives -45, then 315, and
        // is skipped.
        double from = std::fmod(a - start, MATH_2PI);
        if (from < 0.0)
            from += MATH_2PI;
        if (from <= sweep)
            box.MergePoint(arc.GetCenter() + Vector2d(std::cos(a), std::sin(a)) * arc.GetRadius());
    }
}

// Anything but an arc is boxed by its two ends, which is exact for a line; a curve kind that
// bulges past its ends needs its own branch here and in SignedAreaContribution.
void MergeCurve(Box2d& box, const ICurve2d& curve) {
    if (const auto* arc = dynamic_cast<const IArc2d*>(&curve)) {
        MergeArc(box, *arc);
        return;
    }
    box.MergePoint(curve.GetStartPoint());
    box.MergePoint(curve.GetEndPoint());
}

// Twice the signed area swept by the chord from the origin (shoelace), plus
// the circular segment an arc adds beyond its chord.
double SignedAreaContribution(const ICurve2d& curve) {
    Vector2d s = curve.GetStartPoint();
    Vector2d e = curve.GetEndPoint();
    // With the factor 0.5 this is the area itself: the line from (1, 0) to (0, 1) gives 0.5,
    // positive because it runs anticlockwise about the origin.
    double area = 0.5 * s.Cross(e);
    if (const auto* arc = dynamic_cast<const IArc2d*>(&curve)) {
        double phi = arc->GetSweepAngle();
        double r = arc->GetRadius();
        // Sector minus triangle. A full circle of radius 1 has a chord term of 0 and a segment of
        // 0.5 * (2 pi - 0) = pi, its whole area.
        double segment = 0.5 * r * r * (phi - std::sin(phi));
        area += arc->IsAnticlockwise() ? segment : -segment;
    }
    return area;
}

// Deep copies of owned parts (curves of a chain, loops of a polygon).
template <class T>
std::vector<OwnerPtr<T>> CloneAll(const std::vector<OwnerPtr<T>>& parts) {
    std::vector<OwnerPtr<T>> copies;
    copies.reserve(parts.size());
    for (const auto& part : parts)
        copies.push_back(OwnerPtrCast<T>(part->Clone()));
    return copies;
}

// All or nothing: transforms copies and swaps them in only when every part
// could be moved.
template <class T>
bool TransformAll(std::vector<OwnerPtr<T>>& parts, const Matrix4d& m) {
    std::vector<OwnerPtr<T>> moved = CloneAll(parts);
    for (auto& part : moved)
        if (!part || !part->Transform(m))
            return false;
    // The old parts are destroyed with the local vector on return, so pointers obtained from
    // GetCurve or GetPolyCurveView dangle after a successful transform.
    parts.swap(moved);
    return true;
}

class PolyCurve final : public detail::GeometryValue<IPolyCurve, PolyCurve, GeometryType::PolyCurve> {
public:
    PolyCurve() = default;
    PolyCurve(const PolyCurve& other) : m_curves(CloneAll(other.m_curves)) {}

    bool Transform(const Matrix4d& m) override { return TransformAll(m_curves, m); }

    bool AddCurve(OwnerPtr<ICurve2d> curve) override {
        if (!curve)
            return false;
        m_curves.push_back(std::move(curve));
        return true;
    }
    int CurveCount() const override { return static_cast<int>(m_curves.size()); }
    const ICurve2d* GetCurve(int index) const override {
        if (index < 0 || index >= CurveCount())
            return nullptr;
        return m_curves[static_cast<size_t>(index)].get();
    }
    // Compares neighbours only, so an empty chain and a single curve both count as connected.
    bool IsConnected(double tolerance) const override {
        for (size_t i = 1; i < m_curves.size(); ++i)
            if (m_curves[i - 1]->GetEndPoint().Distance(m_curves[i]->GetStartPoint()) > tolerance)
                return false;
        return true;
    }
    bool IsClosed(double tolerance) const override {
        return !m_curves.empty() && IsConnected(tolerance) &&
               m_curves.back()->GetEndPoint().Distance(m_curves.front()->GetStartPoint()) <= tolerance;
    }
    Box2d GetBox() const override {
        Box2d box;
        for (const auto& c : m_curves)
            MergeCurve(box, *c);
        return box;
    }
    double GetSignedArea() const override {
        double area = 0.0;
        for (const auto& c : m_curves)
            area += SignedAreaContribution(*c);
        // For a closed chain both points coincide and this adds nothing. A lone line is cancelled
        // by its way back and gives 0.
        if (!m_curves.empty())  // close the chain if the caller did not
            area += 0.5 * m_curves.back()->GetEndPoint().Cross(m_curves.front()->GetStartPoint());
        return area;
    }

    // Curves are encoded in chain order, so the same outline started at another curve gives
    // another sequence.
    void AddFields(detail::GeometryEncoder& e) const {
        e.AddInt(CurveCount());
        for (const auto& c : m_curves)
            e.AddGeometry(*c);
    }

private:
    std::vector<OwnerPtr<ICurve2d>> m_curves;
};

class Polygon final : public detail::GeometryValue<IPolygon, Polygon, GeometryType::Polygon> {
public:
    Polygon() = default;
    Polygon(const Polygon& other) : m_loops(CloneAll(other.m_loops)) {}

    bool Transform(const Matrix4d& m) override { return TransformAll(m_loops, m); }

    bool AddPolyCurve(OwnerPtr<IPolyCurve> polyCurve) override {
        if (!polyCurve)
            return false;
        m_loops.push_back(std::move(polyCurve));
        return true;
    }
    int GetPolyCurveCount() const override { return static_cast<int>(m_loops.size()); }
    // The caller owns this deep copy; GetPolyCurveView lends the polygon's own loop without
    // copying.
    OwnerPtr<IPolyCurve> GetPolyCurve(int index) const override {
        const IPolyCurve* loop = GetPolyCurveView(index);
        return loop ? loop->ClonePolyCurve() : nullptr;
    }
    const IPolyCurve* GetPolyCurveView(int index) const override {
        if (index < 0 || index >= GetPolyCurveCount())
            return nullptr;
        return m_loops[static_cast<size_t>(index)].get();
    }
    int GetCurveCount() const override {
        int count = 0;
        for (const auto& l : m_loops)
            count += l->CurveCount();
        return count;
    }
    Box2d GetBox() const override {
        Box2d box;
        for (const auto& l : m_loops)
            box.MergeBox(l->GetBox());
        return box;
    }
    double GetArea() const override {
        double area = 0.0;
        for (size_t i = 0; i < m_loops.size(); ++i) {
            // Dropping the sign makes the result independent of which way each loop runs: a 10 by
            // 10 outer loop with a 2 by 2 hole gives 100 - 4 = 96.
            double a = std::fabs(m_loops[i]->GetSignedArea());
            area += i == 0 ? a : -a;
        }
        return area;
    }

    void AddFields(detail::GeometryEncoder& e) const {
        e.AddInt(GetPolyCurveCount());
        for (const auto& l : m_loops)
            e.AddGeometry(*l);
    }

private:
    std::vector<OwnerPtr<IPolyCurve>> m_loops;
};

}  // namespace

OwnerPtr<IPolyCurve> IPolyCurve::Create() { return OwnerPtr<IPolyCurve>(new PolyCurve(), OwnerPtrDeleter<PolyCurve>()); }

// Joins each point to the one before and does not close the chain: a square needs five points, the
// first repeated last, to get four lines. No point or a single one gives an empty chain, not null.
OwnerPtr<IPolyCurve> IPolyCurve::Create(const std::vector<Vector2d>& points) {
    for (const auto& p : points)
        if (!p.IsFinite())
            return nullptr;
    OwnerPtr<IPolyCurve> chain = Create();
    for (size_t i = 1; i < points.size(); ++i)
        chain->AddCurve(ILine2d::Create(points[i - 1], points[i]));
    return chain;
}

OwnerPtr<IPolygon> IPolygon::Create() { return OwnerPtr<IPolygon>(new Polygon(), OwnerPtrDeleter<Polygon>()); }

}  // namespace zarn
