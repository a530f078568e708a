#pragma once
// User-visible reports: transaction errors posted to a document, and
// notifications that the host shows while work goes on.
#include <mutex>
#include <string>
#include <vector>

#include "platform/Foundation/OwnerPtr.h"
#include "platform/Model/ModelTypes.h"

namespace zarn {

class IDocument;

class ITransactionError {
public:
    static OwnerPtr<ITransactionError> CreateGeneralError(TransactionErrorType type, const std::wstring& text);
    virtual ~ITransactionError() = default;
    virtual TransactionErrorType GetType() const = 0;
    virtual const std::wstring& GetText() const = 0;
};

class UserTransactionUtils {
public:
    // The document keeps the error for the user; false (the error destroyed)
    // for a null document or an empty error.
    static bool PostTransactionError(IDocument* document, OwnerPtr<ITransactionError> error);
};

struct Notification {
    NotificationTypes type;
    std::wstring text;
    std::vector<std::wstring> details;
};

class NotificationUtils {
public:
    static void PostNotification(NotificationTypes type, const std::wstring& text,
                                 const std::vector<std::wstring>& details = {});
    // Posted notifications, oldest first.
    static std::vector<Notification> GetNotifications();
    static void ClearNotifications();
};

}  // namespace zarn
