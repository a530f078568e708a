/*
 * Calls the add-in's two entry points in three pairs and checks that the registry still lists the
 * same 38 built-in definitions in the same order.
 */
#include "src/AddinEntry.h"

#include <gtest/gtest.h>

#include "platform/Model/IParameterDefinition.h"

TEST(AddinEntry, EntryPointsDoNothingHoweverOftenCalled) {
    const auto before = zarn::BuiltInParameterDefinitionRegistry::Get()->GetDefinitions();
    for (int i = 0; i < 3; ++i) {
        InitializeAddin();
        UnInitializeAddin();
    }
    EXPECT_EQ(zarn::BuiltInParameterDefinitionRegistry::Get()->GetDefinitions(), before);
    EXPECT_EQ(before.size(), 38u);
}
