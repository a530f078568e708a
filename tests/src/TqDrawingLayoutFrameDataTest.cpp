/*
 * Checks a record of sheet-frame choices and the function that turns such a record into a table of
 * sheet sizes. The record tests cover defaults, construction, copying and moving. The size tests
 * hand a record and an output map to CalculateDrawingLengthenSize, then compare the whole map with
 * a table written out here. Warnings collect in a message manager reached through a static getter,
 * so the fixture empties it before each test and counts start from zero.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/DevService/DebugMessageMgr.h"
#include "src/TqDrawingLayoutFrameData.h"

namespace {

using tq::DrawingLayoutFrameData;
using tq::DrawingLayoutFrameDataUtils;
using tq::DrawingLayoutFrameType;
using tq::DrawingWideCodeSizes;
using tq::DrawingWideCodeType;
using tq::DrawingWideLengthenType;

// Casts without a range check, so the tests can loop over codes by number and can also pass codes
// that the size table has no entry for, such as 7 or -1.
DrawingWideCodeType Code(int value) { return static_cast<DrawingWideCodeType>(value); }
DrawingWideLengthenType Lengthen(int value) { return static_cast<DrawingWideLengthenType>(value); }

// The sheet sizes as standardised, independent of the library's table.
const std::vector<double> kPlainSizes[] = {
    {841, 1189, 10, 25}, {594, 841, 10, 25}, {420, 594, 10, 25}, {297, 420, 5, 25}, {210, 297, 5, 25},
};

class SheetSizeTest : public ::testing::Test {
protected:
    void SetUp() override { Messages()->ClearMessages(); }
    static zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }

    // Five entries plus one hit for each of the codes 0 to 4 prove that the map holds exactly
    // these keys. exceptCode skips only the comparison of values, its key must still be present;
    // the default -1 matches no code, so all five are compared. A failed ASSERT leaves this helper
    // only, and the calling test runs on.
    static void ExpectPlainTable(const DrawingWideCodeSizes& sizes, int exceptCode = -1) {
        ASSERT_EQ(sizes.size(), 5u);
        for (int code = 0; code < 5; ++code) {
            SCOPED_TRACE(code);
            // Must come before at(), which throws on a missing key.
            ASSERT_EQ(sizes.count(Code(code)), 1u);
            if (code != exceptCode) {
                EXPECT_EQ(sizes.at(Code(code)), kPlainSizes[code]);
            }
        }
    }
};

TEST(DrawingLayoutFrameData, DefaultsAndTheThreeValueConstructor) {
    const DrawingLayoutFrameData plain;
    EXPECT_EQ(plain.m_frameType, DrawingLayoutFrameType::Landscape);
    EXPECT_EQ(plain.m_wideCodeType, DrawingWideCodeType::A1);
    EXPECT_EQ(plain.m_wideLengthenType, DrawingWideLengthenType::LengthenNone);
    EXPECT_TRUE(plain.m_firstFilePath.GetPath().empty());
    EXPECT_TRUE(plain.m_secondFilePath.GetPath().empty());
    EXPECT_TRUE(plain.m_text.empty());

    const DrawingLayoutFrameData chosen(DrawingLayoutFrameType::Portrait, DrawingWideCodeType::A3,
                                        DrawingWideLengthenType::LengthenHalf);
    EXPECT_EQ(chosen.m_frameType, DrawingLayoutFrameType::Portrait);
    EXPECT_EQ(chosen.m_wideCodeType, DrawingWideCodeType::A3);
    EXPECT_EQ(chosen.m_wideLengthenType, DrawingWideLengthenType::LengthenHalf);
    EXPECT_TRUE(chosen.m_text.empty());

    // Checked by the compiler, so a change of an enumeration's width stops the build of this test
    // rather than failing at run time.
    static_assert(sizeof(DrawingLayoutFrameType) == 4 && sizeof(DrawingWideCodeType) == 4 &&
                      sizeof(DrawingWideLengthenType) == 4 && sizeof(tq::DrawingLineType) == 4,
                  "the enumerations are stored as 32-bit integers");
}

// All six fields differ from the defaults tested above (Portrait against Landscape, A4 against A1,
// and so on), so a field that a copy or move leaves out shows up as a mismatch.
DrawingLayoutFrameData Filled() {
    DrawingLayoutFrameData data(DrawingLayoutFrameType::Portrait, DrawingWideCodeType::A4,
                                DrawingWideLengthenType::LengthenFull);
    data.m_firstFilePath = zarn::FilePath(L"blocks/first.zfam");
    data.m_secondFilePath = zarn::FilePath(L"blocks/second.zfam");
    data.m_text = L"sheet note";
    return data;
}

// withText = false is for a record that has been moved from: its enumerations and paths must still
// be there, while its text is checked separately by the caller.
void ExpectSameAsFilled(const DrawingLayoutFrameData& data, bool withText = true) {
    EXPECT_EQ(data.m_frameType, DrawingLayoutFrameType::Portrait);
    EXPECT_EQ(data.m_wideCodeType, DrawingWideCodeType::A4);
    EXPECT_EQ(data.m_wideLengthenType, DrawingWideLengthenType::LengthenFull);
    EXPECT_EQ(data.m_firstFilePath.GetPath(), "blocks/first.zfam");
    EXPECT_EQ(data.m_secondFilePath.GetPath(), "blocks/second.zfam");
    if (withText) {
        EXPECT_EQ(data.m_text, L"sheet note");
    }
}

TEST(DrawingLayoutFrameData, CopiesKeepTheSourceAndMovesTakeOnlyTheText) {
    DrawingLayoutFrameData source = Filled();
    DrawingLayoutFrameData copied(source);
    ExpectSameAsFilled(copied);
    ExpectSameAsFilled(source);

    DrawingLayoutFrameData assigned;
    assigned = source;
    ExpectSameAsFilled(assigned);
    DrawingLayoutFrameData& self = assigned;
    // Assignment through a reference to the same object: the record must come out with all its
    // fields unchanged.
    assigned = self;
    ExpectSameAsFilled(assigned);

    DrawingLayoutFrameData moved(std::move(source));
    ExpectSameAsFilled(moved);
    // Reading the source after the move is intended here. The test holds the record to keeping its
    // enumerations and both paths, and to giving up only its text.
    ExpectSameAsFilled(source, false);
    EXPECT_TRUE(source.m_text.empty()) << "the text was taken over";

    DrawingLayoutFrameData target;
    // Text already in the target must be replaced by the move, not kept or appended to.
    target.m_text = L"old text";
    target = std::move(moved);
    ExpectSameAsFilled(target);
    ExpectSameAsFilled(moved, false);
    EXPECT_TRUE(moved.m_text.empty());

    DrawingLayoutFrameData& alias = target;
    // The text must survive a move onto itself. The standard leaves a string that is move-assigned
    // to itself with an unspecified value, so the record can't rely on a plain memberwise move
    // here.
    target = std::move(alias);
    SCOPED_TRACE("moved onto itself");
    ExpectSameAsFilled(target);
}

// Runs all 25 pairs of size and lengthening. For code 1 and lengthening 2 the long side becomes
// 841 + 841 * 2 / 4 = 1261.5, while the 594, 10 and 25 beside it stay. Quarters of these whole
// numbers are exact in binary, so the doubles can be compared without a tolerance.
TEST_F(SheetSizeTest, EveryLengtheningOfEverySizeLengthensOnlyTheLongSide) {
    // Lengthening k adds k quarters of the long side.
    for (int code = 0; code < 5; ++code) {
        for (int lengthen = 0; lengthen < 5; ++lengthen) {
            SCOPED_TRACE(testing::Message() << "code " << code << ", lengthening " << lengthen);
            DrawingLayoutFrameData data(DrawingLayoutFrameType::Landscape, Code(code), Lengthen(lengthen));
            DrawingWideCodeSizes sizes;
            ASSERT_TRUE(DrawingLayoutFrameDataUtils::CalculateDrawingLengthenSize(data, sizes));
            ExpectPlainTable(sizes, code);
            const std::vector<double>& plain = kPlainSizes[code];
            const double b = plain[1];
            EXPECT_EQ(sizes.at(Code(code)),
                      (std::vector<double>{plain[0], b + b * lengthen / 4.0, plain[2], plain[3]}));
        }
    }
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

TEST_F(SheetSizeTest, LengtheningIsNotRounded) {
    DrawingLayoutFrameData data(DrawingLayoutFrameType::Landscape, DrawingWideCodeType::A0,
                                DrawingWideLengthenType::LengthenQuarter);
    DrawingWideCodeSizes sizes;
    ASSERT_TRUE(DrawingLayoutFrameDataUtils::CalculateDrawingLengthenSize(data, sizes));
    // 1189 + 1189 / 4 = 1189 + 297.25; rounding to whole units would give 1486.
    EXPECT_EQ(sizes.at(DrawingWideCodeType::A0)[1], 1486.25);
}

TEST_F(SheetSizeTest, EachCallStartsAgainFromTheTableAndDropsOtherKeys) {
    // The map starts out dirty: key 7 is not in the table and the A2 entry is all zeros. Neither
    // may survive the call.
    DrawingWideCodeSizes sizes{{Code(7), {1, 2, 3, 4}}, {DrawingWideCodeType::A2, {0, 0, 0, 0}}};
    DrawingLayoutFrameData data(DrawingLayoutFrameType::Landscape, DrawingWideCodeType::A2,
                                DrawingWideLengthenType::LengthenFull);
    ASSERT_TRUE(DrawingLayoutFrameDataUtils::CalculateDrawingLengthenSize(data, sizes));
    // The second call receives the map already lengthened by the first. Starting from the table
    // gives 594 + 594 = 1188 again; starting from the map's own value would give 2376.
    ASSERT_TRUE(DrawingLayoutFrameDataUtils::CalculateDrawingLengthenSize(data, sizes));
    ExpectPlainTable(sizes, 2);
    EXPECT_EQ(sizes.at(DrawingWideCodeType::A2)[1], 1188) << "not lengthened twice";
}

// An unknown code makes the call return false, yet the output map is still filled with the five
// plain sizes, so a caller that ignores the result finds a complete table.
TEST_F(SheetSizeTest, UnknownCodesWarnAndLeaveThePlainTable) {
    for (std::int32_t code : {5, -1, 7, INT32_MIN}) {
        SCOPED_TRACE(code);
        Messages()->ClearMessages();
        DrawingLayoutFrameData data(DrawingLayoutFrameType::Landscape, Code(code),
                                    DrawingWideLengthenType::LengthenFull);
        DrawingWideCodeSizes sizes;
        EXPECT_FALSE(DrawingLayoutFrameDataUtils::CalculateDrawingLengthenSize(data, sizes));
        ExpectPlainTable(sizes);
        EXPECT_EQ(Messages()->CountMessages(L"无效的图幅代号",
                                            "tq::DrawingLayoutFrameDataUtils::CalculateDrawingLengthenSize"),
                  1u);
        // Together with the count before it, this shows that the expected warning is the only one.
        // It holds per code because the messages are cleared on every pass.
        EXPECT_EQ(Messages()->GetMessageCount(), 1u);
    }
}

// Unlike an unknown code, an unknown lengthening is no failure: the call returns true, gives the
// plain size and raises no warning in any of the three passes.
TEST_F(SheetSizeTest, UnknownLengtheningsLengthenNothing) {
    for (std::int32_t lengthen : {5, 9, -1}) {
        SCOPED_TRACE(lengthen);
        DrawingLayoutFrameData data(DrawingLayoutFrameType::Landscape, DrawingWideCodeType::A3, Lengthen(lengthen));
        DrawingWideCodeSizes sizes;
        EXPECT_TRUE(DrawingLayoutFrameDataUtils::CalculateDrawingLengthenSize(data, sizes));
        ExpectPlainTable(sizes);
    }
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

}  // namespace
