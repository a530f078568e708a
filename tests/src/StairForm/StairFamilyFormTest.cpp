/*
 * Checks the stair form as a document element: creation, its parent, its registered schemas and
 * its three components for regeneration, transformation and copying. Most tests hand the form
 * type, its full class name or the fixture's family document to shared template checks, so the
 * arguments here are what belongs to stairs. The rest create a form themselves and compare it with
 * the expected identities. The same id strings recur in several tests and must be changed
 * together.
 */
#include "StairFormFixture.h"
#include "platform/DevService/AssertHelper.h"
#include "platform/Model/Calculator.h"
#include "tests/support/FamilyFormChecks.h"

namespace stairformtest {
namespace {

using tq::StairFamilyForm;

// Adds nothing to the fixture; the separate type gives these tests a suite name of their own.
class StairFamilyFormTest : public StairFormTest {};

// Without a document the result is null and exactly one warning names the function, so a caller
// has to test the pointer.
TEST_F(StairFamilyFormTest, CreateWithoutDocumentWarns) {
    EXPECT_EQ(StairFamilyForm::Create(nullptr), nullptr);
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(L"文档为空", "tq::StairFamilyForm::Create"),
              1u);
}

TEST_F(StairFamilyFormTest, CreateWithoutFamilyManagerLeavesTheFormInTheDocument) {
    testing_support::ExpectCreateWithoutFamilyManagerLeavesAnInitialisedForm<StairFamilyForm>("tq::StairFamilyForm");
}

// The fixture creates the family in the stairs category, so that is the category passed on as the
// expected one.
TEST_F(StairFamilyFormTest, CreateTakesTheFamilyCategoryAsCategoryAndSubCategory) {
    testing_support::ExpectCreateTakesTheFamilyCategory<StairFamilyForm>(m_document.get(), StairsCategory());
}

// The id passed here is also the first in the schema list below, so the two must stay equal.
TEST_F(StairFamilyFormTest, InitialisationInstallsCustomiserComponentsAndClassification) {
    testing_support::ExpectGeneralFormInitialised(StairFamilyForm::Create(m_document.get()),
                                                  L"81F10506-FCB7-478A-BC1D-A7DD66C53334");
}

TEST_F(StairFamilyFormTest, ElementWithoutParametersGetsComponentsButNoCustomiser) {
    testing_support::ExpectElementWithoutParametersGetsComponentsButNoCustomiser<StairFamilyForm>();
}

TEST_F(StairFamilyFormTest, ElementWithoutImplementationGetsNothing) {
    testing_support::ExpectElementWithoutImplementationGetsNothing<StairFamilyForm>("tq::StairFamilyForm");
}

TEST_F(StairFamilyFormTest, ReportsTheFamilyManagerAsParentInAFamilyDocument) {
    testing_support::ExpectFamilyManagerReportedAsParent<StairFamilyForm>(m_document.get(), m_manager);
}

// The fixture's own document is a family document and would have a parent, which is why it is not
// passed to this check.
TEST_F(StairFamilyFormTest, ReportsNoParentInAProjectDocument) {
    testing_support::ExpectNoParentInAProjectDocumentOrNone<StairFamilyForm>("tq::StairFamilyForm");
}

TEST_F(StairFamilyFormTest, ReportsNoParentInAFamilyDocumentWithoutFamilyManager) {
    testing_support::ExpectNoParentInAFamilyDocumentWithoutFamilyManager<StairFamilyForm>("tq::StairFamilyForm");
}

TEST_F(StairFamilyFormTest, QueryObjectThroughTheElementInterfaceAnswersTheForm) {
    testing_support::ExpectElementInterfaceAnswersTheForm<StairFamilyForm>(m_document.get(), "tq::StairFamilyForm");
}

// The ids stand in the order form, copy strategy, regeneration, transformation. That differs from
// the registration order checked below, so sorting one list to match the other would pair ids with
// the wrong classes.
TEST_F(StairFamilyFormTest, SchemasAreRegisteredWithTheirParents) {
    testing_support::ExpectSchemasRegistered(testing_support::GeneralFormSchemaRows(
        "StairFamilyForm", {L"81F10506-FCB7-478A-BC1D-A7DD66C53334", L"F0E8C11F-EF31-48EC-BE09-71FA77A40188",
                            L"27639A2A-F906-4413-88AC-6EFD1E4C0F23", L"A08D6EB7-4807-43EE-B8B7-310E735205DB"}));
    EXPECT_EQ(StairFamilyForm::GetStaticClassSchema()->GetClassId(), StairFamilyForm::GetClassId());
}

// The order itself is tested: the behaviour and the two components must come before the form that
// uses them.
TEST_F(StairFamilyFormTest, LoadRegistersTheBehaviourAndComponentsBeforeTheForm) {
    std::vector<std::wstring> stairSchemas;
    for (const std::wstring& name : testing_support::LibrarySchemaNamesInOrder())
        if (name.rfind(L"StairFamilyForm", 0) == 0)
            stairSchemas.push_back(name);
    EXPECT_EQ(stairSchemas,
              (std::vector<std::wstring>{L"StairFamilyFormRegenerationBehavior", L"StairFamilyFormTransformationComponent",
                                         L"StairFamilyFormCopyStrategyComponent", L"StairFamilyForm"}));
    // An assertion raised while loading leaves a record even if the list of names is right, so
    // both are checked.
    EXPECT_TRUE(zarn::AssertHelper::GetInstance()->GetRecords().empty())
        << "every class and parent is declared with its full name";
}

TEST_F(StairFamilyFormTest, ComponentsAnswerTheirPlatformIdentity) {
    StairFamilyForm* form = StairFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    // Pairs each getter with its class id. Swapping two components inside the form would keep
    // every pointer valid, and only this pairing would show it.
    const struct {
        zarn::IElementComponent* component;
        const wchar_t* id;
    } rows[] = {
        {form->GetElementRegenerationComponent(), L"27639A2A-F906-4413-88AC-6EFD1E4C0F23"},
        {form->GetElementTransformationComponent(), L"A08D6EB7-4807-43EE-B8B7-310E735205DB"},
        {form->GetElementCopyStrategyComponent(), L"F0E8C11F-EF31-48EC-BE09-71FA77A40188"},
    };
    for (const auto& row : rows) {
        // Names the row in a failure message, which would otherwise look the same for all three.
        // The wide string is converted to printable text first.
        SCOPED_TRACE(testing::PrintToString(std::wstring(row.id)));
        testing_support::ExpectComponentIdentity(row.component, row.id);
    }
}

// Here the pairing is with full class names instead of ids, and the components are reached through
// const pointers.
TEST_F(StairFamilyFormTest, ComponentsAnswerQueryObjectAlikeThroughBothTables) {
    StairFamilyForm* form = StairFamilyForm::Create(m_document.get());
    ASSERT_NE(form, nullptr);
    const struct {
        const zarn::IElementComponent* component;
        const char* classType;
    } rows[] = {
        {form->GetElementRegenerationComponent(), "tq::StairFamilyFormRegenerationBehavior"},
        {form->GetElementTransformationComponent(), "tq::StairFamilyFormTransformationComponent"},
        {form->GetElementCopyStrategyComponent(), "tq::StairFamilyFormCopyStrategyComponent"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.classType);
        testing_support::ExpectComponentQueryObjectAlikeThroughBothTables(row.component, row.classType);
    }
}

TEST_F(StairFamilyFormTest, TransformationsAnswerTrueAndChangeNothing) {
    testing_support::ExpectTransformationsChangeNothing<StairFamilyForm>(m_document.get(), StairsCategory());
}

TEST_F(StairFamilyFormTest, CopyStrategyReportsTheBaseAndChecksItsOwner) {
    testing_support::ExpectCopyStrategyReportsTheBaseAndChecksItsOwner<StairFamilyForm>(
        m_document.get(), m_manager, L"F0E8C11F-EF31-48EC-BE09-71FA77A40188",
        "tq::StairFamilyFormCopyStrategyComponent");
}

TEST_F(StairFamilyFormTest, CopyStrategyWhoseOwnerTheDocumentDoesNotKnowWarnsInsteadOfCrashing) {
    // The owner names a document that has no element under the owner's id:
    // the lookup answers null and must not be asked for its class.
    StairFamilyForm stray;
    // The form lives on the stack and is attached under an id that was never added to the
    // document, so owner and lookup disagree.
    stray.AttachToDocument(m_document.get(), zarn::ElementId(987654));
    // The test means something only if the id is really unknown; an element with that number would
    // take the normal path.
    ASSERT_EQ(m_document->GetElementById(stray.GetElementId()), nullptr);
    // Source and target are the same document, so the missing element is the only unusual thing
    // about this copy.
    zarn::CopyContext context(m_document.get(), m_document.get());
    zarn::CopyStrategyReporter reporter;
    stray.GetElementCopyStrategyComponent()->Report(context, reporter);
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(
                  L"获取到的Element指针不应该为空", "tq::StairFamilyFormCopyStrategyComponent::Report"),
              1u);
    // The warning does not stop the report: the owner's id is still listed, and nothing else is.
    EXPECT_EQ(reporter.GetReported(), std::vector<zarn::ElementId>{stray.GetElementId()})
        << "the base alone reports what is copied";
}

}  // namespace
}  // namespace stairformtest
