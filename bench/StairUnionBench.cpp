// The union of a stair's flights, landings and beams, three ways in one run:
// BM_*_OneUnion: a regeneration's BuildStairGrep, uniting in one operation;
// BM_*_Chain: the same with the one union failing, so that the builder falls
// back to its chain of two-body unions;
// BM_*_KernelFloor: one plain kernel union of the same operands (built
// outside the timing), without tracing, ids or merge.
// Tower arguments are storeys; two-flight arguments are the stair's risers.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/Geometry/Detail/KernelFloor.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Stair/TqStairBodyBuilder.h"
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

void BM_Tower_OneUnion(benchmark::State& state) { RunBuild(state, Tower, Unite::InOne); }
void BM_Tower_Chain(benchmark::State& state) { RunBuild(state, Tower, Unite::ByChain); }
void BM_Tower_KernelFloor(benchmark::State& state) { RunKernelFloor(state, Tower); }
void BM_TwoFlights_OneUnion(benchmark::State& state) { RunBuild(state, TwoFlights, Unite::InOne); }
void BM_TwoFlights_Chain(benchmark::State& state) { RunBuild(state, TwoFlights, Unite::ByChain); }
void BM_TwoFlights_KernelFloor(benchmark::State& state) { RunKernelFloor(state, TwoFlights); }

BENCHMARK(BM_Tower_OneUnion)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Tower_Chain)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Tower_KernelFloor)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwoFlights_OneUnion)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwoFlights_Chain)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TwoFlights_KernelFloor)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
