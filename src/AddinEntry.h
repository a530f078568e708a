#pragma once
#include "src/DorvaneExport.h"

// The host calls these when it loads and unloads the add-in. All set-up
// happens in the library's static initialisers, so both return at once.
extern "C" {
DORVANE_EXPORT void InitializeAddin();
DORVANE_EXPORT void UnInitializeAddin();
}
