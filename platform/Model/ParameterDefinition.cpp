/*
 * Builds parameter definitions and keeps the process-wide list of the built-in ones. Both creation
 * overloads fill one attributes struct, with either identities or codes, and pass it to the
 * factory in force, which is the replaceable one if set and otherwise the default that wraps a
 * copy of the struct. Creation and registration are separate steps: a new definition is listed
 * once its pointer is given to the initializer or the registry. The factory slot and the registry
 * are made on first use and never destroyed, so static initialisers may call in here in whatever
 * order they run.
 */
#include <mutex>

#include "platform/DevService/GuidUtils.h"
#include "platform/Model/IParameterDefinition.h"

namespace zarn {

bool UniIdentity::IsValid() const { return GuidUtils::IsValid(m_guid); }

namespace {

UniIdentity MakeIdentity(const wchar_t* guidText, const wchar_t* name) {
    // Starts from the invalid GUID, so the identity never holds an uninitialised value, whatever
    // the parsing does.
    _GUID guid = GuidUtils::GetInvalid();
    GuidUtils::FromString(guidText, guid);
    return UniIdentity(guid, name);
}

// One shared object, because the identity getters answer by reference and need something that
// outlives the call.
const UniIdentity& InvalidIdentity() {
    static const UniIdentity identity;
    return identity;
}

class ParameterDefinition final : public IParameterDefinition {
public:
    explicit ParameterDefinition(ParameterDefinitionAttributes attributes) : m_a(std::move(attributes)) {}

