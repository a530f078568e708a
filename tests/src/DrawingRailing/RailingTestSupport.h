#pragma once
// Field-by-field comparison of railing records and a translator that marks
// every text it translates.
#include <gtest/gtest.h>

#include <string>

#include "src/DrawingRailing/TqRailingData.h"

namespace railing_test {

testing::AssertionResult SameRail(const tq::TqRailingData::HandRailItem& a, const tq::TqRailingData::HandRailItem& b);
testing::AssertionResult SameBaluster(const tq::TqRailingData::BalusterItem& a,
                                      const tq::TqRailingData::BalusterItem& b);
// The three lists and the three settings that the text carries.
testing::AssertionResult SameTextContent(const tq::TqRailingData& a, const tq::TqRailingData& b);
// Every field, the type name and the carried-only settings included.
testing::AssertionResult SameRecord(const tq::TqRailingData& a, const tq::TqRailingData& b);

// While alive, texts of the "Dorvane" module translate to "<text>".
class MarkingTranslator {
public:
    MarkingTranslator();
    ~MarkingTranslator();
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;
    static std::wstring Mark(const std::wstring& text) { return L"<" + text + L">"; }
};

std::string Narrow(const std::wstring& text);

}  // namespace railing_test
