#pragma once
// The library is built with hidden visibility; what the host may call is
// marked here.
#define DORVANE_EXPORT __attribute__((visibility("default")))
