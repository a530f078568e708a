// Lofted bodies: one straight-edged profile carried along a path per profile
// vertex (the guides, or lines/curves through the sections' vertices). Every
// side face is the ruled surface between the paths of its curve's two ends,
// so a loft along helical guides is bounded by exact ruled helicoids and
// cylinders up to the sampling of the guides.
#include "platform/Geometry/KyBodyBuilder.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

#include <cmath>

#include "platform/Geometry/Detail/EdgeTolerances.h"
#include "platform/Geometry/Detail/OccBody.h"
#include "platform/Geometry/Detail/PlaneCurves.h"
#include "platform/Geometry/Detail/KernelFailure.h"
#include "platform/Geometry/Detail/TrackingIds.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/ILine3d.h"

namespace zarn {

IMultiSectionLoftFaceToPathProfileIndexMap::~IMultiSectionLoftFaceToPathProfileIndexMap() = default;

namespace {

constexpr double kVertexTolerance = 1e-7;
// Guide samples per full turn of the guide's parameter span; the cubic
// interpolation through them deviates from a helix by well under 1e-3 mm at
// ramp radii.
constexpr int kSamplesPerTurn = 64;

class SideFaceMap final : public IMultiSectionLoftFaceToPathProfileIndexMap {
public:
    explicit SideFaceMap(int sideCount) : m_sides(sideCount) {}
    int GetFaceCount() const override { return m_sides + 2; }
    int GetProfileCurveIndex(int faceIndex) const override {
        return faceIndex >= 0 && faceIndex < m_sides ? faceIndex : -1;
    }

private:
    int m_sides;
};

gp_Pnt ToPnt(const Vector3d& p) { return gp_Pnt(p.X(), p.Y(), p.Z()); }

// Profile vertices (start points of its straight curves) in world space;
// empty when the profile is not one closed loop of at least three lines.
std::vector<gp_Pnt> ProfileVertices(const IPolygon* polygon, const Coordinate3d& frame) {
    std::vector<gp_Pnt> vertices;
    if (!polygon || polygon->GetPolyCurveCount() != 1)
        return vertices;
    const IPolyCurve* loop = polygon->GetPolyCurveView(0);
    if (!loop || loop->CurveCount() < 3 || !loop->IsClosed(LENGTH_EPS))
        return vertices;
    for (int k = 0; k < loop->CurveCount(); ++k) {
        const ICurve2d* curve = loop->GetCurve(k);
        if (!curve->IsA<ILine2d>() || !(curve->GetLength() > LENGTH_EPS)) {
            vertices.clear();
            return vertices;
        }
        vertices.push_back(ToPnt(frame.GetWorldPoint(Vector3d(curve->GetStartPoint(), 0.0))));
    }
    return vertices;
}

// Knots of a degree-1 span over [0, 1].
struct LinearKnots {
    TColStd_Array1OfReal knots{1, 2};
    TColStd_Array1OfInteger mults{1, 2};
    LinearKnots() {
        knots(1) = 0.0;
        knots(2) = 1.0;
        mults(1) = 2;
        mults(2) = 2;
    }
};

Handle(Geom_BSplineCurve) LinearCurve(const gp_Pnt& from, const gp_Pnt& to) {
    TColgp_Array1OfPnt poles(1, 2);
    poles(1) = from;
    poles(2) = to;
    LinearKnots linear;
    return new Geom_BSplineCurve(poles, linear.knots, linear.mults, 1);
}

// Interpolates the points at parameters 0, 1/(n-1), ..., 1: paths made from
// the same number of points share their knots.
Handle(Geom_BSplineCurve) InterpolatedCurve(const std::vector<gp_Pnt>& points) {
    const int n = static_cast<int>(points.size());
    Handle(TColgp_HArray1OfPnt) poles = new TColgp_HArray1OfPnt(1, n);
    Handle(TColStd_HArray1OfReal) parameters = new TColStd_HArray1OfReal(1, n);
    for (int i = 0; i < n; ++i) {
        poles->SetValue(i + 1, points[static_cast<size_t>(i)]);
        parameters->SetValue(i + 1, static_cast<double>(i) / (n - 1));
    }
    GeomAPI_Interpolate interpolate(poles, parameters, false, kVertexTolerance);
    interpolate.Perform();
    if (!interpolate.IsDone())
        return nullptr;
    return interpolate.Curve();
}

bool IsOnLine(const std::vector<gp_Pnt>& points, double tolerance) {
    gp_Vec axis(points.front(), points.back());
    double length = axis.Magnitude();
    if (length <= tolerance)
        return false;
    axis /= length;
    for (const auto& p : points) {
        gp_Vec d(points.front(), p);
        if (d.Crossed(axis).Magnitude() > tolerance)
            return false;
    }
    return true;
}

int SampleCount(const ICurve3d& guide) {
    if (guide.IsA<ILine3d>())
        return 1;
    double span = guide.GetRange().Length();
    return std::max(8, static_cast<int>(std::ceil(span / MATH_2PI * kSamplesPerTurn)));
}

// The ruled surface between two paths of equal degree and knots: row 1 on
// path a, row 2 on path b; u runs along the paths, v from a to b.
Handle(Geom_BSplineSurface) RuledSurface(const Handle(Geom_BSplineCurve)& a, const Handle(Geom_BSplineCurve)& b) {
    const int n = a->NbPoles();
    TColgp_Array2OfPnt poles(1, n, 1, 2);
    for (int i = 1; i <= n; ++i) {
        poles(i, 1) = a->Pole(i);
        poles(i, 2) = b->Pole(i);
    }
    TColStd_Array1OfReal uKnots(1, a->NbKnots());
    TColStd_Array1OfInteger uMults(1, a->NbKnots());
    a->Knots(uKnots);
    a->Multiplicities(uMults);
    LinearKnots v;
    return new Geom_BSplineSurface(poles, uKnots, v.knots, uMults, v.mults, a->Degree(), 1);
}

TopoDS_Edge MakeEdge(const Handle(Geom_BSplineCurve)& curve, const TopoDS_Vertex& from, const TopoDS_Vertex& to) {
    BRep_Builder builder;
    TopoDS_Edge edge;
    builder.MakeEdge(edge, curve, kVertexTolerance);
    builder.Add(edge, from.Oriented(TopAbs_FORWARD));
    builder.Add(edge, to.Oriented(TopAbs_REVERSED));
    builder.Range(edge, 0.0, 1.0);
    return edge;
}

Handle(Geom2d_Line) IsoLine(double u, double v, double du, double dv) {
    return new Geom2d_Line(gp_Pnt2d(u, v), gp_Dir2d(du, dv));
}

// A planar cap through the loop of edges, each used in the given orientation;
// its normal makes the loop anticlockwise (Newell's method). False when the
// vertices are not coplanar within tolerance.
bool MakeCap(const std::vector<TopoDS_Edge>& edges, const std::vector<gp_Pnt>& loop, double tolerance,
             TopoDS_Face& face) {
    gp_XYZ normal(0, 0, 0), centre(0, 0, 0);
    for (size_t i = 0; i < loop.size(); ++i) {
        const gp_XYZ& p = loop[i].XYZ();
        const gp_XYZ& q = loop[(i + 1) % loop.size()].XYZ();
        normal += p.Crossed(q);
        centre += p;
    }
    centre /= static_cast<double>(loop.size());
    if (normal.Modulus() <= tolerance * tolerance)
        return false;
    gp_Dir n(normal);
    for (const auto& p : loop)
        if (std::fabs(gp_Vec(centre, p.XYZ()).Dot(gp_Vec(n))) > tolerance)
            return false;
    BRep_Builder builder;
    builder.MakeFace(face, new Geom_Plane(gp_Pnt(centre), n), kVertexTolerance);
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    for (const auto& e : edges)
        builder.Add(wire, e);
    wire.Closed(true);
    builder.Add(face, wire);
    return true;
}

// Assembles the solid from one path per profile vertex (all of equal degree
// and knots), in the documented face and edge order.
OwnerPtr<IBody> BuildAlongPaths(IGraphicsNodeIdAsker* asker, const std::vector<Handle(Geom_BSplineCurve)>& paths,
                                double tolerance, MultiSectionLoftErrorCode& errorCode) {
    const size_t n = paths.size();
    BRep_Builder builder;
    std::vector<TopoDS_Vertex> starts, ends;
    std::vector<gp_Pnt> startPoints, endPoints;
    for (const auto& path : paths) {
        startPoints.push_back(path->StartPoint());
        endPoints.push_back(path->EndPoint());
        starts.push_back(BRepBuilderAPI_MakeVertex(path->StartPoint()).Vertex());
        ends.push_back(BRepBuilderAPI_MakeVertex(path->EndPoint()).Vertex());
    }
    std::vector<TopoDS_Edge> startEdges, endEdges, lateralEdges;
    for (size_t k = 0; k < n; ++k) {
        size_t next = (k + 1) % n;
        startEdges.push_back(MakeEdge(LinearCurve(startPoints[k], startPoints[next]), starts[k], starts[next]));
        endEdges.push_back(MakeEdge(LinearCurve(endPoints[k], endPoints[next]), ends[k], ends[next]));
        lateralEdges.push_back(MakeEdge(paths[k], starts[k], ends[k]));
    }

    std::vector<detail::OccFace> faces;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    for (size_t k = 0; k < n; ++k) {
        size_t next = (k + 1) % n;
        TopoDS_Face side;
        builder.MakeFace(side, RuledSurface(paths[k], paths[next]), kVertexTolerance);
        builder.UpdateEdge(lateralEdges[k], IsoLine(0, 0, 1, 0), side, kVertexTolerance);
        builder.UpdateEdge(lateralEdges[next], IsoLine(0, 1, 1, 0), side, kVertexTolerance);
        builder.UpdateEdge(startEdges[k], IsoLine(0, 0, 0, 1), side, kVertexTolerance);
        builder.UpdateEdge(endEdges[k], IsoLine(1, 0, 0, 1), side, kVertexTolerance);
        // Anticlockwise round the parameter square.
        TopoDS_Wire wire;
        builder.MakeWire(wire);
        builder.Add(wire, lateralEdges[k].Oriented(TopAbs_FORWARD));
        builder.Add(wire, endEdges[k].Oriented(TopAbs_FORWARD));
        builder.Add(wire, lateralEdges[next].Oriented(TopAbs_REVERSED));
        builder.Add(wire, startEdges[k].Oriented(TopAbs_REVERSED));
        wire.Closed(true);
        builder.Add(side, wire);
        builder.Add(shell, side);
        faces.emplace_back(side);
    }
    // Each edge is used once forward and once reversed over the shell.
    std::vector<TopoDS_Edge> startLoop, endLoop;
    std::vector<gp_Pnt> endLoopPoints;
    for (size_t k = 0; k < n; ++k)
        startLoop.push_back(TopoDS::Edge(startEdges[k].Oriented(TopAbs_FORWARD)));
    for (size_t k = n; k-- > 0;) {
        endLoop.push_back(TopoDS::Edge(endEdges[k].Oriented(TopAbs_REVERSED)));
        endLoopPoints.push_back(endPoints[(k + 1) % n]);
    }
    TopoDS_Face startCap, endCap;
    if (!MakeCap(startLoop, startPoints, tolerance, startCap) || !MakeCap(endLoop, endLoopPoints, tolerance, endCap)) {
        errorCode = MultiSectionLoftErrorCode::InvalidInput;
        return nullptr;
    }
    builder.Add(shell, startCap);
    builder.Add(shell, endCap);
    faces.emplace_back(startCap);
    faces.emplace_back(endCap);
    shell.Closed(true);
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    builder.Add(solid, shell);

    GProp_GProps props;
    BRepGProp::VolumeProperties(solid, props);
    if (!(std::fabs(props.Mass()) > tolerance * tolerance)) {
        errorCode = MultiSectionLoftErrorCode::KernelFailure;
        return nullptr;
    }
    TopoDS_Shape shape = solid;
    if (props.Mass() < 0.0)  // the profile ran the other way round: turn the solid inside out
        shape = solid.Reversed();

    detail::StorePlaneCurves(shape);
    // The side faces' edges are their surfaces' own first and last rows and
    // columns, exact as made; a cap is a plane through the profile's
    // vertices, which it may miss by up to the loft's tolerance.
    detail::MendEdgeTolerances(startCap);
    detail::MendEdgeTolerances(endCap);
    std::vector<detail::OccEdge> edges;
    for (const auto* list : {&startEdges, &endEdges, &lateralEdges})
        for (const auto& e : *list)
            edges.emplace_back(e);
    detail::OccBody body(shape, std::move(faces), std::move(edges));
    std::vector<int> tags;
    for (size_t k = 0; k < n; ++k)
        tags.push_back(static_cast<int>(k) + 1);
    detail::AskSweptIds(asker, tags, body);
    return detail::MakeBody(std::move(body));
}

}  // namespace

OwnerPtr<IBody> KyBodyBuilder::CreateMultiSectionLoftBody(
    IGraphicsNodeIdAsker* asker, const std::vector<Coordinate3d>& frames, const std::vector<const IPolygon*>& profiles,
    const std::vector<const ICurve3d*>& guides, bool /*isSolidClosedAtEnds*/,
    const std::vector<std::vector<int>>& /*vertexIndexLists*/, double /*weight*/, double tolerance,
    MultiSectionLoftErrorCode& errorCode, OwnerPtr<IMultiSectionLoftFaceToPathProfileIndexMap>& faceMap) {
    errorCode = MultiSectionLoftErrorCode::InvalidInput;
    faceMap.reset();
    if (frames.size() < 2 || frames.size() != profiles.size() || !std::isfinite(tolerance))
        return nullptr;
    tolerance = std::max(tolerance, LENGTH_EPS);
    std::vector<std::vector<gp_Pnt>> sections;
    for (size_t s = 0; s < frames.size(); ++s) {
        if (!frames[s].GetOrigin().IsFinite())
            return nullptr;
        sections.push_back(ProfileVertices(profiles[s], frames[s]));
        if (sections.back().empty() || sections.back().size() != sections.front().size())
            return nullptr;
    }
    for (const ICurve3d* guide : guides)
        if (!guide)
            return nullptr;
    const size_t n = sections.front().size();
    const bool alongGuides = guides.size() == n;
    if (!alongGuides && guides.size() > 1)
        return nullptr;
    try {
        std::vector<Handle(Geom_BSplineCurve)> paths(n);
        if (alongGuides) {
            // Each guide belongs to the first section's vertex its start lies on.
            int samples = 1;
            for (const ICurve3d* guide : guides)
                samples = std::max(samples, SampleCount(*guide));
            for (const ICurve3d* guide : guides) {
                gp_Pnt start = ToPnt(guide->GetStartPoint());
                size_t k = 0;
                while (k < n && sections.front()[k].Distance(start) > tolerance)
                    ++k;
                if (k == n || !paths[k].IsNull()) {
                    errorCode = MultiSectionLoftErrorCode::GuideNotOnProfile;
                    return nullptr;
                }
                Intervald range = guide->GetRange();
                std::vector<gp_Pnt> points;
                for (int i = 0; i <= samples; ++i)
                    points.push_back(ToPnt(guide->GetPoint(range.GetMin() + range.Length() * i / samples)));
                points.front() = sections.front()[k];  // meet the profile exactly
                paths[k] = samples == 1 ? LinearCurve(points.front(), points.back()) : InterpolatedCurve(points);
                if (paths[k].IsNull()) {
                    errorCode = MultiSectionLoftErrorCode::KernelFailure;
                    return nullptr;
                }
            }
        } else {
            // Through the sections: straight where every vertex path is straight.
            bool straight = true;
            std::vector<std::vector<gp_Pnt>> vertexPaths(n);
            for (size_t k = 0; k < n; ++k) {
                for (const auto& section : sections)
                    vertexPaths[k].push_back(section[k]);
                straight = straight && IsOnLine(vertexPaths[k], tolerance);
            }
            for (size_t k = 0; k < n; ++k) {
                paths[k] = straight ? LinearCurve(vertexPaths[k].front(), vertexPaths[k].back())
                                    : InterpolatedCurve(vertexPaths[k]);
                if (paths[k].IsNull()) {
                    errorCode = MultiSectionLoftErrorCode::KernelFailure;
                    return nullptr;
                }
            }
        }
        OwnerPtr<IBody> body = BuildAlongPaths(asker, paths, tolerance, errorCode);
        if (!body)
            return nullptr;
        errorCode = MultiSectionLoftErrorCode::Success;
        faceMap = OwnerPtr<IMultiSectionLoftFaceToPathProfileIndexMap>(new SideFaceMap(static_cast<int>(n)));
        return body;
    } catch (...) {
        detail::WarnKernelException("zarn::KyBodyBuilder::CreateMultiSectionLoftBody");
        errorCode = MultiSectionLoftErrorCode::KernelFailure;
        return nullptr;
    }
}

}  // namespace zarn
