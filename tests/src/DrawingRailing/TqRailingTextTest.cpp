/*
 * Checks the text form of a railing record, which has six parts ended by #; the first three hold
 * records ended by @ with fields separated by $. The fixture's tests write a record, compare the
 * text with constants or expected pieces, and read it into another record to see what survives.
 * Refusals and warnings are checked through return values and a shared message list, so that list
 * has to be emptied before messages are counted. The last test calls the single-number parsers
 * directly, which explains the odd values the reader accepts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <functional>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DevService/DebugMessageMgr.h"
#include "src/DrawingRailing/TqRailingData.h"
#include "tests/src/DrawingRailing/RailingTestSupport.h"

namespace {

using tq::EnRailingStyle;
using tq::TqRailingData;
using railing_test::Narrow;
using railing_test::SameRecord;
using railing_test::SameTextContent;

// Both names are compared whole with the function stored in a message, so renaming or moving
// either method means changing them here too.
const char kReadFunction[] = "tq::TqRailingData::ReadRailingDataFromString";
const char kWriteFunction[] = "tq::TqRailingData::WriteRailingDataToString";
// A refused read must leave exactly one message with this text.
const wchar_t kReadFailure[] = L"参数解析错误";

// The text of a new record, part by part.
const std::wstring kRails = L"0$900$扶栏2$1$-1$0$1@0$100$扶栏1$0$-1$0$1@#";
// Nine fields: the third is the base offset, the eighth the top reference and the last the element
// id.
const std::wstring kPost1 = L"0$6$0$0$起点$2$主体$顶部扶栏图元$-1@";
const std::wstring kPost2 = L"0$0$0$0$转角$2$主体$顶部扶栏图元$-1@";
const std::wstring kPost3 = L"0$-6$0$0$终点$2$主体$顶部扶栏图元$-1@";
// The part end is added here and not in the pieces, so that tests can build post parts with two or
// four records.
const std::wstring kPosts = kPost1 + kPost2 + kPost3 + L"#";
// Five records shaped like the posts. The text ends in "@#", two characters that one test cuts off
// to drop the last record end.
const std::wstring kPattern =
    L"0$0$0$0$起点$0$N/A$N/A$-1@0$0$0$0$起点$7$N/A$N/A$-1@0$0$0$0$常规栏杆$2$主体$顶部扶栏图元$-1@"
    L"0$100$0$0$常规栏杆$0$扶栏1$扶栏2$-1@0$100$0$0$空隙$2$N/A$N/A$-1@#";
// Three parts of one value each: m_setting1, m_setting2 and m_setting6, in that order.
const std::wstring kSettings = L"1#500#1#";
const std::wstring kDefaultText = kRails + kPosts + kPattern + kSettings;

class TqRailingText : public testing::Test {
protected:
    // The manager is shared between tests, so a message left by an earlier one would spoil the
    // counts.
    void SetUp() override { Messages()->ClearMessages(); }
    static zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }

    // Drops the writer's result; a test that cares about success calls the writer itself.
    static std::wstring Written(const TqRailingData& record) {
        std::wstring text;
        record.WriteRailingDataToString(text);
        return text;
    }
    // A record unlike the default one, to see what reading changes.
    static TqRailingData Target() {
        TqRailingData record;
        record.InitRailingType(EnRailingStyle::CircleHandrail);
        // The three settings differ from the 1, 500 and 1 of a new record, so a setting the reader
        // forgets stays visible.
        record.m_setting1 = 9;
        record.m_setting2 = 1.25;
        record.m_setting6 = -4;
        record.m_typeName = L"target";
        return record;
    }
};

TEST_F(TqRailingText, NewRecordWritesTheReferenceTextAndReadsItBack) {
    // The old content shows that the writer replaces the string and does not append to it.
    std::wstring text = L"previous content";
    ASSERT_TRUE(TqRailingData().WriteRailingDataToString(text));
    EXPECT_EQ(Narrow(text), Narrow(kDefaultText));
    // Counted in wide characters: rails 39, posts 80, pattern 131 and settings 8.
    EXPECT_EQ(text.size(), 258u);

    TqRailingData record = Target();
    ASSERT_TRUE(record.ReadRailingDataFromString(text));
    EXPECT_TRUE(SameTextContent(record, TqRailingData()));
    EXPECT_EQ(record.m_typeName, L"target");  // not part of the text
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

TEST_F(TqRailingText, RoundTrips) {
    struct Case {
        const char* label;
        std::function<void(TqRailingData&)> change;
    };
    // Each change is applied to a new record, which has two rails, three posts and five pattern
    // items; the indexes below rely on that.
    const std::vector<Case> cases = {
        {"CircleBaluster", [](TqRailingData&) {}},
        {"Panel", [](TqRailingData& r) { r.InitRailingType(EnRailingStyle::Panel); }},
        {"CircleHandrail", [](TqRailingData& r) { r.InitRailingType(EnRailingStyle::CircleHandrail); }},
        {"no rails", [](TqRailingData& r) { r.m_handRails.clear(); }},
        {"no pattern", [](TqRailingData& r) { r.m_balusterPattern.clear(); }},
        {"no rails and no pattern",
         [](TqRailingData& r) {
             r.m_handRails.clear();
             r.m_balusterPattern.clear();
         }},
        {"extreme integers and ids",
         [](TqRailingData& r) {
             // Numbers out of range read as 0, so a limit set one too tight in the reader would
             // turn these values into 0.
             r.m_handRails[0].m_elementId = zarn::ElementId(std::numeric_limits<std::int64_t>::max());
             r.m_handRails[1].m_elementId = zarn::ElementId(std::numeric_limits<std::int64_t>::min());
             r.m_handRails[0].m_option1 = std::numeric_limits<std::int32_t>::min();
             r.m_handRails[0].m_option2 = std::numeric_limits<std::int32_t>::max();
             r.m_posts[1].m_profileType = -3;
             r.m_posts[2].m_elementId = zarn::ElementId(123456789012345);
             r.m_setting1 = std::numeric_limits<std::int32_t>::min();
             r.m_setting6 = std::numeric_limits<std::int32_t>::max();
             // The lowest value that survives, because this double is written as a whole number
             // held within the int32 range.
             r.m_setting2 = -2147483648.0;
         }},
        {"doubles of six digits or fewer",
         [](TqRailingData& r) {
             // Doubles are written with six significant digits, so only values that fit are used;
             // 1.0 / 3.0 would come back as 0.333333 and differ.
             r.m_handRails[0].m_height = 12.5;
             r.m_handRails[0].m_offset = -0.125;
             r.m_posts[0].m_baseOffset = 1e+06;
             r.m_posts[0].m_topOffset = 2.5e-07;
             r.m_balusterPattern[4].m_distance = 123456;
         }},
        {"names with blanks and empty texts",
         [](TqRailingData& r) {
             // Blanks are dropped around numbers but belong to a text, so they have to come back
             // unchanged.
             r.m_handRails[0].m_name = L"  rail with blanks ";
             // An empty text leaves two separators side by side, and the reader must still count
             // it as a field or the record would have too few.
             r.m_handRails[1].m_name.clear();
             r.m_posts[0].m_baseReference.clear();
             r.m_balusterPattern[0].m_topReference = L"\t";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TqRailingData source;
        c.change(source);
        std::wstring text;
        ASSERT_TRUE(source.WriteRailingDataToString(text));
        // A fresh target for each case, so that values read earlier cannot hide a field that was
        // missed.
        TqRailingData read = Target();
        ASSERT_TRUE(read.ReadRailingDataFromString(text)) << Narrow(text);
        EXPECT_TRUE(SameTextContent(read, source)) << Narrow(text);
        // Writing the result again also catches a change that the comparison of the two records
        // does not look at.
        EXPECT_EQ(Narrow(Written(read)), Narrow(text));
    }
    // The list is not cleared inside the loop, so this covers the writes and reads of all cases
    // together.
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

// The posts stay filled because a text without exactly three post records is refused; the other
// two lists may be empty.
TEST_F(TqRailingText, EmptyListsWriteABarePartEnd) {
    TqRailingData record;
    record.m_handRails.clear();
    record.m_balusterPattern.clear();
    EXPECT_EQ(Narrow(Written(record)), Narrow(L"#" + kPosts + L"#" + kSettings));
}

TEST_F(TqRailingText, DoublesKeepSixSignificantDigits) {
    struct Case {
        double height;
        const wchar_t* written;
        double readBack;
    };
    // 1234567 has seven digits, so it is rounded to 1.23457e+06 and reads back as 1234570. The
    // loss happens in writing, which is why each case has its own readBack.
    const Case cases[] = {
        {900, L"900", 900},
        {12.5, L"12.5", 12.5},
        {1.0 / 3.0, L"0.333333", 0.333333},
        {2.0 / 3.0, L"0.666667", 0.666667},
        {1e6, L"1e+06", 1e6},
        {1234567, L"1.23457e+06", 1.23457e6},
        {0.00001, L"1e-05", 0.00001},
        {-0.5, L"-0.5", -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.written));
        TqRailingData record;
        // A single default rail puts the tested height in the second field of the first record,
        // where the text up to the first @ shows it.
        record.m_handRails.assign(1, TqRailingData::HandRailItem());
        record.m_handRails[0].m_height = c.height;
        const std::wstring text = Written(record);
        EXPECT_EQ(Narrow(text.substr(0, text.find(L"@"))), Narrow(std::wstring(L"0$") + c.written + L"$$0$-1$0$0"));
        TqRailingData read;
        ASSERT_TRUE(read.ReadRailingDataFromString(text));
        EXPECT_EQ(read.m_handRails.at(0).m_height, c.readBack);
    }
}

TEST_F(TqRailingText, SettingTwoIsWrittenAsItsWholePartWithinInt32) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        const wchar_t* written;
    };
    // The fraction is cut off towards zero, so -500.9 gives -500 and not -501. Values beyond int32
    // stop at the nearer limit and NaN becomes 0; a plain cast of those to an integer would be
    // undefined in C++.
    const Case cases[] = {
        {500.7, L"500"},
        {500.9, L"500"},
        {-500.9, L"-500"},
        {0.3, L"0"},
        {2147483647.9, L"2147483647"},
        {1e300, L"2147483647"},
        {inf, L"2147483647"},
        {-2147483648.9, L"-2147483648"},
        {-1e300, L"-2147483648"},
        {-inf, L"-2147483648"},
        {std::numeric_limits<double>::quiet_NaN(), L"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.written));
        TqRailingData record;
        record.m_setting2 = c.value;
        const std::wstring text = Written(record);
        // The tail starts at the end of the pattern part, so that a longer number such as 1500
        // cannot pass for 500.
        const std::wstring tail = L"@#1#" + std::wstring(c.written) + L"#1#";
        // Stops the test before the unsigned subtraction below could wrap around.
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(Narrow(text.substr(text.size() - tail.size())), Narrow(tail));
        TqRailingData read;
        ASSERT_TRUE(read.ReadRailingDataFromString(text));
        // The expected texts are whole numbers, so wcstod meets no decimal point and the C locale
        // does not matter.
        EXPECT_EQ(read.m_setting2, std::wcstod(c.written, nullptr));
    }
}


// Reading texts that are not what the writer makes. A rejected text leaves
// the record exactly as it was; an accepted one may still skip records.
TEST_F(TqRailingText, MalformedTexts) {
    using Check = std::function<void(const TqRailingData&)>;
    struct Case {
        const char* label;
        std::wstring text;
        bool accepted;
        Check check;  // only for accepted texts
    };
    const Check isDefault = [](const TqRailingData& r) { EXPECT_TRUE(SameTextContent(r, TqRailingData())); };
    // Captures n by value because the returned check runs long after this call has ended.
    auto railCount = [](std::size_t n) {
        return Check([n](const TqRailingData& r) { EXPECT_EQ(r.m_handRails.size(), n); });
    };
    // A rail record needs exactly seven fields; this is the one that must survive between wrong
    // neighbours.
    const std::wstring rail7 = L"1$2$name$3$4$5$6@";
    const std::wstring noPosts = L"#" + kPost1 + kPost2 + kPost3 + L"#";
    // Two levels of strictness are tested. A wrong number of parts or post records refuses the
    // whole text, though the last # may be missing. A record with a wrong number of fields is only
    // skipped: a rail named "a$b" has eight fields, so the text is accepted without that rail.
    const std::vector<Case> cases = {
        {"empty text", L"", false, {}},
        // Six empty parts: the empty post part is one empty record, not three.
        {"only part ends", L"######", false, {}},
        {"five parts", kRails + kPosts + kPattern + L"1#500#", false, {}},
        {"seven parts", kDefaultText + L"1#", false, {}},
        {"no final part end", kDefaultText.substr(0, kDefaultText.size() - 1), true, isDefault},
        {"no final record ends",
         L"0$900$扶栏2$1$-1$0$1@0$100$扶栏1$0$-1$0$1#" + kPost1 + kPost2 + kPost3.substr(0, kPost3.size() - 1) + L"#" +
             kPattern.substr(0, kPattern.size() - 2) + L"#" + kSettings,
         true, isDefault},
        {"two post records", kRails + kPost1 + kPost2 + L"#" + kPattern + kSettings, false, {}},
        {"four post records", kRails + kPost1 + kPost2 + kPost3 + kPost1 + L"#" + kPattern + kSettings, false, {}},
        {"no post records", kRails + L"#" + kPattern + kSettings, false, {}},
        {"rail records of 6 and 8 fields are skipped",
         L"1$2$a$3$4$5@1$2$b$3$4$5$6$7@" + rail7 + L"#" + kPosts + kPattern + kSettings, true, railCount(1)},
        {"a rail record ending in a field separator counts 7 fields",
         L"1$2$name$3$4$5$6$@#" + kPosts + kPattern + kSettings, true,
         [](const TqRailingData& r) {
             // The $ before the @ closes the seventh field and does not open an empty eighth one,
             // so 6 is still the last value.
             ASSERT_EQ(r.m_handRails.size(), 1u);
             EXPECT_EQ(r.m_handRails[0].m_option2, 6);
         }},
        {"post of 8 fields keeps the default id; extra fields are ignored",
         kRails + L"1$2$3$4$p$5$b$t@" + L"1$2$3$4$p$5$b$t$77$x$y@" + kPost3 + L"#" + kPattern + kSettings, true,
         [](const TqRailingData& r) {
             // Posts are less strict than rails: eight fields are enough, and x and y after the
             // ninth are ignored.
             ASSERT_EQ(r.m_posts.size(), 3u);
             EXPECT_EQ(r.m_posts[0].m_elementId.AsInt64(), -1);
             EXPECT_EQ(r.m_posts[0].m_topReference, L"t");
             EXPECT_EQ(r.m_posts[1].m_elementId.AsInt64(), 77);
             EXPECT_EQ(r.m_posts[1].m_baseOffset, 3.0);
         }},
        {"a short post record still counts as one of three",
         kRails + L"1$2$3$4$p$5$b@" + kPost2 + kPost3 + L"#" + L"1$2@#" + kSettings, true,
         [](const TqRailingData& r) {
             // Post records are counted before their fields are checked. Three records pass the
             // count, then the one with seven fields is dropped, so an accepted text can leave two
             // posts.
             EXPECT_EQ(r.m_posts.size(), 2u);
             EXPECT_TRUE(r.m_balusterPattern.empty());
         }},
        {"blanks around numbers are ignored, blanks in texts kept",
         L" 12 $\t900\t$ name $ 3 $ 7 $0$1@#" + kPosts + kPattern + L" 2 # 600.5 # 3 #", true,
         [](const TqRailingData& r) {
             ASSERT_EQ(r.m_handRails.size(), 1u);
             EXPECT_EQ(r.m_handRails[0].m_offset, 12.0);
             EXPECT_EQ(r.m_handRails[0].m_height, 900.0);
             EXPECT_EQ(r.m_handRails[0].m_name, L" name ");
             EXPECT_EQ(r.m_handRails[0].m_profileType, 3);
             EXPECT_EQ(r.m_handRails[0].m_elementId.AsInt64(), 7);
             EXPECT_EQ(r.m_setting1, 2);
             // The reader keeps the fraction; only the writer cuts it off.
             EXPECT_EQ(r.m_setting2, 600.5);
             EXPECT_EQ(r.m_setting6, 3);
         }},
        {"a number followed by other characters reads as that number",
         L"12abc$1 2$n$3x$4.5$0x10$1e3@#" + kPosts + kPattern + L"7 8#2.5e#9abc#", true,
         [](const TqRailingData& r) {
             ASSERT_EQ(r.m_handRails.size(), 1u);
             EXPECT_EQ(r.m_handRails[0].m_offset, 12.0);
             EXPECT_EQ(r.m_handRails[0].m_height, 1.0);
             EXPECT_EQ(r.m_handRails[0].m_profileType, 3);
             // Integer fields stop at the first character that is no decimal digit: "4.5" gives 4,
             // "0x10" gives 0 and "1e3" gives 1.
             EXPECT_EQ(r.m_handRails[0].m_elementId.AsInt64(), 4);
             EXPECT_EQ(r.m_handRails[0].m_option1, 0);
             EXPECT_EQ(r.m_handRails[0].m_option2, 1);
             EXPECT_EQ(r.m_setting1, 7);
             EXPECT_EQ(r.m_setting2, 0.0);  // "2.5e" is no number
             EXPECT_EQ(r.m_setting6, 9);
         }},
        {"fields without a number read as 0",
         L"$abc$n$-$ $+$x@#" + kPosts + kPattern + L"x#nan#inf#", true,
         [](const TqRailingData& r) {
             ASSERT_EQ(r.m_handRails.size(), 1u);
             // The fields hold nothing, letters, a lone sign or a blank. Each still counts as a
             // field, so the rail is kept with zeros.
             const TqRailingData::HandRailItem& rail = r.m_handRails[0];
             EXPECT_EQ(rail.m_offset, 0.0);
             EXPECT_EQ(rail.m_height, 0.0);
             EXPECT_EQ(rail.m_name, L"n");
             EXPECT_EQ(rail.m_profileType, 0);
             EXPECT_EQ(rail.m_elementId.AsInt64(), 0);
             EXPECT_EQ(rail.m_option1, 0);
             EXPECT_EQ(rail.m_option2, 0);
             EXPECT_EQ(r.m_setting1, 0);
             // The words nan and inf are not taken as numbers, so no such value can enter a record
             // through the text.
             EXPECT_EQ(r.m_setting2, 0.0);
             EXPECT_EQ(r.m_setting6, 0);
         }},
        {"numbers out of range read as 0",
         L"1e999$-1e999$n$2147483648$9223372036854775808$-2147483649$99999999999@#" + kPosts + kPattern +
             L"4294967296#1e400#-2147483649#",
         true,
         [](const TqRailingData& r) {
             ASSERT_EQ(r.m_handRails.size(), 1u);
             // Several values lie just one past a limit, such as 2147483648 for int32. They become
             // 0 and are neither wrapped nor held at the limit, unlike m_setting2 when it is
             // written.
             const TqRailingData::HandRailItem& rail = r.m_handRails[0];
             EXPECT_EQ(rail.m_offset, 0.0);
             EXPECT_EQ(rail.m_height, 0.0);
             EXPECT_EQ(rail.m_profileType, 0);
             EXPECT_EQ(rail.m_elementId.AsInt64(), 0);
             EXPECT_EQ(rail.m_option1, 0);
             EXPECT_EQ(rail.m_option2, 0);
             EXPECT_EQ(r.m_setting1, 0);
             EXPECT_EQ(r.m_setting2, 0.0);
             EXPECT_EQ(r.m_setting6, 0);
         }},
        {"separators inside names break the record",
         L"0$900$a$b$1$-1$0$1@#" + kPosts + kPattern + kSettings, true, railCount(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // SetUp runs once for the whole test, so the counts below need a clean list for each case.
        Messages()->ClearMessages();
        const TqRailingData before = Target();
        TqRailingData record = before;
        const bool accepted = record.ReadRailingDataFromString(c.text);
        EXPECT_EQ(accepted, c.accepted);
        if (!accepted) {
            // Compares the whole record with the copy taken before, so a reader that stores parts
            // before it finds the error would fail here.
            EXPECT_TRUE(SameRecord(record, before));
            EXPECT_EQ(Messages()->CountMessages(kReadFailure, kReadFunction), 1u);
            EXPECT_EQ(Messages()->GetMessageCount(), 1u);
            EXPECT_EQ(Messages()->GetMessages().front().file, "TqRailingData");
        } else {
            EXPECT_EQ(Messages()->GetMessageCount(), 0u);
            EXPECT_EQ(record.m_typeName, before.m_typeName);
            // Refused cases carry an empty check, and calling an empty std::function would throw.
            if (c.check)
                c.check(record);
        }
    }
}

TEST_F(TqRailingText, WritingWarnsWhenTheTextWouldNotReadBack) {
    struct Case {
        const char* label;
        std::function<void(TqRailingData&)> change;
        // One warning for each problem: a separator inside a text, or a post count other than
        // three.
        std::size_t warnings;
    };
    // A # in a name adds a seventh part and an @ in a post name makes a fourth post record, so
    // both texts are refused. A $ only shifts or adds fields, so the text may be accepted with
    // other content.
    const std::vector<Case> cases = {
        {"rail name with #", [](TqRailingData& r) { r.m_handRails[0].m_name = L"a#b"; }, 1},
        {"post name with @", [](TqRailingData& r) { r.m_posts[1].m_name = L"@"; }, 1},
        {"pattern base reference with $", [](TqRailingData& r) { r.m_balusterPattern[2].m_baseReference = L"x$"; }, 1},
        {"post top reference with #", [](TqRailingData& r) { r.m_posts[0].m_topReference = L"#"; }, 1},
        {"two posts", [](TqRailingData& r) { r.m_posts.pop_back(); }, 1},
        {"four posts", [](TqRailingData& r) { r.m_posts.push_back(r.m_posts[0]); }, 1},
        {"no posts and a separator",
         [](TqRailingData& r) {
             r.m_posts.clear();
             r.m_handRails[1].m_name = L"$";
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Messages()->ClearMessages();
        TqRailingData record;
        c.change(record);
        std::wstring text = L"previous content";
        // The result is false although the text is written in full; callers must look at the
        // result, not at whether the string is filled.
        EXPECT_FALSE(record.WriteRailingDataToString(text));
        std::size_t fromWriter = 0;
        // Counts by function and not by wording, since a wrong post count and a separator are
        // different problems.
        for (const zarn::DebugMessage& message : Messages()->GetMessages())
            fromWriter += message.function == kWriteFunction ? 1 : 0;
        EXPECT_EQ(fromWriter, c.warnings);
        EXPECT_EQ(Messages()->GetMessages().front().file, "TqRailingData");
        // The text is still the record's, byte for byte.
        EXPECT_EQ(text.rfind(L"1#500#1#"), text.size() - 8);
        EXPECT_EQ(text.find(L"previous"), std::wstring::npos);

        // What reading makes of it: either a refusal or a different record.
        TqRailingData read;
        // The comparison runs only after an accepted read, as && stops at a refusal.
        EXPECT_FALSE(read.ReadRailingDataFromString(text) && SameTextContent(read, record));
    }
}

// A global locale with a decimal comma and digit grouping, as some hosts set.
class CommaDecimals : public std::numpunct<wchar_t> {
protected:
    // With these three overrides 1234.5 prints as 1.234,5, so both the decimal mark and the
    // grouping would damage a number in the text.
    wchar_t do_decimal_point() const override { return L','; }
    wchar_t do_thousands_sep() const override { return L'.'; }
    // The group size is the value of the character, not its digit: "\3" means groups of three,
    // while "3" would mean 51 in ASCII.
    std::string do_grouping() const override { return "\3"; }
};

// Sets the global locale for one scope. The destructor puts the old one back even when an ASSERT
// leaves the test early, so later tests are not affected.
class GlobalLocale {
public:
    explicit GlobalLocale(const std::locale& locale) : m_previous(std::locale::global(locale)) {}
    ~GlobalLocale() { std::locale::global(m_previous); }
    // A copy would restore the old locale a second time, at the end of its own life.
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;

private:
    std::locale m_previous;
};

TEST_F(TqRailingText, NumbersIgnoreTheGlobalLocale) {
    // The object needs a name, since a temporary would restore the locale at once. std::locale
    // takes over the facet made with new, so nothing deletes it here.
    const GlobalLocale comma(std::locale(std::locale::classic(), new CommaDecimals));
    {
        std::wostringstream probe;  // the locale is in force for plain streams
        probe << 1234.5;
        ASSERT_EQ(Narrow(probe.str()), "1.234,5");
    }
    EXPECT_EQ(Narrow(Written(TqRailingData())), Narrow(kDefaultText));

    TqRailingData record;
    // The default numbers are below 1000 and have no fraction, so they could not show grouping or
    // a comma; these can.
    record.m_handRails[0].m_offset = 1000;
    record.m_handRails[0].m_height = 12.5;
    record.m_handRails[0].m_elementId = zarn::ElementId(1234567);
    record.m_setting2 = 25000;
    const std::wstring text = Written(record);
    EXPECT_EQ(Narrow(text.substr(0, text.find(L"@"))), "1000$12.5$扶栏2$1$1234567$0$1");
    // "@#1#25000#1#" has twelve characters; with grouping the number would be 25.000.
    EXPECT_EQ(Narrow(text.substr(text.size() - 12)), "@#1#25000#1#");

    TqRailingData read;
    // The comma locale is still in force, so this covers the reader as well as the writer.
    ASSERT_TRUE(read.ReadRailingDataFromString(text));
    EXPECT_TRUE(SameTextContent(read, record));
}

TEST(TqRailingFieldParsers, ReadOneNumberOfTheirType) {
    struct Case {
        const wchar_t* field;
        std::int64_t value;
        // True only when the field, apart from blanks around it, is one complete number in range.
        // The value can be useful even when this is false: "12abc" gives 12.
        bool ok;
    };
    const Case intCases[] = {
        {L"12", 12, true},           {L" 12 ", 12, true},        {L"+7", 7, true},
        {L"-2147483648", -2147483648LL, true}, {L"2147483647", 2147483647, true},
        {L"2147483648", 0, false},   {L"-2147483649", 0, false}, {L"12abc", 12, false},
        {L"1.5", 1, false},          {L"1 2", 1, false},         {L"abc", 0, false},
        {L"", 0, false},             {L"  ", 0, false},          {L"-", 0, false},
    };
    for (const Case& c : intCases) {
        SCOPED_TRACE(Narrow(c.field));
        // Starts as the wrong answer, so a parser that never sets the flag fails.
        bool ok = !c.ok;
        EXPECT_EQ(tq::StringToInt(c.field, &ok), c.value);
        EXPECT_EQ(ok, c.ok);
        // The flag is optional, and leaving it out must not change the value.
        EXPECT_EQ(tq::StringToInt(c.field), c.value);
    }

    const Case int64Cases[] = {
        {L"9223372036854775807", std::numeric_limits<std::int64_t>::max(), true},
        {L"-9223372036854775808", std::numeric_limits<std::int64_t>::min(), true},
        {L"9223372036854775808", 0, false},
        {L"-1", -1, true},
        {L"5e3", 5, false},
    };
    for (const Case& c : int64Cases) {
        SCOPED_TRACE(Narrow(c.field));
        bool ok = !c.ok;
        EXPECT_EQ(tq::StringToInt64(c.field, &ok), c.value);
        EXPECT_EQ(ok, c.ok);
    }

    struct DoubleCase {
        const wchar_t* field;
        double value;
        bool ok;
    };
    // "1,5" gives 1 because the comma ends the number, but an unfinished exponent spoils all of
    // it: "2.5e" gives 0, not 2.5.
    const DoubleCase doubleCases[] = {
        {L"1e+06", 1e6, true}, {L"-0.25", -0.25, true}, {L"\t.5\n", 0.5, true}, {L"1E-3", 1e-3, true},
        {L"1e999", 0, false},  {L"-1e999", 0, false},   {L"nan", 0, false},     {L"inf", 0, false},
        {L"1,5", 1, false},    {L"2.5e", 0, false},     {L"", 0, false},        {L"12abc", 12, false},
    };
    for (const DoubleCase& c : doubleCases) {
        SCOPED_TRACE(Narrow(c.field));
        bool ok = !c.ok;
        EXPECT_EQ(tq::StringToDouble(c.field, &ok), c.value);
        EXPECT_EQ(ok, c.ok);
    }
}

}  // namespace
