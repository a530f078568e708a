/*
 * Checks the list that hands out topology ids and the helpers that compute runs of face ids.
 * Adding a record returns its index as the id, and looking that id up gives the record back, while
 * an unknown id yields a default record and a warning. The warnings land in a process-wide message
 * manager, so the fixture empties it before each test to keep the counts exact.
 */
#include <gtest/gtest.h>

#include "platform/DevService/DebugMessageMgr.h"
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"

namespace {

using tq::StairBodyTopoTrackingInfo;
using tq::StairBodyTopoTrackingInfos;

class TopoTrackingList : public testing::Test {
protected:
    void SetUp() override { Messages()->ClearMessages(); }
    static zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }
    static std::size_t NotFoundWarnings() {
        return Messages()->CountMessages(L"未找到相应的拓扑信息", "tq::StairBodyTopoTrackingInfos::GetTopoTrackingInfo");
    }
    StairBodyTopoTrackingInfos list;
};

TEST_F(TopoTrackingList, IdsCountUpAndEqualKeysAreNeverMerged) {
    EXPECT_EQ(list.AddTopoTrackingInfo(1, true, 2, false, 0), 0);
    EXPECT_EQ(list.AddTopoTrackingInfo(1, true, 2, false, 0), 1);
    EXPECT_EQ(list.AddTopoTrackingInfo(0, false, 0, true, 7), 2);
    EXPECT_EQ(list.AddTopoTrackingInfo(0, false, 0, true, 7), 3);
    ASSERT_EQ(list.GetRecords().size(), 4u);
    for (const StairBodyTopoTrackingInfo& record : list.GetRecords())
        EXPECT_EQ(record.topoId, record.trackingTopoId);

    const StairBodyTopoTrackingInfo third = list.GetTopoTrackingInfo(2);
    EXPECT_EQ(third, (StairBodyTopoTrackingInfo{0, false, 0, true, 7, 2, 2}));
    // Records 2 and 3 differ in their ids, so the key comparison must leave the ids out.
    EXPECT_TRUE(third.HasSameKey(list.GetTopoTrackingInfo(3)));
    EXPECT_EQ(NotFoundWarnings(), 0u);
}

TEST_F(TopoTrackingList, UnknownIdsWarnAndAnswerTheAllZeroRecord) {
    EXPECT_EQ(list.GetTopoTrackingInfo(0), StairBodyTopoTrackingInfo{});
    list.AddTopoTrackingInfo(1, true, 4, false, 0);
    // With one record only id 0 exists, so 1 is the first id past the end.
    for (std::int32_t id : {-1, 1, 99, INT32_MIN, INT32_MAX})
        EXPECT_EQ(list.GetTopoTrackingInfo(id), StairBodyTopoTrackingInfo{}) << id;
    // One warning from the lookup in the empty list plus five from the loop.
    EXPECT_EQ(NotFoundWarnings(), 6u);
    EXPECT_EQ(Messages()->GetMessages().front().file, "TqStairBodyTopoTrackingInfo");
    EXPECT_EQ(list.GetRecords().size(), 1u) << "a failed lookup changes nothing";
}

TEST(TopoTrackingIndices, SequentialRunsAndStepFaceIds) {
    using V = std::vector<std::int32_t>;
    EXPECT_EQ(tq::MakeSequentialIndices(1, 4), (V{1, 2, 3, 4}));
    // The second argument is a count, not an end value: three numbers from -2 end at 0.
    EXPECT_EQ(tq::MakeSequentialIndices(-2, 3), (V{-2, -1, 0}));
    EXPECT_TRUE(tq::MakeSequentialIndices(1, 0).empty());
    EXPECT_TRUE(tq::MakeSequentialIndices(1, -5).empty());
    // Two ids per step, starting at 5: three steps give 5 to 10.
    EXPECT_EQ(StairBodyTopoTrackingInfo::GetStepFaceIds(12345, 3), (V{5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(StairBodyTopoTrackingInfo::GetStepFaceIds(0, 0).empty());
    // Twice this step count does not fit in 32 bits, and an empty result is expected.
    EXPECT_TRUE(StairBodyTopoTrackingInfo::GetStepFaceIds(0, INT32_MAX).empty());
    EXPECT_EQ(StairBodyTopoTrackingInfo::GetLandingTopFaceId(), 1);
}

}  // namespace
