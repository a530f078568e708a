/*
 * Builds a landing slab by extruding a rectangle, with and without a rectangular hole, and checks
 * the exact sequence of tracking objects for which the extrusion wants ids. A case pairs a polygon
 * factory with its curve count, and a recording asker passed to the extrusion collects the
 * questions for comparison by position. The last test passes a top height that is not finite and
 * expects neither a slab nor a question.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/Geometry/IBody.h"
#include "src/Stair/TqFlightsSideOutline.h"
#include "src/Stair/TqLandingSlab.h"
#include "tests/platform/Geometry/RecordingAsker.h"
#include "tests/src/Stair/StairContourFixtures.h"

namespace {

using zarn::KyTopoTrackingObject;

struct SlabCase {
    const char* name;
    // A plain function pointer keeps the case copyable, and each run builds and owns its own
    // polygon.
    zarn::OwnerPtr<zarn::IPolygon> (*polygon)();
    int curves;
};

zarn::OwnerPtr<zarn::IPolygon> Plain() { return stairtest::Rectangle(0, 0, 1500, 900); }

zarn::OwnerPtr<zarn::IPolygon> WithHole() {
    zarn::OwnerPtr<zarn::IPolygon> opPolygon = stairtest::Rectangle(0, 0, 1500, 900);
    opPolygon->AddPolyCurve(stairtest::RectangleLoop(600, 300, 900, 600));
    return opPolygon;
}

void PrintTo(const SlabCase& c, std::ostream* os) { *os << c.name; }

class LandingSlabTags : public testing::TestWithParam<SlabCase> {};

// Side face k and its three edges are asked about with tag k + 1: the tags
// start at 1 and run one per curve, through the holes' curves too.
TEST_P(LandingSlabTags, StartAtOneAndRunOnePerCurve) {
    const SlabCase& c = GetParam();
    RecordingAsker asker;
    const zarn::OwnerPtr<zarn::IPolygon> opPolygon = c.polygon();
    zarn::OwnerPtr<zarn::IBody> opSlab =
        tq::ExtrudeLandingSlab(tq::kStairBodyBuilderUnit, &asker, opPolygon.get(), 750, 200);
    ASSERT_TRUE(opSlab);
    // The slab hangs down from the given height: 750 - 200 = 550.
    EXPECT_NEAR(opSlab->GetBox().GetMinPoint().Z(), 550, 1e-6);
    EXPECT_NEAR(opSlab->GetBox().GetMaxPoint().Z(), 750, 1e-6);

    const int n = c.curves;
    // One question per side face, two for the caps and three per curve for edges: 4 curves give
    // 18, 8 give 34. It must be an ASSERT, since the loop below indexes asked by position.
    ASSERT_EQ(asker.asked.size(), static_cast<std::size_t>(n + 2 + 3 * n));
    std::vector<KyTopoTrackingObject> expected;
    for (int k = 0; k < n; ++k)
        expected.push_back(KyTopoTrackingObject({0, 1, k + 1, k}));
    expected.push_back(KyTopoTrackingObject({0, 2, 0, 0}));
    expected.push_back(KyTopoTrackingObject({0, 3, 0, 0}));
    // Edges are grouped by kind, not by face: kind 1 for all curves, then kind 2, then kind 3.
    for (int kind = 1; kind <= 3; ++kind)
        for (int k = 0; k < n; ++k)
            expected.push_back(KyTopoTrackingObject({1, kind, k + 1, k}));
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(asker.asked[i].GetEncodingDataSet(), expected[i].GetEncodingDataSet()) << "question " << i;
}

INSTANTIATE_TEST_SUITE_P(Table, LandingSlabTags,
                         testing::Values(SlabCase{"plain", Plain, 4}, SlabCase{"withHole", WithHole, 8}),
                         [](const testing::TestParamInfo<SlabCase>& info) { return info.param.name; });

TEST(LandingSlab, TopHeightThatIsNoNumberGivesNoSlabAndAsksNothing) {
    for (double top : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        RecordingAsker asker;
        const zarn::OwnerPtr<zarn::IPolygon> opPolygon = Plain();
        EXPECT_FALSE(tq::ExtrudeLandingSlab(tq::kStairBodyBuilderUnit, &asker, opPolygon.get(), top, 200)) << top;
        EXPECT_TRUE(asker.asked.empty()) << top;
    }
}

}  // namespace
