/*
 * Opens the add-in with dlopen and finds its parameterless C++ getters by mangled name, so that
 * Foo is looked up as _Z3Foov.
 */
#include "tests/src/AddinLibrary.h"

#include <dlfcn.h>

namespace testing_support {

void* LoadAddin(std::string& error) {
    void* handle = dlopen(DORVANE_ADDIN_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror can return null, from which a std::string must not be built.
        const char* reason = dlerror();
        error = reason ? reason : "dlopen failed";
    }
    return handle;
}

void* FindGetter(void* addin, const std::string& name) {
    // Itanium mangling of a free function without parameters.
    const std::string mangled = "_Z" + std::to_string(name.size()) + name + "v";
    return dlsym(addin, mangled.c_str());
}

}  // namespace testing_support
