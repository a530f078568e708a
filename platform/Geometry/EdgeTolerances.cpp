// Edge curves and tolerances that hold up to the booleans' argument check,
// in memory and as a STEP reader takes them back.
#include "platform/Geometry/Detail/EdgeTolerances.h"

#include <BOPAlgo_ArgumentAnalyzer.hxx>
#include <BOPTools_AlgoTools.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BSplCLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_Surface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <math_Matrix.hxx>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <tuple>

namespace zarn::detail {

namespace {

std::atomic<bool> g_mendingOn{true};

// The kernel's confusion distance (Precision::Confusion()), as a constant.
constexpr double kConfusion = 1e-7;

// Headroom over the distance found, so that the tolerance still holds when a
// copy of the shape (moved, written and read) gives a slightly different
// distance in the last digits.
constexpr double kToleranceMargin = 1.05;
// A STEP reader gives every edge the kernel's confusion distance and raises
// it only by what it finds at a couple of dozen points along the edge, so a
// curve on a face that strays between those points by more than that distance
// comes back too loose. Curves that stray by more than half of it are fitted
// anew.
constexpr double kRefitAbove = 0.5 * kConfusion;
// See MendEdgeTolerances.
constexpr double kFitWithoutMeasuringAbove = 100 * kRefitAbove;
// A fit that comes this close needs no finer one.
constexpr double kFitTarget = 0.25 * kConfusion;
// A fitted curve's distance is taken at samples between its points, where a
// fit strays most; its tolerance is this many times that, as samples can fall
// short of the largest distance.
constexpr double kSampledMargin = 2.0;
// Ends of neighbouring curves in a face's boundary that lie further apart than
// this on the face are brought together: a STEP reader joins them by bending
// the curves' ends, and measures the bend too coarsely.
constexpr double kBoundaryGap = 0.1 * kConfusion;
// The fitted curves are B-splines of the 3D curve's degree (the kernel's
// intersection curves are of degree 8, and a curve on a face follows its
// polynomials), within these bounds; as continuous at the knots of the 3D
// curve and the surface as those are, smooth elsewhere.
constexpr int kMinFitDegree = 3;
constexpr int kMaxFitDegree = 8;
constexpr int kMinSpans = 4;
constexpr int kMaxSubdivision = 8;

// The largest distance between the edge's 3D curve and its curve on the
// face, as the argument check measures it (by optimisation, not at
// samples); negative when it cannot be measured.
double CurveOnFaceDistance(const TopoDS_Face& face, const TopoDS_Edge& edge) {
    double distance = 0.0;
    double parameter = 0.0;
    return BOPTools_AlgoTools::ComputeTolerance(face, edge, distance, parameter) ? distance : -1.0;
}

Handle(Geom_Surface) BasisOf(Handle(Geom_Surface) surface) {
    while (auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
        surface = trimmed->BasisSurface();
    return surface;
}

Handle(Geom_Curve) BasisOf(Handle(Geom_Curve) curve) {
    while (auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve))
        curve = trimmed->BasisCurve();
    return curve;
}

bool IsPlane(const TopoDS_Face& face) {
    return BasisOf(BRep_Tool::Surface(face))->DynamicType() == STANDARD_TYPE(Geom_Plane);
}

// One edge on one face: its 3D curve over the edge's range, the face's
// surface and the curve on the face that the edge has now.
struct EdgeOnFace {
    Handle(Geom_Curve) curve;
    double first = 0.0;
    double last = 0.0;
    Handle(Geom2d_Curve) onFace;
    Handle(Geom_Surface) surface;
};

// False for what is not fitted: a seam (two curves on the face), located
// shapes, and an edge without both curves.
bool ReadEdgeOnFace(const TopoDS_Face& face, const TopoDS_Edge& edge, EdgeOnFace& read) {
    if (BRep_Tool::Degenerated(edge) || BRep_Tool::IsClosed(edge, face) || !edge.Location().IsIdentity() ||
        !face.Location().IsIdentity())
        return false;
    double first2d = 0.0, last2d = 0.0;
    read.curve = BRep_Tool::Curve(edge, read.first, read.last);
    read.onFace = BRep_Tool::CurveOnSurface(edge, face, first2d, last2d);
    read.surface = BRep_Tool::Surface(face);
    return !read.curve.IsNull() && !read.onFace.IsNull() && !read.surface.IsNull() && read.last > read.first;
}

// The point of the face's parameters in the period of the reference: the
// projection answers a periodic surface's parameters in its base period,
// whatever period the face's boundary runs in.
gp_Pnt2d InPeriodOf(const Handle(Geom_Surface)& surface, gp_Pnt2d uv, const gp_Pnt2d& reference) {
    if (surface->IsUPeriodic()) {
        const double period = surface->UPeriod();
        uv.SetX(uv.X() + period * std::round((reference.X() - uv.X()) / period));
    }
    if (surface->IsVPeriodic()) {
        const double period = surface->VPeriod();
        uv.SetY(uv.Y() + period * std::round((reference.Y() - uv.Y()) / period));
    }
    return uv;
}

// Points of the face's parameters under points of the edge's 3D curve, next
// to the edge's current curve on the face (which lies within the edge's
// tolerance, and so in the right period).
class Projection {
public:
    explicit Projection(const EdgeOnFace& edge) : m_edge(edge), m_surface(edge.surface) {}
    gp_Pnt2d At(double t) {
        const gp_Pnt2d guess = m_edge.onFace->Value(t);
        const gp_Pnt2d uv = m_surface.NextValueOfUV(guess, m_edge.curve->Value(t), Precision::Confusion());
        m_largestGap = std::max(m_largestGap, m_surface.Gap());
        return InPeriodOf(m_edge.surface, uv, guess);
    }
    // The largest distance of the 3D curve from the surface seen so far: no
    // curve on the face comes closer to the 3D curve than that.
    double LargestGap() const { return m_largestGap; }

private:
    const EdgeOnFace& m_edge;
    ShapeAnalysis_Surface m_surface;
    double m_largestGap = 0.0;
};

// The parameter in [ta, tb] where the projection's coordinate (0: u, 1: v)
// passes the knot, by regula falsi (Illinois); ga and gb are the coordinate
// less the knot at the ends, of opposite signs.
double Crossing(Projection& project, int coordinate, double knot, double ta, double ga, double tb, double gb) {
    int side = 0;
    double t = ta;
    for (int iteration = 0; iteration < 40 && tb - ta > 1e-13 * (1.0 + std::fabs(ta)); ++iteration) {
        t = (ta * gb - tb * ga) / (gb - ga);
        const gp_Pnt2d uv = project.At(t);
        const double g = uv.Coord(coordinate + 1) - knot;
        if (g == 0.0)
            return t;
        if ((g > 0.0) == (gb > 0.0)) {
            tb = t;
            gb = g;
            if (side == -1)
                ga *= 0.5;
            side = -1;
        } else {
            ta = t;
            ga = g;
            if (side == 1)
                gb *= 0.5;
            side = 1;
        }
    }
    return t;
}

// A place where the curve on the face may bend, with how many derivatives
// stay continuous there.
struct Break {
    double t;
    int continuity;
};

// The continuity of a B-spline at its knot of that multiplicity.
int ContinuityAt(int degree, int multiplicity) { return std::max(0, degree - multiplicity); }

// Where the curve on the face may bend: the 3D curve's knots, and where its
// projection crosses a knot of a B-spline surface (found between samples of
// the projection); with the ends, at least kMinSpans spans, in order.
std::vector<Break> Breaks(Projection& project, const EdgeOnFace& edge) {
    const double first = edge.first, last = edge.last;
    constexpr int kSmooth = kMaxFitDegree;
    std::vector<Break> breaks{{first, kSmooth}, {last, kSmooth}};
    if (auto bspline = Handle(Geom_BSplineCurve)::DownCast(BasisOf(edge.curve)))
        for (int i = 2; i < bspline->NbKnots(); ++i)
            if (bspline->Knot(i) > first && bspline->Knot(i) < last)
                breaks.push_back({bspline->Knot(i), ContinuityAt(bspline->Degree(), bspline->Multiplicity(i))});
    if (auto surface = Handle(Geom_BSplineSurface)::DownCast(BasisOf(edge.surface))) {
        std::vector<Break> knots[2];
        for (int i = 2; i < surface->NbUKnots(); ++i)
            knots[0].push_back({surface->UKnot(i), ContinuityAt(surface->UDegree(), surface->UMultiplicity(i))});
        for (int i = 2; i < surface->NbVKnots(); ++i)
            knots[1].push_back({surface->VKnot(i), ContinuityAt(surface->VDegree(), surface->VMultiplicity(i))});
        const int samples = std::min(2048, 8 + 2 * static_cast<int>(knots[0].size() + knots[1].size()));
        gp_Pnt2d previous = project.At(first);
        for (int i = 1; i <= samples; ++i) {
            const double ta = first + (last - first) * (i - 1) / samples;
            const double tb = i == samples ? last : first + (last - first) * i / samples;
            const gp_Pnt2d next = project.At(tb);
            for (int coordinate = 0; coordinate < 2; ++coordinate) {
                const double a = previous.Coord(coordinate + 1), b = next.Coord(coordinate + 1);
                for (const Break& knot : knots[coordinate])
                    if ((a < knot.t && knot.t < b) || (b < knot.t && knot.t < a))
                        breaks.push_back(
                            {Crossing(project, coordinate, knot.t, ta, a - knot.t, tb, b - knot.t), knot.continuity});
            }
            previous = next;
        }
    }
    std::sort(breaks.begin(), breaks.end(), [](const Break& a, const Break& b) { return a.t < b.t; });
    // Breaks closer than this would make a fitted span without room: they
    // count as one, as continuous as the less continuous.
    const double merge = 1e-6 * (last - first);
    std::vector<Break> distinct;
    for (const Break& b : breaks) {
        if (b.t < first || b.t > last)
            continue;
        if (!distinct.empty() && b.t - distinct.back().t <= merge)
            distinct.back().continuity = std::min(distinct.back().continuity, b.continuity);
        else
            distinct.push_back(b);
    }
    distinct.back().t = last;
    while (distinct.size() < kMinSpans + 1) {
        std::vector<Break> halved;
        for (size_t k = 0; k + 1 < distinct.size(); ++k) {
            halved.push_back(distinct[k]);
            halved.push_back({0.5 * (distinct[k].t + distinct[k + 1].t), kSmooth});
        }
        halved.push_back(distinct.back());
        distinct.swap(halved);
    }
    return distinct;
}

// The degree of the curves fitted on faces for the edge's 3D curve.
int FitDegreeFor(const Handle(Geom_Curve)& curve) {
    const auto bspline = Handle(Geom_BSplineCurve)::DownCast(BasisOf(curve));
    const int degree = bspline.IsNull() ? 5 : bspline->Degree();
    return std::clamp(degree, kMinFitDegree, kMaxFitDegree);
}

// Knots and multiplicities of a fitted curve of the degree: a knot at every
// break, as continuous as the break (but for at least a continuous curve),
// and sub - 1 simple knots between each two.
struct FitKnots {
    int degree = kMinFitDegree;
    std::vector<double> knots;
    std::vector<int> mults;
};

FitKnots KnotsFor(const std::vector<Break>& breaks, int degree, int sub) {
    FitKnots fit;
    fit.degree = degree;
    for (size_t k = 0; k + 1 < breaks.size(); ++k) {
        fit.knots.push_back(breaks[k].t);
        fit.mults.push_back(k == 0 ? degree + 1 : degree - std::clamp(breaks[k].continuity, 0, degree - 1));
        for (int j = 1; j < sub; ++j) {
            fit.knots.push_back(breaks[k].t + (breaks[k + 1].t - breaks[k].t) * j / sub);
            fit.mults.push_back(1);
        }
    }
    fit.knots.push_back(breaks.back().t);
    fit.mults.push_back(degree + 1);
    return fit;
}

struct FittedCurve {
    Handle(Geom2d_BSplineCurve) curve;
    double sampledDistance = 0.0;
    // Parameters at which the fit was sampled and measured.
    std::vector<double> parameters;
};

// Solves the banded normal equations (half bandwidth band) in place for
// both coordinates; false when they are not positive definite.
bool SolveBanded(std::vector<double>& matrix, int size, int band, std::vector<double>& u, std::vector<double>& v) {
    const int width = 2 * band + 1;
    auto at = [&](int i, int j) -> double& { return matrix[static_cast<size_t>(i) * width + (j - i + band)]; };
    for (int k = 0; k < size; ++k) {
        const double pivot = at(k, k);
        if (!(pivot > 0.0))
            return false;
        for (int i = k + 1; i <= std::min(size - 1, k + band); ++i) {
            const double factor = at(i, k) / pivot;
            if (factor == 0.0)
                continue;
            for (int j = k; j <= std::min(size - 1, k + band); ++j)
                at(i, j) -= factor * at(k, j);
            u[i] -= factor * u[k];
            v[i] -= factor * v[k];
        }
    }
    for (int k = size - 1; k >= 0; --k) {
        for (int j = k + 1; j <= std::min(size - 1, k + band); ++j) {
            u[k] -= at(k, j) * u[j];
            v[k] -= at(k, j) * v[j];
        }
        u[k] /= at(k, k);
        v[k] /= at(k, k);
    }
    return true;
}

// The least-squares curve on the face with the given knots through the
// projections of the 3D curve at the curve's own parameters (same-parameter),
// from start to end exactly; its distance from the 3D curve taken between
// the samples. Null when there is none.
FittedCurve FitLeastSquares(Projection& project, const EdgeOnFace& edge, const FitKnots& fit, const gp_Pnt2d& start,
                            const gp_Pnt2d& end) {
    FittedCurve fitted;
    const int degree = fit.degree;
    // More samples in each span than the poles it adds.
    const int samplesPerSpan = degree + 2;
    int flatCount = 0;
    for (int m : fit.mults)
        flatCount += m;
    const int poleCount = flatCount - degree - 1;
    TColStd_Array1OfReal flat(1, flatCount);
    for (size_t i = 0, at = 1; i < fit.knots.size(); ++i)
        for (int m = 0; m < fit.mults[i]; ++m)
            flat(static_cast<int>(at++)) = fit.knots[i];
    for (size_t i = 0; i + 1 < fit.knots.size(); ++i)
        for (int j = 0; j < samplesPerSpan; ++j)
            fitted.parameters.push_back(fit.knots[i] + (fit.knots[i + 1] - fit.knots[i]) * j / samplesPerSpan);
    fitted.parameters.push_back(fit.knots.back());

    // The fit is made of what the curve adds to the straight line from start
    // to end, which is small beside the parameters themselves (a face far
    // round a periodic surface has u of several periods): the solution then
    // keeps its digits. The line's poles lie on it at the knots' averages.
    const double tFirst = fit.knots.front(), tLast = fit.knots.back();
    auto line = [&](double t) { return gp_XY(start.XY() + (end.XY() - start.XY()) * ((t - tFirst) / (tLast - tFirst))); };
    // The end poles are the ends; the others are the unknowns 0 .. n - 1.
    const int unknowns = poleCount - 2;
    std::vector<double> normal(static_cast<size_t>(unknowns) * (2 * degree + 1), 0.0);
    std::vector<double> bu(static_cast<size_t>(unknowns), 0.0), bv(static_cast<size_t>(unknowns), 0.0);
    auto at = [&](int i, int j) -> double& {
        return normal[static_cast<size_t>(i) * (2 * degree + 1) + (j - i + degree)];
    };
    math_Matrix basis(1, 1, 1, degree + 1);
    for (size_t r = 1; r + 1 < fitted.parameters.size(); ++r) {
        int firstPole = 0;
        BSplCLib::EvalBsplineBasis(0, degree + 1, flat, fitted.parameters[r], firstPole, basis);
        // The ends of what the curve adds are zero: the end poles give none.
        const gp_XY target = project.At(fitted.parameters[r]).XY() - line(fitted.parameters[r]);
        for (int a = 0; a <= degree; ++a) {
            const int i = firstPole - 2 + a;
            if (i < 0 || i >= unknowns)
                continue;
            bu[i] += basis(1, a + 1) * target.X();
            bv[i] += basis(1, a + 1) * target.Y();
            for (int b = 0; b <= degree; ++b) {
                const int j = firstPole - 2 + b;
                if (j >= 0 && j < unknowns)
                    at(i, j) += basis(1, a + 1) * basis(1, b + 1);
            }
        }
    }
    if (unknowns < 1 || !SolveBanded(normal, unknowns, degree, bu, bv))
        return fitted;
    TColgp_Array1OfPnt2d poles(1, poleCount);
    poles(1) = start;
    poles(poleCount) = end;
    for (int i = 0; i < unknowns; ++i) {
        // The knots' average of the pole (Greville abscissa).
        double average = 0.0;
        for (int k = 1; k <= degree; ++k)
            average += flat(i + 2 + k);
        poles(i + 2) = gp_Pnt2d(gp_XY(bu[i], bv[i]) + line(average / degree));
    }
    TColStd_Array1OfReal knots(1, static_cast<int>(fit.knots.size()));
    TColStd_Array1OfInteger mults(1, static_cast<int>(fit.knots.size()));
    for (size_t i = 0; i < fit.knots.size(); ++i) {
        knots(static_cast<int>(i) + 1) = fit.knots[i];
        mults(static_cast<int>(i) + 1) = fit.mults[i];
    }
    fitted.curve = new Geom2d_BSplineCurve(poles, knots, mults, degree);
    for (size_t i = 0; i + 1 < fitted.parameters.size(); ++i)
        for (double share : {0.0, 0.5}) {
            const double t = fitted.parameters[i] + (fitted.parameters[i + 1] - fitted.parameters[i]) * share;
            const gp_Pnt2d uv = fitted.curve->Value(t);
            fitted.sampledDistance =
                std::max(fitted.sampledDistance, edge.surface->Value(uv.X(), uv.Y()).Distance(edge.curve->Value(t)));
        }
    return fitted;
}

// The fit from start to end that comes closest to the 3D curve, its spans
// halved until it comes within kFitTarget or about as close as the 3D curve
// lies to the face, or stops coming closer. Null when there is none.
FittedCurve FitCurveOnFace(const EdgeOnFace& edge, const gp_Pnt2d& start, const gp_Pnt2d& end) {
    Projection project(edge);
    const std::vector<Break> breaks = Breaks(project, edge);
    const int degree = FitDegreeFor(edge.curve);
    FittedCurve best;
    for (int sub = 1; sub <= kMaxSubdivision; sub *= 2) {
        FittedCurve fitted = FitLeastSquares(project, edge, KnotsFor(breaks, degree, sub), start, end);
        if (fitted.curve.IsNull())
            break;
        const bool closer = best.curve.IsNull() || fitted.sampledDistance < 0.8 * best.sampledDistance;
        if (best.curve.IsNull() || fitted.sampledDistance < best.sampledDistance)
            best = std::move(fitted);
        if (best.sampledDistance < kFitTarget || best.sampledDistance < 1.25 * project.LargestGap() || !closer)
            break;
    }
    return best;
}

// Whether the fit keeps to the current curve in the face's parameters as
// closely as both lie to the 3D curve: a fit a period away, or on another
// sheet of the surface, lies as close in 3D but not on the face's boundary.
bool KeepsToCurrent(const EdgeOnFace& edge, const FittedCurve& fitted, double distance) {
    GeomAdaptor_Surface surface(edge.surface);
    const double room = 2.0 * (distance + fitted.sampledDistance) + Precision::Confusion();
    const double du = 10.0 * surface.UResolution(room), dv = 10.0 * surface.VResolution(room);
    for (double t : fitted.parameters) {
        const gp_Pnt2d now = edge.onFace->Value(t), fit = fitted.curve->Value(t);
        if (std::fabs(now.X() - fit.X()) > du || std::fabs(now.Y() - fit.Y()) > dv)
            return false;
    }
    return true;
}

void UseCurve(const TopoDS_Edge& edge, const TopoDS_Face& face, const FittedCurve& fitted) {
    BRep_Builder().UpdateEdge(edge, fitted.curve, face, BRep_Tool::Tolerance(edge));
}

// The edge's curve on the face fitted anew, ends kept, when that brings it
// clearly closer to the 3D curve and keeps to it on the face; null otherwise.
FittedCurve RefitCurveOnFace(const TopoDS_Face& face, const TopoDS_Edge& edge, double distance) {
    EdgeOnFace read;
    if (!ReadEdgeOnFace(face, edge, read))
        return {};
    FittedCurve fitted = FitCurveOnFace(read, read.onFace->Value(read.first), read.onFace->Value(read.last));
    if (fitted.curve.IsNull() || !(fitted.sampledDistance * 1.1 < distance) || !KeepsToCurrent(read, fitted, distance))
        return {};
    return fitted;
}

// An edge on a face by its curves: the 3D curve, the curve on the face and
// the face's surface. A copy the kernel makes of an edge (a boolean that
// leaves its operands as they are copies every edge it touches) shares them.
using CurvesKey = std::tuple<const Geom_Curve*, const Geom2d_Curve*, const Geom_Surface*>;

bool KeyOf(const TopoDS_Face& face, const TopoDS_Edge& edge, CurvesKey& key) {
    if (!edge.Location().IsIdentity() || !face.Location().IsIdentity())
        return false;
    double first = 0.0, last = 0.0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    // Asked with the flag, so that a curve projected for this call (on a
    // plane, where none is stored) counts as none.
    bool stored = false;
    Handle(Geom2d_Curve) onFace = BRep_Tool::CurveOnSurface(edge, face, first, last, &stored);
    if (curve.IsNull() || onFace.IsNull() || !stored)
        return false;
    key = CurvesKey(curve.get(), onFace.get(), BRep_Tool::Surface(face).get());
    return true;
}

// The edges on faces of the kept shapes, with the tolerance each has there:
// the shapes were mended when they were made, so an edge of the shape being
// mended with the same curves, over the same or part of their range, and at
// least that tolerance needs no second look.
std::map<CurvesKey, double> MendedCurves(const std::vector<const TopoDS_Shape*>& kept) {
    std::map<CurvesKey, double> mended;
    for (const TopoDS_Shape* other : kept)
        for (TopExp_Explorer faces(*other, TopAbs_FACE); faces.More(); faces.Next())
            for (TopExp_Explorer edges(faces.Current(), TopAbs_EDGE); edges.More(); edges.Next()) {
                const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
                CurvesKey key;
                if (KeyOf(TopoDS::Face(faces.Current()), edge, key)) {
                    double& tolerance = mended.emplace(key, BRep_Tool::Tolerance(edge)).first->second;
                    tolerance = std::min(tolerance, BRep_Tool::Tolerance(edge));
                }
            }
    return mended;
}

bool IsMendedAlready(const TopoDS_Face& face, const TopoDS_Edge& edge, const std::map<CurvesKey, double>& mended) {
    CurvesKey key;
    if (mended.empty() || !KeyOf(face, edge, key))
        return false;
    auto found = mended.find(key);
    return found != mended.end() && BRep_Tool::Tolerance(edge) >= found->second;
}

// The shapes of the operation's operands: never changed.
struct KeptShapes {
    TopTools_IndexedMapOfShape edges, vertices, faces;
    explicit KeptShapes(const std::vector<const TopoDS_Shape*>& kept) {
        for (const TopoDS_Shape* other : kept) {
            TopExp::MapShapes(*other, TopAbs_EDGE, edges);
            TopExp::MapShapes(*other, TopAbs_VERTEX, vertices);
            TopExp::MapShapes(*other, TopAbs_FACE, faces);
        }
    }
};

// Raises the tolerance of the edge (and of its vertices that may change) so
// that it covers the distance with headroom; never lowers it.
void CoverDistance(const TopoDS_Edge& edge, double distance, const KeptShapes& kept) {
    const double tolerance = distance * kToleranceMargin;
    if (!(tolerance > BRep_Tool::Tolerance(edge)))
        return;
    BRep_Builder builder;
    builder.UpdateEdge(edge, tolerance);  // raises, never lowers
    for (TopExp_Explorer vertices(edge, TopAbs_VERTEX); vertices.More(); vertices.Next()) {
        const TopoDS_Vertex& vertex = TopoDS::Vertex(vertices.Current());
        if (!kept.vertices.Contains(vertex))
            builder.UpdateVertex(vertex, tolerance);
    }
}

// One edge of a face's boundary, in the boundary's order: whether the
// boundary runs along it, and the points of the face where the boundary
// enters and leaves it.
struct BoundaryEdge {
    TopoDS_Edge edge;
    EdgeOnFace read;
    bool changeable = false;
    bool forward = true;
    gp_Pnt2d start, end;
};

// Brings together the ends of neighbouring curves of each boundary of the
// face that lie apart on the face, at the point between them (or at the end
// of the one that cannot change), by fitting the changeable curves anew from
// end to end. The edges' tolerances are raised to what the fits leave.
void JoinBoundaryCurves(const TopoDS_Face& face, const KeptShapes& kept) {
    for (TopExp_Explorer wires(face, TopAbs_WIRE); wires.More(); wires.Next()) {
        std::vector<BoundaryEdge> boundary;
        bool readable = true;
        for (BRepTools_WireExplorer walk(TopoDS::Wire(wires.Current()), face); walk.More() && readable; walk.Next()) {
            BoundaryEdge item;
            item.edge = walk.Current();
            readable = ReadEdgeOnFace(face, item.edge, item.read);
            if (!readable)
                break;
            item.changeable = !kept.edges.Contains(item.edge);
            item.forward = item.edge.Orientation() != TopAbs_REVERSED;
            item.start = item.read.onFace->Value(item.forward ? item.read.first : item.read.last);
            item.end = item.read.onFace->Value(item.forward ? item.read.last : item.read.first);
            boundary.push_back(item);
        }
        // A boundary with a seam or a degenerate edge is left as it is.
        if (!readable || boundary.size() < 2)
            continue;
        std::vector<bool> moved(boundary.size(), false);
        for (size_t i = 0; i < boundary.size(); ++i) {
            BoundaryEdge& out = boundary[i];
            BoundaryEdge& in = boundary[(i + 1) % boundary.size()];
            const gp_Pnt2d next = InPeriodOf(out.read.surface, in.start, out.end);
            const Handle(Geom_Surface)& surface = out.read.surface;
            if (surface->Value(out.end.X(), out.end.Y()).Distance(surface->Value(next.X(), next.Y())) <= kBoundaryGap ||
                (!out.changeable && !in.changeable))
                continue;
            gp_Pnt2d meet = !in.changeable ? next : !out.changeable ? out.end : gp_Pnt2d(0.5 * (out.end.XY() + next.XY()));
            if (out.changeable) {
                out.end = meet;
                moved[i] = true;
            }
            if (in.changeable) {
                in.start = InPeriodOf(surface, meet, in.start);
                moved[(i + 1) % boundary.size()] = true;
            }
        }
        for (size_t i = 0; i < boundary.size(); ++i) {
            if (!moved[i])
                continue;
            const BoundaryEdge& item = boundary[i];
            const FittedCurve fitted = FitCurveOnFace(item.read, item.forward ? item.start : item.end,
                                                      item.forward ? item.end : item.start);
            if (fitted.curve.IsNull())
                continue;
            UseCurve(item.edge, face, fitted);
            CoverDistance(item.edge,
                          std::max(kSampledMargin * fitted.sampledDistance, CurveOnFaceDistance(face, item.edge)), kept);
        }
    }
}

}  // namespace

void SetEdgeMending(bool on) { g_mendingOn = on; }

void MendEdgeTolerances(const TopoDS_Shape& shape, const std::vector<const TopoDS_Shape*>& kept) {
    MendEdgeTolerances(shape, kept, kept);
}

void MendEdgeTolerances(const TopoDS_Shape& shape, const std::vector<const TopoDS_Shape*>& kept,
                        const std::vector<const TopoDS_Shape*>& mendedBefore) {
    if (!g_mendingOn)
        return;
    const KeptShapes keptShapes(kept);
    const std::map<CurvesKey, double> mended = MendedCurves(mendedBefore);
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    for (int f = 1; f <= faces.Extent(); ++f) {
        const TopoDS_Face& face = TopoDS::Face(faces(f));
        if (keptShapes.faces.Contains(face))
            continue;
        TopTools_IndexedMapOfShape edges;
        TopExp::MapShapes(face, TopAbs_EDGE, edges);
        for (int e = 1; e <= edges.Extent(); ++e) {
            const TopoDS_Edge& edge = TopoDS::Edge(edges(e));
            if (keptShapes.edges.Contains(edge) || BRep_Tool::Degenerated(edge) || IsMendedAlready(face, edge, mended))
                continue;
            // A tolerance the kernel gave far above the distances a fit
            // reaches, on a curved face, is the distance it found there: the
            // curve is fitted anew without measuring it first, which costs
            // more than the fit.
            const double tolerance = BRep_Tool::Tolerance(edge);
            const bool fitFirst = tolerance > kFitWithoutMeasuringAbove && !IsPlane(face);
            double distance = fitFirst ? tolerance : CurveOnFaceDistance(face, edge);
            if (distance > kRefitAbove) {
                const FittedCurve fitted = RefitCurveOnFace(face, edge, distance);
                if (!fitted.curve.IsNull()) {
                    UseCurve(edge, face, fitted);
                    distance = kSampledMargin * fitted.sampledDistance;
                } else if (fitFirst) {
                    distance = CurveOnFaceDistance(face, edge);
                }
            }
            CoverDistance(edge, distance, keptShapes);
        }
        JoinBoundaryCurves(face, keptShapes);
    }
}

bool PassesShapeCheck(const TopoDS_Shape& shape) {
    return !shape.IsNull() && BRepCheck_Analyzer(shape, true, true).IsValid();
}

bool PassesArgumentCheck(const TopoDS_Shape& shape) {
    BOPAlgo_ArgumentAnalyzer analyzer;
    analyzer.SetShape1(shape);
    analyzer.CurveOnSurfaceMode() = true;
    analyzer.SelfInterMode() = true;
    analyzer.SmallEdgeMode() = true;
    analyzer.StopOnFirstFaulty() = true;
    analyzer.Perform();
    return !analyzer.HasFaulty();
}

bool PassesBodyChecks(const TopoDS_Shape& shape) { return PassesShapeCheck(shape) && PassesArgumentCheck(shape); }

}  // namespace zarn::detail
