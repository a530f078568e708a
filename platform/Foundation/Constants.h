#pragma once
// Tolerances of the platform. Lengths are millimetres, angles radians.
namespace zarn {
namespace Constants {
// Values that differ by no more than this are the same number.
inline constexpr double DOUBLE_EPS = 1e-9;
// Lengths (mm) that differ by no more than this are the same length.
inline constexpr double LENGTH_EPS = 1e-5;
// Angles (rad) that differ by no more than this are the same angle.
inline constexpr double ANGLE_EPS = 1e-6;
}  // namespace Constants

using Constants::ANGLE_EPS;
using Constants::DOUBLE_EPS;
using Constants::LENGTH_EPS;

inline constexpr double MATH_PI = 3.14159265358979323846;
inline constexpr double MATH_PI_2 = MATH_PI / 2.0;
inline constexpr double MATH_2PI = MATH_PI * 2.0;
}  // namespace zarn

using zarn::ANGLE_EPS;
using zarn::DOUBLE_EPS;
using zarn::LENGTH_EPS;
using zarn::MATH_2PI;
using zarn::MATH_PI_2;
