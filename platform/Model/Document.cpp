/*
 * Holds a document's elements and recomputes their data in dependency order. AddElement gives an
 * object its id, takes ownership and indexes its IElement pointer; lookups use that index, so the
 * owning map and the index must carry the same ids. Regenerate collects calculators from the
 * elements' regeneration components and executes each one once. DocUtil is the checked way in:
 * MakeFromSchema builds an object from its class schema and InitElement hands it to the document.
 */
#include <algorithm>
#include <map>
#include <set>

#include "platform/Database/NdbClassSchema.h"
#include "platform/DevService/DebugMessageMgr.h"
#include "platform/Model/Calculator.h"
#include "platform/Model/Element.h"
#include "platform/Model/ElementComponents.h"
#include "platform/Model/GraphicsStyle.h"
#include "platform/Model/IDocument.h"
#include "platform/Model/Parameter.h"
#include "platform/Model/Transaction.h"

namespace zarn {

namespace {

void Warn(int line, const char* function, const std::wstring& message) {
    DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn("Document.cpp", line, function, message, L"zarn", L"");
}

class Document : public IDocument {
public:
    Document(bool isFamilyDocument, bool withParameterDefinitions)
        : m_isFamilyDocument(isFamilyDocument), m_hasDefinitions(withParameterDefinitions) {}
    ~Document() override {
        // Elements may look each other up while they die; drop the index first.
        m_interfaces.clear();
        // Elements die one at a time from the end of the map. The index is already empty, so
        // GetElementById answers null to a destructor that asks for another element.
        while (!m_elements.empty())
            m_elements.erase(std::prev(m_elements.end()));
    }

    bool IsFamilyDocument() const override { return m_isFamilyDocument; }

    IElement* AddElement(OwnerPtr<NdbObject> object) override {
        NdbElement* element = dynamic_cast<NdbElement*>(object.get());
        IElement* interface = object ? QueryAs<IElement>(object.get()) : nullptr;
        // Both views are needed: NdbElement to attach the object and IElement to index it. If one
        // is missing, the object dies with the parameter and the document stays unchanged.
        if (!element || !interface)
            return nullptr;
        // Ids count up from 1 and are not reused after a deletion, so an old id finds nothing
        // rather than a newer element.
        ElementId id(m_nextId++);
        // Attached before it is indexed, so an element that a lookup can find already has its
        // document and id.
        element->AttachToDocument(this, id);
        m_interfaces[id] = interface;
        m_elements[id] = std::move(object);
        return interface;
    }

    IElement* GetElementById(const ElementId& id) const override {
        auto found = m_interfaces.find(id);
        return found == m_interfaces.end() ? nullptr : found->second;
    }

    // The list is a copy, so adding elements while walking it does no harm, but a pointer in it
    // dangles once its element is deleted.
    std::vector<IElement*> GetElements() const override {
        std::vector<IElement*> elements;
        elements.reserve(m_interfaces.size());
        for (const auto& entry : m_interfaces)
            elements.push_back(entry.second);
        return elements;
    }

    bool DeleteElement(const ElementId& id) override {
        auto found = m_elements.find(id);
        if (found == m_elements.end())
            return false;
        m_interfaces.erase(id);
        // The object is moved out before its map entry is erased, so its destructor runs as the
        // function returns. By then neither map holds the id, and the destructor can search the
        // document.
        OwnerPtr<NdbObject> dying = std::move(found->second);
        m_elements.erase(found);
        return true;
    }

    ElementReportService* GetElementReportService() override { return &m_reportService; }
    IParameterDefinitionLibrary* GetParameterDefinitionLibrary() override {
        return m_hasDefinitions ? &m_definitions : nullptr;
    }

    void AddTransactionError(OwnerPtr<ITransactionError> error) override {
        if (error)
            m_errors.push_back(std::move(error));
    }
    // The pointers are borrowed: they hold until ClearTransactionErrors is called or the document
    // dies.
    std::vector<const ITransactionError*> GetTransactionErrors() const override {
        std::vector<const ITransactionError*> errors;
        for (const auto& error : m_errors)
            errors.push_back(error.get());
        return errors;
    }
    void ClearTransactionErrors() override { m_errors.clear(); }

    ElementId GetCategoryStyleId(const UniIdentity& category) override {
        auto found = m_categoryStyles.find(category);
        // A remembered id counts only while its element still exists. After the style is deleted,
        // a new one is made and replaces the entry.
        if (found != m_categoryStyles.end() && GetElementById(found->second))
            return found->second;
        IGraphicsStyle* style = IGraphicsStyle::Create(this, ElementCreationOptions::Normal);
        if (!style)
            return ElementId::InvalidID;
        m_categoryStyles[category] = style->GetElementId();
        return style->GetElementId();
    }

