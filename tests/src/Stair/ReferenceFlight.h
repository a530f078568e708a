#pragma once
// Closed-form figures of the reference flight (stairtest::SingleFlightContour,
// the flight of examples/straight-flight.json): risers 1..3 at x = 0, 300,
// 600 on a right boundary running to x 900, width 1000, built with riser
// height 150, flight and landing thickness 200, no pedal extension and six
// steps in all (so its top meets a middle landing, not the floor). Lengths
// in mm.
//
// The pitch line runs from (0, 0) to (900, 450), a slope of 1:2, so the
// soffit lies 200 / cos a = 100 sqrt 5 below it: z = x / 2 - 100 sqrt 5. It
// leaves the floor at x = 200 sqrt 5, and the top tread (z 450) runs on to
// where the soffit meets the landing's underside (z 250).
#include <cmath>

namespace stairtest {

// x = 2 (250 + 100 sqrt 5)
inline const double kReferenceFlightEndX = 500.0 + 200.0 * std::sqrt(5.0);
inline const double kReferenceFlightWidth = 1000.0;
inline const double kReferenceFlightTopZ = 450.0;

// The three steps' area up to the end, less the triangle under the soffit
// between its foot and the end: 45000 + 90000 + 450 (endX - 600)
// - 250 (endX - 200 sqrt 5) / 2.
inline const double kReferenceFlightSideArea = 27500.0 + 90000.0 * std::sqrt(5.0);

// The side profile swept across the width.
inline const double kReferenceFlightVolume = kReferenceFlightSideArea * kReferenceFlightWidth;

}  // namespace stairtest
