#pragma once
// Platform assertions. A failed assertion is recorded (and, when assertions are
// off, logged); it never aborts the process, so load-time registration goes on.
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace zarn {

struct AssertRecord {
    std::wstring message;
    std::wstring file;
    int line = 0;
    bool logged = false;  // true when it came through DumpAssertToLog
};

bool IsAssertEnabled();
void SetAssertEnabled(bool enabled);
void DumpAssertToLog(const char* message, const char* file, int line, const char* function);

class AssertHelper {
public:
    static AssertHelper* GetInstance();

    void Assert(const std::wstring& message, const std::wstring& file, int line);

    std::vector<AssertRecord> GetRecords() const;
    void Record(AssertRecord record);
    void Clear();

private:
    AssertHelper() = default;
    mutable std::mutex m_mutex;
    std::vector<AssertRecord> m_records;
};

}  // namespace zarn
