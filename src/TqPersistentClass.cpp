#include "src/TqPersistentClass.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/DevService/AssertHelper.h"

namespace tq {

namespace detail {

namespace {

std::string RunTimeFullName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void RaiseAssertion(const std::string& message, const char* file, int line, const char* function) {
    if (zarn::IsAssertEnabled())
        zarn::AssertHelper::GetInstance()->Assert(Widen(message.c_str()), Widen(file), line);
    else
        zarn::DumpAssertToLog(message.c_str(), file, line, function);
}

}  // namespace

std::wstring Widen(const char* text) {
    std::wstring wide;
    for (const char* c = text; c && *c; ++c)
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*c)));
    return wide;
}

std::wstring SchemaNameOf(const char* fullName) {
    std::string name(fullName ? fullName : "");
    std::size_t colon = name.rfind("::");
    return Widen(colon == std::string::npos ? name.c_str() : name.c_str() + colon + 2);
}

bool CheckDeclaredFullName(const std::type_info& type, const char* declaredName, const char* file, int line,
                           const char* function) {
    // This compiler names types without the "class " prefix; a correctly
    // declared class gives that prefix plus exactly its declared full name.
    std::string declared = std::string("class ") + declaredName;
    if (declared == "class " + RunTimeFullName(type))
        return true;
    RaiseAssertion(std::string("!\"Please declare \"\"") + declaredName + "\"\" with full namespace\"", file, line,
                   function);
    return false;
}

void RaiseRawPointerAssertion(const char* file, int line, const char* className, const char* adder) {
    RaiseAssertion("!\"Raw pointer as property who supports archive must be only zarn::IDocument* or IElement*\"",
                   file, line, (std::string(className) + "::" + adder).c_str());
}

}  // namespace detail
}  // namespace tq
