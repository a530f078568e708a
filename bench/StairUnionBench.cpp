// The union of a stair's flights, landings and beams by the builder's chain
// of tracked two-body unions, beside the bare kernel doing the same two-body
// unions in the same order (the floor), in one run:
// BM_*_Build: a regeneration's BuildStairGrep, all of it;
// BM_*_KernelFloor: the plain kernel unions of the same operands (built
// outside the timing), without tracing, ids or merge;
// BM_*_UnionStep_*: the union step alone, on the builder's flights, landings
// and beams built outside the timing: the tracked chain and its floor.
// Tower arguments are storeys; two-flight arguments are the stair's risers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/Geometry/Detail/KernelFloor.h"
#include "platform/Geometry/IBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Stair/TqFlightsSideOutline.h"
#include "src/Stair/TqStairBodyBuilder.h"
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"
#include "src/TqTrackedBoolean.h"
#include "tests/src/Stair/StairContourFixtures.h"

namespace {

using zarn::OwnerPtr;

constexpr int kRisersPerTowerFlight = 8;

struct Stair {
    OwnerPtr<tq::StairCustomData> contour;
    int totalSteps = 0;
};

Stair Tower(int storeys) {
    return {stairtest::TowerContour(storeys, kRisersPerTowerFlight), 2 * kRisersPerTowerFlight * storeys};
}

Stair TwoFlights(int risers) { return {stairtest::TwoFlightContour(risers / 2, /*withBeam=*/false), risers}; }

void Fill(tq::StairBodyBuilder& builder, const Stair& stair) {
    builder.SetLandingThickness(200);
    builder.SetFlightsThickness(150);
    builder.SetRiserHeight(150);
    builder.SetFloorLandingThickness(200);
    builder.SetTotalSteps(stair.totalSteps);
    builder.SetPedalExtend(20);
    builder.SetStairCustomData(stair.contour->CloneContour());
}

void RunBuild(benchmark::State& state, Stair (*make)(int)) {
    const Stair stair = make(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        tq::StairBodyBuilder builder;
        Fill(builder, stair);
        OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildStairGrep();
        if (!opShape || opShape->GetChildCount() != 1)
            state.SkipWithError("stair not built as one body");
        benchmark::DoNotOptimize(opShape.get());
    }
}

void RunKernelFloor(benchmark::State& state, Stair (*make)(int)) {
    const Stair stair = make(static_cast<int>(state.range(0)));
    tq::StairBodyBuilder builder;
    Fill(builder, stair);
    std::vector<OwnerPtr<zarn::IBody>> bodies;
    builder.BuildFlightsBodys(bodies);
    builder.BuildLandingBodys(bodies);
    builder.BuildBeamBodys(bodies);
    std::vector<const zarn::IBody*> operands;
    for (const auto& opBody : bodies)
        operands.push_back(opBody.get());
    for (auto _ : state) {
        if (!zarn::detail::PlainChainUnion(operands, tq::kBuilderBooleanTolerance))
            state.SkipWithError("kernel union failed");
    }
}

// The stair's bodies just before they are united, with the tracking list
// that names their faces and edges.
struct UnionOperands {
    std::vector<OwnerPtr<zarn::IBody>> bodies;
    tq::StairBodyTopoTrackingInfos infos;
    std::vector<const zarn::IBody*> operands;
};

UnionOperands PrebuiltOperands(const Stair& stair) {
    tq::StairBodyBuilder builder;
    Fill(builder, stair);
    UnionOperands operands;
    builder.BuildFlightsBodys(operands.bodies);
    builder.BuildLandingBodys(operands.bodies);
    builder.BuildBeamBodys(operands.bodies);
    operands.infos = *builder.GetTopoTrackingInfos();
    for (const auto& opBody : operands.bodies)
        operands.operands.push_back(opBody.get());
    return operands;
}

enum class UnionStep { Chain, KernelFloor };

void RunUnionStep(benchmark::State& state, Stair (*make)(int), UnionStep step) {
    const UnionOperands operands = PrebuiltOperands(make(static_cast<int>(state.range(0))));
    if (operands.bodies.size() < 2) {
        state.SkipWithError("fewer than two bodies to unite");
        return;
    }
    state.counters["bodies"] = static_cast<double>(operands.bodies.size());
    for (auto _ : state) {
        // Each run starts from the builder's list as it was before the union.
        state.PauseTiming();
        tq::StairBodyTopoTrackingInfos infos = operands.infos;
        std::vector<OwnerPtr<zarn::IBody>> chain;
        if (step == UnionStep::Chain)
            for (const auto& opBody : operands.bodies)
                chain.push_back(opBody->CloneBody());
        state.ResumeTiming();
        bool united = false;
        switch (step) {
            case UnionStep::Chain:
                tq::TrackedUniteChain(tq::kStairBodyBuilderUnit, {"bench", L"union failed"}, chain, &infos);
                united = chain.size() == 1;
                break;
            case UnionStep::KernelFloor:
                united = zarn::detail::PlainChainUnion(operands.operands, tq::kBuilderBooleanTolerance);
                break;
        }
        if (!united)
            state.SkipWithError("union failed");
        // Results are released outside the timing too.
        state.PauseTiming();
        chain.clear();
        state.ResumeTiming();
    }
}

void BM_Tower_Build(benchmark::State& state) { RunBuild(state, Tower); }
void BM_Tower_KernelFloor(benchmark::State& state) { RunKernelFloor(state, Tower); }
void BM_TwoFlights_Build(benchmark::State& state) { RunBuild(state, TwoFlights); }
void BM_TwoFlights_KernelFloor(benchmark::State& state) { RunKernelFloor(state, TwoFlights); }
void BM_Tower_UnionStep_Chain(benchmark::State& state) { RunUnionStep(state, Tower, UnionStep::Chain); }
void BM_Tower_UnionStep_KernelFloor(benchmark::State& state) { RunUnionStep(state, Tower, UnionStep::KernelFloor); }
void BM_TwoFlights_UnionStep_Chain(benchmark::State& state) { RunUnionStep(state, TwoFlights, UnionStep::Chain); }
void BM_TwoFlights_UnionStep_KernelFloor(benchmark::State& state) {
    RunUnionStep(state, TwoFlights, UnionStep::KernelFloor);
}

BENCHMARK(BM_Tower_Build)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Tower_KernelFloor)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwoFlights_Build)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwoFlights_KernelFloor)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond)->UseRealTime();

// The shared machine makes single runs noisy: with --benchmark_repetitions
// the minimum is reported beside the median.
void UnionStepTimings(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    });
}

BENCHMARK(BM_Tower_UnionStep_Chain)->Arg(1)->Arg(4)->Arg(16)->Apply(UnionStepTimings);
BENCHMARK(BM_Tower_UnionStep_KernelFloor)->Arg(1)->Arg(4)->Arg(16)->Apply(UnionStepTimings);
BENCHMARK(BM_TwoFlights_UnionStep_Chain)->Arg(16)->Arg(128)->Apply(UnionStepTimings);
BENCHMARK(BM_TwoFlights_UnionStep_KernelFloor)->Arg(16)->Arg(128)->Apply(UnionStepTimings);

}  // namespace
