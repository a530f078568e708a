/*
 * Checks that ParseBoundedJson accepts documents up to a depth and a value count, refuses them one
 * step beyond with a status and a reason, and otherwise gives the same document as the JSON
 * library's own parser. Nested and Zeros build texts that sit exactly on either side of a bound.
 */
#include "platform/DevService/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// n lists inside one another, the innermost holding one number.
std::string Nested(std::size_t n) { return std::string(n, '[') + "0" + std::string(n, ']'); }

// A flat list of n zeros.
std::string Zeros(std::size_t n) {
    std::string text = "[";
    // The comma goes before each zero but the first, so n = 3 gives [0,0,0]. The list counts as a
    // value too, which makes n + 1 values in all.
    for (std::size_t i = 0; i < n; ++i)
        text += i ? ",0" : "0";
    return text + "]";
}

TEST(BoundedJson, TakesADocumentUpToEachBoundAndRefusesOnePast) {
    const zarn::JsonBounds bounds{4, 10};
    // Lists and objects both count towards depth, even empty ones: the text with "b": [1] has four
    // levels, and putting {} in place of the 1 makes five. Keys are not counted as values, so an
    // object with nine members holds ten.
    const struct {
        std::string text;
        zarn::JsonParseStatus status;
        const char* says;
    } cases[] = {
        {Nested(4), zarn::JsonParseStatus::Parsed, ""},  // 5 values
        {Nested(5), zarn::JsonParseStatus::TooDeep, "nested deeper than 4 lists and objects"},
        {R"({"a": [{"b": [1]}]})", zarn::JsonParseStatus::Parsed, ""},
        {R"({"a": [{"b": [{}]}]})", zarn::JsonParseStatus::TooDeep, "nested deeper than 4"},
        {Zeros(9), zarn::JsonParseStatus::Parsed, ""},  // the list and 9 zeros
        {Zeros(10), zarn::JsonParseStatus::TooManyValues, "more than 10 values"},
        {R"({"k1": 1, "k2": 2, "k3": 3, "k4": 4, "k5": 5, "k6": 6, "k7": 7, "k8": 8, "k9": 9})",
         zarn::JsonParseStatus::Parsed, ""},
        {R"({"k1": 1, "k2": 2, "k3": 3, "k4": 4, "k5": 5, "k6": 6, "k7": 7, "k8": 8, "k9": 9, "k10": null})",
         zarn::JsonParseStatus::TooManyValues, "more than 10 values"},
        // Past a bound before the syntax error: the bound is what is reported.
        {Nested(5).substr(0, 6), zarn::JsonParseStatus::TooDeep, "nested deeper"},
        {"[1, 2", zarn::JsonParseStatus::NotJson, "line 1, column 6"},
        {"[1] 2", zarn::JsonParseStatus::NotJson, "parse error"},
        {"\"caf\xe9\"", zarn::JsonParseStatus::NotJson, "UTF-8"},
        {"", zarn::JsonParseStatus::NotJson, "parse error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts out non-null so that the null check after a refusal shows that the old content
        // was dropped.
        Json document = Json::array({1});
        std::string error;
        EXPECT_EQ(zarn::ParseBoundedJson(c.text, bounds, document, error), c.status) << error;
        if (c.status == zarn::JsonParseStatus::Parsed) {
            EXPECT_EQ(document, Json::parse(c.text));
        } else {
            EXPECT_TRUE(document.is_null()) << "nothing of a refused document is kept";
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
    }
}

// The document is the one the library's own parser makes, kinds of numbers
// and all.
TEST(BoundedJson, GivesTheDocumentTheLibraryParsesToo) {
    // The value of "u" is the largest unsigned 64-bit number and does not fit a signed one.
    const std::string text = R"({"u": 18446744073709551615, "i": -3, "f": 0.1, "s": "楼梯", "t": true, "n": null,
                                 "l": [[], {}, [1, [2.5e-3]]]})";
    Json document;
    std::string error;
    ASSERT_EQ(zarn::ParseBoundedJson(text, {16, 1000}, document, error), zarn::JsonParseStatus::Parsed) << error;
    const Json expected = Json::parse(text);
    EXPECT_EQ(document, expected);
    // The library treats numbers of different kinds as equal when their values match, so the
    // comparison above would not notice a changed kind.
    EXPECT_TRUE(document["u"].is_number_unsigned());
    EXPECT_TRUE(document["i"].is_number_integer());
    EXPECT_TRUE(document["f"].is_number_float());
}

}  // namespace
