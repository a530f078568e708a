// The host's export of a long straight flight (STEP file, STL file, summary
// description of the body) beside the kernel's floor for the same body: the
// same STEP write, STL mesh and write, and one validity check, run bare. The
// argument is the flight's riser count.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/BuildJob.h"
#include "host/BuildSummary.h"
#include "platform/Geometry/BodyFileExport.h"
#include "platform/Geometry/Detail/KernelFloor.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Stair/TqStairBodyBuilder.h"
#include "tests/src/Stair/StairContourFixtures.h"

namespace {

using zarn::OwnerPtr;

struct Flight {
    OwnerPtr<zarn::IGraphicsElementShape> shape;
    std::vector<const zarn::IBody*> bodies;
    std::string step;
    std::string stl;
};

Flight BuildFlight(int risers) {
    auto opContour = zarn::MakeOwner<tq::StairCustomData>();
    opContour->AddFlightsProfile(
        stairtest::StraightFlight({0, 0}, {1, 0}, risers * 300.0, 1000, stairtest::EvenRisers(risers, 300), 1));
    tq::StairBodyBuilder builder;
    builder.SetLandingThickness(200);
    builder.SetFlightsThickness(150);
    builder.SetRiserHeight(150);
    builder.SetFloorLandingThickness(200);
    builder.SetTotalSteps(risers);
    builder.SetPedalExtend(20);
    builder.SetStairCustomData(std::move(opContour));
    Flight flight;
    flight.shape = builder.BuildStairGrep();
    flight.bodies = host::CollectBodies(flight.shape.get());
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    flight.step = (folder / "dorvane-export-bench.step").string();
    flight.stl = (folder / "dorvane-export-bench.stl").string();
    return flight;
}

void BM_FlightExport_Host(benchmark::State& state) {
    const Flight flight = BuildFlight(static_cast<int>(state.range(0)));
    if (flight.bodies.size() != 1)
        state.SkipWithError("flight not built as one body");
    for (auto _ : state) {
        bool written = zarn::BodyFileExport::WriteStep(flight.bodies, flight.step,
                                                       host::StepDescription("dorvane-export-bench"));
        written = zarn::BodyFileExport::WriteStl(flight.bodies, flight.stl,
                                                 zarn::BodyFileExport::DeflectionFor(flight.bodies)) &&
                  written;
        nlohmann::ordered_json description = host::DescribeBody(*flight.bodies.front());
        if (!written || !description["valid"].get<bool>())
            state.SkipWithError("export failed");
        benchmark::DoNotOptimize(description);
    }
}

void BM_FlightExport_KernelFloor(benchmark::State& state) {
    const Flight flight = BuildFlight(static_cast<int>(state.range(0)));
    if (flight.bodies.size() != 1)
        state.SkipWithError("flight not built as one body");
    const double deflection = zarn::BodyFileExport::DeflectionFor(flight.bodies);
    for (auto _ : state) {
        if (!zarn::detail::BareExport(*flight.bodies.front(), flight.step, flight.stl, deflection))
            state.SkipWithError("export failed");
    }
}

BENCHMARK(BM_FlightExport_Host)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlightExport_KernelFloor)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
