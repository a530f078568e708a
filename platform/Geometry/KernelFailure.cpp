// Developer warnings of kernel failures.
#include "platform/Geometry/Detail/KernelFailure.h"

#include <Message.hxx>
#include <Message_Gravity.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Standard_Failure.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>

#include <exception>
#include <string>

#include "platform/DevService/DebugMessageMgr.h"

namespace zarn::detail {

namespace {

std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

void Warn(const char* function, const std::string& message) {
    DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn("zarn_geometry", 0, function, Widen(message), L"zarn", L"");
}

std::string Described(const Standard_Failure& failure) {
    const char* text = failure.GetMessageString();
    std::string described = failure.DynamicType()->Name();
    if (text && *text)
        described += std::string(": ") + text;
    return described;
}

// The kernel's own messages: its messenger prints them on standard output,
// which belongs to the host program. Those of warning gravity and above
// become developer warnings; the rest (statistics, traces) are dropped.
class MessagesAsWarnings final : public Message_Printer {
protected:
    void send(const TCollection_AsciiString& text, const Message_Gravity gravity) const override {
        if (gravity < Message_Warning)
            return;
        std::string message = text.ToCString();
        while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
            message.pop_back();
        Warn("zarn::KernelMessenger", (gravity == Message_Warning ? "kernel warning: " : "kernel failure: ") + message);
    }
};

// Set up when the geometry library is loaded, before any kernel work of its.
const bool g_kernelMessagesRouted = [] {
    const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
    messenger->ChangePrinters().Clear();
    messenger->AddPrinter(new MessagesAsWarnings());
    return true;
}();

}  // namespace

void WarnKernelException(const char* function) {
    std::string reason;
    try {
        throw;
    } catch (const Standard_Failure& failure) {
        reason = Described(failure);
    } catch (const std::exception& failure) {
        reason = failure.what();
    } catch (...) {
        reason = "an exception of unknown type";
    }
    Warn(function, "kernel exception: " + reason);
}

void WarnShortfall(const char* function, const std::string& message) { Warn(function, message); }

void WarnKernelReport(const char* function, const std::string& report) {
    // The kernel writes one alert a line: joined, without the last break.
    std::string alerts;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos)
            end = report.size();
        if (end > start)
            alerts += (alerts.empty() ? "" : "; ") + report.substr(start, end - start);
        start = end + 1;
    }
    Warn(function, "kernel error: " + (alerts.empty() ? std::string("(no report)") : alerts));
}

}  // namespace zarn::detail
