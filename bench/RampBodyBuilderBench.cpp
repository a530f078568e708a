// Regeneration cost of ramps against the bare kernel work of the same size.
//
// BM_RampGrep_*: what a regeneration runs: clone the contour, fill a builder,
// BuildRampGrep (section geometry, tracked lofts and prisms, tracked
// intersections and unions, merge, graphics nodes).
// BM_Kernel_*: only the kernel calls for the same solids: the same lofts and
// prisms without an id asker (their frames, profiles and guides made once,
// outside the timing), the intersections, the landing extrusions, the unions
// and the face merge, without ids.
// The spiral ramps' argument is the number of quarter-turn segments, with a
// landing between each two.
// BM_RampGrepUnmended_Spiral: the same regeneration with the mending of edge
// curves and tolerances turned off, as the floor that the mending's cost is
// measured against.
// BM_SegmentStage_*: where one segment's time goes, stage by stage, for the
// straight ramp's segment (argument 0) and a quarter turn (argument 1): its
// loft, its prism, their tracked intersection, and the same intersection
// bare with and without the mending of edge curves and tolerances; each
// stage's input made outside the timing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/Geometry/Detail/EdgeTolerances.h"
#include "platform/Geometry/Detail/KernelFloor.h"
#include "platform/Geometry/KyBodyBuilder.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Ramp/TqRampBodyBuilder.h"
#include "src/Ramp/TqRampSegmentGeometry.h"
#include "src/TqTrackedBoolean.h"
#include "tests/src/Ramp/RampBuilderFixtures.h"

namespace {

using zarn::OwnerPtr;

constexpr double kSegmentThickness = 200;
constexpr double kLandingThickness = 150;

OwnerPtr<tq::RampContour> StraightRamp() {
    ramptest::SegmentList segments;
    segments.push_back(ramptest::StraightSegment());
    ramptest::LandingList landings;
    landings.push_back(ramptest::LandingAfterStraightSegment());
    return ramptest::Contour(std::move(segments), std::move(landings));
}

OwnerPtr<tq::RampContour> Clone(const tq::RampContour& contour) {
    return zarn::OwnerPtrCast<tq::RampContour>(contour.Clone());
}

void RunRampGrep(benchmark::State& state, const tq::RampContour& contour) {
    for (auto _ : state) {
        tq::RampBodyBuilder builder;
        builder.SetLandingThickness(kLandingThickness);
        builder.SetSegmentThickness(kSegmentThickness);
        builder.SetRampContour(Clone(contour));
        OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildRampGrep();
        if (!opShape || opShape->GetChildCount() != 1)
            state.SkipWithError("ramp not built as one body");
        benchmark::DoNotOptimize(opShape.get());
    }
}

// One segment's loft and prism input, made once outside the timing.
struct SegmentWork {
    std::vector<zarn::Coordinate3d> frames;
    std::vector<OwnerPtr<zarn::IPolygon>> profiles;
    std::vector<std::vector<int>> vertexIndexLists;
    std::vector<OwnerPtr<zarn::ICurve3d>> guides;
    const zarn::IPolygon* footprint = nullptr;
    double startHeight = 0;
    double endHeight = 0;
};

SegmentWork WorkOf(const tq::RampSegmentDescription& segment) {
    SegmentWork work;
    const tq::RampPositionLine* line = segment.GetPositionLine();
    const tq::RampSegmentSection* section = segment.GetSection();
    const zarn::ICurve2d* curve = line->GetCurve();
    work.footprint = section->GetSection();
    work.startHeight = line->GetStartHeight();
    work.endHeight = curve->GetLength() * std::tan(line->GetSlopeAngle()) + work.startHeight;
    const double depth = kSegmentThickness / std::cos(line->GetSlopeAngle());
    tq::CreateSectionCoordinates(curve, work.startHeight, work.endHeight, work.frames);
    tq::CreateSectionPolygon(curve, work.footprint, section->GetWidth(), depth, work.profiles,
                             work.vertexIndexLists);
    tq::CreateGuideLine(curve, work.footprint, section->GetWidth(), depth, work.startHeight, work.endHeight,
                        work.guides);
    return work;
}

template <class T>
std::vector<const T*> Raw(const std::vector<OwnerPtr<T>>& owners) {
    std::vector<const T*> pointers;
    tq::CollectRawPointers(owners, pointers);
    return pointers;
}

OwnerPtr<zarn::IBody> Boolean(const zarn::IBody* a, const zarn::IBody* b, zarn::BodyBooleanOperation operation) {
    std::vector<zarn::BoolResultFaceSourceData> faceRecords;
    std::vector<zarn::BoolResultEdgeSourceData> edgeRecords;
    return zarn::AlgorithmBodyTopologyOperate::BoolOperate(a, b, operation, faceRecords, edgeRecords,
                                                           tq::kBuilderBooleanTolerance);
}

OwnerPtr<zarn::IBody> LoftOf(const SegmentWork& work) {
    zarn::MultiSectionLoftErrorCode errorCode = zarn::MultiSectionLoftErrorCode::Success;
    OwnerPtr<zarn::IMultiSectionLoftFaceToPathProfileIndexMap> opFaceMap;
    return zarn::KyBodyBuilder::CreateMultiSectionLoftBody(nullptr, work.frames, Raw(work.profiles), Raw(work.guides),
                                                           false, work.vertexIndexLists, 1.0, zarn::LENGTH_EPS,
                                                           errorCode, opFaceMap);
}

OwnerPtr<zarn::IBody> PrismOf(const SegmentWork& work) {
    return zarn::KyBodyBuilder::CreateExtrudeBody(
        nullptr, zarn::Coordinate3d(), work.footprint, zarn::Vector3d::UnitZ, work.startHeight - 100000.0,
        work.endHeight + 100000.0, std::vector<int>(static_cast<std::size_t>(work.footprint->GetCurveCount()), 1));
}

void RunKernel(benchmark::State& state, const tq::RampContour& contour) {
    std::vector<SegmentWork> segments;
    for (const auto& opSegment : contour.GetSegmentProfiles())
        segments.push_back(WorkOf(*opSegment));
    for (auto _ : state) {
        std::vector<OwnerPtr<zarn::IBody>> bodies;
        for (const SegmentWork& work : segments) {
            OwnerPtr<zarn::IBody> loft = LoftOf(work);
            OwnerPtr<zarn::IBody> prism = PrismOf(work);
            bodies.push_back(Boolean(prism.get(), loft.get(), zarn::BodyBooleanOperation::Intersect));
        }
        for (const auto& opLanding : contour.GetLandingProfiles()) {
            const zarn::IPolygon* polygon = opLanding->GetProfile();
            const zarn::Coordinate3d frame(zarn::Vector3d(0, 0, opLanding->GetLandingRelativeHeight()),
                                           zarn::Vector3d::UnitX, zarn::Vector3d::UnitY);
            bodies.push_back(zarn::KyBodyBuilder::CreateExtrudeBody(
                nullptr, frame, polygon, zarn::Vector3d::UnitZ, -kLandingThickness, 0.0,
                std::vector<int>(static_cast<std::size_t>(polygon->GetCurveCount()), 1)));
        }
        while (bodies.size() >= 2) {
            bodies.front() = Boolean(bodies.front().get(), bodies.back().get(), zarn::BodyBooleanOperation::Unite);
            bodies.pop_back();
        }
        if (!bodies.front())
            state.SkipWithError("kernel union failed");
        zarn::AlgorithmBodyTopologyOperate::MergeCoincideFace(bodies.front());
        benchmark::DoNotOptimize(bodies.front().get());
    }
}

// The first segment of the straight ramp (0) or of a one quarter-turn spiral
// ramp (1), with the contour its footprint belongs to.
struct StageSegment {
    explicit StageSegment(const benchmark::State& state)
        : contour(state.range(0) == 0 ? StraightRamp() : ramptest::SpiralRamp(1)),
          work(WorkOf(*contour->GetSegmentProfiles().front())) {}
    OwnerPtr<tq::RampContour> contour;
    SegmentWork work;
};

void BM_SegmentStage_Loft(benchmark::State& state) {
    const StageSegment stage(state);
    const SegmentWork& work = stage.work;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoftOf(work).get());
}

