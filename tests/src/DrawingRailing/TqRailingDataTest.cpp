#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "src/DrawingRailing/TqRailingData.h"
#include "tests/src/DrawingRailing/RailingTestSupport.h"

namespace {

using tq::EnRailingStyle;
using tq::TqRailingData;
using Rail = TqRailingData::HandRailItem;
using Baluster = TqRailingData::BalusterItem;
using railing_test::SameRecord;

struct ExpectedRail {
    const wchar_t* name;
    double offset;
    double height;
    int profileType;
};

struct ExpectedBaluster {
    const wchar_t* name;
    int profileType;
    double offset;
    double distance;
    double topOffset;
    const wchar_t* baseReference;
    const wchar_t* topReference;
};

struct PresetCase {
    const char* label;
    EnRailingStyle style;
    std::vector<ExpectedRail> rails;
    std::vector<ExpectedBaluster> pattern;
    std::vector<ExpectedBaluster> posts;
    double width;
    double unitLength;
};

const ExpectedBaluster kStart0{L"起点", 0, 0, 0, 0, L"N/A", L"N/A"};
const ExpectedBaluster kStart7{L"起点", 7, 0, 0, 0, L"N/A", L"N/A"};

std::vector<ExpectedBaluster> Posts(double offset, double topOffset) {
    return {{L"起点", 2, offset, 6, topOffset, L"主体", L"顶部扶栏图元"},
            {L"转角", 2, offset, 0, topOffset, L"主体", L"顶部扶栏图元"},
            {L"终点", 2, offset, -6, topOffset, L"主体", L"顶部扶栏图元"}};
}

const std::vector<PresetCase>& PresetCases() {
    static const std::vector<PresetCase> cases = {
        {"CircleBaluster",
         EnRailingStyle::CircleBaluster,
         {{L"扶栏2", 0, 900, 1}, {L"扶栏1", 0, 100, 0}},
         {kStart0,
          kStart7,
          {L"常规栏杆", 2, 0, 0, 0, L"主体", L"顶部扶栏图元"},
          {L"常规栏杆", 0, 0, 100, 0, L"扶栏1", L"扶栏2"},
          {L"空隙", 2, 0, 100, 0, L"N/A", L"N/A"}},
         Posts(0, 0),
         50,
         200},
        {"Panel",
         EnRailingStyle::Panel,
         {{L"扶手3", 80, 900, 2}, {L"扶手2", 0, 800, 3}, {L"扶手1", 80, 100, 2}},
         {kStart0, kStart7, {L"常规栏杆", 2, 50, 0, 0, L"主体", L"扶手3"}, {L"空隙", 2, 0, 400, 0, L"N/A", L"N/A"}},
         Posts(50, 0),
         180,
         400},
        {"CircleHandrail",
         EnRailingStyle::CircleHandrail,
         {{L"扶栏6", 0, 900, 4},
          {L"扶栏5", 55, 750, 5},
          {L"扶栏4", 55, 600, 5},
          {L"扶栏3", 55, 450, 5},
          {L"扶栏2", 55, 300, 5},
          {L"扶栏1", 55, 150, 5}},
         {kStart0,
          kStart7,
          {L"常规栏杆", 2, 55, 1000, -30, L"主体", L"顶部扶栏图元"},
          {L"空隙", 2, 0, 0, 0, L"N/A", L"N/A"}},
         Posts(55, -30),
         160,
         1000},
    };
    return cases;
}

void ExpectBalusters(const std::vector<Baluster>& actual, const std::vector<ExpectedBaluster>& expected,
                     const char* list) {
    ASSERT_EQ(actual.size(), expected.size()) << list;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(std::string(list) + " " + std::to_string(i + 1));
        const Baluster& item = actual[i];
        const ExpectedBaluster& want = expected[i];
        EXPECT_EQ(item.m_name, want.name);
        EXPECT_EQ(item.m_profileType, want.profileType);
        EXPECT_EQ(item.m_offset, want.offset);
        EXPECT_EQ(item.m_distance, want.distance);
        EXPECT_EQ(item.m_baseOffset, 0.0);
        EXPECT_EQ(item.m_topOffset, want.topOffset);
        EXPECT_EQ(item.m_baseReference, want.baseReference);
        EXPECT_EQ(item.m_topReference, want.topReference);
        EXPECT_EQ(item.m_elementId.AsInt64(), -1);
    }
}

