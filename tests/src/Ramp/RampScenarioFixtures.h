#pragma once
// A ramp's contour and thicknesses as a scenario file gives them, read and
// restored as the host does it, for tests that build ramps themselves.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "host/RampContourFactory.h"
#include "host/RampScenario.h"
#include "src/Ramp/TqRampContour.h"

namespace ramptest {

struct ScenarioRamp {
    // A new contour on every call: a builder takes the one it is given.
    std::function<zarn::OwnerPtr<tq::RampContour>()> makeContour;
    double segmentThickness = 200;
    double landingThickness = 150;
};

// A named ramp of a table of cases.
struct RampCase {
    std::string name;
    std::function<ScenarioRamp()> make;
};

inline void PrintTo(const RampCase& c, std::ostream* os) { *os << c.name; }

// A failure to read or restore the scenario fails the calling test and
// leaves makeContour empty.
inline ScenarioRamp RampFromScenario(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    host::RampScenario scenario;
    host::ScenarioError error;
    const bool parsed = host::ParseRampScenario(text.str(), scenario, error);
    EXPECT_TRUE(parsed) << path << ": " << error.ToString();
    ScenarioRamp ramp;
    if (!parsed || !scenario.contour)
        return ramp;
    ramp.segmentThickness = scenario.parameters.segmentThickness.value_or(ramp.segmentThickness);
    ramp.landingThickness = scenario.parameters.landingThickness.value_or(ramp.landingThickness);
    const host::RampContourInput input = *scenario.contour;
    ramp.makeContour = [input, path] {
        zarn::OwnerPtr<zarn::IParameterCustomData> made;
        host::ScenarioError madeError;
        EXPECT_TRUE(host::MakeRampContour(input, made, madeError)) << path << ": " << madeError.ToString();
        return zarn::OwnerPtrCast<tq::RampContour>(std::move(made));
    };
    return ramp;
}

}  // namespace ramptest
