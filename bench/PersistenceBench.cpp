// Deep copy and archive round trip of a persistent tree with n owned entries,
// each holding a polygon: the cost of cloning a contour parameter value.
#include <benchmark/benchmark.h>

#include "platform/Database/NdbArchive.h"
#include "platform/Database/NdbObjectCopyUtils.h"
#include "platform/Geometry/IPolygon.h"
#include "src/LoadOrder.h"
#include "src/TqPersistentClass.h"

namespace benchtree {

class Entry : public zarn::NdbObjectSchematic {
    TQ_PERSISTENT_CLASS(benchtree::Entry, zarn::NdbObjectSchematic)
    TQ_PERSISTENT_PROPERTY(zarn::OwnerPtr<zarn::IPolygon>, Profile, L"zarn::OwnerPtr<zarn::IPolygon>")
    TQ_PERSISTENT_PROPERTY(double, Height, L"double")
public:
    // Takes over the polygon; the caller's pointer is given up by the move.
    void Set(zarn::OwnerPtr<zarn::IPolygon> profile, double height) {
        m_Profile = std::move(profile);
        m_Height = height;
    }
};

class Tree : public zarn::NdbObjectSchematic {
    TQ_PERSISTENT_CLASS(benchtree::Tree, zarn::NdbObjectSchematic)
    TQ_PERSISTENT_LIST_PROPERTY(benchtree::Entry, Entries, L"zarn::OwnerPtr<Entry>")
public:
    // Hands out the stored list itself, not a copy, so that MakeTree can append to it in place.
    std::vector<zarn::OwnerPtr<Entry>>& Entries() { return m_Entries.Items(); }
};

// The two class ids differ only in their last digit; a further class made by copying a line needs
// its own.
TQ_PERSISTENT_CLASS_IMPL(benchtree::Entry, zarn::NdbObjectSchematic, L"B0B0B0B0 - 0000 - 4000 - 8000 - 000000000001")
TQ_PERSISTENT_CLASS_IMPL(benchtree::Tree, zarn::NdbObjectSchematic, L"B0B0B0B0 - 0000 - 4000 - 8000 - 000000000002")

}  // namespace benchtree

TQ_PERSISTENT_CLASS_REGISTER(benchtree::Entry, DORVANE_LOAD_RAMP_CONTOUR_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(benchtree::Tree, DORVANE_LOAD_RAMP_CONTOUR_SCHEMAS)

namespace {

zarn::OwnerPtr<benchtree::Tree> MakeTree(int entries) {
    zarn::OwnerPtr<benchtree::Tree> tree(new benchtree::Tree());
    for (int i = 0; i < entries; ++i) {
        zarn::OwnerPtr<zarn::IPolygon> polygon = zarn::IPolygon::Create();
        // Squares of side 5 on a grid of 10, so each entry holds different coordinates: entry 3
        // spans x = 30 to 35 and has height 3. Zero entries give an empty tree.
        double x = i * 10.0;
        polygon->AddPolyCurve(zarn::IPolyCurve::Create({{x, 0}, {x + 5, 0}, {x + 5, 5}, {x, 5}, {x, 0}}));
        zarn::OwnerPtr<benchtree::Entry> entry(new benchtree::Entry());
        entry->Set(std::move(polygon), i);
        tree->Entries().push_back(std::move(entry));
    }
    return tree;
}

void BM_DeepCopy(benchmark::State& state) {
    zarn::OwnerPtr<benchtree::Tree> tree = MakeTree(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(zarn::NdbObjectCopyUtils::CopyObject(tree.get()));
    // Counts entries, not trees, so the reported rate can be compared across sizes: it stays level
    // as long as the cost grows in step with the number of entries.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The sizes are 8, the powers of 4 from 16 to 1024, and the upper bound 8 << 8 = 2048.
BENCHMARK(BM_DeepCopy)->RangeMultiplier(4)->Range(8, 8 << 8);

void BM_ArchiveRoundTrip(benchmark::State& state) {
    zarn::OwnerPtr<benchtree::Tree> tree = MakeTree(static_cast<int>(state.range(0)));
    std::wstring error;
    // The written archive goes straight into the reader, so one figure covers both directions and
    // can't tell which of them dominates.
    for (auto _ : state)
        benchmark::DoNotOptimize(zarn::NdbArchive::Read(zarn::NdbArchive::Write(tree.get()), &error));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArchiveRoundTrip)->RangeMultiplier(4)->Range(8, 8 << 8);

}  // namespace
