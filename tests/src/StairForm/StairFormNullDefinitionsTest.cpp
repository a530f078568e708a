/*
 * Passes the stair form's creation function, calculator and reporting method to the shared check
 * for null definitions.
 */
#include "tests/support/NullDefinitionsRegeneration.h"

namespace {

TEST(StairFormNullDefinitions, RegenerationStopsAsForAMissingParameter) {
    testing_support::ExpectRegenerationStopsAsForAMissingParameter(
        {"TqStairHost_CreateForm", L"StairFamilyFormGRepCalculator", "tq::StairFamilyForm::ComputeGRep"});
}

}  // namespace
