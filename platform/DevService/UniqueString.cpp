/*
 * Interns strings in one process-wide table under a mutex, so threads asking for the same name at
 * once still get the same pointer.
 */
#include "platform/DevService/UniqueString.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace zarn {

const UniqueString* UniqueString::Find(const std::string& name, bool create) {
    // Never destroyed: interned pointers must outlive every static that keeps one.
    static auto* const table = new std::unordered_map<std::string, std::unique_ptr<UniqueString>>();
    static auto* const mutex = new std::mutex();
    std::lock_guard<std::mutex> lock(*mutex);
    auto it = table->find(name);
    if (it != table->end())
        return it->second.get();
    if (!create)
        return nullptr;
    // Plain new is needed because the constructor is private and out of reach of std::make_unique.
    auto inserted = table->emplace(name, std::unique_ptr<UniqueString>(new UniqueString(name)));
    return inserted.first->second.get();
}

}  // namespace zarn