void BM_SegmentStage_Prism(benchmark::State& state) {
    const StageSegment stage(state);
    const SegmentWork& work = stage.work;
    for (auto _ : state)
        benchmark::DoNotOptimize(PrismOf(work).get());
}

void BM_SegmentStage_TrackedIntersection(benchmark::State& state) {
    const StageSegment stage(state);
    const SegmentWork& work = stage.work;
    const OwnerPtr<zarn::IBody> loft = LoftOf(work);
    const OwnerPtr<zarn::IBody> prism = PrismOf(work);
    for (auto _ : state)
        if (!Boolean(prism.get(), loft.get(), zarn::BodyBooleanOperation::Intersect))
            state.SkipWithError("intersection failed");
}

void RunPlainIntersection(benchmark::State& state, bool mendEdges) {
    const StageSegment stage(state);
    const SegmentWork& work = stage.work;
    const OwnerPtr<zarn::IBody> loft = LoftOf(work);
    const OwnerPtr<zarn::IBody> prism = PrismOf(work);
    for (auto _ : state)
        if (!zarn::detail::PlainIntersection(*prism, *loft, tq::kBuilderBooleanTolerance, mendEdges))
            state.SkipWithError("intersection failed");
}

void BM_SegmentStage_PlainIntersection(benchmark::State& state) { RunPlainIntersection(state, false); }
void BM_SegmentStage_PlainIntersectionMended(benchmark::State& state) { RunPlainIntersection(state, true); }

void BM_RampGrep_Straight(benchmark::State& state) { RunRampGrep(state, *StraightRamp()); }
void BM_Kernel_Straight(benchmark::State& state) { RunKernel(state, *StraightRamp()); }
void BM_RampGrep_Spiral(benchmark::State& state) {
    RunRampGrep(state, *ramptest::SpiralRamp(static_cast<int>(state.range(0))));
}
void BM_RampGrepUnmended_Spiral(benchmark::State& state) {
    zarn::detail::SetEdgeMending(false);
    RunRampGrep(state, *ramptest::SpiralRamp(static_cast<int>(state.range(0))));
    zarn::detail::SetEdgeMending(true);
}
void BM_Kernel_Spiral(benchmark::State& state) {
    RunKernel(state, *ramptest::SpiralRamp(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_RampGrep_Straight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kernel_Straight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RampGrep_Spiral)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RampGrepUnmended_Spiral)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kernel_Spiral)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SegmentStage_Loft)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SegmentStage_Prism)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SegmentStage_TrackedIntersection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SegmentStage_PlainIntersection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SegmentStage_PlainIntersectionMended)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
