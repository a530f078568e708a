// Regeneration cost of stairs against the bare kernel work of the same size.
//
// BM_StairGrep_*: what a regeneration runs: clone the contour, fill a
// builder, BuildStairGrep (outlines, tracked extrusions, tracked unions,
// merge, graphics nodes).
// BM_Kernel_*: only the kernel calls for the same solids: the extrusions of
// the same profiles without an id asker, the unions and the face merge.
// The argument is the stair's total riser count.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/Geometry/IPolyCurve.h"
#include "platform/Geometry/IPolygon.h"
#include "platform/Geometry/KyBodyBuilder.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Stair/TqFlightsSideOutline.h"
#include "src/Stair/TqStairBodyBuilder.h"
#include "tests/src/Stair/StairContourFixtures.h"

namespace {

using zarn::OwnerPtr;

// The builder runs and the kernel runs both take their sizes from these two constants. A value
// changed for one side alone would make the two timings describe different solids.
constexpr double kRiserHeight = 150;
constexpr double kThickness = 200;

OwnerPtr<tq::StairCustomData> StraightContour(int risers) {
    auto opContour = zarn::MakeOwner<tq::StairCustomData>();
    // The flight grows by 300 for each riser, so the going stays the same at all sizes: 8 risers
    // give a length of 2400.
    opContour->AddFlightsProfile(
        stairtest::StraightFlight({0, 0}, {1, 0}, risers * 300.0, 1000, stairtest::EvenRisers(risers, 300), 1));
    return opContour;
}

OwnerPtr<tq::StairCustomData> TwoFlightContour(int risers) {
    // Passes on half the total. The division drops a remainder, so 9 would give 4; the sizes
    // registered below are all even.
    return stairtest::TwoFlightContour(risers / 2, /*withBeam=*/false);
}

// The contour comes in through a function pointer so that one loop serves both stair shapes. It is
// built once, before the timing starts.
void RunStairGrep(benchmark::State& state, OwnerPtr<tq::StairCustomData> (*makeContour)(int)) {
    const int risers = static_cast<int>(state.range(0));
    OwnerPtr<tq::StairCustomData> opContour = makeContour(risers);
    for (auto _ : state) {
        tq::StairBodyBuilder builder;
        builder.SetLandingThickness(kThickness);
        builder.SetFlightsThickness(kThickness);
        builder.SetRiserHeight(kRiserHeight);
        builder.SetFloorLandingThickness(kThickness);
        builder.SetTotalSteps(risers);
        builder.SetPedalExtend(20);
        // The builder takes ownership of the contour it is given, so each iteration hands over a
        // clone and keeps the original. The cloning counts towards the regeneration cost.
        builder.SetStairCustomData(opContour->CloneContour());
        OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildStairGrep();
        // Exactly one child is expected because the flights and landings should end up united in a
        // single body; several children would mean that the timing covers a different result.
        if (!opShape || opShape->GetChildCount() != 1)
            state.SkipWithError("stair not built as one body");
        benchmark::DoNotOptimize(opShape.get());
    }
}

// The flight profile the builder extrudes, computed once outside the timing.
struct FlightProfile {
    tq::FlightsSideShape shape;
    zarn::Coordinate3d frame;
    // A closed loop: the first point is stored again at the end.
    std::vector<zarn::Vector2d> points;
    std::vector<int> faceIds;
};

FlightProfile ProfileOf(const tq::StairFlightsProfile& flight, int totalSteps) {
    tq::FlightSideInput input;
    // Start and end data are read from the right boundary, while the left one supplies only its
    // start point.
    const zarn::ICurve2d* right = flight.GetRightBounding()->GetCurve();
    input.leftStart = flight.GetLeftBounding()->GetCurve()->GetStartPoint();
    input.rightStart = right->GetStartPoint();
    input.rightEnd = right->GetEndPoint();
    input.rightStartTangent = right->GetStartTangent();
    input.rightEndTangent = right->GetEndTangent();
    for (const auto& opRiser : flight.GetRiserCurves())
        input.risers.push_back({opRiser->GetCurve()->GetStartPoint(), opRiser->GetNumber()});
    // Relies on the flight listing its highest riser last, and on there being at least one riser,
    // since `back()` on an empty vector is undefined.
    input.lastRiserNumber = input.risers.back().number;
    tq::FlightSideNumbers numbers;
    numbers.riserHeight = kRiserHeight;
    // Has to equal the value given to SetPedalExtend in RunStairGrep, which is written out there
    // as a number of its own.
    numbers.pedalExtend = 20;
    numbers.flightsThickness = kThickness;
    numbers.landingThickness = kThickness;
    numbers.floorLandingThickness = kThickness;
    numbers.totalSteps = totalSteps;
    FlightProfile profile;
    // The order matters: the first call fills `shape`, from which the second derives the frame,
    // the outline points and the face ids.
    tq::ComputeFlightsSideShape(input, numbers, profile.shape);
    tq::GetFlightProfilePoints(profile.shape, profile.frame, profile.points, profile.faceIds);
    // Closes the outline. With n points before, the curve now has n edges, the last one leading
    // back to the start; the face ids are left as they were.
    profile.points.push_back(profile.points.front());
    return profile;
}

OwnerPtr<zarn::IBody> Extrude(const FlightProfile& profile) {
    OwnerPtr<zarn::IPolygon> opPolygon = zarn::IPolygon::Create();
    opPolygon->AddPolyCurve(zarn::IPolyCurve::Create(profile.points));
    // The profile is the flight's side view, so the extrusion runs along the normal of its frame,
    // across the flight, from 0 to the full width. The polygon is rebuilt on each call and is
    // therefore part of the timed work.
    return zarn::KyBodyBuilder::CreateExtrudeBody(nullptr, profile.frame, opPolygon.get(), profile.frame.GetZ(), 0.0,
                                                  profile.shape.width, profile.faceIds);
}

void RunKernel(benchmark::State& state, OwnerPtr<tq::StairCustomData> (*makeContour)(int)) {
    const int risers = static_cast<int>(state.range(0));
    OwnerPtr<tq::StairCustomData> opContour = makeContour(risers);
    std::vector<FlightProfile> flights;
    // The outline calculation is done ahead of the loop, which leaves it out of the kernel figure
    // although the builder's figure includes it.
    for (const auto& opFlight : opContour->GetFlightsProfiles())
        flights.push_back(ProfileOf(*opFlight, risers));
    // Needed as outputs by the union calls; their contents are not read here.
    std::vector<zarn::BoolResultFaceSourceData> faceRecords;
    std::vector<zarn::BoolResultEdgeSourceData> edgeRecords;
    for (auto _ : state) {
        std::vector<OwnerPtr<zarn::IBody>> bodies;
        for (const FlightProfile& flight : flights)
            bodies.push_back(Extrude(flight));
        for (const auto& opLanding : opContour->GetLandingProfiles()) {
            const zarn::IPolygon* polygon = opLanding->GetProfile();
            // The frame sits at the landing's top surface and the extrusion goes down from it:
            // align step number 4 puts the top at 600 and, with a thickness of 200, the underside
            // at 400.
            const zarn::Coordinate3d frame(zarn::Vector3d(0, 0, opLanding->GetLandingAlignStepNumber() * kRiserHeight),
                                           zarn::Vector3d::UnitX, zarn::Vector3d::UnitY);
            bodies.push_back(zarn::KyBodyBuilder::CreateExtrudeBody(
                nullptr, frame, polygon, zarn::Vector3d::UnitZ, -kThickness, 0.0,
                std::vector<int>(static_cast<std::size_t>(polygon->GetCurveCount()), 1)));
        }
        // Folds the list from the back into its front element: with A, B and C, first A with C,
        // then that result with B. The last body is dropped only after the union has read it. A
        // single body skips the loop, so a lone flight without landings costs no union.
        while (bodies.size() >= 2) {
            bodies.front() = zarn::AlgorithmBodyTopologyOperate::BoolOperate(
                bodies.front().get(), bodies.back().get(), zarn::BodyBooleanOperation::Unite, faceRecords,
                edgeRecords, 0.1);
            bodies.pop_back();
        }
        if (!bodies.front())
            state.SkipWithError("kernel union failed");
        // Runs once on the finished union instead of after each step, so its cost enters each
        // iteration a single time.
        zarn::AlgorithmBodyTopologyOperate::MergeCoincideFace(bodies.front());
        benchmark::DoNotOptimize(bodies.front().get());
    }
}

// Each contour goes through both loops, so the difference within a pair is what the builder adds
// to the kernel work.
void BM_StairGrep_StraightFlight(benchmark::State& state) { RunStairGrep(state, StraightContour); }
void BM_Kernel_StraightFlight(benchmark::State& state) { RunKernel(state, StraightContour); }
void BM_StairGrep_TwoFlightsWithLanding(benchmark::State& state) { RunStairGrep(state, TwoFlightContour); }
void BM_Kernel_TwoFlightsWithLanding(benchmark::State& state) { RunKernel(state, TwoFlightContour); }

// Sizes double from 8 to 128. The four registrations keep the same range, so that for each size a
// builder time has its kernel counterpart.
BENCHMARK(BM_StairGrep_StraightFlight)->RangeMultiplier(2)->Range(8, 128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kernel_StraightFlight)->RangeMultiplier(2)->Range(8, 128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StairGrep_TwoFlightsWithLanding)->RangeMultiplier(2)->Range(8, 128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kernel_TwoFlightsWithLanding)->RangeMultiplier(2)->Range(8, 128)->Unit(benchmark::kMillisecond);

}  // namespace
