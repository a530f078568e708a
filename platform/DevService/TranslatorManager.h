#pragma once
// Translation of user-visible texts. The default translator returns the text
// unchanged; a host (or a test) can install its own.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace zarn {

class TranslatorManager {
public:
    using TranslateFn = std::function<std::wstring(const std::wstring& module, const std::wstring& text)>;

    // Usable during static initialisation of any library.
    static TranslatorManager* Get();

    std::wstring Translate(const std::wstring& module, const std::wstring& text) const;

    // Replaces the translator; an empty function restores the identity.
    void SetTranslator(TranslateFn translator);
    // Installs a table keyed by (module, text); texts not in it come back unchanged.
    void SetTable(std::map<std::pair<std::wstring, std::wstring>, std::wstring> table);

private:
    TranslatorManager() = default;
    mutable std::mutex m_mutex;
    TranslateFn m_translator;
};

}  // namespace zarn
