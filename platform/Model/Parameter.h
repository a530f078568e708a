#pragma once
// Family parameters and the per-document library of parameter definitions.
#include <map>
#include <string>
#include <vector>

#include "platform/Foundation/OwnerPtr.h"
#include "platform/Model/IParameterCustomData.h"
#include "platform/Model/IParameterDefinition.h"
#include "platform/Model/UniIdentity.h"

namespace zarn {

class IDocument;

// A parameter's value: a real number, an integer or a custom data object,
// according to its definition's storage type. Reading a value of another
// kind answers the neutral value (0, 0.0, null).
class Parameter {
public:
    Parameter(int definitionId, const IParameterDefinition* definition);
    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;

    int GetDefinitionId() const { return m_definitionId; }
    const IParameterDefinition* GetDefinition() const { return m_definition; }
    ParameterStorageType GetStorageType() const;

    double GetDouble() const { return m_double; }
    int GetInt() const { return m_int; }
    const IParameterCustomData* GetCustomData() const { return m_customData.get(); }

    void SetDouble(double value) { m_double = value; }
    void SetInt(int value) { m_int = value; }
    // Takes the value over; the previous one is destroyed.
    void SetCustomData(OwnerPtr<IParameterCustomData> value) { m_customData = std::move(value); }

private:
    int m_definitionId;
    const IParameterDefinition* m_definition;
    double m_double = 0.0;
    int m_int = 0;
    OwnerPtr<IParameterCustomData> m_customData;
};

// The definitions a document knows, each under an integer id. The built-in
// definitions registered at load are known to every document, under ids in
// their registration order (1, 2, ...).
class IParameterDefinitionLibrary {
public:
    // The library of the document; null for a null document.
    static IParameterDefinitionLibrary* Get(IDocument* document);
    virtual ~IParameterDefinitionLibrary() = default;

    // -1 when no definition has that identity.
    virtual int FindIdByIdentity(const UniIdentity& identity) const = 0;
    virtual const IParameterDefinition* GetDefinition(int id) const = 0;
};

class ParameterDefinitionLibrary : public IParameterDefinitionLibrary {
public:
    int FindIdByIdentity(const UniIdentity& identity) const override;
    const IParameterDefinition* GetDefinition(int id) const override;
};

}  // namespace zarn
