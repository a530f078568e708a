#pragma once
// Change announcements of persisted fields. Every writable access to a
// persisted field validates the change and announces it before, and every
// assignment announces it after. The recorder keeps the announcements so
// that tests and the host can see what changed, in order; it records only
// while started, so a long session does not grow it.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace zarn {

class NdbObject;

class NdbDataChangeUtils {
public:
    // Always allows the change (the answer is informative only).
    static bool ValidatePropertyChange(const NdbObject* object);
    static void NotifyElementPreChange(const NdbObject* object);
    static void NotifyElementPostChange(const NdbObject* object);
};

enum class NdbDataChangeKind { Validate, PreChange, PostChange };

struct NdbDataChangeEvent {
    NdbDataChangeKind kind;
    const NdbObject* object;
};

class NdbDataChangeRecorder {
public:
    static NdbDataChangeRecorder* Get();

    // Clears and starts recording.
    void Start();
    void Stop();
    bool IsRecording() const;
    std::vector<NdbDataChangeEvent> GetEvents() const;
    // The recorded kinds of one object, oldest first.
    std::vector<NdbDataChangeKind> GetKindsOf(const NdbObject* object) const;
    void Clear();

    // Called with every event as it is recorded, outside the recorder's
    // lock, so that a test can look at the object at the moment of the
    // announcement (what a field holds before and after its change). One
    // listener at a time; an empty function removes it.
    using Listener = std::function<void(const NdbDataChangeEvent&)>;
    void SetListener(Listener listener);

    void Record(NdbDataChangeKind kind, const NdbObject* object);

private:
    NdbDataChangeRecorder() = default;
    mutable std::mutex m_mutex;
    bool m_recording = false;
    std::vector<NdbDataChangeEvent> m_events;
    Listener m_listener;
};

}  // namespace zarn
