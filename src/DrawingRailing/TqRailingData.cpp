/*
 * Fills a railing record with one of three presets, derives its measures, and converts it to and
 * from a delimited text. The presets are built from small item factories; the measures look
 * profile sizes up in fixed tables by m_profileType. Writer and reader share one layout, with "#"
 * ending a part, "@" ending a record and "$" between fields, so a change of field order on one
 * side has to be made on the other. The reader collects everything in locals and assigns the
 * members at the end, whereas the writer fills its output even when it answers false.
 */
#include "src/DrawingRailing/TqRailingData.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <locale>
#include <sstream>

#include "platform/DevService/StringUtil.h"
#include "src/TqWarn.h"

namespace tq {

namespace {

// Extents of the profile kinds, in millimetres, indexed by m_profileType.
constexpr double kHandrailHorzExtents[] = {25, 50, 20, 40, 60, 20, 80, 50, 50, 30, 0, 48, 20, 40};
// Indexed by the same m_profileType as the horizontal table, so both must keep the same length and
// order: kind 10 is 0 wide and 80 high.
constexpr double kHandrailVertExtents[] = {25, 50, 20, 30, 60, 20, 30, 20, 40, 12, 80, 48, 180, 30};
constexpr double kBalusterHorzExtents[] = {25, 20, 50, 50, 50, 100, 50, 48};
constexpr double kBalusterVertExtents[] = {25, 20, 12, 20, 40, 30, 25, 48};

template <std::size_t N>
double ExtentOf(const double (&table)[N], std::int32_t profileType) {
    // The bound comes from the array itself, so it follows the table when entries are added. With
    // eight baluster entries, kind 7 gives 48 and kind 8 gives 0.
    if (profileType < 0 || static_cast<std::size_t>(profileType) >= N)
        return 0;
    return table[profileType];
}

const wchar_t kPartEnd[] = L"#";
const wchar_t kRecordEnd[] = L"@";
const wchar_t kFieldSeparator[] = L"$";

// Source unit named by the warnings, as every unit of the library names itself.
const char kUnit[] = "TqRailingData";
const char kReadFunction[] = "tq::TqRailingData::ReadRailingDataFromString";
const char kWriteFunction[] = "tq::TqRailingData::WriteRailingDataToString";

TqRailingData::HandRailItem MakeRail(std::wstring name, double offset, double height, std::int32_t profileType) {
    TqRailingData::HandRailItem rail;
    rail.m_name = std::move(name);
    rail.m_offset = offset;
    rail.m_height = height;
    rail.m_profileType = profileType;
    rail.m_elementId = zarn::ElementId::InvalidID;
    rail.m_option1 = 0;
    rail.m_option2 = 1;
    return rail;
}

// The name and both references go through Translate here, as the rail names do in the presets, so
// a reference such as 扶栏1 still equals its rail's name when the texts are translated.
TqRailingData::BalusterItem MakeBaluster(const wchar_t* name, std::int32_t profileType, double offset,
                                         double distance, const wchar_t* baseReference, const wchar_t* topReference,
                                         double topOffset = 0) {
    TqRailingData::BalusterItem baluster;
    baluster.m_name = Translate(name);
    baluster.m_profileType = profileType;
    baluster.m_offset = offset;
    baluster.m_distance = distance;
    baluster.m_topOffset = topOffset;
    baluster.m_baseReference = Translate(baseReference);
    baluster.m_topReference = Translate(topReference);
    return baluster;
}

// Every pattern opens with the same two start entries.
void AppendPatternStart(std::vector<TqRailingData::BalusterItem>& pattern) {
    // Both entries have distance 0 and add nothing to the pattern length, but their profiles 0 and
    // 7 still count in GetRailingWidth, with half extents of 12.5 and 24.
    pattern.push_back(MakeBaluster(L"起点", 0, 0, 0, L"N/A", L"N/A"));
    pattern.push_back(MakeBaluster(L"起点", 7, 0, 0, L"N/A", L"N/A"));
}

// Appends the three posts in the order start, corner, end. The list has to be empty beforehand,
// which InitRailingType sees to, because the reader accepts exactly three post records.
void AppendPosts(std::vector<TqRailingData::BalusterItem>& posts, double offset, double topOffset) {
    posts.push_back(MakeBaluster(L"起点", 2, offset, 6, L"主体", L"顶部扶栏图元", topOffset));
    posts.push_back(MakeBaluster(L"转角", 2, offset, 0, L"主体", L"顶部扶栏图元", topOffset));
    posts.push_back(MakeBaluster(L"终点", 2, offset, -6, L"主体", L"顶部扶栏图元", topOffset));
}

// Text part 5 holds the whole part of m_setting2. Values beyond the int32
// range are clamped so that the conversion is always defined.
std::int32_t TruncatedToInt32(double value) {
    // NaN compares false with both limits below and would otherwise reach the cast, where its
    // conversion is undefined.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    // The cast drops the fraction toward zero: 749.9 gives 749 and -2.7 gives -2.
    return static_cast<std::int32_t>(value);
}

template <typename T>
T ReadNumber(const std::wstring& field, bool* ok) {
    // Trimming matters for the end-of-input test below: with a trailing space left in, extraction
    // would stop before the end and a good number would be reported as not ok.
    std::wistringstream stream(zarn::StringUtil::TrimSpace(field));
    // The text is an exchange format: a host locale with a decimal comma
    // must not change how numbers read.
    stream.imbue(std::locale::classic());
    T value{};
    stream >> value;
    const bool failed = stream.fail();
    // The end is reached only when the number used up the whole field. As an integer, "12abc"
    // returns 12 and "1.5" returns 1, both with ok set to false.
    if (ok)
        *ok = !failed && stream.eof();
    // On overflow the stream fails but stores the nearest limit in value, so value cannot be
    // returned as it stands: 3000000000 read as int32 has to give 0.
    return failed ? T{} : value;
}

// The set must match kPartEnd, kRecordEnd and kFieldSeparator. The text has no escaping, so one
// such character in a name shifts the fields or parts after it.
bool HoldsSeparator(const std::wstring& text) { return text.find_first_of(L"#@$") != std::wstring::npos; }

bool AnyBalusterTextHoldsSeparator(const std::vector<TqRailingData::BalusterItem>& items) {
    return std::any_of(items.begin(), items.end(), [](const TqRailingData::BalusterItem& item) {
        return HoldsSeparator(item.m_name) || HoldsSeparator(item.m_baseReference) ||
               HoldsSeparator(item.m_topReference);
    });
}

// Writes nine fields per item in the order ReadBalusterFields takes them back. The start post of
// the CircleBaluster preset begins 0$6$0$0$, followed by its name and profile 2.
void WriteBalusters(std::wostringstream& stream, const std::vector<TqRailingData::BalusterItem>& items) {
    for (const TqRailingData::BalusterItem& item : items) {
        stream << item.m_offset << kFieldSeparator << item.m_distance << kFieldSeparator << item.m_baseOffset
               << kFieldSeparator << item.m_topOffset << kFieldSeparator << item.m_name << kFieldSeparator
               << item.m_profileType << kFieldSeparator << item.m_baseReference << kFieldSeparator
               << item.m_topReference << kFieldSeparator << item.m_elementId.AsInt64() << kRecordEnd;
    }
    // Written for an empty list too, because the reader counts the parts and needs all six.
    stream << kPartEnd;
}

}  // namespace

// --- Items and construction

TqRailingData::BalusterItem::BalusterItem()
    : m_baseReference(Translate(L"主体")), m_topReference(Translate(L"顶部扶栏图元")) {}

TqRailingData::TqRailingData() : m_typeName(Translate(L"栏杆-圆形：25mm")) {
    InitRailingType(EnRailingStyle::CircleBaluster);
}

TqRailingData::~TqRailingData() = default;

void TqRailingData::InitRailingType(EnRailingStyle style) {
    // The preset functions append, so the old entries must go first. A new record already holds
    // the CircleBaluster preset; switching it to Panel without clearing would leave 2 + 3 = 5
    // rails.
    m_posts.clear();
    m_handRails.clear();
    m_balusterPattern.clear();
    switch (style) {
    case EnRailingStyle::CircleBaluster:
        InitRailingDataForCircleBaluster();
        return;
    case EnRailingStyle::Panel:
        InitRailingDataForPanel();
        return;
    case EnRailingStyle::CircleHandrail:
        InitRailingDataForCircleHandrail();
        return;
    }
}

void TqRailingData::InitRailingDataForCircleBaluster() {
    m_handRails.push_back(MakeRail(Translate(L"扶栏2"), 0, 900, 1));
    m_handRails.push_back(MakeRail(Translate(L"扶栏1"), 0, 100, 0));

    AppendPatternStart(m_balusterPattern);
    m_balusterPattern.push_back(MakeBaluster(L"常规栏杆", 2, 0, 0, L"主体", L"顶部扶栏图元"));
    // The references must spell the names of the two rails above. This entry and the gap after it
    // contribute 100 each, so GetStyleUnitLength gives 200 for this preset.
    m_balusterPattern.push_back(MakeBaluster(L"常规栏杆", 0, 0, 100, L"扶栏1", L"扶栏2"));
    m_balusterPattern.push_back(MakeBaluster(L"空隙", 2, 0, 100, L"N/A", L"N/A"));

    AppendPosts(m_posts, 0, 0);
}

// The top and bottom rails sit 80 off the path with a profile 20 wide, so their outer edge is at
// 80 + 20 / 2 = 90 and the railing measures 180 across. The gap of 400 is the whole pattern
// length.
void TqRailingData::InitRailingDataForPanel() {
    m_handRails.push_back(MakeRail(Translate(L"扶手3"), 80, 900, 2));
    m_handRails.push_back(MakeRail(Translate(L"扶手2"), 0, 800, 3));
    m_handRails.push_back(MakeRail(Translate(L"扶手1"), 80, 100, 2));

    AppendPatternStart(m_balusterPattern);
    m_balusterPattern.push_back(MakeBaluster(L"常规栏杆", 2, 50, 0, L"主体", L"扶手3"));
    m_balusterPattern.push_back(MakeBaluster(L"空隙", 2, 0, 400, L"N/A", L"N/A"));

    AppendPosts(m_posts, 50, 0);
}

void TqRailingData::InitRailingDataForCircleHandrail() {
    m_handRails.push_back(MakeRail(Translate(L"扶栏6"), 0, 900, 4));
    int number = 5;
    // Runs for 750, 600, 450, 300 and 150, naming the rails 5 down to 1, and stops at 0. The
    // heights are whole numbers, so the double counts down exactly.
    for (double height = 750; height > 0; height -= 150, --number) {
        std::wostringstream name;
        name.imbue(std::locale::classic());
        name << Translate(L"扶栏") << number;
        m_handRails.push_back(MakeRail(name.str(), 55, height, 5));
    }

    AppendPatternStart(m_balusterPattern);
    m_balusterPattern.push_back(MakeBaluster(L"常规栏杆", 2, 55, 1000, L"主体", L"顶部扶栏图元", -30));
    m_balusterPattern.push_back(MakeBaluster(L"空隙", 2, 0, 0, L"N/A", L"N/A"));

    AppendPosts(m_posts, 55, -30);
}

// --- Extents and measures

double TqRailingData::GetHandrailHorzExtend(const HandRailItem& item) const {
    return ExtentOf(kHandrailHorzExtents, item.m_profileType);
}

double TqRailingData::GetHandrailVertExtend(const HandRailItem& item) const {
    return ExtentOf(kHandrailVertExtents, item.m_profileType);
}

double TqRailingData::GetBalusterHorzExtend(const BalusterItem& item) const {
    return ExtentOf(kBalusterHorzExtents, item.m_profileType);
}

double TqRailingData::GetBalusterVertExtend(const BalusterItem& item) const {
    return ExtentOf(kBalusterVertExtents, item.m_profileType);
}

double TqRailingData::GetRailingWidth() const {
    double maximum = 0;
    double minimum = 0;
    // Mirrors each outer edge to the other side of the path. In the CircleHandrail preset the
    // balusters reach 55 + 50 / 2 = 80, further than the numbered rails at 55 + 20 / 2 = 65, so
    // the width is 160.
    auto widen = [&](double outerEdge) {
        maximum = std::max(maximum, outerEdge);
        minimum = std::min(minimum, -outerEdge);
    };
    for (const HandRailItem& rail : m_handRails)
        widen(rail.m_offset + 0.5 * GetHandrailHorzExtend(rail));
    for (const BalusterItem& entry : m_balusterPattern)
        widen(entry.m_offset + 0.5 * GetBalusterHorzExtend(entry));
    for (const BalusterItem& post : m_posts)
        widen(post.m_offset + 0.5 * GetBalusterHorzExtend(post));
    return std::abs(maximum - minimum);
}

double TqRailingData::GetStyleUnitLength() const {
    double length = 0.0;
    for (const BalusterItem& entry : m_balusterPattern)
        length += entry.m_distance;
    return length;
}

double TqRailingData::GetTopHandrailHeight() const {
    double top = 0.0;
    for (const HandRailItem& rail : m_handRails)
        top = std::max(top, rail.m_height);
    return top;
}

void TqRailingData::SetTopHandrailHeight(double height) {
    // Read once before the loop, because moving a rail changes what GetTopHandrailHeight returns.
    // The exact comparison below works since top is a copy of a stored height. Setting 1100 on the
    // Panel preset turns 900, 800, 100 into 1100, 800, 100.
    const double top = GetTopHandrailHeight();
    for (HandRailItem& rail : m_handRails) {
        if (rail.m_height == top)
            rail.m_height = height;
    }
}

// --- Text encoding

bool TqRailingData::WriteRailingDataToString(std::wstring& out) const {
    std::wostringstream stream;
    // Classic locale whatever the host set globally: the text is exchanged.
    stream.imbue(std::locale::classic());

    for (const HandRailItem& rail : m_handRails) {
        stream << rail.m_offset << kFieldSeparator << rail.m_height << kFieldSeparator << rail.m_name
               << kFieldSeparator << rail.m_profileType << kFieldSeparator << rail.m_elementId.AsInt64()
               << kFieldSeparator << rail.m_option1 << kFieldSeparator << rail.m_option2 << kRecordEnd;
    }
    stream << kPartEnd;
    WriteBalusters(stream, m_posts);
    WriteBalusters(stream, m_balusterPattern);
    // The default m_setting2 of 500.0 is written as 500; a value of 750.9 would come back as 750.
    stream << m_setting1 << kPartEnd << TruncatedToInt32(m_setting2) << kPartEnd << m_setting6 << kPartEnd;
    out = stream.str();

    bool readsBack = true;
    const bool railNameHoldsSeparator = std::any_of(m_handRails.begin(), m_handRails.end(),
                                                    [](const HandRailItem& rail) { return HoldsSeparator(rail.m_name); });
    if (railNameHoldsSeparator || AnyBalusterTextHoldsSeparator(m_posts) ||
        AnyBalusterTextHoldsSeparator(m_balusterPattern)) {
        TQ_WARN(kUnit, kWriteFunction, L"名称或参照含分隔符#、@或$，文本无法读回");
        readsBack = false;
    }
    if (m_posts.size() != 3) {
        TQ_WARN(kUnit, kWriteFunction, L"立柱数不是3，文本无法读回");
        readsBack = false;
    }
    return readsBack;
}

std::vector<std::wstring> TqRailingData::ParseParamStr(const std::wstring& text, const std::wstring& separator) {
    std::vector<std::wstring> pieces = zarn::StringUtil::SplitString(text, separator, false);
    // A written text ends with its separator, so the split leaves an empty piece after it.
    // Dropping that piece makes the text count as six parts instead of seven.
    if (!pieces.empty() && zarn::StringUtil::EndWith(text, separator))
        pieces.pop_back();
    return pieces;
}

namespace {

// A post or pattern record: 8 fields, the ninth (element id) optional,
// further fields ignored. Answers false for a record too short to use.
bool ReadBalusterFields(const std::vector<std::wstring>& fields, TqRailingData::BalusterItem& item) {
    if (fields.size() < 8)
        return false;
    item.m_offset = StringToDouble(fields[0]);
    item.m_distance = StringToDouble(fields[1]);
    item.m_baseOffset = StringToDouble(fields[2]);
    item.m_topOffset = StringToDouble(fields[3]);
    item.m_name = fields[4];
    item.m_profileType = StringToInt(fields[5]);
    item.m_baseReference = fields[6];
    item.m_topReference = fields[7];
    // With only eight fields the item keeps the id it was constructed with.
    if (fields.size() > 8)
        item.m_elementId = zarn::ElementId(StringToInt64(fields[8]));
    return true;
}

}  // namespace

bool TqRailingData::ReadRailingDataFromString(const std::wstring& text) {
    const std::vector<std::wstring> parts = ParseParamStr(text, kPartEnd);
    if (parts.size() != 6) {
        TQ_WARN(kUnit, kReadFunction, L"参数解析错误");
        return false;
    }

    std::vector<HandRailItem> handRails;
    for (const std::wstring& record : ParseParamStr(parts[0], kRecordEnd)) {
        const std::vector<std::wstring> fields = ParseParamStr(record, kFieldSeparator);
        if (fields.size() != 7)
            continue;
        HandRailItem rail;
        rail.m_offset = StringToDouble(fields[0]);
        rail.m_height = StringToDouble(fields[1]);
        rail.m_name = fields[2];
        rail.m_profileType = StringToInt(fields[3]);
        rail.m_elementId = zarn::ElementId(StringToInt64(fields[4]));
        rail.m_option1 = StringToInt(fields[5]);
        rail.m_option2 = StringToInt(fields[6]);
        handRails.push_back(std::move(rail));
    }

    const std::vector<std::wstring> postRecords = ParseParamStr(parts[1], kRecordEnd);
    if (postRecords.size() != 3) {
        TQ_WARN(kUnit, kReadFunction, L"参数解析错误");
        return false;
    }
    auto readBalusters = [](const std::vector<std::wstring>& records) {
        std::vector<BalusterItem> items;
        for (const std::wstring& record : records) {
            BalusterItem item;
            if (ReadBalusterFields(ParseParamStr(record, kFieldSeparator), item))
                items.push_back(std::move(item));
        }
        return items;
    };
    std::vector<BalusterItem> posts = readBalusters(postRecords);
    std::vector<BalusterItem> pattern = readBalusters(ParseParamStr(parts[2], kRecordEnd));

    // No ok flag is requested, so a setting such as "7x" reads as 7 and an empty one as 0 without
    // rejecting the text.
    const std::int32_t setting1 = StringToInt(parts[3]);
    const double setting2 = StringToDouble(parts[4]);
    const std::int32_t setting6 = StringToInt(parts[5]);

    // Only a fully accepted text changes the record.
    m_handRails = std::move(handRails);
    m_posts = std::move(posts);
    m_balusterPattern = std::move(pattern);
    m_setting1 = setting1;
    m_setting2 = setting2;
    m_setting6 = setting6;
    return true;
}

// --- Field parsers

std::int32_t StringToInt(const std::wstring& field, bool* ok) { return ReadNumber<std::int32_t>(field, ok); }

double StringToDouble(const std::wstring& field, bool* ok) { return ReadNumber<double>(field, ok); }

// Element ids are written through AsInt64 and need this width on the way back: read by
// StringToInt, an id beyond the int32 range would become 0.
std::int64_t StringToInt64(const std::wstring& field, bool* ok) { return ReadNumber<std::int64_t>(field, ok); }

}  // namespace tq
