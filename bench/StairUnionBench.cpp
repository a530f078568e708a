// The union of a stair's flights, landings and beams, three ways in one run:
// BM_*_OneUnion: a regeneration's BuildStairGrep, uniting in one operation;
// BM_*_Chain: the same with the one union failing, so that the builder falls
// back to its chain of two-body unions;
// BM_*_KernelFloor: one plain kernel union of the same operands (built
// outside the timing), without tracing, ids or merge.
// BM_*_UnionStep_*: the union step alone, on the builder's flights, landings
// and beams built outside the timing, in the builder's union order: the one
// tracked union, the tracked chain, and the plain kernel union (the floor).
// Tower arguments are storeys; two-flight arguments are the stair's risers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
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

enum class Unite { InOne, ByChain };

void RunBuild(benchmark::State& state, Stair (*make)(int), Unite unite) {
    const Stair stair = make(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        tq::StairBodyBuilder builder;
        Fill(builder, stair);
        if (unite == Unite::ByChain)
            builder.SetUnionOperation([](const std::vector<const zarn::IBody*>&,
                                         std::vector<zarn::BoolResultFaceSourceData>&,
                                         std::vector<zarn::BoolResultEdgeSourceData>&,
                                         double) { return OwnerPtr<zarn::IBody>(); });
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
        if (!zarn::detail::PlainUnion(operands, tq::kBuilderBooleanTolerance))
            state.SkipWithError("kernel union failed");
    }
}

// The stair's bodies just before they are united, with the tracking list
// that names their faces and edges.
struct UnionOperands {
    std::vector<OwnerPtr<zarn::IBody>> bodies;
    tq::StairBodyTopoTrackingInfos infos;
    std::vector<const zarn::IBody*> unionOrder;
};

UnionOperands PrebuiltOperands(const Stair& stair) {
    tq::StairBodyBuilder builder;
    Fill(builder, stair);
    UnionOperands operands;
    builder.BuildFlightsBodys(operands.bodies);
    builder.BuildLandingBodys(operands.bodies);
    builder.BuildBeamBodys(operands.bodies);
    operands.infos = *builder.GetTopoTrackingInfos();
    operands.unionOrder = tq::ChainUnionOrder(operands.bodies);
    return operands;
}

enum class UnionStep { OneUnion, Chain, KernelFloor };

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
        OwnerPtr<zarn::IBody> opAll;
        state.ResumeTiming();
        bool united = false;
        switch (step) {
            case UnionStep::OneUnion:
                opAll = tq::TrackedUniteAll(tq::kStairBodyBuilderUnit, operands.unionOrder, &infos);
                united = static_cast<bool>(opAll);
                break;
            case UnionStep::Chain:
                tq::TrackedUniteChain(tq::kStairBodyBuilderUnit, {"bench", L"union failed"}, chain, &infos);
                united = chain.size() == 1;
                break;
            case UnionStep::KernelFloor:
                united = zarn::detail::PlainUnion(operands.unionOrder, tq::kBuilderBooleanTolerance);
                break;
        }
        if (!united)
            state.SkipWithError("union failed");
        // Results are released outside the timing too.
        state.PauseTiming();
        chain.clear();
        opAll.reset();
        state.ResumeTiming();
    }
}

void BM_Tower_OneUnion(benchmark::State& state) { RunBuild(state, Tower, Unite::InOne); }
void BM_Tower_Chain(benchmark::State& state) { RunBuild(state, Tower, Unite::ByChain); }
void BM_Tower_KernelFloor(benchmark::State& state) { RunKernelFloor(state, Tower); }
void BM_TwoFlights_OneUnion(benchmark::State& state) { RunBuild(state, TwoFlights, Unite::InOne); }
void BM_TwoFlights_Chain(benchmark::State& state) { RunBuild(state, TwoFlights, Unite::ByChain); }
void BM_TwoFlights_KernelFloor(benchmark::State& state) { RunKernelFloor(state, TwoFlights); }
void BM_Tower_UnionStep_OneUnion(benchmark::State& state) { RunUnionStep(state, Tower, UnionStep::OneUnion); }
void BM_Tower_UnionStep_Chain(benchmark::State& state) { RunUnionStep(state, Tower, UnionStep::Chain); }
void BM_Tower_UnionStep_KernelFloor(benchmark::State& state) { RunUnionStep(state, Tower, UnionStep::KernelFloor); }
void BM_TwoFlights_UnionStep_OneUnion(benchmark::State& state) {
    RunUnionStep(state, TwoFlights, UnionStep::OneUnion);
}
void BM_TwoFlights_UnionStep_Chain(benchmark::State& state) { RunUnionStep(state, TwoFlights, UnionStep::Chain); }
void BM_TwoFlights_UnionStep_KernelFloor(benchmark::State& state) {
    RunUnionStep(state, TwoFlights, UnionStep::KernelFloor);
}

BENCHMARK(BM_Tower_OneUnion)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Tower_Chain)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Tower_KernelFloor)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwoFlights_OneUnion)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwoFlights_Chain)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwoFlights_KernelFloor)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond)->UseRealTime();

// The shared machine makes single runs noisy: with --benchmark_repetitions
// the minimum is reported beside the median.
void UnionStepTimings(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    });
}

BENCHMARK(BM_Tower_UnionStep_OneUnion)->Arg(1)->Arg(4)->Arg(16)->Apply(UnionStepTimings);
BENCHMARK(BM_Tower_UnionStep_Chain)->Arg(1)->Arg(4)->Arg(16)->Apply(UnionStepTimings);
BENCHMARK(BM_Tower_UnionStep_KernelFloor)->Arg(1)->Arg(4)->Arg(16)->Apply(UnionStepTimings);
BENCHMARK(BM_TwoFlights_UnionStep_OneUnion)->Arg(16)->Arg(128)->Apply(UnionStepTimings);
BENCHMARK(BM_TwoFlights_UnionStep_Chain)->Arg(16)->Arg(128)->Apply(UnionStepTimings);
BENCHMARK(BM_TwoFlights_UnionStep_KernelFloor)->Arg(16)->Arg(128)->Apply(UnionStepTimings);

}  // namespace
