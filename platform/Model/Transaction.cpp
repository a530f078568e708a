/*
 * Creates the errors that a document keeps for the user, and holds the notifications of the whole
 * process. An error is created first and then handed over to one document, while a notification
 * goes to a shared list guarded by a mutex.
 */
#include "platform/Model/Transaction.h"

#include "platform/Model/IDocument.h"

namespace zarn {

namespace {

class GeneralTransactionError : public ITransactionError {
public:
    GeneralTransactionError(TransactionErrorType type, const std::wstring& text) : m_type(type), m_text(text) {}
    TransactionErrorType GetType() const override { return m_type; }
    const std::wstring& GetText() const override { return m_text; }

private:
    TransactionErrorType m_type;
    std::wstring m_text;
};

struct NotificationCenter {
    std::mutex mutex;
    std::vector<Notification> notifications;
};
// Made on first use and never destroyed, so notifications can still be posted while other static
// objects are being torn down.
NotificationCenter& Center() {
    static NotificationCenter* const center = new NotificationCenter();
    return *center;
}

}  // namespace

OwnerPtr<ITransactionError> ITransactionError::CreateGeneralError(TransactionErrorType type, const std::wstring& text) {
    return OwnerPtr<ITransactionError>(new GeneralTransactionError(type, text));
}

bool UserTransactionUtils::PostTransactionError(IDocument* document, OwnerPtr<ITransactionError> error) {
    if (!document || !error)
        return false;
    // Ownership moves to the document here; on the early return above, the error dies with the
    // parameter.
    document->AddTransactionError(std::move(error));
    return true;
}

void NotificationUtils::PostNotification(NotificationTypes type, const std::wstring& text,
                                         const std::vector<std::wstring>& details) {
    NotificationCenter& center = Center();
    std::lock_guard<std::mutex> lock(center.mutex);
    center.notifications.push_back(Notification{type, text, details});
}

std::vector<Notification> NotificationUtils::GetNotifications() {
    NotificationCenter& center = Center();
    std::lock_guard<std::mutex> lock(center.mutex);
    // Answers a copy made under the lock, so the caller can walk it while others post or clear.
    return center.notifications;
}

void NotificationUtils::ClearNotifications() {
    NotificationCenter& center = Center();
    std::lock_guard<std::mutex> lock(center.mutex);
    center.notifications.clear();
}

}  // namespace zarn
