/*
 * Gives calculators their runtime type key, finds their output element and gathers them for
 * regeneration. The base class keeps the output id and no element pointer, so each GetElement call
 * looks it up afresh.
 */
#include "platform/Model/Calculator.h"

#include "platform/DevService/UniqueString.h"
#include "platform/Model/IDocument.h"

namespace zarn {

const char* ICalculator::ClassType() {
    static const char* const type = UniqueString::Find("zarn::ICalculator", true)->GetChars();
    return type;
}

void* ICalculator::QueryObject(const char* classType) const {
    // Compares addresses, not text, so classType has to be the pointer that ClassType() returns.
    if (classType && classType == ICalculator::ClassType())
        return const_cast<ICalculator*>(this);
    return nullptr;
}

const IElement* ZarnCalculatorBase::GetElement() const {
    return m_document ? m_document->GetElementById(m_outputId.GetObjectId()) : nullptr;
}

IElement* ZarnCalculatorBase::GetElement() {
    return m_document ? m_document->GetElementById(m_outputId.GetObjectId()) : nullptr;
}

void CalculatorCollection::AddCalculator(OwnerPtr<ICalculator> calculator, int /*flags*/) {
    if (calculator)
        m_calculators.push_back(std::move(calculator));
}

std::vector<OwnerPtr<ICalculator>> CalculatorCollection::Take() {
    std::vector<OwnerPtr<ICalculator>> taken = std::move(m_calculators);
    // Leaves the collection empty, so a second Take yields nothing.
    m_calculators.clear();
    return taken;
}

}  // namespace zarn
