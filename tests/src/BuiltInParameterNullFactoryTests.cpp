// A platform whose factory creates no definition: every getter answers null
// and warns on every call, the registration included.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/Model/IParameterDefinition.h"
#include "tests/src/AddinLibrary.h"

namespace {

// Must reach 38 during loading and stay there however often the getters are called.
int g_factoryCalls = 0;

// Needs a process in which the add-in has not been loaded yet: the factory must be set before the
// library's initialisers run, and they run only on the first load.
TEST(BuiltInParameterNullFactory, GettersWarnOnEveryCallAndNeverRetry) {
    zarn::IParameterDefinition::SetFactory([](const zarn::ParameterDefinitionAttributes&) {
        ++g_factoryCalls;
        return zarn::OwnerPtr<zarn::IParameterDefinition>();
    });
    auto* messages = zarn::DebugMessageMgr::GetDebugMessageMgr();
    // Drops earlier messages, so the counts below start with the load.
    messages->ClearMessages();
    std::string error;
    void* addin = testing_support::LoadAddin(error);
    ASSERT_NE(addin, nullptr) << error;

    const auto registered = zarn::BuiltInParameterDefinitionRegistry::Get()->GetDefinitions();
    // Failed creations still take their place in the registry, as null entries.
    ASSERT_EQ(registered.size(), 38u);
    for (const zarn::IParameterDefinition* d : registered)
        EXPECT_EQ(d, nullptr);
    EXPECT_EQ(g_factoryCalls, 38);
    EXPECT_EQ(messages->CountMessages(L"IParameterDefinition为空"), 38u);

    using Getter = const zarn::IParameterDefinition* (*)();
    const char* name = "GetParamDef_TqStairActualStepDepthBuiltInParameter";
    auto getter = reinterpret_cast<Getter>(testing_support::FindGetter(addin, name));
    ASSERT_NE(getter, nullptr);
    EXPECT_EQ(getter(), nullptr);
    EXPECT_EQ(getter(), nullptr);
    // One warning from the registration during loading plus one for each of the two calls above
    // makes 3.
    EXPECT_EQ(messages->CountMessages(L"IParameterDefinition为空", name), 3u);
    EXPECT_EQ(g_factoryCalls, 38) << "a failed creation is not tried again";
    const auto warnings = messages->GetMessages();
    EXPECT_EQ(warnings.back().file, "TqFamilyParameterDefinitions");

    auto ramp = reinterpret_cast<Getter>(testing_support::FindGetter(addin, "GetParamDef_RampContourBuiltInParameter"));
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(ramp(), nullptr);
    // The ramp getter reports another file name than the stair getter, so the last message must be
    // the one it has just posted.
    EXPECT_EQ(messages->GetMessages().back().file, "MurnRampBuiltInParameterDefinitionsNew");
}

}  // namespace
