#pragma once
// Identity of a parameter definition, a unit or a category: a GUID plus an
// English debug name. Two identities are equal when their GUIDs are.
#include <string>

#include "platform/Foundation/Guid.h"

namespace zarn {

class UniIdentity {
public:
    UniIdentity() = default;
    // An identity without a debug name (GuidUtils::GetInvalid() gives the invalid identity).
    explicit UniIdentity(const _GUID& guid) : m_guid(guid) {}
    UniIdentity(const _GUID& guid, const std::wstring& name) : m_guid(guid), m_name(name) {}

    const _GUID& GetGuid() const { return m_guid; }
    const std::wstring& GetName() const { return m_name; }
    bool IsValid() const;

    friend bool operator==(const UniIdentity& a, const UniIdentity& b) { return a.m_guid == b.m_guid; }
    friend bool operator!=(const UniIdentity& a, const UniIdentity& b) { return !(a == b); }
    friend bool operator<(const UniIdentity& a, const UniIdentity& b) { return a.m_guid < b.m_guid; }

private:
    _GUID m_guid{};
    std::wstring m_name;
};

}  // namespace zarn
