#pragma once
// Interned narrow strings: equal texts give the same object, whose address and
// characters stay valid for the life of the process. Class types are compared
// by the pointer, never by the text.
#include <string>

namespace zarn {

class UniqueString {
public:
    // Answers the interned string for name; with create false, null when the
    // text was never interned.
    static const UniqueString* Find(const std::string& name, bool create);

    const char* GetChars() const { return m_text.c_str(); }
    const std::string& GetString() const { return m_text; }

    UniqueString(const UniqueString&) = delete;
    UniqueString& operator=(const UniqueString&) = delete;

private:
    explicit UniqueString(std::string text) : m_text(std::move(text)) {}
    std::string m_text;
};

}  // namespace zarn
