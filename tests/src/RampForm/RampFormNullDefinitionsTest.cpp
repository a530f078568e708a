/*
 * Hands the ramp's form factory, calculator and build function names to the shared
 * null-definitions check.
 */
#include "tests/support/NullDefinitionsRegeneration.h"

namespace {

TEST(RampFormNullDefinitions, RegenerationStopsAsForAMissingParameter) {
    testing_support::ExpectRegenerationStopsAsForAMissingParameter(
        {"TqRampHost_CreateForm", L"RampFamilyFormGRepCalculator", "tq::RampFamilyForm::ComputeGRep"});
}

}  // namespace
