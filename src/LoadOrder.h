#pragma once
// The library does all its set-up in static initialisers, and some of them
// depend on others from other source files (a form's schema needs its parent's,
// the definitions are listed in a fixed order). The C++ standard leaves the
// order between files open, so every load-time registration names its step
// here and GCC's init_priority runs them in this order (lower first).
#define DORVANE_LOAD_SHEET_SIZES 1100
#define DORVANE_LOAD_STAIR_PARAMETERS 1200
#define DORVANE_LOAD_DRAWING_FRAME_SCHEMAS 1300
#define DORVANE_LOAD_RAMP_CONTOUR_SCHEMAS 1400
#define DORVANE_LOAD_RAMP_FORM_SCHEMAS 1500
#define DORVANE_LOAD_RAMP_PARAMETERS 1600
#define DORVANE_LOAD_STAIR_FORM_SCHEMAS 1700

#define DORVANE_LOAD_STEP(step) __attribute__((init_priority(step)))
