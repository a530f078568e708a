/*
 * Follows a stair form from its parameters to its graphics. The regeneration component supplies a
 * calculator, the calculator reports which data it depends on, and regenerating the document runs
 * it to build and install the shape. The tests examine these steps one by one, then compare the
 * built volume with a builder fed directly. The last group checks that missing or rejected
 * parameters stop the build and leave existing graphics in place.
 */
#include "StairFormFixture.h"

#include <cmath>
#include <set>

#include "platform/DevService/TranslatorManager.h"
#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/Model/Calculator.h"
#include "platform/Model/GraphicsStyle.h"
#include "src/Stair/TqStairBodyBuilder.h"
#include "src/Stair/TqStairFormCalculators.h"
#include "tests/support/FormRegenerationChecks.h"

namespace stairformtest {
namespace {

using tq::StairFamilyForm;

using testing_support::OtherCustomData;

// Adds a stair form to the fixture's family document. The form is created but not regenerated, so
// a test that needs graphics must call Regenerate itself.
class StairRegenerationTest : public StairFormTest {
protected:
    void SetUp() override {
        // The base must run first, because it creates the document and fills in the parameters the
        // form is built from.
        StairFormTest::SetUp();
        m_form = StairFamilyForm::Create(m_document.get());
        ASSERT_NE(m_form, nullptr);
    }
    // The translator manager is reached through a global accessor, so what one test installs must
    // not carry over to the next.
    void TearDown() override { zarn::TranslatorManager::Get()->SetTranslator(nullptr); }

    // Starts from an empty collection each time, so the result counts what this one call adds.
    std::size_t CalculatorCount() {
        zarn::CalculatorCollection collection;
        m_form->GetElementRegenerationComponent()->GetCalculators(&collection);
        return collection.Size();
    }
    // Creates the calculator directly for the form's shape id, so its inputs can be examined
    // without a regeneration.
    zarn::OwnerPtr<zarn::ICalculator> Calculator() {
        return tq::CreateStairFamilyFormGRepCalculator(m_document.get(),
                                                       m_form->GetElementModelShape()->GetShapeRdId());
    }
    // Null until a regeneration has succeeded, so callers check it before use.
    const zarn::IGraphicsElementShape* Shape() const { return m_form->GetElementModelShape()->GetShape(); }

    StairFamilyForm* m_form = nullptr;
};

TEST_F(StairRegenerationTest, BehaviourSuppliesOneCalculatorUnlessTheSketchIsEdited) {
    zarn::CalculatorCollection collection;
    m_form->GetElementRegenerationComponent()->GetCalculators(&collection);
    // Must hold before the elements are read: index 0 is valid only if something was added.
    ASSERT_EQ(collection.Size(), 1u);
    EXPECT_EQ(collection.Get(0)->GetCalculatorName(), L"StairFamilyFormGRepCalculator");
    EXPECT_EQ(collection.Get(0)->GetRegenDataId(), m_form->GetElementModelShape()->GetShapeRdId());
    EXPECT_EQ(collection.Get(0)->GetElement(), static_cast<zarn::IElement*>(m_form));

    // Switching the flag on and off again shows that the calculator is withheld only while the
    // sketch is being edited.
    m_form->SetIsEditingSketch(true);
    EXPECT_EQ(CalculatorCount(), 0u);
    m_form->SetIsEditingSketch(false);
    EXPECT_EQ(CalculatorCount(), 1u);
}

TEST_F(StairRegenerationTest, BehaviourWithoutOwnerAddsOnlyTheBaseCalculators) {
    m_form->GetElementRegenerationComponent()->SetOwnerElement(nullptr);
    EXPECT_EQ(CalculatorCount(), 0u);
    // Without an owner even a null collection has to be accepted, so the owner must be looked at
    // before anything is added.
    m_form->GetElementRegenerationComponent()->GetCalculators(nullptr);
    m_form->GetElementRegenerationComponent()->SetOwnerElement(m_manager);  // an owner that is no stair form
    EXPECT_EQ(CalculatorCount(), 0u);
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessageCount(), 0u);
}

TEST_F(StairRegenerationTest, InputsAreTheTypeNameAndTheFamilyParameters) {
    const zarn::RegenDataId earlier = m_form->GetElementParameters()->GetParametersRdId();
    // The list starts with one foreign id, so a calculator that cleared or overwrote it would be
    // noticed.
    std::vector<zarn::RegenDataId> ids{earlier};
    Calculator()->ReportInputDataIds(ids);
    ASSERT_EQ(ids.size(), 3u) << "the ids are appended to what the list holds";
    EXPECT_EQ(ids[0], earlier);
    EXPECT_EQ(ids[1], m_manager->GetCurrentTypeNameRdId());
    EXPECT_EQ(ids[2], m_manager->GetElementParameters()->GetParametersRdId());
}

TEST_F(StairRegenerationTest, NoInputsAndNoWarningOutsideAFamilyDocument) {
    zarn::OwnerPtr<zarn::IDocument> project = zarn::IDocument::Create(false);
    // The project document gets a family manager too, so the empty result comes from the kind of
    // document and not from a missing manager.
    zarn::DocUtil::CreateElement<tolv::FamFamilyManager>(project.get(), zarn::ElementCreationOptions(0), nullptr,
                                                         zarn::UniIdentity());
    StairFamilyForm* form = StairFamilyForm::Create(project.get());
    ASSERT_NE(form, nullptr);
    std::vector<zarn::RegenDataId> ids;
    tq::CreateStairFamilyFormGRepCalculator(project.get(), form->GetElementModelShape()->GetShapeRdId())
        ->ReportInputDataIds(ids);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessageCount(), 0u);
}

