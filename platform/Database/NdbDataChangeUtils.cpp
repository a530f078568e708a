#include "platform/Database/NdbDataChangeUtils.h"

#include <utility>

namespace zarn {

bool NdbDataChangeUtils::ValidatePropertyChange(const NdbObject* object) {
    NdbDataChangeRecorder::Get()->Record(NdbDataChangeKind::Validate, object);
    return true;
}

void NdbDataChangeUtils::NotifyElementPreChange(const NdbObject* object) {
    NdbDataChangeRecorder::Get()->Record(NdbDataChangeKind::PreChange, object);
}

void NdbDataChangeUtils::NotifyElementPostChange(const NdbObject* object) {
    NdbDataChangeRecorder::Get()->Record(NdbDataChangeKind::PostChange, object);
}

NdbDataChangeRecorder* NdbDataChangeRecorder::Get() {
    static NdbDataChangeRecorder* const instance = new NdbDataChangeRecorder();
    return instance;
}

void NdbDataChangeRecorder::Start() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
    m_recording = true;
}

void NdbDataChangeRecorder::Stop() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recording = false;
}

bool NdbDataChangeRecorder::IsRecording() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_recording;
}

std::vector<NdbDataChangeEvent> NdbDataChangeRecorder::GetEvents() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

std::vector<NdbDataChangeKind> NdbDataChangeRecorder::GetKindsOf(const NdbObject* object) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<NdbDataChangeKind> kinds;
    for (const NdbDataChangeEvent& event : m_events)
        if (event.object == object)
            kinds.push_back(event.kind);
    return kinds;
}

void NdbDataChangeRecorder::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
}

void NdbDataChangeRecorder::SetListener(Listener listener) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listener = std::move(listener);
}

void NdbDataChangeRecorder::Record(NdbDataChangeKind kind, const NdbObject* object) {
    const NdbDataChangeEvent event{kind, object};
    Listener listener;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_recording)
            return;
        m_events.push_back(event);
        listener = m_listener;
    }
    // The listener may read the object, or the recorder, without a deadlock.
    if (listener)
        listener(event);
}

}  // namespace zarn
