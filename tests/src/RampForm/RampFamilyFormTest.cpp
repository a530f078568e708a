/*
 * Checks how a ramp family form is created, which schemas it registers and what its components
 * answer. Most cases pass the form's type, its qualified name or the fixture's document to
 * templates in testing_support, so a change of behaviour there shows up here through the type
 * parameter. The cases written out in full build their own documents, read the library's schema
 * order, or pair the form's components with their class names and ids. The base fixture clears the
 * message log and makes a filled family document before a test body runs, so the warning counts
 * start from zero.
 */
#include "RampFormFixture.h"
#include "platform/DevService/AssertHelper.h"
#include "platform/Model/Calculator.h"
#include "tests/support/FamilyFormChecks.h"

namespace rampformtest {
namespace {

using tq::RampFamilyForm;

// Adds nothing to the base fixture; the separate name gives these tests a suite of their own
// beside the others built on it.
class RampFamilyFormTest : public RampFormTest {};

TEST_F(RampFamilyFormTest, CreateWithoutDocumentWarns) {
    EXPECT_EQ(RampFamilyForm::Create(nullptr), nullptr);
    // The count is narrowed to the raising function, so the same text logged from elsewhere would
    // not satisfy it.
    EXPECT_EQ(Warnings(L"文档为空", "tq::RampFamilyForm::Create"), 1u);
}

TEST_F(RampFamilyFormTest, CreateWithoutFamilyManagerLeavesAnInitialisedFormInTheDocument) {
    testing_support::ExpectCreateWithoutFamilyManagerLeavesAnInitialisedForm<RampFamilyForm>("tq::RampFamilyForm");
}

TEST_F(RampFamilyFormTest, CreateTakesTheFamilyCategoryAsCategoryAndSubCategory) {
    // The fixture made the family with this same category, so it is the value the new form has to
    // take over.
    testing_support::ExpectCreateTakesTheFamilyCategory<RampFamilyForm>(m_document.get(), RampsCategory());
}

// Either element may come without basic information; Create then has no
// category to read or to write and answers null instead of reaching through
// a null pointer.
TEST_F(RampFamilyFormTest, CreateWithoutBasicInformationWarnsAndAnswersNull) {
    // A row leaves exactly one of the two elements without basic information: the flag goes to the
    // manager's scope as it stands and to the form's scope negated.
    const struct {
        bool managerHasInformation;
        const wchar_t* message;
    } rows[] = {
        {false, L"pFamilyManager->GetBasicInformation()为空"},
        {true, L"pRamp->GetBasicInformation()为空"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(row.message)));
        // SetUp cleared the log only once. Without this the second row would still see the first
        // row's warning, and the total checked below would be 2.
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
        zarn::OwnerPtr<zarn::IDocument> document = zarn::IDocument::Create(true);
        {
            // The third flag decides whether elements created while the scope lives get basic
            // information. The braces end this scope before the form is made, so the manager's
            // setting cannot reach the form.
            zarn::ElementPartsScope scope(true, true, row.managerHasInformation);
            ASSERT_NE(zarn::DocUtil::CreateElement<tolv::FamFamilyManager>(
                          document.get(), zarn::ElementCreationOptions(0), nullptr, zarn::UniIdentity()),
                      nullptr);
        }
        {
            zarn::ElementPartsScope scope(true, true, !row.managerHasInformation);
            EXPECT_EQ(RampFamilyForm::Create(document.get()), nullptr);
        }
        EXPECT_EQ(Warnings(row.message, "tq::RampFamilyForm::Create"), 1u);
        // Together with the count above, a total of one shows that creation stopped at the first
        // element lacking information and logged nothing further.
        EXPECT_EQ(AllWarnings(), 1u);
        // The two elements are the manager and the form. Create has answered null by now, so the
        // document's element list is the way left to reach that form.
        EXPECT_EQ(document->GetElements().size(), 2u) << "the form stays in the document";
    }
}

TEST_F(RampFamilyFormTest, InitialisationInstallsCustomiserComponentsAndClassification) {
    // The id is the same string that heads the schema rows further down, so the two have to change
    // together.
    testing_support::ExpectGeneralFormInitialised(RampFamilyForm::Create(m_document.get()),
                                                  L"887D0267-F047-4B68-B1A0-086A9203CC1A");
}

TEST_F(RampFamilyFormTest, ElementWithoutParametersGetsComponentsButNoCustomiser) {
    testing_support::ExpectElementWithoutParametersGetsComponentsButNoCustomiser<RampFamilyForm>();
}

TEST_F(RampFamilyFormTest, ElementWithoutImplementationGetsNothing) {
    testing_support::ExpectElementWithoutImplementationGetsNothing<RampFamilyForm>("tq::RampFamilyForm");
}

TEST_F(RampFamilyFormTest, ReportsTheFamilyManagerAsParentInAFamilyDocument) {
    testing_support::ExpectFamilyManagerReportedAsParent<RampFamilyForm>(m_document.get(), m_manager);
}

TEST_F(RampFamilyFormTest, ReportsOnlyTheBaseParentsOutsideAFamilyWithManager) {
    // Neither call takes the fixture's document: it is a family document with a manager, which is
    // the very case these two exclude.
    testing_support::ExpectNoParentInAProjectDocumentOrNone<RampFamilyForm>("tq::RampFamilyForm");
    testing_support::ExpectNoParentInAFamilyDocumentWithoutFamilyManager<RampFamilyForm>("tq::RampFamilyForm");
}

TEST_F(RampFamilyFormTest, QueryObjectThroughTheElementInterfaceAnswersTheForm) {
    testing_support::ExpectElementInterfaceAnswersTheForm<RampFamilyForm>(m_document.get(), "tq::RampFamilyForm");
}

TEST_F(RampFamilyFormTest, SchemasAreRegisteredWithTheirParents) {
    testing_support::ExpectSchemasRegistered(testing_support::GeneralFormSchemaRows(
        "RampFamilyForm", {L"887D0267-F047-4B68-B1A0-086A9203CC1A", L"265D25E6-1624-4ED8-89D2-BEF8F70D2505",
                           L"EBAA95F9-5A93-4115-A563-3A4BFD20FBB4", L"4335C66C-A992-4D71-9ABA-BD207FF0BE68"}));
    EXPECT_EQ(RampFamilyForm::GetStaticClassSchema()->GetClassId(), RampFamilyForm::GetClassId());
}

// The form's schemas load as one group after the ramp contour's and before
// the stair form's, the behaviour and components ahead of the form.
TEST_F(RampFamilyFormTest, LoadRegistersTheRampFormGroupInItsPlace) {
    const std::vector<std::wstring> order = testing_support::LibrarySchemaNamesInOrder();
    // Gives a name's position in the load order. A name that is not in the list yields
    // order.size() instead of an error.
    auto at = [&](const wchar_t* name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    const std::ptrdiff_t first = at(L"RampFamilyFormRegenerationBehavior");
    // Guards the range formed next. With first at 10, entries 10 to 13 are read, so 13 must be a
    // valid index; a missing behaviour schema also fails here, before an iterator runs past the
    // end.
    ASSERT_LT(first + 3, static_cast<std::ptrdiff_t>(order.size()));
    // Comparing four neighbouring entries at once fails on a wrong order and also on a foreign
    // schema slipped in between.
    EXPECT_EQ(std::vector<std::wstring>(order.begin() + first, order.begin() + first + 4),
              (std::vector<std::wstring>{L"RampFamilyFormRegenerationBehavior", L"RampFamilyFormTransformationComponent",
                                         L"RampFamilyFormCopyStrategyComponent", L"RampFamilyForm"}));
    EXPECT_LT(at(L"RampContour"), first);
    EXPECT_LT(at(L"RampLandingProfile"), first);
    // first + 3 is the position of the form itself, the last of its group, so the stair's
    // behaviour has to come after the whole group.
    EXPECT_GT(at(L"StairFamilyFormRegenerationBehavior"), first + 3);
    EXPECT_TRUE(zarn::AssertHelper::GetInstance()->GetRecords().empty())
        << "every class and parent is declared with its full name";
}

TEST_F(RampFamilyFormTest, ComponentsAnswerTheirIdentityAndQueryObjectAlikeThroughBothTables) {
    RampFamilyForm* form = RampFamilyForm::Create(m_document.get());
    // Has to be fatal, because the rows below call through the pointer while they are being
    // initialised.
    ASSERT_NE(form, nullptr);
    // Pairs a component taken from the live form with its class name and id. The ids repeat those
    // of the schema rows above, which ties the objects in use to the registered classes.
    const struct {
        zarn::IElementComponent* component;
        const char* classType;
        const wchar_t* id;
    } rows[] = {
        {form->GetElementRegenerationComponent(), "tq::RampFamilyFormRegenerationBehavior",
         L"EBAA95F9-5A93-4115-A563-3A4BFD20FBB4"},
        {form->GetElementTransformationComponent(), "tq::RampFamilyFormTransformationComponent",
         L"4335C66C-A992-4D71-9ABA-BD207FF0BE68"},
        {form->GetElementCopyStrategyComponent(), "tq::RampFamilyFormCopyStrategyComponent",
         L"265D25E6-1624-4ED8-89D2-BEF8F70D2505"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.classType);
        testing_support::ExpectComponentIdentity(row.component, row.id);
        testing_support::ExpectComponentQueryObjectAlikeThroughBothTables(row.component, row.classType);
    }
}

TEST_F(RampFamilyFormTest, TransformationsAnswerTrueAndChangeNothingEvenWithoutOwner) {
    testing_support::ExpectTransformationsChangeNothing<RampFamilyForm>(m_document.get(), RampsCategory());
}

TEST_F(RampFamilyFormTest, CopyStrategyReportsTheBaseAndChecksItsOwner) {
    testing_support::ExpectCopyStrategyReportsTheBaseAndChecksItsOwner<RampFamilyForm>(
        m_document.get(), m_manager, L"265D25E6-1624-4ED8-89D2-BEF8F70D2505", "tq::RampFamilyFormCopyStrategyComponent");
}

}  // namespace
}  // namespace rampformtest
