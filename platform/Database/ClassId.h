#pragma once
// Identifier of a persistent class: a GUID, written in class declarations as
// "81F10506 - FCB7 - 478A - BC1D - A7DD66C53334" (blanks around the dashes are
// accepted, as are the plain and the braced forms).
#include <functional>
#include <string>

#include "platform/Foundation/Guid.h"

namespace zarn {

class ClassId {
public:
    ClassId() = default;
    // Text that is no GUID gives the invalid (all-zero) id; the class that
    // declares it then cannot be registered.
    explicit ClassId(const std::wstring& text);
    explicit ClassId(const _GUID& guid) : m_guid(guid) {}

    const _GUID& GetGuid() const { return m_guid; }
    bool IsValid() const;
    std::wstring ToString() const;

    friend bool operator==(const ClassId& a, const ClassId& b) { return a.m_guid == b.m_guid; }
    friend bool operator!=(const ClassId& a, const ClassId& b) { return !(a == b); }
    friend bool operator<(const ClassId& a, const ClassId& b) { return a.m_guid < b.m_guid; }

private:
    _GUID m_guid{};
};

}  // namespace zarn
