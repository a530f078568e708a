#include "tests/src/DrawingRailing/RailingTestSupport.h"

#include <cstring>
#include <sstream>

#include "platform/DevService/StringUtil.h"
#include "platform/DevService/TranslatorManager.h"

namespace railing_test {

namespace {

// Collects the names of differing fields. Doubles compare bitwise so that a
// copied NaN or -0 counts as the same value.
class Diff {
public:
    template <typename T>
    void Field(const char* name, const T& a, const T& b) {
        if (!(a == b))
            m_out << ' ' << name;
    }
    void Field(const char* name, double a, double b) {
        if (std::memcmp(&a, &b, sizeof a) != 0)
            m_out << ' ' << name << '(' << a << " vs " << b << ')';
    }
    void Field(const char* name, const std::wstring& a, const std::wstring& b) {
        if (a != b)
            m_out << ' ' << name << "(\"" << Narrow(a) << "\" vs \"" << Narrow(b) << "\")";
    }
    void Field(const char* name, zarn::ElementId a, zarn::ElementId b) { Field(name, a.AsInt64(), b.AsInt64()); }
    void Nested(const std::string& where, const testing::AssertionResult& result) {
        if (!result)
            m_out << ' ' << where << ":[" << result.message() << ']';
    }
    testing::AssertionResult Result() const {
        const std::string text = m_out.str();
        if (text.empty())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "differs in" << text;
    }

private:
    std::ostringstream m_out;
};

template <typename Item, typename Compare>
void Lists(Diff& diff, const char* name, const std::vector<Item>& a, const std::vector<Item>& b, Compare compare) {
    if (a.size() != b.size()) {
        diff.Field((std::string(name) + ".size").c_str(), a.size(), b.size());
        return;
    }
    for (std::size_t i = 0; i < a.size(); ++i)
        diff.Nested(std::string(name) + "[" + std::to_string(i) + "]", compare(a[i], b[i]));
}

void TextContent(Diff& diff, const tq::TqRailingData& a, const tq::TqRailingData& b) {
    Lists(diff, "m_handRails", a.m_handRails, b.m_handRails, SameRail);
    Lists(diff, "m_posts", a.m_posts, b.m_posts, SameBaluster);
    Lists(diff, "m_balusterPattern", a.m_balusterPattern, b.m_balusterPattern, SameBaluster);
    diff.Field("m_setting1", a.m_setting1, b.m_setting1);
    diff.Field("m_setting2", a.m_setting2, b.m_setting2);
    diff.Field("m_setting6", a.m_setting6, b.m_setting6);
}

}  // namespace

std::string Narrow(const std::wstring& text) { return zarn::StringUtil::ToUtf8(text); }

testing::AssertionResult SameRail(const tq::TqRailingData::HandRailItem& a, const tq::TqRailingData::HandRailItem& b) {
    Diff diff;
    diff.Field("m_offset", a.m_offset, b.m_offset);
    diff.Field("m_height", a.m_height, b.m_height);
    diff.Field("m_name", a.m_name, b.m_name);
    diff.Field("m_profileType", a.m_profileType, b.m_profileType);
    diff.Field("m_elementId", a.m_elementId, b.m_elementId);
    diff.Field("m_option1", a.m_option1, b.m_option1);
    diff.Field("m_option2", a.m_option2, b.m_option2);
    return diff.Result();
}

testing::AssertionResult SameBaluster(const tq::TqRailingData::BalusterItem& a,
                                      const tq::TqRailingData::BalusterItem& b) {
    Diff diff;
    diff.Field("m_offset", a.m_offset, b.m_offset);
    diff.Field("m_distance", a.m_distance, b.m_distance);
    diff.Field("m_baseOffset", a.m_baseOffset, b.m_baseOffset);
    diff.Field("m_topOffset", a.m_topOffset, b.m_topOffset);
    diff.Field("m_name", a.m_name, b.m_name);
    diff.Field("m_profileType", a.m_profileType, b.m_profileType);
    diff.Field("m_baseReference", a.m_baseReference, b.m_baseReference);
    diff.Field("m_topReference", a.m_topReference, b.m_topReference);
    diff.Field("m_elementId", a.m_elementId, b.m_elementId);
    return diff.Result();
}

testing::AssertionResult SameTextContent(const tq::TqRailingData& a, const tq::TqRailingData& b) {
    Diff diff;
    TextContent(diff, a, b);
    return diff.Result();
}

testing::AssertionResult SameRecord(const tq::TqRailingData& a, const tq::TqRailingData& b) {
    Diff diff;
    TextContent(diff, a, b);
    diff.Field("m_setting3", a.m_setting3, b.m_setting3);
    diff.Field("m_setting4", a.m_setting4, b.m_setting4);
    diff.Field("m_setting5", a.m_setting5, b.m_setting5);
    diff.Field("m_setting7", a.m_setting7, b.m_setting7);
    diff.Field("m_setting8", a.m_setting8, b.m_setting8);
    diff.Field("m_setting9", a.m_setting9, b.m_setting9);
    diff.Field("m_typeName", a.m_typeName, b.m_typeName);
    diff.Field("m_extra1", a.m_extra1, b.m_extra1);
    diff.Field("m_extra2", a.m_extra2, b.m_extra2);
    diff.Field("m_extra3", a.m_extra3, b.m_extra3);
    diff.Field("m_extra4", a.m_extra4, b.m_extra4);
    diff.Field("m_extra5", a.m_extra5, b.m_extra5);
    diff.Field("m_extra6", a.m_extra6, b.m_extra6);
    diff.Field("m_extra7", a.m_extra7, b.m_extra7);
    diff.Field("m_extra8", a.m_extra8, b.m_extra8);
    diff.Field("m_extra9", a.m_extra9, b.m_extra9);
    diff.Field("m_extra10", a.m_extra10, b.m_extra10);
    diff.Field("m_extra11", a.m_extra11, b.m_extra11);
    diff.Field("m_extra12", a.m_extra12, b.m_extra12);
    diff.Field("m_setting10", a.m_setting10, b.m_setting10);
    diff.Field("m_setting11", a.m_setting11, b.m_setting11);
    return diff.Result();
}

MarkingTranslator::MarkingTranslator() {
    zarn::TranslatorManager::Get()->SetTranslator([](const std::wstring& module, const std::wstring& text) {
        return module == L"Dorvane" ? Mark(text) : text;
    });
}

MarkingTranslator::~MarkingTranslator() { zarn::TranslatorManager::Get()->SetTranslator({}); }

}  // namespace railing_test
