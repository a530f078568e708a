// Cost of carrying topology ids through a union, against the bare kernel
// union of the same bodies (the floor).
#include <benchmark/benchmark.h>

#include "platform/Geometry/IPolygon.h"
#include "platform/Geometry/KyBodyBuilder.h"
#include "src/Stair/TqStairNodeIdAsker.h"
#include "src/TqTrackedBoolean.h"

namespace {

using zarn::Vector2d;

// A comb: a slab with n teeth standing on it, each tooth its own body.
struct Comb {
    // One tracking list serves the slab and the teeth: Box hands it to the id asker, and the
    // tracked union receives it again.
    tq::StairBodyTopoTrackingInfos list;
    zarn::OwnerPtr<zarn::IBody> slab;
    std::vector<zarn::OwnerPtr<zarn::IBody>> teeth;
};

// Extrudes an axis-aligned rectangle from z0 to z1. The index differs per box, 0 for the slab and
// i + 1 for tooth i.
zarn::OwnerPtr<zarn::IBody> Box(tq::StairBodyTopoTrackingInfos& list, Vector2d min, Vector2d max, double z0,
                                double z1, int index) {
    zarn::OwnerPtr<zarn::IPolygon> polygon = zarn::IPolygon::Create();
    // The first corner is repeated at the end to close the outline.
    polygon->AddPolyCurve(
        zarn::IPolyCurve::Create({min, Vector2d(max.X(), min.Y()), max, Vector2d(min.X(), max.Y()), min}));
    tq::StairGraphicsNodeIdAsker asker(&list, false, 0, true, index);
    return zarn::KyBodyBuilder::CreateExtrudeBody(&asker, zarn::Coordinate3d(), polygon.get(),
                                                  zarn::Vector3d::UnitZ, z0, z1, tq::MakeSequentialIndices(1, 4));
}

Comb MakeComb(int teeth) {
    Comb comb;
    comb.slab = Box(comb.list, Vector2d(0, 0), Vector2d(300.0 * teeth, 1000), 0, 200, 0);
    // Teeth are 200 wide at a pitch of 300: tooth 0 spans x 50 to 250, tooth 1 spans 350 to 550.
    // They start at z 100 inside the 200 thick slab, so each overlaps it but no other tooth.
    for (int i = 0; i < teeth; ++i)
        comb.teeth.push_back(Box(comb.list, Vector2d(300.0 * i + 50, 100), Vector2d(300.0 * i + 250, 900), 100,
                                 400, i + 1));
    return comb;
}

template <bool Tracked>
void UniteComb(benchmark::State& state) {
    Comb comb = MakeComb(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The slab is cloned so that each iteration starts from the bare slab; both variants pay
        // for this clone inside the timing.
        zarn::OwnerPtr<zarn::IBody> result = comb.slab->CloneBody();
        for (const auto& tooth : comb.teeth) {
            if (Tracked) {
                result = tq::TrackedBoolOperate("Bench", result.get(), tooth.get(), zarn::BodyBooleanOperation::Unite,
                                                &comb.list);
            } else {
                // The kernel call requires these source lists, but nothing reads them here.
                std::vector<zarn::BoolResultFaceSourceData> faces;
                std::vector<zarn::BoolResultEdgeSourceData> edges;
                result = zarn::AlgorithmBodyTopologyOperate::BoolOperate(
                    result.get(), tooth.get(), zarn::BodyBooleanOperation::Unite, faces, edges,
                    tq::kBuilderBooleanTolerance);
            }
        }
        benchmark::DoNotOptimize(result.get());
    }
}

}  // namespace

// Runs with 1, 2, 4, 8 and 16 teeth, the same sizes as the tracked variant, so the two can be
// compared row by row.
BENCHMARK_TEMPLATE(UniteComb, false)->Name("KernelUnion")->RangeMultiplier(2)->Range(1, 16)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(UniteComb, true)->Name("TrackedUnion")->RangeMultiplier(2)->Range(1, 16)->Unit(benchmark::kMillisecond);