    std::vector<RegenerationRecord> Regenerate() override;

private:
    bool m_isFamilyDocument;
    bool m_hasDefinitions;
    std::int64_t m_nextId = 1;
    std::map<ElementId, OwnerPtr<NdbObject>> m_elements;
    // Non-owning pointers into the objects of m_elements, under the same ids.
    std::map<ElementId, IElement*> m_interfaces;
    ElementReportService m_reportService;
    ParameterDefinitionLibrary m_definitions;
    std::vector<OwnerPtr<ITransactionError>> m_errors;
    std::map<UniIdentity, ElementId> m_categoryStyles;
};

// Runs one calculator per round and rebuilds the set of unfinished outputs each time. Suppose P,
// which reads Q's output, is collected before Q, which reads nothing. In round 0 both outputs are
// unfinished, so P waits and Q runs; in round 1 only P's is left, so P runs. The records then read
// Q, P: they follow the order of execution.
std::vector<RegenerationRecord> Document::Regenerate() {
    CalculatorCollection collection;
    for (IElement* element : GetElements()) {
        const IElementRegenerationComponent* component = element->GetElementRegenerationComponent();
        if (component && component->CanHaveCalculators())
            component->GetCalculators(&collection);
    }
    struct Pending {
        OwnerPtr<ICalculator> calculator;
        std::vector<RegenDataId> inputs;
        bool done = false;
    };
    std::vector<Pending> pending;
    for (OwnerPtr<ICalculator>& calculator : collection.Take()) {
        Pending entry;
        // Inputs are asked for once, before anything executes, so a change made by Execute does
        // not alter the order of this pass.
        calculator->ReportInputDataIds(entry.inputs);
        entry.calculator = std::move(calculator);
        pending.push_back(std::move(entry));
    }
    // A calculator runs after every pending calculator whose output it reads;
    // among ready ones, and for a cycle, the order of collection decides.
    std::vector<RegenerationRecord> records;
    for (std::size_t round = 0; round < pending.size(); ++round) {
        std::set<RegenDataId> unfinishedOutputs;
        for (const Pending& entry : pending)
            if (!entry.done)
                unfinishedOutputs.insert(entry.calculator->GetRegenDataId());
        Pending* next = nullptr;
        for (Pending& entry : pending) {
            if (entry.done)
                continue;
            bool ready = std::none_of(entry.inputs.begin(), entry.inputs.end(), [&](const RegenDataId& input) {
                // A calculator that lists its own output does not wait for itself. An input that
                // no pending calculator produces is not in the set and blocks nothing.
                return input != entry.calculator->GetRegenDataId() && unfinishedOutputs.count(input) != 0;
            });
            if (ready) {
                next = &entry;
                break;
            }
        }
        // Nothing is ready only when the unfinished calculators contain a cycle. The first
        // unfinished one then runs, even though some of its inputs are still to be recomputed.
        // Each round finishes one entry, so one is always left to find and next is not null below.
        if (!next) {
            for (Pending& entry : pending)
                if (!entry.done) {
                    next = &entry;
                    break;
                }
        }
        next->done = true;
        next->calculator->Execute();
        records.push_back(
            RegenerationRecord{next->calculator->GetCalculatorName(), next->calculator->GetRegenDataId(), next->inputs});
    }
    return records;
}

}  // namespace

OwnerPtr<IDocument> IDocument::Create(bool isFamilyDocument, bool withParameterDefinitions) {
    return OwnerPtr<IDocument>(new Document(isFamilyDocument, withParameterDefinitions));
}

OwnerPtr<NdbObject> DocUtil::MakeFromSchema(const NdbClassSchema* schema, const char* classType) {
    if (!schema || !schema->GetFactory()) {
        Warn(__LINE__, "zarn::DocUtil::CreateElement", L"the element class has no registered schema with a factory");
        return OwnerPtr<NdbObject>();
    }
    OwnerPtr<NdbObject> made = schema->CreateObject();
    // The object must answer to classType and also report this very schema, so a factory that
    // makes a different class, even a related one, is refused.
    if (!made || !made->QueryObject(classType) || made->GetClassSchema() != schema) {
        Warn(__LINE__, "zarn::DocUtil::CreateElement", L"the schema's factory made no object of its class");
        return OwnerPtr<NdbObject>();
    }
    return made;
}

IElement* DocUtil::InitElement(IDocument* document, OwnerPtr<NdbObject> element, ElementCreationOptions /*options*/,
                               const UniIdentity& /*identity*/) {
    if (!document || !element)
        return nullptr;
    // Ownership passes on here in either case: an object that the document refuses is destroyed,
    // and the caller gets null.
    IElement* added = document->AddElement(std::move(element));
    if (!added)
        Warn(__LINE__, "zarn::DocUtil::InitElement", L"the object is no element");
    return added;
}

IParameterDefinitionLibrary* IParameterDefinitionLibrary::Get(IDocument* document) {
    // Null without a document, and also for a document created without parameter definitions.
    return document ? document->GetParameterDefinitionLibrary() : nullptr;
}

}  // namespace zarn
