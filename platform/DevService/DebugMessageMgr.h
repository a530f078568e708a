#pragma once
// Developer warnings. Library code reports a failure here and goes on with a
// neutral result; nothing reaches the user. Every warning is recorded so that
// tests and the host program can read what happened; printing to stderr is off
// unless asked for.
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace zarn {

struct DebugMessage {
    std::string file;
    int line = 0;
    std::string function;
    std::wstring message;
    std::wstring author;
    std::wstring date;
};

class DebugMessageMgr {
public:
    static DebugMessageMgr* GetDebugMessageMgr();

    void ShowDebugWarn(const std::string& file, int line, const std::string& function, const std::wstring& message,
                       const std::wstring& author, const std::wstring& date);

    // Recorded warnings, oldest first.
    std::vector<DebugMessage> GetMessages() const;
    std::size_t GetMessageCount() const;
    // How many recorded warnings carry this message (and, when given, this function).
    std::size_t CountMessages(const std::wstring& message, const std::string& function = std::string()) const;
    void ClearMessages();

    void SetPrintToStderr(bool print);

private:
    DebugMessageMgr() = default;
    mutable std::mutex m_mutex;
    std::vector<DebugMessage> m_messages;
    bool m_print = false;
};

}  // namespace zarn
