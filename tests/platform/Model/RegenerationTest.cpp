/*
 * Checks which calculators a document's regeneration runs and in what order. The elements carry a
 * LoggingBehavior, which hands out a LoggingCalculator for the owner's shape id; Regenerate() asks
 * the calculators for their inputs, executes them and returns a record for each. What the
 * calculators do is written to the shared g_log, while the inputs come from vectors the tests keep
 * and may fill after the elements exist. The last test covers the calculator collection alone,
 * without a document.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Model/Calculator.h"
#include "platform/Model/Element.h"
#include "platform/Model/ElementComponentBases.h"
#include "platform/Model/IDocument.h"

namespace zarn {
namespace {

// Global because regeneration creates the calculators itself and the tests never hold them. SetUp
// clears it, so entries don't pass from one fixture test to the next.
std::vector<std::wstring> g_log;

class LoggingCalculator : public ZarnCalculatorBase {
public:
    LoggingCalculator(IDocument* document, const RegenDataId& output, std::wstring name,
                      std::vector<RegenDataId> inputs)
        : ZarnCalculatorBase(document, output), m_name(std::move(name)), m_inputs(std::move(inputs)) {}
    void ReportInputDataIds(std::vector<RegenDataId>& dataIds) const override {
        g_log.push_back(L"inputs " + m_name);
        // Appends instead of assigning, so ids already in the caller's vector are kept.
        dataIds.insert(dataIds.end(), m_inputs.begin(), m_inputs.end());
    }
    void Execute() override { g_log.push_back(L"execute " + m_name); }
    std::wstring GetCalculatorName() const override { return m_name; }

private:
    std::wstring m_name;
    std::vector<RegenDataId> m_inputs;
};

// Adds one calculator for its owner's shape, reading whatever it is told.
class LoggingBehavior : public ElementRegenerationBehavior {
public:
    // Keeps the pointer, not a copy of the list. A test can therefore add ids after creating the
    // element, but the vector must outlive every regeneration of the document.
    LoggingBehavior(std::wstring name, std::vector<RegenDataId>* inputs) : m_name(std::move(name)), m_inputs(inputs) {}
    // Copies the input list into the new calculator at the time of the call, so ids pushed later
    // reach only calculators made by a later call.
    void GetCalculators(ICalculatorCollection* calculators) const override {
        const IElement* owner = GetOwnerElement();
        calculators->AddCalculator(
            OwnerPtr<ICalculator>(new LoggingCalculator(owner->GetDocument(), owner->GetElementModelShape()->GetShapeRdId(),
                                                        m_name, *m_inputs)),
            0);
    }

private:
    std::wstring m_name;
    std::vector<RegenDataId>* m_inputs;
};

class RegenerationTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }

    // The inputs pointer must not be null, since GetCalculators dereferences it. The component's
    // ownership moves into the element setup call; the element comes back as a plain, non-owning
    // pointer.
    Element* AddElement(const std::wstring& name, std::vector<RegenDataId>* inputs) {
        Element* element =
            DocUtil::CreateElement<Element>(m_document.get(), ElementCreationOptions::Normal, nullptr, UniIdentity());
        ElementImpl::SetElementRegenerationComponent(
            element, OwnerPtr<IElementRegenerationComponent>(new LoggingBehavior(name, inputs)));
        return element;
    }

    OwnerPtr<IDocument> m_document = IDocument::Create(true);
};

TEST_F(RegenerationTest, CalculatorsReportInputsBeforeTheyExecute) {
    std::vector<RegenDataId> none;
    Element* element = AddElement(L"A", &none);
    std::vector<RegenerationRecord> records = m_document->Regenerate();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].calculatorName, L"A");
    EXPECT_EQ(records[0].output.GetObjectId(), element->GetElementId());
    EXPECT_EQ(g_log, (std::vector<std::wstring>{L"inputs A", L"execute A"}));
}

TEST_F(RegenerationTest, ACalculatorRunsAfterTheOneWhoseOutputItReads) {
    std::vector<RegenDataId> firstInputs;
    std::vector<RegenDataId> none;
    // The reader is added first on purpose: plain insertion order would give reader, source, so
    // the expected source, reader can come only from the dependency.
    AddElement(L"reader", &firstInputs);
    Element* source = AddElement(L"source", &none);
    // The source's shape id is available only once that element exists; the behavior sees the late
    // entry through its pointer.
    firstInputs.push_back(source->GetElementModelShape()->GetShapeRdId());
    std::vector<RegenerationRecord> records = m_document->Regenerate();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].calculatorName, L"source");
    EXPECT_EQ(records[1].calculatorName, L"reader");
    EXPECT_EQ(records[1].inputs, firstInputs);
}

TEST_F(RegenerationTest, CyclesStillRunEveryCalculatorOnce) {
    std::vector<RegenDataId> aInputs, bInputs;
    Element* a = AddElement(L"a", &aInputs);
    Element* b = AddElement(L"b", &bInputs);
    // Each element reads the other's shape, so both must exist before either list can be filled.
    aInputs.push_back(b->GetElementModelShape()->GetShapeRdId());
    bInputs.push_back(a->GetElementModelShape()->GetShapeRdId());
    std::vector<RegenerationRecord> records = m_document->Regenerate();
    ASSERT_EQ(records.size(), 2u);
    // No order can satisfy both dependencies; the calculators are expected in the order their
    // elements were added.
    EXPECT_EQ(records[0].calculatorName, L"a");
    EXPECT_EQ(records[1].calculatorName, L"b");
}

TEST_F(RegenerationTest, CalculatorBaseFindsItsElementThroughTheOutputId) {
    std::vector<RegenDataId> none;
    Element* element = AddElement(L"x", &none);
    LoggingCalculator calculator(m_document.get(), element->GetElementModelShape()->GetShapeRdId(), L"x", none);
    EXPECT_EQ(calculator.GetElement(), static_cast<IElement*>(element));
    EXPECT_EQ(calculator.GetDocument(), m_document.get());
    // The document holds one element and none with id 999, so the lookup must end in null instead
    // of failing.
    LoggingCalculator lost(m_document.get(), RegenDataId(ElementId(999), RegenDataId::GraphicsShape), L"y", none);
    EXPECT_EQ(lost.GetElement(), nullptr);
    LoggingCalculator noDocument(nullptr, element->GetElementModelShape()->GetShapeRdId(), L"z", none);
    EXPECT_EQ(noDocument.GetElement(), nullptr);
}

// Needs no fixture: the calculators are never run and only their names matter, so a null document
// and a default output id are enough.
TEST(CalculatorCollectionTest, KeepsOrderAndIgnoresEmpty) {
    CalculatorCollection collection;
    std::vector<RegenDataId> none;
    collection.AddCalculator(OwnerPtr<ICalculator>(new LoggingCalculator(nullptr, RegenDataId(), L"1", none)), 0);
    collection.AddCalculator(OwnerPtr<ICalculator>(), 0);
    collection.AddCalculator(OwnerPtr<ICalculator>(new LoggingCalculator(nullptr, RegenDataId(), L"2", none)), 0);
    // The empty pointer takes up no slot, so "1" sits at index 0 and "2" at index 1.
    ASSERT_EQ(collection.Size(), 2u);
    EXPECT_EQ(collection.Get(1)->GetCalculatorName(), L"2");
}

}  // namespace
}  // namespace zarn
