#pragma once
// The warnings a stair or ramp builder records, compared in full with what a
// test expects.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/DevService/DebugMessageMgr.h"

namespace buildertest {

// A warning of the builder's source unit: the function that raised it and its text.
struct Warning {
    std::string function;
    std::wstring message;
};

inline std::wstring Dump(const std::vector<Warning>& warnings) {
    std::wstring text;
    for (const Warning& w : warnings)
        text += L"[" + std::wstring(w.function.begin(), w.function.end()) + L": " + w.message + L"] ";
    return text;
}

// The recorded warnings, but those skip picks, are exactly these, in this
// order, all from the unit.
inline testing::AssertionResult WarnedExactly(const std::string& unit, const std::vector<Warning>& expected,
                                              const std::function<bool(const zarn::DebugMessage&)>& skip = {}) {
    std::vector<Warning> actual;
    bool sameUnit = true;
    for (const zarn::DebugMessage& m : zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessages()) {
        if (skip && skip(m))
            continue;
        actual.push_back({m.function, m.message});
        sameUnit = sameUnit && m.file == unit;
    }
    bool same = sameUnit && actual.size() == expected.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i)
        same = actual[i].function == expected[i].function && actual[i].message == expected[i].message;
    if (same)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "warnings " << testing::PrintToString(Dump(actual)) << "\n expected "
                                       << testing::PrintToString(Dump(expected));
}

}  // namespace buildertest
