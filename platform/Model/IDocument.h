#pragma once
// Documents own their elements and run their regeneration. A document is a
// family document (the family editor's) or a project document; the kind is
// fixed at creation.
#include <map>
#include <string>
#include <vector>

#include "platform/Foundation/ElementId.h"
#include "platform/Foundation/OwnerPtr.h"
#include "platform/Model/ModelTypes.h"
#include "platform/Model/IElement.h"
#include "platform/Model/UniIdentity.h"

namespace zarn {

class IElement;
class NdbObject;
class ITransactionError;
class IParameterDefinitionLibrary;
class ICalculator;
class NdbClassSchema;

// Receives lists of element ids that an operation wants the host to look at
// (a placed instance, a moved pair). It only keeps them.
class ElementReportService {
public:
    void ReportElements(const std::vector<ElementId>& ids) { m_reports.push_back(ids); }
    const std::vector<std::vector<ElementId>>& GetReports() const { return m_reports; }
    void Clear() { m_reports.clear(); }

private:
    std::vector<std::vector<ElementId>> m_reports;
};

// What one regeneration did, in execution order.
struct RegenerationRecord {
    std::wstring calculatorName;
    RegenDataId output;
    std::vector<RegenDataId> inputs;
};

class IDocument {
public:
    // A document made without parameter definitions (a scratch document for
    // drawings) answers a null definition library.
    static OwnerPtr<IDocument> Create(bool isFamilyDocument, bool withParameterDefinitions = true);
    virtual ~IDocument() = default;

    virtual bool IsFamilyDocument() const = 0;

    // Takes a new element over and gives it the next id; answers its element
    // interface, or null (and the object destroyed) when it is no element.
    virtual IElement* AddElement(OwnerPtr<NdbObject> element) = 0;
    virtual IElement* GetElementById(const ElementId& id) const = 0;
    // Every element, by increasing id.
    virtual std::vector<IElement*> GetElements() const = 0;
    virtual bool DeleteElement(const ElementId& id) = 0;

    virtual ElementReportService* GetElementReportService() = 0;
    // Null for a document made without parameter definitions.
    virtual IParameterDefinitionLibrary* GetParameterDefinitionLibrary() = 0;

    virtual void AddTransactionError(OwnerPtr<ITransactionError> error) = 0;
    virtual std::vector<const ITransactionError*> GetTransactionErrors() const = 0;
    virtual void ClearTransactionErrors() = 0;

    // The graphics style of a category; made on the first request.
    virtual ElementId GetCategoryStyleId(const UniIdentity& category) = 0;

    // Asks every element's regeneration component for calculators, collects
    // their inputs and executes them, a calculator after those whose output
    // it reads. Answers what ran.
    virtual std::vector<RegenerationRecord> Regenerate() = 0;
};

class DocUtil {
public:
    // Creates an element of class T in the document: checks that T's class
    // schema is registered with a factory, makes the object with it and hands
    // it to InitElement. Null (with a warning) when any of that fails.
    template <class T>
    static T* CreateElement(IDocument* document, ElementCreationOptions options,
                            OwnerPtr<IExternalObject> externalObject, const UniIdentity& identity);

    // Puts a newly made element into the document.
    static IElement* InitElement(IDocument* document, OwnerPtr<NdbObject> element, ElementCreationOptions options,
                                 const UniIdentity& identity);

    // The schema check and factory call of CreateElement.
    static OwnerPtr<NdbObject> MakeFromSchema(const NdbClassSchema* schema, const char* classType);
};

}  // namespace zarn

template <class T>
T* zarn::DocUtil::CreateElement(IDocument* document, ElementCreationOptions options,
                                OwnerPtr<IExternalObject> /*externalObject*/, const UniIdentity& identity) {
    if (!document)
        return nullptr;
    OwnerPtr<NdbObject> made = MakeFromSchema(T::GetStaticClassSchema(), T::ClassType());
    if (!made)
        return nullptr;
    IElement* element = InitElement(document, std::move(made), options, identity);
    return element ? QueryAs<T>(element) : nullptr;
}
