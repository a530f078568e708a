/*
 * Checks splitting, suffix test, trimming and UTF-8 conversion with small tables of edge cases.
 */
#include "platform/DevService/StringUtil.h"

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::wstring>;

TEST(StringUtil, SplitKeepsEmptyPiecesInOrder) {
    struct Case {
        std::wstring text, separator;
        // The pieces expected when empty ones are kept (last argument false) and when they are
        // dropped (true). Kept, n separators give n + 1 pieces: "a##b#" has three and gives four.
        // An empty separator splits nothing.
        Pieces keep, drop;
    };
    const Case cases[] = {
        {L"a#b", L"#", {L"a", L"b"}, {L"a", L"b"}},
        {L"a##b#", L"#", {L"a", L"", L"b", L""}, {L"a", L"b"}},
        {L"#", L"#", {L"", L""}, {}},
        {L"", L"#", {L""}, {}},
        {L"1$$2", L"$$", {L"1", L"2"}, {L"1", L"2"}},
        {L"abc", L"", {L"abc"}, {L"abc"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zarn::StringUtil::SplitString(c.text, c.separator, false), c.keep);
        EXPECT_EQ(zarn::StringUtil::SplitString(c.text, c.separator, true), c.drop);
    }
}

TEST(StringUtil, EndWithAndTrimSpace) {
    EXPECT_TRUE(zarn::StringUtil::EndWith(L"a#b#", L"#"));
    EXPECT_FALSE(zarn::StringUtil::EndWith(L"a#b", L"#"));
    EXPECT_FALSE(zarn::StringUtil::EndWith(L"", L"#"));
    EXPECT_TRUE(zarn::StringUtil::EndWith(L"x", L""));
    EXPECT_EQ(zarn::StringUtil::TrimSpace(L" \t 12.5 \r\n"), L"12.5");
    EXPECT_EQ(zarn::StringUtil::TrimSpace(L"   "), L"");
    EXPECT_EQ(zarn::StringUtil::TrimSpace(L"a b"), L"a b");
}

TEST(StringUtil, Utf8RoundTripIncludingChineseAndBadBytes) {
    const std::wstring text = L"楼梯参数不合法 A0 €";
    EXPECT_EQ(zarn::StringUtil::FromUtf8(zarn::StringUtil::ToUtf8(text)), text);
    // The literal is cut in two because "\xffb" would be read as one longer hex escape.
    EXPECT_EQ(zarn::StringUtil::FromUtf8("a\xff" "b"), std::wstring(L"a\uFFFDb"));
    // A character cut short gives one U+FFFD per byte, not one for the whole.
    EXPECT_EQ(zarn::StringUtil::FromUtf8("\xe6\xa5"), std::wstring(L"\uFFFD\uFFFD"));
}

}  // namespace
