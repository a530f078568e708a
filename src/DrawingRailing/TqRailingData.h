#pragma once
// One railing type as a plain value: its handrails, its three posts (start,
// corner, end), the repeating baluster pattern between posts, a set of scalar
// settings and a type name. The fields are public: they are the record's
// interface to the host. All lengths are millimetres.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Foundation/ElementId.h"
#include "src/DorvaneExport.h"

namespace tq {

enum class EnRailingStyle : std::int32_t {
    CircleBaluster = 0,  // two rails, five pattern entries; what a new record holds
    Panel = 1,           // three rails, four pattern entries
    CircleHandrail = 2,  // a top rail over five numbered rails, four pattern entries
};

class DORVANE_EXPORT TqRailingData {
public:
    class DORVANE_EXPORT HandRailItem {
    public:
        double m_offset = 0;  // lateral offset from the railing's path
        double m_height = 0;  // the largest over all rails is the top handrail height
        std::wstring m_name;  // balusters refer to rails by this name
        std::int32_t m_profileType = 0;  // 0 to 13, key of the handrail extents table
        zarn::ElementId m_elementId = zarn::ElementId::InvalidID;
        std::int32_t m_option1 = 0;  // carried for the host
        std::int32_t m_option2 = 0;  // carried for the host
    };

    // Used both for the posts and for the pattern entries.
    class DORVANE_EXPORT BalusterItem {
    public:
        // The two references start as the translated "main body" and "top rail element".
        BalusterItem();

        double m_offset = 0;      // lateral offset from the railing's path
        double m_distance = 0;    // pattern entry: from the previous entry; posts: 6, 0, -6
        double m_baseOffset = 0;  // goes with m_baseReference; carried for the host
        double m_topOffset = 0;   // goes with m_topReference; carried for the host
        std::wstring m_name;
        std::int32_t m_profileType = 0;  // 0 to 7, key of the baluster extents table
        std::wstring m_baseReference;    // main body, a rail's name, or "N/A"
        std::wstring m_topReference;     // top rail element, a rail's name, or "N/A"
        zarn::ElementId m_elementId;
    };

    // --- Construction: the CircleBaluster preset with the default settings.
    TqRailingData();
    TqRailingData(const TqRailingData&) = default;
    TqRailingData& operator=(const TqRailingData&) = default;
    ~TqRailingData();

    // Replaces the three lists (and nothing else) with a style's preset; a
    // value outside the enumeration leaves them empty.
    void InitRailingType(EnRailingStyle style);

    // --- Profile extents. A profile kind outside its table gives 0.
    double GetHandrailHorzExtend(const HandRailItem& item) const;
    double GetHandrailVertExtend(const HandRailItem& item) const;
    double GetBalusterHorzExtend(const BalusterItem& item) const;
    double GetBalusterVertExtend(const BalusterItem& item) const;

    // --- Derived measures.
    // Twice the largest outer edge (offset plus half the horizontal extent)
    // over rails, pattern entries and posts: the railing is taken as symmetric
    // about its path. 0 when no edge lies beyond the path.
    double GetRailingWidth() const;
    // Sum of the pattern entries' distances.
    double GetStyleUnitLength() const;
    // Largest rail height, never below 0.
    double GetTopHandrailHeight() const;
    // Moves every rail at exactly the top height to `height`.
    void SetTopHandrailHeight(double height);

    // --- Text encoding: six parts ended by "#"; parts 1 to 3 hold the rails,
    // posts and pattern as records ended by "@", fields separated by "$";
    // parts 4 to 6 hold m_setting1, m_setting2 (whole part only) and m_setting6.
    // `out` always receives the text. Answers false, with a warning, when the
    // text would not read back into the same record: a name or reference
    // holding a separator, or a post count other than three.
    bool WriteRailingDataToString(std::wstring& out) const;
    // All or nothing: the record changes only when the whole text was accepted
    // (six parts, exactly three post records). Records with a wrong field count
    // are skipped; a numeric field that holds no number reads as 0.
    bool ReadRailingDataFromString(const std::wstring& text);

    // --- Fields.
    std::vector<HandRailItem> m_handRails;       // text part 1
    std::vector<BalusterItem> m_posts;           // start, corner, end; text part 2
    std::vector<BalusterItem> m_balusterPattern; // text part 3
    std::int32_t m_setting1 = 1;    // text part 4
    double m_setting2 = 500.0;      // text part 5
    std::int32_t m_setting3 = 0;
    std::int32_t m_setting4 = 1;
    double m_setting5 = 0;
    std::int32_t m_setting6 = 1;    // text part 6
    double m_setting7 = 0;
    std::int32_t m_setting8 = 0;
    std::int32_t m_setting9 = 2;
    std::wstring m_typeName;        // not in the text; no preset changes it
    // Carried for the host; the library only copies them.
    double m_extra1 = 0;
    std::int32_t m_extra2 = 0;
    std::int32_t m_extra3 = 0;
    double m_extra4 = 0;
    double m_extra5 = 0;
    double m_extra6 = 0;
    double m_extra7 = 0;
    double m_extra8 = 0;
    double m_extra9 = 0;
    double m_extra10 = 0;
    double m_extra11 = 0;
    double m_extra12 = 0;
    std::int32_t m_setting10 = 0;
    bool m_setting11 = false;

private:
    void InitRailingDataForCircleBaluster();
    void InitRailingDataForPanel();
    void InitRailingDataForCircleHandrail();

    // The pieces between separators; a separator at the very end ends the
    // last piece instead of opening an empty one.
    static std::vector<std::wstring> ParseParamStr(const std::wstring& text, const std::wstring& separator);
};

// Field parsers of the text reader. Spaces around the number are ignored;
// numbers are read in the classic locale. A field that holds no number, or
// one out of the type's range, gives 0. `ok`, when given, says whether the
// whole field was one number.
DORVANE_EXPORT std::int32_t StringToInt(const std::wstring& field, bool* ok = nullptr);
DORVANE_EXPORT double StringToDouble(const std::wstring& field, bool* ok = nullptr);
DORVANE_EXPORT std::int64_t StringToInt64(const std::wstring& field, bool* ok = nullptr);

}  // namespace tq
