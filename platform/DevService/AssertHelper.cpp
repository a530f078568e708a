/*
 * Reports assertions to stderr and keeps them in one process-wide, mutex-guarded list. Both
 * reporting routes end in Record, and neither reads the enabled flag, so choosing between them is
 * left to the caller.
 */
#include "platform/DevService/AssertHelper.h"

#include <atomic>
#include <cstdio>

#include "platform/DevService/StringUtil.h"

namespace zarn {

namespace {
std::atomic<bool>& AssertEnabledFlag() {
    static std::atomic<bool> enabled{true};
    return enabled;
}
}  // namespace

bool IsAssertEnabled() { return AssertEnabledFlag().load(); }
void SetAssertEnabled(bool enabled) { AssertEnabledFlag().store(enabled); }

// Null strings become empty ones, since neither %s nor a std::string may be given null. The
// function name reaches stderr only; the record has no field for it.
void DumpAssertToLog(const char* message, const char* file, int line, const char* function) {
    std::fprintf(stderr, "assertion: %s:%d %s: %s\n", file ? file : "", line, function ? function : "",
                 message ? message : "");
    AssertHelper::GetInstance()->Record(
        AssertRecord{StringUtil::FromUtf8(message ? message : ""), StringUtil::FromUtf8(file ? file : ""), line, true});
}

AssertHelper* AssertHelper::GetInstance() {
    // Allocated once and never deleted, so assertions raised while other static objects are being
    // destroyed can still be recorded.
    static AssertHelper* const instance = new AssertHelper();
    return instance;
}

void AssertHelper::Assert(const std::wstring& message, const std::wstring& file, int line) {
    std::fprintf(stderr, "assertion: %s:%d: %s\n", StringUtil::ToUtf8(file).c_str(), line,
                 StringUtil::ToUtf8(message).c_str());
    Record(AssertRecord{message, file, line, false});
}

std::vector<AssertRecord> AssertHelper::GetRecords() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The copy is made before the lock is released, so the caller can walk it while other threads
    // go on recording.
    return m_records;
}

void AssertHelper::Record(AssertRecord record) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.push_back(std::move(record));
}

void AssertHelper::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
}

}  // namespace zarn
