/*
 * Defines the two C-linkage entry points with empty bodies.
 */
#include "src/AddinEntry.h"

extern "C" {
void InitializeAddin() {}
void UnInitializeAddin() {}
}
