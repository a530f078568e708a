/*
 * Runs the ramp form's graphics calculation and checks the shape, the warnings and the transaction
 * errors it leaves behind. The form's regeneration component supplies a calculator, the calculator
 * reports which data it depends on, and regenerating the document runs it through ComputeGRep,
 * which installs a new shape on success. Failure cases spoil an input, regenerate, and compare the
 * shape's address with the one held before, because a failed run has to leave the old graphics in
 * place. Where the preparation may log warnings itself, the log is cleared just before the run, so
 * that the totals belong to the run alone.
 */
#include <cmath>

#include "RampFormFixture.h"
#include "platform/Database/NdbDataChangeUtils.h"
#include "platform/DevService/TranslatorManager.h"
#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/Model/Calculator.h"
#include "platform/Model/GraphicsStyle.h"
#include "src/Ramp/TqRampFormCalculators.h"
#include "tests/support/FormRegenerationChecks.h"

namespace rampformtest {
namespace {

using tq::RampFamilyForm;

using testing_support::OtherCustomData;

// A ramp contour whose copy is no ramp contour: the builder is left without
// a contour to build from.
class ContourCopiedAsOther : public tq::RampContour {
public:
    // The object itself is still a ramp contour and passes the type check on the parameter. Only
    // its copy has another class, so the failure comes later, at the build, and under a different
    // warning.
    zarn::OwnerPtr<zarn::IParameterCustomData> Clone() const override {
        return zarn::OwnerPtr<zarn::IParameterCustomData>(new OtherCustomData());
    }
};

class RampRegenerationTest : public RampFormTest {
protected:
    void SetUp() override {
        RampFormTest::SetUp();
        // Creation takes the category from the family manager, so the base SetUp has to come
        // first.
        m_form = RampFamilyForm::Create(m_document.get());
        ASSERT_NE(m_form, nullptr);
    }
    // The translator and the change recorder are shared by the whole process. They are reset here
    // and not at the end of a test body, because a failed ASSERT leaves the body early and would
    // pass them on to the next test.
    void TearDown() override {
        zarn::TranslatorManager::Get()->SetTranslator(nullptr);
        zarn::NdbDataChangeRecorder::Get()->Stop();
    }

    // Starts from an empty collection on each call, so the result is what this one request
    // supplied.
    std::size_t CalculatorCount() {
        zarn::CalculatorCollection collection;
        m_form->GetElementRegenerationComponent()->GetCalculators(&collection);
        return collection.Size();
    }
    // Takes the document apart from the form, so that a test can ask with no document or with a
    // form that has lost its own. The target is named only by the id of its shape data.
    zarn::OwnerPtr<zarn::ICalculator> Calculator(zarn::IDocument* document) {
        return tq::CreateRampFamilyFormGRepCalculator(document, m_form->GetElementModelShape()->GetShapeRdId());
    }
    const zarn::IGraphicsElementShape* Shape() const { return m_form->GetElementModelShape()->GetShape(); }
    // Gives the form graphics of its own, so that a failed run can be seen
    // to keep them.
    const zarn::IGraphicsElementShape* InstallPreviousShape(RampFamilyForm* form) {
        // The content does not matter; tests compare the returned address with the shape found
        // after a run.
        form->GetElementModelShape()->SetShape(zarn::IGraphicsElementShape::Create(zarn::GraphicsRenderLayer::Model));
        return form->GetElementModelShape()->GetShape();
    }