// The id belongs to the family manager's shape, so it is a valid id whose element is not a stair
// form.
TEST_F(StairRegenerationTest, CalculatorWithoutTargetWarns) {
    zarn::OwnerPtr<zarn::ICalculator> lost = tq::CreateStairFamilyFormGRepCalculator(
        m_document.get(), m_manager->GetElementModelShape()->GetShapeRdId());  // names the manager
    testing_support::ExpectCalculatorWithoutTarget(*lost, "tq::StairFamilyFormGRepCalculator");
}

TEST_F(StairRegenerationTest, RegenerationInstallsAShapeStampedWithTheFormAndItsStyle) {
    // The contour is encoded before the build and compared byte for byte afterwards, since the
    // build reads the family's own data and must not alter it.
    std::vector<char> contourBefore =
        zarn::QueryAs<tq::StairCustomData>(Parameter(5)->GetCustomData())->Encode();
    auto records = m_document->Regenerate();
    // One record means the calculator ran once and nothing else needed computing.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].calculatorName, L"StairFamilyFormGRepCalculator");
    ASSERT_NE(Shape(), nullptr) << "warnings: " << zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessageCount();
    EXPECT_EQ(Shape()->GetElementId(), m_form->GetElementId());
    zarn::ElementId style = zarn::GraphicsSettingsElement::CategoryIdToGStyleId(m_document.get(), StairsCategory(),
                                                                               zarn::CollaborationScope(0), L"");
    EXPECT_TRUE(style.IsValid());
    EXPECT_EQ(Shape()->GetStyleId(), style);
    // A stamped but empty shape would pass the checks above, so at least one child is required.
    EXPECT_GE(Shape()->GetChildCount(), 1);
    EXPECT_TRUE(m_document->GetTransactionErrors().empty());
    EXPECT_EQ(zarn::QueryAs<tq::StairCustomData>(Parameter(5)->GetCustomData())->Encode(), contourBefore)
        << "the family's own contour changed";
}

// Adds up the solids directly under the shape; children of another kind and nodes without a body
// count as nothing. A null shape gives 0, so callers that need a real volume must check the shape
// first.
double VolumeOf(const zarn::IGraphicsElementShape* shape) {
    double volume = 0;
    for (int i = 0; shape && i < shape->GetChildCount(); ++i)
        if (auto* node = dynamic_cast<const zarn::IGraphicsBRepBody*>(shape->GetChild(i)))
            volume += node->GetBody() ? node->GetBody()->GetVolume() : 0.0;
    return volume;
}

// The fixture's values given to a builder directly, with the floor landing's
// thickness of choice.
double ReferenceVolume(double floorLandingThickness) {
    // The same defaults that SetStairParameters writes to the family, so both routes start from
    // equal numbers.
    const StairValues values;
    tq::StairBodyBuilder builder;
    builder.SetLandingThickness(values.landingThickness);
    builder.SetFloorLandingThickness(floorLandingThickness);
    builder.SetFlightsThickness(values.flightsThickness);
    builder.SetRiserHeight(values.riserHeight);
    builder.SetTotalSteps(values.maxStepNumber);
    builder.SetPedalExtend(values.pedalExtend);
    builder.SetStairCustomData(stairtest::SingleFlightContour());
    // The built shape is a temporary that lives until the end of this statement, long enough to be
    // measured.
    return VolumeOf(builder.BuildStairGrep().get());
}

TEST_F(StairRegenerationTest, BuildsTheStairOfItsParametersWithTheLandingThicknessAtTheFloor) {
    // Every parameter must reach its own setter: the fixture's values all
    // differ, so a swap gives another volume. The single flight ends at the
    // top step, where the floor landing's thickness shapes its upper end.
    m_document->Regenerate();
    ASSERT_NE(Shape(), nullptr);
    const double volume = VolumeOf(Shape());
    // The tolerance is relative, a millionth of the volume, because rounding errors grow with the
    // size of the solid.
    EXPECT_NEAR(volume, ReferenceVolume(StairValues().landingThickness), 1e-6 * volume);
    // If a floor thickness of 0 gave the same volume, the comparison above could not tell whether
    // the value had arrived.
    EXPECT_GT(std::abs(volume - ReferenceVolume(0)), 1.0) << "the floor landing's thickness must matter here";
}

