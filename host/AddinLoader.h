#pragma once
// Loads the add-in library the way the host application does: dlopen, then
// the plain-named entry point InitializeAddin.
#include <string>

namespace host {

class AddinLoader {
public:
    AddinLoader() = default;
    ~AddinLoader();
    AddinLoader(const AddinLoader&) = delete;
    AddinLoader& operator=(const AddinLoader&) = delete;

    // Loads libDorvane.so from the library folder beside this program
    // (bin/../lib). Answers false and fills error on failure.
    bool Load(std::string& error);
    // Looks up an exported symbol; null when absent.
    void* Symbol(const char* name) const;

    static std::string DefaultLibraryPath();

private:
    void* m_handle = nullptr;
};

}  // namespace host