void ExpectPreset(const TqRailingData& record, const PresetCase& preset) {
    ASSERT_EQ(record.m_handRails.size(), preset.rails.size());
    for (std::size_t i = 0; i < preset.rails.size(); ++i) {
        SCOPED_TRACE("rail " + std::to_string(i + 1));
        const Rail& rail = record.m_handRails[i];
        EXPECT_EQ(rail.m_name, preset.rails[i].name);
        EXPECT_EQ(rail.m_offset, preset.rails[i].offset);
        EXPECT_EQ(rail.m_height, preset.rails[i].height);
        EXPECT_EQ(rail.m_profileType, preset.rails[i].profileType);
        EXPECT_EQ(rail.m_elementId, zarn::ElementId::InvalidID);
        EXPECT_EQ(rail.m_option1, 0);
        EXPECT_EQ(rail.m_option2, 1);
    }
    ExpectBalusters(record.m_balusterPattern, preset.pattern, "pattern");
    ExpectBalusters(record.m_posts, preset.posts, "post");
    EXPECT_EQ(record.GetRailingWidth(), preset.width);
    EXPECT_EQ(record.GetStyleUnitLength(), preset.unitLength);
    EXPECT_EQ(record.GetTopHandrailHeight(), 900.0);
}

TqRailingData EmptyRecord() {
    TqRailingData record;
    record.m_handRails.clear();
    record.m_posts.clear();
    record.m_balusterPattern.clear();
    return record;
}

Rail RailAt(double height, double offset = 0, int profileType = 0) {
    Rail rail;
    rail.m_height = height;
    rail.m_offset = offset;
    rail.m_profileType = profileType;
    return rail;
}

TEST(TqRailingPresets, NewRecordHoldsCircleBalusterAndDefaultSettings) {
    const TqRailingData record;
    ExpectPreset(record, PresetCases()[0]);
    EXPECT_EQ(record.m_setting1, 1);
    EXPECT_EQ(record.m_setting2, 500.0);
    EXPECT_EQ(record.m_setting3, 0);
    EXPECT_EQ(record.m_setting4, 1);
    EXPECT_EQ(record.m_setting5, 0.0);
    EXPECT_EQ(record.m_setting6, 1);
    EXPECT_EQ(record.m_setting7, 0.0);
    EXPECT_EQ(record.m_setting8, 0);
    EXPECT_EQ(record.m_setting9, 2);
    EXPECT_EQ(record.m_setting10, 0);
    EXPECT_FALSE(record.m_setting11);
    EXPECT_EQ(record.m_typeName, L"栏杆-圆形\uFF1A25mm");
}

TEST(TqRailingPresets, EachStyleFillsItsListsOnceWhateverCameBefore) {
    for (const PresetCase& preset : PresetCases()) {
        SCOPED_TRACE(preset.label);
        TqRailingData record;
        record.InitRailingType(EnRailingStyle::CircleHandrail);  // the largest lists first
        record.InitRailingType(preset.style);
        record.InitRailingType(preset.style);
        ExpectPreset(record, preset);
    }
}

TEST(TqRailingPresets, UnknownStyleEmptiesListsAndKeepsTheRest) {
    for (int style : {3, -1, 1000}) {
        SCOPED_TRACE(style);
        TqRailingData record;
        record.m_setting1 = 7;
        record.m_setting2 = 12.5;
        record.m_typeName = L"custom";
        record.InitRailingType(static_cast<EnRailingStyle>(style));
        EXPECT_TRUE(record.m_handRails.empty());
        EXPECT_TRUE(record.m_posts.empty());
        EXPECT_TRUE(record.m_balusterPattern.empty());
        EXPECT_EQ(record.m_setting1, 7);
        EXPECT_EQ(record.m_setting2, 12.5);
        EXPECT_EQ(record.m_typeName, L"custom");
    }
}

TEST(TqRailingPresets, EveryTextGoesThroughTheTranslator) {
    railing_test::MarkingTranslator marking;
    using railing_test::MarkingTranslator;
    const TqRailingData record;
    EXPECT_EQ(record.m_typeName, MarkingTranslator::Mark(L"栏杆-圆形\uFF1A25mm"));
    EXPECT_EQ(record.m_handRails[0].m_name, MarkingTranslator::Mark(L"扶栏2"));
    EXPECT_EQ(record.m_balusterPattern[0].m_baseReference, MarkingTranslator::Mark(L"N/A"));
    EXPECT_EQ(record.m_balusterPattern[3].m_topReference, MarkingTranslator::Mark(L"扶栏2"));
    EXPECT_EQ(record.m_posts[1].m_name, MarkingTranslator::Mark(L"转角"));

    const Baluster fresh;
    EXPECT_EQ(fresh.m_baseReference, MarkingTranslator::Mark(L"主体"));
    EXPECT_EQ(fresh.m_topReference, MarkingTranslator::Mark(L"顶部扶栏图元"));

    // The numbered rails translate the stem and append the number untranslated.
    TqRailingData handrail;
    handrail.InitRailingType(EnRailingStyle::CircleHandrail);
    EXPECT_EQ(handrail.m_handRails[0].m_name, MarkingTranslator::Mark(L"扶栏6"));
    EXPECT_EQ(handrail.m_handRails[1].m_name, MarkingTranslator::Mark(L"扶栏") + L"5");
    EXPECT_EQ(handrail.m_handRails[5].m_name, MarkingTranslator::Mark(L"扶栏") + L"1");
}

