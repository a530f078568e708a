/*
 * Exercises the host functions that offer the frame to callers as plain integers and a flat state
 * struct. A frame is created from raw codes, drawn by regenerating the document and read back with
 * Describe; failures show as null, as false or as a struct left untouched.
 */
#include "FrameFixture.h"

#include "src/DrawingLayout/TqDrawingFrameHostApi.h"

namespace frametest {
namespace {

class DrawingFrameHostApiTest : public FrameTest {};

TEST_F(DrawingFrameHostApiTest, AnyCodeReachesTheFrameAndTheStoredStateComesBack) {
    zarn::IElement* frame =
        TqDrawingFrameHost_CreateFrame(m_document.get(), &TitleBlocksCategory(), 1, 3, 2);
    ASSERT_NE(frame, nullptr);
    m_document->Regenerate();
    TqDrawingFrameState state{};
    ASSERT_TRUE(TqDrawingFrameHost_Describe(frame, &state));
    EXPECT_EQ(state.frameType, 1);
    EXPECT_EQ(state.wideCodeType, 3);
    EXPECT_EQ(state.wideLengthenType, 2);
    // Portrait A3 lengthened by half: short side 297, long side 630.
    EXPECT_EQ((std::vector<double>(state.leftTop, state.leftTop + 3)), (std::vector<double>{-292, -25, 0}));
    // The landscape corners (25, -5) and (625, -5) turn by (x, y) -> (y, -x) into (-5, -25) and
    // (-5, -625), which become the right top and right bottom.
    EXPECT_EQ((std::vector<double>(state.rightTop, state.rightTop + 3)), (std::vector<double>{-5, -25, 0}));
    EXPECT_EQ((std::vector<double>(state.rightBottom, state.rightBottom + 3)), (std::vector<double>{-5, -625, 0}));
    EXPECT_NE(state.wideLineStyleId, -1);
    EXPECT_NE(state.frameLineStyleId, -1);

    // No regeneration follows, so the unknown code 7 never reaches the drawing step.
    zarn::IElement* odd = TqDrawingFrameHost_CreateFrame(m_document.get(), &TitleBlocksCategory(), 0, 7, 0);
    ASSERT_NE(odd, nullptr);
    ASSERT_TRUE(TqDrawingFrameHost_Describe(odd, &state));
    EXPECT_EQ(state.wideCodeType, 7) << "stored as given, refused only when drawn";
}

TEST_F(DrawingFrameHostApiTest, NullsAndElementsThatAreNoFrame) {
    EXPECT_EQ(TqDrawingFrameHost_CreateFrame(m_document.get(), nullptr, 0, 1, 0), nullptr);
    EXPECT_EQ(TqDrawingFrameHost_CreateFamilyInstance(m_document.get(), nullptr, nullptr), nullptr);
    TqDrawingFrameState state{};
    // A marker value that shows whether a failing Describe writes to the struct.
    state.frameType = 42;
    EXPECT_FALSE(TqDrawingFrameHost_Describe(m_manager, &state));
    EXPECT_EQ(state.frameType, 42);
    // The manager is an element but no frame, so the call ends like one with a null frame.
    EXPECT_FALSE(TqDrawingFrameHost_AdjustPosition(m_document.get(), m_manager, nullptr, nullptr));
    EXPECT_EQ(Warnings(L"pFrame为空", "tq::DrawingFrameFamily::AdjustPosition"), 1u);
}

}  // namespace
}  // namespace frametest