    RampFamilyForm* m_form = nullptr;
};

TEST_F(RampRegenerationTest, BehaviourSuppliesOneCalculatorUnlessTheSketchIsEdited) {
    zarn::CalculatorCollection collection;
    m_form->GetElementRegenerationComponent()->GetCalculators(&collection);
    ASSERT_EQ(collection.Size(), 1u);
    EXPECT_EQ(collection.Get(0)->GetCalculatorName(), L"RampFamilyFormGRepCalculator");
    EXPECT_EQ(collection.Get(0)->GetRegenDataId(), m_form->GetElementModelShape()->GetShapeRdId());
    EXPECT_EQ(collection.Get(0)->GetDocument(), m_document.get());
    EXPECT_EQ(collection.Get(0)->GetElement(), static_cast<zarn::IElement*>(m_form));

    // The flag is read when calculators are requested, so the same form and the same component
    // switch from one calculator to none and back.
    m_form->SetIsEditingSketch(true);
    EXPECT_EQ(CalculatorCount(), 0u);
    m_form->SetIsEditingSketch(false);
    EXPECT_EQ(CalculatorCount(), 1u);
    EXPECT_EQ(AllWarnings(), 0u);
}

// Unlike the stair's behaviour, one without a ramp form to serve says so and
// supplies nothing at all.
TEST_F(RampRegenerationTest, BehaviourWithoutARampFormAsOwnerWarnsAndSuppliesNothing) {
    zarn::IElementRegenerationComponent* behavior = m_form->GetElementRegenerationComponent();
    // No owner and an owner of another class end in the same warning, since the behaviour can work
    // only with a ramp form.
    const zarn::IElement* owners[] = {nullptr, m_manager};
    for (const zarn::IElement* owner : owners) {
        SCOPED_TRACE(owner ? "foreign owner" : "no owner");
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
        // The cast merely takes off the const added by the array's element type; m_manager itself
        // is not const.
        behavior->SetOwnerElement(const_cast<zarn::IElement*>(owner));
        EXPECT_EQ(CalculatorCount(), 0u);
        EXPECT_EQ(Warnings(L"pElement为空", "tq::RampFamilyFormRegenerationBehavior::GetCalculators"), 1u);
    }
}

TEST_F(RampRegenerationTest, InputsAreTheTypeNameThenTheFamilyParameters) {
    const zarn::RegenDataId earlier = m_form->GetElementParameters()->GetParametersRdId();
    // The list starts with an unrelated id, so an implementation that cleared or overwrote it
    // would fail the size check or the first comparison.
    std::vector<zarn::RegenDataId> ids{earlier};
    Calculator(m_document.get())->ReportInputDataIds(ids);
    ASSERT_EQ(ids.size(), 3u) << "the ids are appended to what the list holds";
    EXPECT_EQ(ids[0], earlier);
    EXPECT_EQ(ids[1], m_manager->GetCurrentTypeNameRdId());
    EXPECT_EQ(ids[2], m_manager->GetElementParameters()->GetParametersRdId());
}

// The calculator asks its own document, not its target's: a form that lost
// track of its document is still served by a calculator of the document
// that holds it.
TEST_F(RampRegenerationTest, InputsComeFromTheCalculatorsOwnDocument) {
    // Takes the document away from the form but keeps its element id, so the calculator can still
    // find it through the document passed to the factory.
    m_form->AttachToDocument(nullptr, m_form->GetElementId());
    ASSERT_EQ(m_form->GetDocument(), nullptr);
    std::vector<zarn::RegenDataId> ids;
    Calculator(m_document.get())->ReportInputDataIds(ids);
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(AllWarnings(), 0u);
}

TEST_F(RampRegenerationTest, EveryFailedInputCheckAppendsNothing) {
    // The project document comes with a complete manager, so only the kind of document can stop
    // that row. In the second row managerParameters has no effect, as no manager is created.
    const struct {
        const char* what;
        bool familyDocument;
        bool manager;
        bool managerParameters;
        const wchar_t* message;  // null: no warning
    } rows[] = {
        {"project document", false, true, true, nullptr},
        {"no family manager", true, false, false, L"pFamilyManager为无效参数"},
        {"manager without parameters", true, true, false, L"pElementParameters为空"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        zarn::OwnerPtr<zarn::IDocument> document = zarn::IDocument::Create(row.familyDocument);
        if (row.manager) {
            // The second flag decides whether elements made within the scope get parameters. The
            // scope closes before the form is created, so only the manager goes without.
            zarn::ElementPartsScope scope(true, row.managerParameters);
            ASSERT_NE(zarn::DocUtil::CreateElement<tolv::FamFamilyManager>(
                          document.get(), zarn::ElementCreationOptions(0), nullptr, zarn::UniIdentity()),
                      nullptr);
        }
        // The result is ignored because Create answers null in some rows though the form stays in
        // the document. It is fetched as the last element instead, and its class is checked before
        // use.
        RampFamilyForm::Create(document.get());
        const zarn::IElement* form = document->GetElements().back();
        ASSERT_NE(zarn::QueryAs<RampFamilyForm>(form), nullptr);
        // Create may have logged warnings of its own for an incomplete family; the totals below
        // are meant for the input report alone.
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
        std::vector<zarn::RegenDataId> ids;
        tq::CreateRampFamilyFormGRepCalculator(document.get(), form->GetElementModelShape()->GetShapeRdId())
            ->ReportInputDataIds(ids);
        EXPECT_TRUE(ids.empty());
        if (row.message) {
            EXPECT_EQ(Warnings(row.message, "tq::RampFamilyFormGRepCalculator::ReportInputDataIds"), 1u);
        }
        EXPECT_EQ(AllWarnings(), row.message ? 1u : 0u);
    }
}

TEST_F(RampRegenerationTest, CalculatorWithoutTargetWarns) {
    // Two ways to lose the target: the id leads to an element that is no ramp form, or there is no
    // document to look it up in.
    zarn::OwnerPtr<zarn::ICalculator> calculators[] = {
        tq::CreateRampFamilyFormGRepCalculator(m_document.get(),
                                               m_manager->GetElementModelShape()->GetShapeRdId()),  // names the manager
        Calculator(nullptr),                                                                          // no document
    };
    for (zarn::OwnerPtr<zarn::ICalculator>& lost : calculators)
        testing_support::ExpectCalculatorWithoutTarget(*lost, "tq::RampFamilyFormGRepCalculator");
}

TEST_F(RampRegenerationTest, RegenerationInstallsAShapeStampedWithTheFormAndItsStyle) {
    const tq::RampContour* own = zarn::QueryAs<tq::RampContour>(Parameter(Contour)->GetCustomData());
    ASSERT_NE(own, nullptr);
    // An equal contour built separately, to compare with the family's own after the run. The
    // calculation has to work on a copy and leave the original as it was.
    const zarn::OwnerPtr<tq::RampContour> copyBefore = StraightRampWithLanding();
    // Started once the parameters are filled, so only changes announced during regeneration are
    // recorded.
    zarn::NdbDataChangeRecorder::Get()->Start();
    auto records = m_document->Regenerate();
    zarn::NdbDataChangeRecorder::Get()->Stop();

    // A single record means that the form's calculator ran once and nothing else in the document
    // was calculated.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].calculatorName, L"RampFamilyFormGRepCalculator");
    ASSERT_NE(Shape(), nullptr) << "warnings: " << AllWarnings();
    EXPECT_EQ(Shape()->GetElementId(), m_form->GetElementId());
    const zarn::ElementId style = zarn::GraphicsSettingsElement::CategoryIdToGStyleId(
        m_document.get(), RampsCategory(), zarn::CollaborationScope(0), L"");
    // Without this check two invalid ids could compare equal below, and a missing style would
    // pass.
    EXPECT_TRUE(style.IsValid());
    EXPECT_EQ(Shape()->GetStyleId(), style);
    EXPECT_EQ(Shape()->GetChildCount(), 1) << "segment and landing united into one body";
    EXPECT_TRUE(m_document->GetTransactionErrors().empty());
    EXPECT_EQ(AllWarnings(), 0u);

    // The address shows that the parameter still holds the same object, the value check after it
    // that the object was not altered in place.
    EXPECT_EQ(zarn::QueryAs<tq::RampContour>(Parameter(Contour)->GetCustomData()), own);
    EXPECT_TRUE(own->HasSameValue(copyBefore.get())) << "the family's own contour changed";
    // Gathers the contour and its parts, since a change can be announced on a nested object alone.
    // The sample gives five: the contour, one segment with its section and position line, and one
    // landing.
    std::vector<const zarn::NdbObject*> tree{own};
    for (const auto& segment : own->GetSegmentProfiles())
        tree.insert(tree.end(), {segment.get(), segment->GetSection(), segment->GetPositionLine()});
    for (const auto& landing : own->GetLandingProfiles())
        tree.push_back(landing.get());
    for (const zarn::NdbObject* object : tree)
        EXPECT_TRUE(zarn::NdbDataChangeRecorder::Get()->GetKindsOf(object).empty())
            << "the family's contour was announced as changed";
}

TEST_F(RampRegenerationTest, ShapeHoldsTheSegmentAndTheLanding) {
    m_document->Regenerate();
    ASSERT_NE(Shape(), nullptr);
    // Fatal, because child 0 is fetched next; a single child also means the volume below covers
    // the whole shape.
    ASSERT_EQ(Shape()->GetChildCount(), 1);
    const auto* node = dynamic_cast<const zarn::IGraphicsBRepBody*>(Shape()->GetChild(0));
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetBody(), nullptr);
    // The segment is a slab 200 deep square to the slope over its 1200 x 3000
    // plan, the landing a slab 150 deep over 1200 x 1500; the segment's prism
    // ends where the landing begins, so the two do not overlap.
    const double segment = 1200.0 * 3000.0 * 200.0 / std::cos(std::atan(1.0 / 12.0));
    // The cosine above turns the 200 measured square to the slope into a vertical depth of about
    // 200.69, which gives the segment some 722.5 million. The landing is level and needs no such
    // correction: 270 million.
    const double landing = 1200.0 * 1500.0 * 150.0;
    // The tolerance is relative: one millionth of about 992.5 million allows an error of roughly
    // 992.
    EXPECT_NEAR(node->GetBody()->GetVolume(), segment + landing, 1e-6 * (segment + landing));
}

// A thickness of zero is refused as parameters, the way the stair refuses
// its own: the user sees the translated error and the ramp keeps its shape.
TEST_F(RampRegenerationTest, ZeroThicknessPostsOneTranslatedErrorAndKeepsTheGraphics) {
    // The table is keyed by context and source text. Its entry differs from the source, so finding
    // it in the error proves that the text went through the translator.
    zarn::TranslatorManager::Get()->SetTable({{{L"Dorvane", L"楼梯参数不合法"}, L"Invalid ramp parameters"}});
    for (RampParameter thickness : {LandingThickness, SegmentThickness}) {
        SCOPED_TRACE(thickness);
        // The first pass leaves the landing thickness at zero. Without good values again, the
        // second pass could not tell which of the two thicknesses was refused.
        FillParameters(m_document.get());
        // The error of the first pass would otherwise be counted in the second, which expects
        // exactly one.
        m_document->ClearTransactionErrors();
        // This run has valid parameters and provides the shape that the refused run must leave in
        // place.
        m_document->Regenerate();
        const zarn::IGraphicsElementShape* before = Shape();
        ASSERT_NE(before, nullptr);
        Parameter(thickness)->SetDouble(0.0);
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
        m_document->Regenerate();
        auto errors = m_document->GetTransactionErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(static_cast<int>(errors[0]->GetType()), 3);
        EXPECT_EQ(errors[0]->GetText(), L"Invalid ramp parameters");
        EXPECT_EQ(Shape(), before);
        // The refusal is reported to the user as a transaction error only; the developers' log
        // stays empty.
        EXPECT_EQ(AllWarnings(), 0u);
    }
}

// Each parameter in turn is missing from a family that is otherwise
// complete; the contour of the family is of another class, so reading it
// would show as a second warning.
TEST_F(RampRegenerationTest, EachMissingParameterStopsWhereItIsReadAndKeepsTheGraphics) {
    for (int missing = 0; missing < RampParameterCount; ++missing) {
        SCOPED_TRACE(missing);
        // Each pass takes a new document, because FillParameters sets values but does not put a
        // removed parameter back.
        zarn::OwnerPtr<zarn::IDocument> document = MakeFamilyDocument();
        FillParameters(document.get());
        RampFamilyForm* form = RampFamilyForm::Create(document.get());
        ASSERT_NE(form, nullptr);
        // A complete family is built first, so there is a real shape to lose when the parameter is
        // gone.
        document->Regenerate();
        const zarn::IGraphicsElementShape* built = form->GetElementModelShape()->GetShape();
        ASSERT_NE(built, nullptr);
        // Exchanged only after the good run, which needs the real contour. When the contour is
        // itself the missing parameter there is nothing to exchange.
        if (missing != Contour)
            ParameterOf(document.get(), Contour)
                ->SetCustomData(zarn::OwnerPtr<zarn::IParameterCustomData>(new OtherCustomData()));
        tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManagerFW(document.get());
        ASSERT_TRUE(manager->RemoveFamilyParameter(
            zarn::IParameterDefinitionLibrary::Get(document.get())
                ->FindIdByIdentity(RampDefinitions()[static_cast<std::size_t>(missing)]->GetIdentity())));
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
        document->Regenerate();
        EXPECT_EQ(Warnings(L"获取参数失败", "tq::RampFamilyForm::ComputeGRep"), 1u);
        // With a thickness missing, a total of one shows that the run stopped before it looked at
        // the contour.
        EXPECT_EQ(AllWarnings(), 1u);
        EXPECT_TRUE(document->GetTransactionErrors().empty());
        EXPECT_EQ(form->GetElementModelShape()->GetShape(), built);
    }
}

TEST_F(RampRegenerationTest, ContourParameterWithoutARampContourWarns) {
    const zarn::IGraphicsElementShape* previous = InstallPreviousShape(m_form);
    // The first entry stays empty and the second gets an object of another class; both have to end
    // in the same warning.
    zarn::OwnerPtr<zarn::IParameterCustomData> values[2];
    values[1].reset(new OtherCustomData());
    for (zarn::OwnerPtr<zarn::IParameterCustomData>& value : values) {
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
        // Has to be read before the move below, after which value is empty in both passes.
        const bool empty = !value;
        SCOPED_TRACE(empty ? "empty" : "other class");
        Parameter(Contour)->SetCustomData(std::move(value));
        m_document->Regenerate();
        EXPECT_EQ(Warnings(L"pRampContour为空", "tq::RampFamilyForm::ComputeGRep"), 1u);
        EXPECT_EQ(AllWarnings(), 1u);
        EXPECT_TRUE(m_document->GetTransactionErrors().empty());
        EXPECT_EQ(Shape(), previous);
    }
}

TEST_F(RampRegenerationTest, ContourWhoseCopyIsNoRampContourLeavesNothingToBuild) {
    const zarn::IGraphicsElementShape* previous = InstallPreviousShape(m_form);
    Parameter(Contour)->SetCustomData(zarn::OwnerPtr<zarn::IParameterCustomData>(new ContourCopiedAsOther()));
    m_document->Regenerate();
    // The type check on the parameter has passed by now, so the message is the one for a failed
    // build and not the one for a missing contour.
    EXPECT_EQ(Warnings(L"BuildRampGrep失败", "tq::RampFamilyForm::ComputeGRep"), 1u);
    EXPECT_EQ(Shape(), previous);
    EXPECT_TRUE(m_document->GetTransactionErrors().empty());
}

TEST_F(RampRegenerationTest, DocumentWithoutDefinitionLibraryCountsAsMissingParameter) {
    testing_support::ExpectDocumentWithoutDefinitionLibraryCountsAsMissingParameter<RampFamilyForm>(
        "tq::RampFamilyForm");
}

TEST_F(RampRegenerationTest, NoFamilyManagerStopsTheBuild) {
    testing_support::ExpectNoFamilyManagerStopsTheBuild<RampFamilyForm>("tq::RampFamilyForm");
}

// A form without basic information has no category to take the graphics
// style from: the built shape is dropped rather than installed half stamped.
TEST_F(RampRegenerationTest, FormWithoutBasicInformationKeepsItsGraphics) {
    RampFamilyForm* form = nullptr;
    {
        // Covers only the creation of this second form, as the manager already has its information
        // from SetUp.
        zarn::ElementPartsScope scope(true, true, false);
        EXPECT_EQ(RampFamilyForm::Create(m_document.get()), nullptr);
        // Create answers null here but leaves the form behind as the document's newest element, so
        // it is picked up from the end of the list.
        form = zarn::QueryAs<RampFamilyForm>(m_document->GetElements().back());
    }
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetBasicInformation(), nullptr);
    m_form->GetElementRegenerationComponent()->SetOwnerElement(nullptr);  // only the new form regenerates
    const zarn::IGraphicsElementShape* previous = InstallPreviousShape(form);
    zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    m_document->Regenerate();
    // Only this message is counted, not the total: m_form's behaviour has lost its owner and warns
    // for itself when asked for calculators.
    EXPECT_EQ(Warnings(L"GetBasicInformation()为空", "tq::RampFamilyForm::ComputeGRep"), 1u);
    EXPECT_EQ(form->GetElementModelShape()->GetShape(), previous);
}

}  // namespace
}  // namespace rampformtest