TEST(TqRailingItems, NewItemsHoldTheirDefaults) {
    const Rail rail;
    EXPECT_EQ(rail.m_offset, 0.0);
    EXPECT_EQ(rail.m_height, 0.0);
    EXPECT_TRUE(rail.m_name.empty());
    EXPECT_EQ(rail.m_profileType, 0);
    EXPECT_EQ(rail.m_elementId, zarn::ElementId::InvalidID);
    EXPECT_EQ(rail.m_option1, 0);
    EXPECT_EQ(rail.m_option2, 0);

    const Baluster baluster;
    EXPECT_EQ(baluster.m_distance, 0.0);
    EXPECT_EQ(baluster.m_topOffset, 0.0);
    EXPECT_EQ(baluster.m_baseReference, L"主体");
    EXPECT_EQ(baluster.m_topReference, L"顶部扶栏图元");
    EXPECT_EQ(baluster.m_elementId, zarn::ElementId());
}

struct ExtentCase {
    int profileType;
    double handrailHorz;
    double handrailVert;
    double balusterHorz;
    double balusterVert;
};

TEST(TqRailingExtents, TablesByProfileKindAndZeroOutsideThem) {
    const ExtentCase cases[] = {
        {0, 25, 25, 25, 25},      {1, 50, 50, 20, 20},   {2, 20, 20, 50, 12},    {3, 40, 30, 50, 20},
        {4, 60, 60, 50, 40},      {5, 20, 20, 100, 30},  {6, 80, 30, 50, 25},    {7, 50, 20, 48, 48},
        {8, 50, 40, 0, 0},        {9, 30, 12, 0, 0},     {10, 0, 80, 0, 0},      {11, 48, 48, 0, 0},
        {12, 20, 180, 0, 0},      {13, 40, 30, 0, 0},    {14, 0, 0, 0, 0},       {-1, 0, 0, 0, 0},
        {std::numeric_limits<std::int32_t>::min(), 0, 0, 0, 0},
        {std::numeric_limits<std::int32_t>::max(), 0, 0, 0, 0},
    };
    const TqRailingData record;
    for (const ExtentCase& c : cases) {
        SCOPED_TRACE(c.profileType);
        Rail rail;
        rail.m_profileType = c.profileType;
        Baluster baluster;
        baluster.m_profileType = c.profileType;
        EXPECT_EQ(record.GetHandrailHorzExtend(rail), c.handrailHorz);
        EXPECT_EQ(record.GetHandrailVertExtend(rail), c.handrailVert);
        EXPECT_EQ(record.GetBalusterHorzExtend(baluster), c.balusterHorz);
        EXPECT_EQ(record.GetBalusterVertExtend(baluster), c.balusterVert);
    }
}

TEST(TqRailingMeasures, EmptyListsMeasureZeroAndKeepRailsAlone) {
    TqRailingData record = EmptyRecord();
    EXPECT_EQ(record.GetRailingWidth(), 0.0);
    EXPECT_EQ(record.GetStyleUnitLength(), 0.0);
    EXPECT_EQ(record.GetTopHandrailHeight(), 0.0);
    record.SetTopHandrailHeight(1200);
    EXPECT_TRUE(record.m_handRails.empty());
}

