/*
 * Checks how an asker answers tracking objects with ids while it appends a record per answered
 * question to a list owned by the caller. The fixture holds that list and empties the shared
 * message log before a test, so warning counts start at zero. Askers that are given the same list
 * continue one numbering, while each keeps its own map from object to id. Questions that are
 * refused must leave both the list and the map empty.
 */
#include <gtest/gtest.h>

#include "platform/DevService/DebugMessageMgr.h"
#include "src/Stair/TqStairNodeIdAsker.h"

namespace {

using tq::StairBodyTopoTrackingInfo;
using zarn::KyTopoTrackingObject;

class NodeIdAsker : public testing::Test {
protected:
    void SetUp() override { Messages()->ClearMessages(); }
    static zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }
    // GoogleTest makes a new fixture object per test, so the list starts empty and the ids at 0.
    tq::StairBodyTopoTrackingInfos list;
};

TEST_F(NodeIdAsker, EveryQuestionAddsARecordWithTheBodysContext) {
    struct Case {
        bool isLanding;
        int landingIndex;
        bool isFlight;
        int flightIndex;
        std::vector<std::int32_t> encoding;
        std::int32_t expectedFlag;
    };
    const Case cases[] = {
        {true, 2, false, 0, {0, 1, 5, 0}, 1},   // a landing face: encoding starts with 0
        {true, 2, false, 0, {1, 1, 5, 0}, 0},   // a landing edge
        {false, 0, true, 3, {0, 2, 0, 0}, 1},   // a flight cap
        {false, 0, true, 3, {7}, 0},            // any other leading value
    };
    // Declared outside the loop because the numbering belongs to the list: four askers with two
    // questions each must give ids 0 to 7 without a restart.
    std::int32_t expectedId = 0;
    for (const Case& c : cases) {
        tq::StairGraphicsNodeIdAsker asker(&list, c.isLanding, c.landingIndex, c.isFlight, c.flightIndex);
        const KyTopoTrackingObject object(c.encoding);
        const std::int32_t first = asker.GetOrCreateId(object);
        const std::int32_t second = asker.GetOrCreateId(object);
        EXPECT_EQ(first, expectedId++);
        EXPECT_EQ(second, expectedId++) << "an object asked about twice gets a second, new id";
        // The second answer replaces the first in the map, so one entry remains, while the list
        // keeps both records.
        EXPECT_EQ(asker.GetTopoTrackingObjectIdMap().at(object), second);
        EXPECT_EQ(asker.GetTopoTrackingObjectIdMap().size(), 1u);
        const StairBodyTopoTrackingInfo record = list.GetTopoTrackingInfo(second);
        EXPECT_EQ(record, (StairBodyTopoTrackingInfo{c.expectedFlag, c.isLanding, c.landingIndex, c.isFlight,
                                                    c.flightIndex, second, second}));
    }
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

// The refusal value 0 is also the first regular id, so a caller can't tell them apart by the
// number; the warning marks the difference.
TEST_F(NodeIdAsker, EmptyEncodingOrMissingListAnswersZeroAndAddsNothing) {
    tq::StairGraphicsNodeIdAsker asker(&list, false, 0, true, 1);
    EXPECT_EQ(asker.GetOrCreateId(KyTopoTrackingObject()), 0);
    EXPECT_EQ(Messages()->CountMessages(L"encodingDataSet为空", "tq::StairGraphicsNodeIdAsker::GetOrCreateId"), 1u);

    tq::StairGraphicsNodeIdAsker orphan(nullptr, false, 0, true, 1);
    // The encoding is valid here, so the missing list alone causes the refusal.
    EXPECT_EQ(orphan.GetOrCreateId(KyTopoTrackingObject({0, 1})), 0);
    EXPECT_EQ(Messages()->CountMessages(L"m_pTopoTrackingInfos为空", "tq::StairGraphicsNodeIdAsker::GetOrCreateId"),
              1u);
    EXPECT_TRUE(list.GetRecords().empty());
    EXPECT_TRUE(asker.GetTopoTrackingObjectIdMap().empty());
    EXPECT_TRUE(orphan.GetTopoTrackingObjectIdMap().empty());
    for (const zarn::DebugMessage& warning : Messages()->GetMessages())
        EXPECT_EQ(warning.file, "TqStairNodeIdAsker");
}

TEST_F(NodeIdAsker, UnimplementedQueriesWarnAndAnswerFalse) {
    tq::StairGraphicsNodeIdAsker asker(&list, true, 0, false, 0);
    const KyTopoTrackingObject object({0, 1});
    EXPECT_FALSE(asker.IsExisted(object));
    // The pair must not be stored either: a false answer goes with an unchanged list.
    EXPECT_FALSE(asker.AddTopoTrackingObjectAndId(object, 4));
    EXPECT_EQ(Messages()->CountMessages(L"暂未实现", "tq::StairGraphicsNodeIdAsker::IsExisted"), 1u);
    EXPECT_EQ(Messages()->CountMessages(L"暂未实现", "tq::StairGraphicsNodeIdAsker::AddTopoTrackingObjectAndId"), 1u);
    EXPECT_TRUE(list.GetRecords().empty());
}

}  // namespace
