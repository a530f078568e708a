#pragma once
// Test access to the built add-in, loaded with dlopen like the host loads it.
#include <string>

namespace testing_support {

// Loads the add-in once per process (RTLD_NOW); null on failure, with the reason in error.
void* LoadAddin(std::string& error);
// Address of a C++ getter "const zarn::IParameterDefinition* NAME()" in the add-in.
void* FindGetter(void* addin, const std::string& name);

}  // namespace testing_support