TEST(TqRailingMeasures, WidthIsTwiceTheLargestOuterEdge) {
    struct Case {
        const char* label;
        std::vector<Rail> rails;
        std::vector<Baluster> posts;
        double width;
    };
    Baluster widePost;  // outer edge 100 + 0.5 * 100
    widePost.m_offset = 100;
    widePost.m_profileType = 5;
    Baluster insidePath;  // outer edge -40 + 0.5 * 50 = -15: does not widen
    insidePath.m_offset = -40;
    insidePath.m_profileType = 2;
    Baluster onPath;  // outer edge exactly 0
    onPath.m_offset = -12.5;
    onPath.m_profileType = 0;
    const std::vector<Case> cases = {
        {"single post", {}, {widePost}, 300},
        {"edges at or inside the path", {RailAt(900, -30, 1)}, {insidePath, onPath}, 0},
        {"rail beats post", {RailAt(900, 200, 6)}, {widePost}, 480},
        {"negative offsets count as their own edge", {RailAt(900, -100, 0)}, {onPath}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TqRailingData record = EmptyRecord();
        record.m_handRails = c.rails;
        record.m_posts = c.posts;
        EXPECT_EQ(record.GetRailingWidth(), c.width);
    }

    // Pattern entries count like posts.
    TqRailingData record = EmptyRecord();
    record.m_balusterPattern = {widePost};
    EXPECT_EQ(record.GetRailingWidth(), 300.0);
}

TEST(TqRailingMeasures, UnitLengthSumsPatternDistancesOnly) {
    TqRailingData record = EmptyRecord();
    Baluster a, b, post;
    a.m_distance = 120.5;
    b.m_distance = -20.5;
    post.m_distance = 1000;
    record.m_balusterPattern = {a, b};
    record.m_posts = {post};
    EXPECT_EQ(record.GetStyleUnitLength(), 100.0);
}

TEST(TqRailingMeasures, SettingTheTopHeightMovesEveryRailAtTheTop) {
    struct Case {
        const char* label;
        std::vector<double> before;
        double height;
        double top;
        std::vector<double> after;
    };
    const std::vector<Case> cases = {
        {"two rails share the top", {900, 100, 900}, 1100, 900, {1100, 100, 1100}},
        {"only a near-top rail stays", {900, 899.999999}, 950, 900, {950, 899.999999}},
        {"lowering below the others", {900, 800}, 500, 900, {500, 800}},
        {"all below zero: nothing matches", {-100, -50}, 700, 0, {-100, -50}},
        {"a rail at zero among negatives moves", {-100, 0}, 700, 0, {-100, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TqRailingData record = EmptyRecord();
        for (double height : c.before)
            record.m_handRails.push_back(RailAt(height));
        EXPECT_EQ(record.GetTopHandrailHeight(), c.top);
        record.SetTopHandrailHeight(c.height);
        ASSERT_EQ(record.m_handRails.size(), c.after.size());
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(record.m_handRails[i].m_height, c.after[i]) << "rail " << i;
    }
}

TqRailingData RecordWithEveryFieldSet() {
    TqRailingData record;
    record.InitRailingType(EnRailingStyle::Panel);
    record.m_setting1 = 11;
    record.m_setting2 = 22.5;
    record.m_setting3 = 33;
    record.m_setting4 = 44;
    record.m_setting5 = 55.5;
    record.m_setting6 = 66;
    record.m_setting7 = 77.5;
    record.m_setting8 = 88;
    record.m_setting9 = 99;
    record.m_typeName = L"栏杆-方形";
    record.m_extra1 = 1.5;
    record.m_extra2 = 2;
    record.m_extra3 = 3;
    record.m_extra4 = 4.5;
    record.m_extra12 = 12.5;
    record.m_setting10 = 10;
    record.m_setting11 = true;
    record.m_handRails[1].m_elementId = zarn::ElementId(4242);
    record.m_posts[2].m_baseOffset = 7;
    return record;
}

TEST(TqRailingCopies, CopiesAreEqualAndIndependent) {
    const TqRailingData source = RecordWithEveryFieldSet();

    TqRailingData constructed(source);
    EXPECT_TRUE(SameRecord(constructed, source));

    TqRailingData assigned;
    assigned.InitRailingType(EnRailingStyle::CircleHandrail);
    assigned = source;
    EXPECT_TRUE(SameRecord(assigned, source));

    constructed.m_handRails[0].m_name = L"changed";
    constructed.m_posts.pop_back();
    assigned.m_balusterPattern.clear();
    EXPECT_EQ(source.m_handRails[0].m_name, L"扶手3");
    EXPECT_EQ(source.m_posts.size(), 3u);
    EXPECT_EQ(source.m_balusterPattern.size(), 4u);
}

TEST(TqRailingCopies, TwoNewRecordsAreEqualAndSelfAssignmentKeepsTheRecord) {
    // The fields only carried for the host start at fixed values, so fresh
    // records compare equal.
    EXPECT_TRUE(SameRecord(TqRailingData(), TqRailingData()));

    TqRailingData record = RecordWithEveryFieldSet();
    const TqRailingData before = record;
    TqRailingData& alias = record;
    record = alias;
    EXPECT_TRUE(SameRecord(record, before));
}

}  // namespace
