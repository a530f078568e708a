/*
 * Keeps one process-wide list of warnings behind a mutex: ShowDebugWarn appends to it, the readers
 * copy or count it, and ClearMessages empties it. Each method that touches the list or the print
 * flag holds the lock for its whole body. The mutex is not recursive, so none of these methods may
 * call another.
 */
#include "platform/DevService/DebugMessageMgr.h"

#include <cstdio>

#include "platform/DevService/StringUtil.h"

namespace zarn {

DebugMessageMgr* DebugMessageMgr::GetDebugMessageMgr() {
    // Deliberately never destroyed: warnings may arrive from static destructors.
    static DebugMessageMgr* const instance = new DebugMessageMgr();
    return instance;
}

void DebugMessageMgr::ShowDebugWarn(const std::string& file, int line, const std::string& function,
                                    const std::wstring& message, const std::wstring& author,
                                    const std::wstring& date) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.push_back(DebugMessage{file, line, function, message, author, date});
    // Printing stays under the lock too, so lines from several threads come out in the order they
    // were recorded.
    if (m_print)
        std::fprintf(stderr, "warning: %s:%d %s: %s\n", file.c_str(), line, function.c_str(),
                     StringUtil::ToUtf8(message).c_str());
}

std::vector<DebugMessage> DebugMessageMgr::GetMessages() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The copy is made before the lock is released, so the caller holds a snapshot that later
    // warnings or a clear do not change.
    return m_messages;
}

std::size_t DebugMessageMgr::GetMessageCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages.size();
}

std::size_t DebugMessageMgr::CountMessages(const std::wstring& message, const std::string& function) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t count = 0;
    for (const DebugMessage& m : m_messages)
        if (m.message == message && (function.empty() || m.function == function))
            ++count;
    return count;
}

void DebugMessageMgr::ClearMessages() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
}

void DebugMessageMgr::SetPrintToStderr(bool print) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_print = print;
}

}  // namespace zarn
