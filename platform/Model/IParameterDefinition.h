#pragma once
// A family parameter definition: identity, display texts, storage and either
// unit and parameter-type identities or plain unit and display codes.
#include <functional>
#include <string>
#include <vector>

#include "platform/Foundation/OwnerPtr.h"
#include "platform/Model/ParameterTypes.h"
#include "platform/Model/UniIdentity.h"

namespace zarn {

// Everything a definition was created from. Exactly one of the two typing
// forms is set: identities (hasTypeIdentities) or codes.
struct ParameterDefinitionAttributes {
    UniIdentity identity;
    std::wstring name;
    std::wstring group;
    std::wstring description;
    ParameterStorageType storage = ParameterStorageType::Invalid;
    bool hasTypeIdentities = false;
    UniIdentity unitIdentity;
    UniIdentity parameterTypeIdentity;
    ParameterUnitType unitCode = ParameterUnitType::Invalid;
    ParameterDisplayType displayCode = ParameterDisplayType::Invalid;
};

class IParameterDefinition {
public:
    virtual ~IParameterDefinition() = default;

    static OwnerPtr<IParameterDefinition> CreateParameterDefinition(const UniIdentity& identity,
                                                                    const std::wstring& name,
                                                                    const std::wstring& group,
                                                                    const std::wstring& description,
                                                                    ParameterStorageType storage,
                                                                    const UniIdentity& unit,
                                                                    const UniIdentity& parameterType);
    static OwnerPtr<IParameterDefinition> CreateParameterDefinition(const UniIdentity& identity,
                                                                    const std::wstring& name,
                                                                    const std::wstring& group,
                                                                    const std::wstring& description,
                                                                    ParameterStorageType storage,
                                                                    ParameterUnitType unit,
                                                                    ParameterDisplayType display);

    // The factory both overloads go through. A host or a test may replace it
    // (an empty function restores the default); answers the previous one.
    using Factory = std::function<OwnerPtr<IParameterDefinition>(const ParameterDefinitionAttributes&)>;
    static Factory SetFactory(Factory factory);

    virtual const UniIdentity& GetIdentity() const = 0;
    virtual const std::wstring& GetName() const = 0;
    virtual const std::wstring& GetGroupName() const = 0;
    virtual const std::wstring& GetDescription() const = 0;
    virtual ParameterStorageType GetStorageType() const = 0;
    // True when made with unit and parameter-type identities; the code getters
    // then answer Invalid, and the identity getters answer invalid identities
    // for a definition made with codes.
    virtual bool HasTypeIdentities() const = 0;
    virtual const UniIdentity& GetUnitIdentity() const = 0;
    virtual const UniIdentity& GetParameterTypeIdentity() const = 0;
    virtual ParameterUnitType GetUnitType() const = 0;
    virtual ParameterDisplayType GetDisplayType() const = 0;
};

// Constructing one registers the definition with the process-wide built-in
// registry (non-owning; null is accepted and recorded as null). Nothing is
// ever unregistered.
class BuiltInParameterDefinitionInitializer {
public:
    explicit BuiltInParameterDefinitionInitializer(const IParameterDefinition* definition);
};

// The built-in registry, in registration order. It only keeps the pointers and
// never reads through them itself: a definition dies with the library that
// made it, so callers read the entries only while that library is loaded.
class BuiltInParameterDefinitionRegistry {
public:
    static BuiltInParameterDefinitionRegistry* Get();

    void Register(const IParameterDefinition* definition);
    std::vector<const IParameterDefinition*> GetDefinitions() const;
    // The registered definition with this identity, or null.
    const IParameterDefinition* Find(const UniIdentity& identity) const;
    void ClearForTesting();

private:
    BuiltInParameterDefinitionRegistry() = default;
    std::vector<const IParameterDefinition*> m_definitions;
};

}  // namespace zarn
