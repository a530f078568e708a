#pragma once
// Tolerant comparisons. For finite a, b and tolerance the three are exact
// complements: exactly one of IsLessThan, IsEqual, IsGreaterThan holds. A NaN
// is equal to nothing, less than nothing and greater than nothing.
#include <cmath>

#include "platform/Foundation/Constants.h"

namespace zarn {

class MathUtils {
public:
    // |a - b| <= tolerance.
    static bool IsEqual(double a, double b, double tolerance = Constants::DOUBLE_EPS) {
        return std::fabs(a - b) <= tolerance;
    }
    // a < b - tolerance.
    static bool IsLessThan(double a, double b, double tolerance = Constants::DOUBLE_EPS) {
        return a < b - tolerance;
    }
    // a > b + tolerance.
    static bool IsGreaterThan(double a, double b, double tolerance = Constants::DOUBLE_EPS) {
        return a > b + tolerance;
    }
    static bool IsZero(double a, double tolerance = Constants::DOUBLE_EPS) { return IsEqual(a, 0.0, tolerance); }
    static bool IsFinite(double a) { return std::isfinite(a); }
};

}  // namespace zarn
