// Costs of the geometry layer on the regeneration path: extrusion with asker
// ids, tracked booleans, same-domain merging and the spiral loft.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>

#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/Geometry/AlgorithmOffset.h"
#include "platform/Geometry/GeometryFactoryManager.h"
#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/KyBodyBuilder.h"

namespace {

using namespace zarn;

class CountingAsker : public IGraphicsNodeIdAsker {
public:
    // Ignores the tracking object and hands out 0, 1, 2 and so on, so two requests with equal
    // objects get different ids. Code that needs stable ids can't use this class.
    std::int32_t GetOrCreateId(const KyTopoTrackingObject&) override { return m_next++; }
    bool IsExisted(const KyTopoTrackingObject&) const override { return false; }
    std::map<KyTopoTrackingObject, std::int32_t>& GetTopoTrackingObjectIdMap() override { return m_map; }
    bool AddTopoTrackingObjectAndId(const KyTopoTrackingObject&, std::int32_t) override { return false; }

private:
    // Nothing in this class fills the map; it exists because the interface must return a reference
    // to one.
    std::map<KyTopoTrackingObject, std::int32_t> m_map;
    std::int32_t m_next = 0;
};

// A regular n-gon of radius 1000.
OwnerPtr<IPolygon> RegularPolygon(int n) {
    std::vector<Vector2d> points;
    // Runs to n inclusive so that the last point closes the curve. The index is reduced modulo n,
    // which makes that point bit-identical to the first: for n = 4, i = 4 gives angle 0 and (1000,
    // 0), where the sine of a full turn would leave a tiny rounding error.
    for (int i = 0; i <= n; ++i) {
        double a = MATH_2PI * (i % n) / n;
        points.emplace_back(1000.0 * std::cos(a), 1000.0 * std::sin(a));
    }
    auto polygon = IPolygon::Create();
    polygon->AddPolyCurve(IPolyCurve::Create(points));
    return polygon;
}

// One tag per side, counted from 1: n = 4 gives 1, 2, 3, 4. The count has to follow the number of
// curves in the extruded outline.
std::vector<int> Tags(int n) {
    std::vector<int> tags;
    for (int i = 1; i <= n; ++i)
        tags.push_back(i);
    return tags;
}

OwnerPtr<IBody> Box(double x0, double y0, double z0, double x1, double y1, double z1, IGraphicsNodeIdAsker* asker) {
    auto polygon = IPolygon::Create();
    // Five points for four sides, since the first corner is repeated to close the loop. With x0 <
    // x1 and y0 < y1 the corners run counter-clockwise.
    polygon->AddPolyCurve(IPolyCurve::Create({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}));
    return KyBodyBuilder::CreateExtrudeBody(asker, Coordinate3d(), polygon.get(), Vector3d::UnitZ, z0, z1, Tags(4));
}

void ExtrudePolygon(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto polygon = RegularPolygon(n);
    const std::vector<int> tags = Tags(n);
    for (auto _ : state) {
        // A new asker for each iteration restarts the ids at 0, so all iterations do the same
        // work. The polygon and the tags are made once, outside the timing.
        CountingAsker asker;
        auto body = KyBodyBuilder::CreateExtrudeBody(&asker, Coordinate3d(), polygon.get(), Vector3d::UnitZ, -200.0,
                                                     0.0, tags);
        benchmark::DoNotOptimize(body.get());
    }
}
BENCHMARK(ExtrudePolygon)->RangeMultiplier(2)->Range(4, 128)->Unit(benchmark::kMicrosecond);

// A slab united with n blocks standing on it, one tracked union per block.
void UniteBlocks(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CountingAsker asker;
    auto slab = Box(0, 0, 0, 300.0 * n, 1000, 200, &asker);
    std::vector<OwnerPtr<IBody>> blocks;
    // Each block reaches from z = 100 to 400 and so sinks 100 into the 200 high slab, which gives
    // the union real intersections instead of mere face contact. Blocks are 200 wide on a 300
    // grid: for n = 2 they span x = 50 to 250 and 350 to 550 on a slab 600 long, never touching
    // each other.
    for (int i = 0; i < n; ++i)
        blocks.push_back(Box(300.0 * i + 50, 100, 100, 300.0 * i + 250, 900, 400, &asker));
    for (auto _ : state) {
        // The unions start from a copy so that each iteration meets the bare slab again. The copy
        // is part of the measured time.
        OwnerPtr<IBody> result = slab->CloneBody();
        for (const auto& block : blocks) {
            std::vector<BoolResultFaceSourceData> faces;
            std::vector<BoolResultEdgeSourceData> edges;
            // The growing result is the first operand, so later unions work on a body with more
            // faces. The old body is still owned by `result` while the call reads it and is
            // replaced only by the assignment.
            result = AlgorithmBodyTopologyOperate::BoolOperate(result.get(), block.get(), BodyBooleanOperation::Unite,
                                                               faces, edges, 0.1);
        }
        benchmark::DoNotOptimize(result.get());
    }
}
BENCHMARK(UniteBlocks)->RangeMultiplier(2)->Range(1, 16)->Unit(benchmark::kMillisecond);

// A row of n boxes sharing faces, united, then merged into one box.
void MergeRow(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CountingAsker asker;
    OwnerPtr<IBody> row = Box(0, 0, 0, 100, 100, 100, &asker);
    // Box i starts at x = 100 * i, exactly where its predecessor ends, so neighbours share a full
    // face and their sides lie in common planes. The unions are setup and stay outside the timing.
    for (int i = 1; i < n; ++i) {
        auto next = Box(100.0 * i, 0, 0, 100.0 * (i + 1), 100, 100, &asker);
        std::vector<BoolResultFaceSourceData> faces;
        std::vector<BoolResultEdgeSourceData> edges;
        row = AlgorithmBodyTopologyOperate::BoolOperate(row.get(), next.get(), BodyBooleanOperation::Unite, faces,
                                                        edges, 0.1);
    }
    for (auto _ : state) {
        // Merging is given the owner of the body, so it works on a copy; the unmerged row remains
        // as the input of the next iteration.
        OwnerPtr<IBody> body = row->CloneBody();
        AlgorithmBodyTopologyOperate::MergeCoincideFace(body);
        benchmark::DoNotOptimize(body.get());
    }
}
BENCHMARK(MergeRow)->RangeMultiplier(2)->Range(2, 32)->Unit(benchmark::kMillisecond);

// The ramp's spiral segment: loft along four spirals over a turn of `sweep`
// degrees, optionally cut down by its footprint prism.
struct SpiralSegment {
    // Frames and profiles run in parallel: entry k of both describes the same station along the
    // sweep. The guides follow the four corners of the profile.
    std::vector<Coordinate3d> frames;
    std::vector<OwnerPtr<IPolygon>> profiles;
    std::vector<OwnerPtr<ICurve3d>> guides;
    OwnerPtr<IBody> prism;
};

SpiralSegment MakeSpiralSegment(double sweepDegrees) {
    // The section reaches from r - a = 800 to r + b = 5000 measured from the axis. The guides
    // below use the same sums, so a change here moves sections and guides together.
    const double r = 3000.0, a = 2200.0, b = 2000.0, t = 200.0, rise = 300.0;
    const double sweep = sweepDegrees * MATH_PI / 180.0;
    SpiralSegment s;
    auto arc = IArc2d::Create(Vector2d(0, 0), r, 0.0, sweep, true);
    for (double f : {0.0, 0.5, 1.0}) {
        // Up crossed with the tangent points to the arc's centre: at the start the tangent is (0,
        // 1, 0), which gives (-1, 0, 0). Positive profile x therefore leads inwards, which is why
        // `a` belongs to the inner side and `-b` to the outer.
        Vector3d x = Vector3d::UnitZ.Cross(Vector3d(arc->GetTangent(arc->GetLength() * f), 0.0)).GetNormalized();
        // The second axis is vertical, so profile y = 0 lies at the height of the station (0, 150
        // and 300) and the section hangs down from there by `t`.
        s.frames.emplace_back(Vector3d(arc->GetPoint(arc->GetLength() * f), rise * f), x, Vector3d::UnitZ);
        auto profile = IPolygon::Create();
        profile->AddPolyCurve(IPolyCurve::Create({{a, 0}, {-b, 0}, {-b, -t}, {a, -t}, {a, 0}}));
        s.profiles.push_back(std::move(profile));
    }
    auto spiral = [&](double radius, double h0) {
        Coordinate3d frame(Vector3d(0, 0, h0), Vector3d::UnitX, Vector3d::UnitY);
        // The two arguments that depend on the sweep multiply to `rise` whatever the angle. For 90
        // degrees they are 1200 and 0.25, giving 300, the height of the last frame.
        return GeometryFactoryManager::Get()->GetGeometryFactory()->CreateSpiral(frame, radius, 0.0,
                                                                               MATH_2PI / sweep * rise, 1,
                                                                               sweep / MATH_2PI);
    };
    // Inner top, inner bottom, outer top, outer bottom: each spiral starts at a corner of the
    // first profile.
    s.guides.push_back(spiral(r - a, 0.0));
    s.guides.push_back(spiral(r - a, -t));
    s.guides.push_back(spiral(r + b, 0.0));
    s.guides.push_back(spiral(r + b, -t));

    // A ring sector between radii 2400 and 3600: outwards along the start, along the outer arc,
    // inwards at the end, and back on the inner arc, which is run in reverse so that the outline
    // closes. It lies inside the loft's 800 to 5000, so the intersection trims both sides.
    auto outline = IPolyCurve::Create();
    outline->AddCurve(ILine2d::Create(Vector2d(2400, 0), Vector2d(3600, 0)));
    outline->AddCurve(IArc2d::Create(Vector2d(0, 0), 3600.0, 0.0, sweep, true));
    outline->AddCurve(ILine2d::Create(Vector2d(3600 * std::cos(sweep), 3600 * std::sin(sweep)),
                                      Vector2d(2400 * std::cos(sweep), 2400 * std::sin(sweep))));
    outline->AddCurve(IArc2d::Create(Vector2d(0, 0), 2400.0, sweep, 0.0, false));
    auto footprint = IPolygon::Create();
    footprint->AddPolyCurve(std::move(outline));
    // The prism reaches far above and below the loft, whose heights lie between about -200 and
    // 300, so only its side walls can cut. The four tags match the outline's four curves.
    s.prism = KyBodyBuilder::CreateExtrudeBody(nullptr, Coordinate3d(), footprint.get(), Vector3d::UnitZ, -100000.0,
                                               100300.0, Tags(4));
    return s;
}

OwnerPtr<IBody> Loft(const SpiralSegment& s, IGraphicsNodeIdAsker* asker) {
    // The pointer lists only borrow from `s`, which must outlive the call.
    std::vector<const IPolygon*> profiles;
    for (const auto& p : s.profiles)
        profiles.push_back(p.get());
    std::vector<const ICurve3d*> guides;
    for (const auto& g : s.guides)
        guides.push_back(g.get());
    MultiSectionLoftErrorCode code;
    OwnerPtr<IMultiSectionLoftFaceToPathProfileIndexMap> map;
    return KyBodyBuilder::CreateMultiSectionLoftBody(asker, s.frames, profiles, guides, false, {}, 1.0, LENGTH_EPS,
                                                     code, map);
}

void SpiralLoft(benchmark::State& state) {
    SpiralSegment s = MakeSpiralSegment(static_cast<double>(state.range(0)));
    for (auto _ : state) {
        CountingAsker asker;
        auto body = Loft(s, &asker);
        benchmark::DoNotOptimize(body.get());
    }
}
BENCHMARK(SpiralLoft)->Arg(45)->Arg(90)->Arg(180)->Unit(benchmark::kMicrosecond);

void SpiralSegmentIntersection(benchmark::State& state) {
    SpiralSegment s = MakeSpiralSegment(static_cast<double>(state.range(0)));
    CountingAsker asker;
    // Loft and prism are made once and serve all iterations, so the loop measures the intersection
    // and not the construction of its operands.
    auto loft = Loft(s, &asker);
    for (auto _ : state) {
        std::vector<BoolResultFaceSourceData> faces;
        std::vector<BoolResultEdgeSourceData> edges;
        auto body = AlgorithmBodyTopologyOperate::BoolOperate(s.prism.get(), loft.get(),
                                                              BodyBooleanOperation::Intersect, faces, edges, 0.1);
        benchmark::DoNotOptimize(body.get());
    }
}
BENCHMARK(SpiralSegmentIntersection)->Arg(45)->Arg(90)->Arg(180)->Unit(benchmark::kMillisecond);

}  // namespace
