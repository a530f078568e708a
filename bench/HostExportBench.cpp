// The host's export of a long straight flight (STEP file, STL file, summary
// description of the body) beside the kernel's floor for the same body: the
// same STEP write, STL mesh and write, and one validity check, run bare. The
// argument is the flight's riser count.
//
// BM_SpiralRampExample_Build: what the host's build of the shipped spiral ramp
// costs after reading its scenario: the regeneration of the ramp, the summary's
// description of its body and the STEP and STL files; with the argument 0, the
// same with the mending of edge curves and tolerances turned off, as the floor
// that the mending's cost is measured against.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/BuildJob.h"
#include "host/BuildSummary.h"
#include "host/RampContourFactory.h"
#include "host/RampScenario.h"
#include "platform/Geometry/Detail/EdgeTolerances.h"
#include "platform/Geometry/BodyFileExport.h"
#include "platform/Geometry/Detail/KernelFloor.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Ramp/TqRampBodyBuilder.h"
#include "src/Ramp/TqRampContour.h"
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

// The shipped spiral ramp's scenario, read as the host reads it.
struct RampExample {
    host::RampScenario scenario;
    bool read = false;
};

RampExample ReadSpiralRampExample() {
    std::ifstream file(std::string(DORVANE_EXAMPLES_DIR) + "/spiral-ramp.json");
    std::stringstream text;
    text << file.rdbuf();
    RampExample example;
    host::ScenarioError error;
    example.read = host::ParseRampScenario(text.str(), example.scenario, error) && example.scenario.contour;
    return example;
}

bool BuildAndExport(const RampExample& example, const std::string& step, const std::string& stl) {
    OwnerPtr<zarn::IParameterCustomData> opContour;
    host::ScenarioError error;
    if (!host::MakeRampContour(*example.scenario.contour, opContour, error))
        return false;
    tq::RampBodyBuilder builder;
    builder.SetSegmentThickness(example.scenario.parameters.segmentThickness.value_or(150));
    builder.SetLandingThickness(example.scenario.parameters.landingThickness.value_or(150));
    builder.SetRampContour(zarn::OwnerPtrCast<tq::RampContour>(std::move(opContour)));
    OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildRampGrep();
    const std::vector<const zarn::IBody*> bodies = host::CollectBodies(opShape.get());
    if (bodies.size() != 1)
        return false;
    nlohmann::ordered_json description = host::DescribeBody(*bodies.front());
    benchmark::DoNotOptimize(description);
    return zarn::BodyFileExport::WriteStep(bodies, step, host::StepDescription("spiral-ramp")) &&
           zarn::BodyFileExport::WriteStl(bodies, stl, zarn::BodyFileExport::DeflectionFor(bodies));
}

void BM_SpiralRampExample_Build(benchmark::State& state) {
    const RampExample example = ReadSpiralRampExample();
    if (!example.read)
        state.SkipWithError("spiral ramp example not read");
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string step = (folder / "dorvane-spiral-bench.step").string();
    const std::string stl = (folder / "dorvane-spiral-bench.stl").string();
    zarn::detail::SetEdgeMending(state.range(0) != 0);
    for (auto _ : state)
        if (example.read && !BuildAndExport(example, step, stl))
            state.SkipWithError("spiral ramp not built and written");
    zarn::detail::SetEdgeMending(true);
}

BENCHMARK(BM_SpiralRampExample_Build)->ArgName("mended")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlightExport_Host)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlightExport_KernelFloor)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