// Each missing parameter also names a line of its own, so that the warning
// tells which one is missing.
TEST_F(StairRegenerationTest, EachMissingParameterStopsAndKeepsTheGraphics) {
    m_document->Regenerate();
    const zarn::IGraphicsElementShape* before = Shape();
    ASSERT_NE(before, nullptr);
    std::set<int> warnedLines;
    for (int missing = 0; missing < 6; ++missing) {
        // Adds the index of the removed parameter to failure messages, in the order of
        // StairDefinitions.
        SCOPED_TRACE(missing);
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
        // Removing a parameter changes the document for good, so each round needs a new one with
        // all six.
        zarn::OwnerPtr<zarn::IDocument> document =
            tolv::FamilyDocumentUtils::CreateFamilyDocument(StairsCategory(), StairDefinitions());
        tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManagerFW(document.get());
        StairFamilyForm* form = StairFamilyForm::Create(document.get());
        ASSERT_NE(form, nullptr);
        // The ids are collected while the set is complete, then one of them is removed further
        // down.
        int ids[6];
        for (int i = 0; i < 6; ++i)
            ids[i] = zarn::IParameterDefinitionLibrary::Get(document.get())
                         ->FindIdByIdentity(StairDefinitions()[static_cast<std::size_t>(i)]->GetIdentity());
        SetStairParameters(document.get(), manager);
        // The first regeneration must succeed, so that there are graphics which the failing second
        // one could lose.
        document->Regenerate();
        const zarn::IGraphicsElementShape* built = form->GetElementModelShape()->GetShape();
        ASSERT_NE(built, nullptr);
        ASSERT_TRUE(manager->RemoveFamilyParameter(ids[missing]));
        // Leaves only the messages of the second regeneration to be counted.
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
        document->Regenerate();
        EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(L"获取参数失败",
                                                                             "tq::StairFamilyForm::ComputeGRep"),
                  1u);
        // The text is the same for all six, so the source line is what tells them apart. The set
        // keeps one entry per line and ends with six only if no two parameters share a check.
        for (const zarn::DebugMessage& warning : zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessages())
            if (warning.message == L"获取参数失败")
                warnedLines.insert(warning.line);
        // A missing parameter is reported as a debug message only, unlike rejected values, which
        // post an error to the transaction.
        EXPECT_TRUE(document->GetTransactionErrors().empty());
        // The same pointer shows that the old shape was kept, not replaced by an equal one.
        EXPECT_EQ(form->GetElementModelShape()->GetShape(), built);
    }
    EXPECT_EQ(warnedLines.size(), 6u);
}

// The parameter exists in both halves but holds unusable data: first an object of another class,
// then none at all. The messages are not cleared in between, so the count goes from 1 to 2. The
// shape is null because no build has succeeded yet.
TEST_F(StairRegenerationTest, ContourOfAnotherClassCountsAsMissing) {
    Parameter(5)->SetCustomData(zarn::OwnerPtr<zarn::IParameterCustomData>(new OtherCustomData()));
    m_document->Regenerate();
    EXPECT_EQ(Warnings(L"获取参数失败"), 1u);
    EXPECT_EQ(Shape(), nullptr);
    Parameter(5)->SetCustomData(zarn::OwnerPtr<zarn::IParameterCustomData>());
    m_document->Regenerate();
    EXPECT_EQ(Warnings(L"获取参数失败"), 2u);
}

TEST_F(StairRegenerationTest, DocumentWithoutDefinitionLibraryCountsAsMissing) {
    testing_support::ExpectDocumentWithoutDefinitionLibraryCountsAsMissingParameter<StairFamilyForm>(
        "tq::StairFamilyForm");
}

TEST_F(StairRegenerationTest, RejectedParametersPostOneTranslatedErrorAndKeepTheGraphics) {
    // The table maps a context and source text to a translation, so finding the English text below
    // proves the error went through the translator.
    zarn::TranslatorManager::Get()->SetTable({{{L"Dorvane", L"楼梯参数不合法"}, L"Invalid stair parameters"}});
    m_document->Regenerate();
    const zarn::IGraphicsElementShape* before = Shape();
    ASSERT_NE(before, nullptr);
    // Parameter 3 is the step count. Two is below the three steps of the fixture's flight, so all
    // values are present but do not fit together.
    Parameter(3)->SetInt(2);
    // Clears the messages of the good build, so the final count of zero covers the rejected one
    // alone.
    zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    m_document->Regenerate();
    auto errors = m_document->GetTransactionErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(static_cast<int>(errors[0]->GetType()), 3);
    EXPECT_EQ(errors[0]->GetText(), L"Invalid stair parameters");
    // The old shape stays installed after the error, the same object as before.
    EXPECT_EQ(Shape(), before);
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessageCount(), 0u);
}

// The full class name is passed along so the shared check can look for the warning under the stair
// form's own methods.
TEST_F(StairRegenerationTest, NoFamilyManagerStopsTheBuild) {
    testing_support::ExpectNoFamilyManagerStopsTheBuild<StairFamilyForm>("tq::StairFamilyForm");
}

}  // namespace
}  // namespace stairformtest
