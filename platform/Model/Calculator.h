#pragma once
// Calculators: the units of regeneration. A calculator names its output by a
// RegenDataId, reports the data it reads, and recomputes its output when
// executed. Regeneration components hand them out through a collection.
#include <string>
#include <vector>

#include "platform/Database/IObject.h"
#include "platform/Foundation/OwnerPtr.h"
#include "platform/Model/ModelTypes.h"

namespace zarn {

class IDocument;
class IElement;

class ICalculator : public IObject {
public:
    static const char* ClassType();
    ~ICalculator() override = default;
    void* QueryObject(const char* classType) const override;

    virtual void ReportInputDataIds(std::vector<RegenDataId>& dataIds) const = 0;
    virtual void Execute() = 0;
    virtual std::wstring GetCalculatorName() const = 0;
    virtual IDocument* GetDocument() const = 0;
    virtual const RegenDataId& GetRegenDataId() const = 0;
    // The element whose data the calculator computes (its output id's element).
    virtual const IElement* GetElement() const = 0;
    virtual IElement* GetElement() = 0;
};

class ZarnCalculatorBase : public ICalculator {
public:
    ZarnCalculatorBase(IDocument* document, const RegenDataId& outputId) : m_document(document), m_outputId(outputId) {}

    void ReportInputDataIds(std::vector<RegenDataId>& /*dataIds*/) const override {}
    IDocument* GetDocument() const override { return m_document; }
    const RegenDataId& GetRegenDataId() const override { return m_outputId; }
    // Looks the output id's element up in the document; null when absent.
    const IElement* GetElement() const override;
    IElement* GetElement() override;

private:
    IDocument* m_document;
    RegenDataId m_outputId;
};

class ICalculatorCollection {
public:
    virtual ~ICalculatorCollection() = default;
    // Takes the calculator over; an empty one is ignored. The flag is kept
    // with it for the regeneration driver (0 is the normal case).
    virtual void AddCalculator(OwnerPtr<ICalculator> calculator, int flags) = 0;
};

class CalculatorCollection : public ICalculatorCollection {
public:
    void AddCalculator(OwnerPtr<ICalculator> calculator, int flags) override;
    std::size_t Size() const { return m_calculators.size(); }
    const ICalculator* Get(std::size_t i) const { return m_calculators[i].get(); }
    // Hands the calculators over, in the order they were added.
    std::vector<OwnerPtr<ICalculator>> Take();

private:
    std::vector<OwnerPtr<ICalculator>> m_calculators;
};

}  // namespace zarn