    const UniIdentity& GetIdentity() const override { return m_a.identity; }
    const std::wstring& GetName() const override { return m_a.name; }
    const std::wstring& GetGroupName() const override { return m_a.group; }
    const std::wstring& GetDescription() const override { return m_a.description; }
    ParameterStorageType GetStorageType() const override { return m_a.storage; }
    bool HasTypeIdentities() const override { return m_a.hasTypeIdentities; }
    // The flag decides, not the stored value: identities present in the attributes stay hidden
    // while hasTypeIdentities is false.
    const UniIdentity& GetUnitIdentity() const override {
        return m_a.hasTypeIdentities ? m_a.unitIdentity : InvalidIdentity();
    }
    const UniIdentity& GetParameterTypeIdentity() const override {
        return m_a.hasTypeIdentities ? m_a.parameterTypeIdentity : InvalidIdentity();
    }
    ParameterUnitType GetUnitType() const override { return m_a.unitCode; }
    ParameterDisplayType GetDisplayType() const override { return m_a.displayCode; }

private:
    ParameterDefinitionAttributes m_a;
};

OwnerPtr<IParameterDefinition> DefaultFactory(const ParameterDefinitionAttributes& attributes) {
    return OwnerPtr<IParameterDefinition>(new ParameterDefinition(attributes));
}

// The mutex guards the replaceable factory. An empty factory stands for the default one.
struct FactorySlot {
    std::mutex mutex;
    IParameterDefinition::Factory factory;
};

FactorySlot& TheFactory() {
    static FactorySlot* const slot = new FactorySlot();
    return *slot;
}

OwnerPtr<IParameterDefinition> Make(const ParameterDefinitionAttributes& attributes) {
    // The factory is copied under the lock and called after it is released. The mutex is not
    // recursive, so a factory that itself creates a definition or calls SetFactory would otherwise
    // block on it.
    IParameterDefinition::Factory factory;
    {
        std::lock_guard<std::mutex> lock(TheFactory().mutex);
        factory = TheFactory().factory;
    }
    return factory ? factory(attributes) : DefaultFactory(attributes);
}

ParameterDefinitionAttributes CommonAttributes(const UniIdentity& identity, const std::wstring& name,
                                               const std::wstring& group, const std::wstring& description,
                                               ParameterStorageType storage) {
    ParameterDefinitionAttributes a;
    a.identity = identity;
    a.name = name;
    a.group = group;
    a.description = description;
    a.storage = storage;
    return a;
}

}  // namespace

// Each getter builds its identity on the first call and answers the same object afterwards, so the
// reference may be kept and static initialisers of other sources may call it.
#define ZARN_IDENTITY_GETTER(function, guid, name)              \
    const UniIdentity& function() {                             \
        static const UniIdentity identity = MakeIdentity(guid, name); \
        return identity;                                        \
    }
ZARN_IDENTITY_GETTER(GetUnitUid_Length, L"6C1E3A70-2B14-4F0C-9D55-1A0F3E7B8C01", L"Unit Length")
ZARN_IDENTITY_GETTER(GetUnitUid_None, L"6C1E3A70-2B14-4F0C-9D55-1A0F3E7B8C02", L"Unit None")
ZARN_IDENTITY_GETTER(GetParameterTypeId_Length, L"9A4D2F10-7E3B-4C6A-8B21-5D0E6F1A2B01", L"Parameter Type Length")
ZARN_IDENTITY_GETTER(GetParameterTypeId_Number, L"9A4D2F10-7E3B-4C6A-8B21-5D0E6F1A2B02", L"Parameter Type Number")
ZARN_IDENTITY_GETTER(GetParameterTypeId_YesNo, L"9A4D2F10-7E3B-4C6A-8B21-5D0E6F1A2B03", L"Parameter Type YesNo")
ZARN_IDENTITY_GETTER(GetParameterTypeId_ValueList, L"9A4D2F10-7E3B-4C6A-8B21-5D0E6F1A2B04",
                     L"Parameter Type ValueList")
ZARN_IDENTITY_GETTER(GetParameterTypeId_None, L"9A4D2F10-7E3B-4C6A-8B21-5D0E6F1A2B05", L"Parameter Type None")
#undef ZARN_IDENTITY_GETTER

OwnerPtr<IParameterDefinition> IParameterDefinition::CreateParameterDefinition(
    const UniIdentity& identity, const std::wstring& name, const std::wstring& group, const std::wstring& description,
    ParameterStorageType storage, const UniIdentity& unit, const UniIdentity& parameterType) {
    ParameterDefinitionAttributes a = CommonAttributes(identity, name, group, description, storage);
    // The unit and display codes keep their default, Invalid, which is what the code getters then
    // answer.
    a.hasTypeIdentities = true;
    a.unitIdentity = unit;
    a.parameterTypeIdentity = parameterType;
    return Make(a);
}

OwnerPtr<IParameterDefinition> IParameterDefinition::CreateParameterDefinition(
    const UniIdentity& identity, const std::wstring& name, const std::wstring& group, const std::wstring& description,
    ParameterStorageType storage, ParameterUnitType unit, ParameterDisplayType display) {
    ParameterDefinitionAttributes a = CommonAttributes(identity, name, group, description, storage);
    // hasTypeIdentities stays false, so the identity getters answer the shared invalid identity.
    a.unitCode = unit;
    a.displayCode = display;
    return Make(a);
}

IParameterDefinition::Factory IParameterDefinition::SetFactory(Factory factory) {
    std::lock_guard<std::mutex> lock(TheFactory().mutex);
    // After the swap the parameter holds the previous factory. The first replacement answers an
    // empty function, and handing that back later restores the default.
    std::swap(TheFactory().factory, factory);
    return factory;
}

BuiltInParameterDefinitionInitializer::BuiltInParameterDefinitionInitializer(const IParameterDefinition* definition) {
    BuiltInParameterDefinitionRegistry::Get()->Register(definition);
}

BuiltInParameterDefinitionRegistry* BuiltInParameterDefinitionRegistry::Get() {
    // Never destroyed, and never reads the pointers it keeps: it outlives the
    // libraries whose definitions it lists.
    static BuiltInParameterDefinitionRegistry* const registry = new BuiltInParameterDefinitionRegistry();
    return registry;
}

void BuiltInParameterDefinitionRegistry::Register(const IParameterDefinition* definition) {
    // Null and repeated pointers are appended like others. The position decides the id that
    // ParameterDefinitionLibrary gives out, so dropping or reordering entries would shift the ids
    // after them.
    m_definitions.push_back(definition);
}

std::vector<const IParameterDefinition*> BuiltInParameterDefinitionRegistry::GetDefinitions() const {
    return m_definitions;
}

const IParameterDefinition* BuiltInParameterDefinitionRegistry::Find(const UniIdentity& identity) const {
    // Calls GetIdentity on the entries up to the match, so those definitions must still be alive.
    // The first match wins.
    for (const IParameterDefinition* definition : m_definitions)
        if (definition && definition->GetIdentity() == identity)
            return definition;
    return nullptr;
}

// Drops the pointers without touching the definitions; the next one registered gets id 1 again.
void BuiltInParameterDefinitionRegistry::ClearForTesting() { m_definitions.clear(); }

}  // namespace zarn
