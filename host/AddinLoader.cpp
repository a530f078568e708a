/*
 * Maps the add-in library, runs its initializer and serves symbol lookups through the kept handle.
 * Load has to succeed before Symbol can find anything; destruction calls the add-in's
 * uninitializer if it exports one.
 */
#include "host/AddinLoader.h"

#include <dlfcn.h>

#include <filesystem>

namespace host {

AddinLoader::~AddinLoader() {
    if (m_handle) {
        if (auto uninitialize = reinterpret_cast<void (*)()>(Symbol("UnInitializeAddin")))
            uninitialize();
        // The library stays mapped: its definitions are registered with the
        // platform for the life of the process, as in the host application.
    }
}

std::string AddinLoader::DefaultLibraryPath() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "libDorvane.so";
    // Two parent steps drop the program name and its folder: /opt/app/bin/host gives
    // /opt/app/lib/libDorvane.so.
    return (self.parent_path().parent_path() / "lib" / "libDorvane.so").string();
}

bool AddinLoader::Load(std::string& error) {
    const std::string path = DefaultLibraryPath();
    // RTLD_NOW makes unresolved functions fail here rather than at a later call.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        // dlerror may return null, which must not be appended to a string.
        const char* reason = dlerror();
        error = "cannot load the add-in " + path + ": " + (reason ? reason : "unknown error");
        return false;
    }
    auto initialize = reinterpret_cast<void (*)()>(Symbol("InitializeAddin"));
    if (!initialize) {
        error = "the add-in " + path + " exports no InitializeAddin";
        return false;
    }
    initialize();
    return true;
}

void* AddinLoader::Symbol(const char* name) const { return m_handle ? dlsym(m_handle, name) : nullptr; }

}  // namespace host
