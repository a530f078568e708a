/*
 * Holds one process-wide translation function and applies it to texts. SetTable wraps its table in
 * such a function and passes it to SetTranslator, so the later call of either replaces the
 * earlier.
 */
#include "platform/DevService/TranslatorManager.h"

#include <memory>

namespace zarn {

TranslatorManager* TranslatorManager::Get() {
    static TranslatorManager* const instance = new TranslatorManager();
    return instance;
}

std::wstring TranslatorManager::Translate(const std::wstring& module, const std::wstring& text) const {
    // Copied under the lock but called outside it, so a translator may itself call this manager
    // without deadlock.
    TranslateFn translator;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        translator = m_translator;
    }
    return translator ? translator(module, text) : text;
}

void TranslatorManager::SetTranslator(TranslateFn translator) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_translator = std::move(translator);
}

void TranslatorManager::SetTable(std::map<std::pair<std::wstring, std::wstring>, std::wstring> table) {
    // Shared, so that the copy made by each Translate call copies a pointer and not the whole
    // table.
    auto shared = std::make_shared<const std::map<std::pair<std::wstring, std::wstring>, std::wstring>>(std::move(table));
    SetTranslator([shared](const std::wstring& module, const std::wstring& text) {
        auto it = shared->find({module, text});
        return it == shared->end() ? text : it->second;
    });
}

}  // namespace zarn
