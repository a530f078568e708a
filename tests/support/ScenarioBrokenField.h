#pragma once
// Scenario readers must refuse a file with one field broken and name that
// field: one case is a valid document with a single edit.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "host/ScenarioReader.h"

namespace scenariotest {

struct BrokenCase {
    const char* pointer;  // JSON pointer into the valid document
    const char* value;    // JSON text to put there; null removes the field
    const char* field;
    const char* message;  // expected part of the message
};

inline void PrintTo(const BrokenCase& broken, std::ostream* out) {
    *out << broken.pointer << " = " << (broken.value ? broken.value : "(removed)");
}

// The case's index and field, as a test name.
inline std::string CaseName(const testing::TestParamInfo<BrokenCase>& info) {
    std::string name = std::to_string(info.index) + "_";
    for (const char* c = info.param.field; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

inline nlohmann::json Broken(nlohmann::json document, const BrokenCase& broken) {
    const nlohmann::json::json_pointer pointer(broken.pointer);
    if (broken.value)
        document[pointer] = nlohmann::json::parse(broken.value);
    else
        document[pointer.parent_pointer()].erase(pointer.back());
    return document;
}

// parse(text, scenario, error) refuses the broken document, naming the
// case's field with a message that contains the case's text.
template <class Scenario>
void ExpectRefused(bool (*parse)(const std::string&, Scenario&, host::ScenarioError&), const nlohmann::json& valid,
                   const BrokenCase& broken) {
    Scenario scenario;
    host::ScenarioError error;
    ASSERT_FALSE(parse(Broken(valid, broken).dump(), scenario, error));
    EXPECT_EQ(error.field, broken.field) << error.ToString();
    EXPECT_NE(error.message.find(broken.message), std::string::npos) << error.ToString();
}

// One document against a reader's bounds: read when field is null, else
// refused naming field with a message that contains says.
struct BoundCase {
    const char* why;
    nlohmann::json document;
    const char* field;
    const char* says;
};

template <class Scenario>
void ExpectWithinBounds(bool (*parse)(const std::string&, Scenario&, host::ScenarioError&),
                        const BoundCase& bound) {
    SCOPED_TRACE(bound.why);
    Scenario scenario;
    host::ScenarioError error;
    const bool read = parse(bound.document.dump(), scenario, error);
    if (!bound.field) {
        EXPECT_TRUE(read) << error.ToString();
        return;
    }
    EXPECT_FALSE(read);
    EXPECT_EQ(error.field, bound.field);
    EXPECT_NE(error.message.find(bound.says), std::string::npos) << error.message;
}

// A document at every contour bound, written out with an indentation of 4, is
// read, and fills at most half the scenario file's size bound (the rest is
// room for descriptions and other layouts).
template <class Scenario>
void ExpectReadWithinTheFileBound(bool (*parse)(const std::string&, Scenario&, host::ScenarioError&),
                                  const nlohmann::json& document) {
    Scenario scenario;
    host::ScenarioError error;
    const std::string text = document.dump(4);
    ASSERT_TRUE(parse(text, scenario, error)) << error.ToString();
    EXPECT_LT(text.size(), host::scenario::kMaxScenarioFileBytes / 2) << text.size() << " bytes";
}

}  // namespace scenariotest
