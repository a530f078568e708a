/*
 * Checks the frame element apart from its drawing: how its classes are registered, what a new
 * object holds, what it reports as parent and references, how type queries answer and what an
 * archive keeps. Frames come from the class factory, from the fixture's MakeFrame, which puts one
 * with line styles into m_document, and as plain local objects that belong to no document. Failure
 * paths are observed through the message log, where Warnings counts entries by text and reporting
 * function; within a test those counts add up unless the log is cleared.
 */
#include "FrameFixture.h"

#include "platform/Database/NdbArchive.h"
#include "platform/DevService/AssertHelper.h"
#include "platform/DevService/UniqueString.h"
#include "platform/Model/Calculator.h"
#include "tests/support/FamilyFormChecks.h"
#include "tests/support/PropertySchemaExpectations.h"

namespace frametest {
namespace {

const wchar_t* const kFrameId = L"EED3C446-E7A1-4533-8FDB-396D4F447743";
const wchar_t* const kBehaviorId = L"8C743F5E-9335-48F9-885B-4FBCBA4DC357";

class DrawingFrameFamilyTest : public FrameTest {};

TEST_F(DrawingFrameFamilyTest, SchemasAreRegisteredWithTheirParentsAndTheFrameBeforeNoOtherForm) {
    // The last value in each row is the number of properties, 8 for the frame and 0 for its
    // behaviour, in step with the property test below.
    testing_support::ExpectSchemasRegistered({
        {"tq::DrawingFrameFamily", L"DrawingFrameFamily", L"tolv::FamForm", tolv::FamForm::GetClassId(), kFrameId, 8},
        {"tq::DrawingFrameFamilyRegenerationBehavior", L"DrawingFrameFamilyRegenerationBehavior",
         L"zarn::ElementRegenerationBehavior", zarn::ElementRegenerationBehavior::GetClassId(), kBehaviorId, 0},
    });
    // The behaviour's schema has to come before the frame's, so a change in registration order
    // shows up here.
    const std::vector<std::wstring> order = testing_support::LibrarySchemaNamesInOrder();
    // Stops the test on a short list, because the next lines index the first two entries.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], L"DrawingFrameFamilyRegenerationBehavior") << "the frame's schemas load first";
    EXPECT_EQ(order[1], L"DrawingFrameFamily");
    EXPECT_TRUE(zarn::AssertHelper::GetInstance()->GetRecords().empty());
}

TEST_F(DrawingFrameFamilyTest, EightPropertiesInDeclarationOrder) {
    // The rows stand in declaration order: three corners, three enumerations, two style ids. The
    // names matter beyond this test, since the regeneration tests find WideCodeType by name to
    // overwrite it.
    testing_support::ExpectProperties(
        DrawingFrameFamily::GetStaticClassSchema()->GetProperties(),
        {
            {L"FrameLineLeftTopPoint", 1, 9, 1, 24, L"zarn::Vector3d"},
            {L"FrameLineRightTopPoint", 1, 9, 1, 24, L"zarn::Vector3d"},
            {L"FrameLineRightBottomPoint", 1, 9, 1, 24, L"zarn::Vector3d"},
            {L"FrameType", 1, 9, 1, 4, L"DrawingLayoutFrameType"},
            {L"WideCodeType", 1, 9, 1, 4, L"DrawingWideCodeType"},
            {L"WideLengthenType", 1, 9, 1, 4, L"DrawingWideLengthenType"},
            {L"WideLineStyleId", 2, 10, 1, 8, L"ElementId"},
            {L"FrameLineStyleId", 2, 10, 1, 8, L"ElementId"},
        });
    // The behaviour persists nothing of its own, hence an empty property list.
    EXPECT_TRUE(zarn::NdbClassSchemaLibraryOfCode::GetInstance()
                    ->FindSchema(zarn::ClassId(kBehaviorId))
                    ->GetProperties()
                    .empty());
}

TEST_F(DrawingFrameFamilyTest, FactoryMadeFrameIsLandscapeA0WithoutStylesOrCorners) {
    // The factory does not go through CreateFrame, so what is read below are the defaults of the
    // object itself: no description was applied and no line style created.
    zarn::OwnerPtr<DrawingFrameFamily> frame =
        zarn::OwnerPtrCast<DrawingFrameFamily>(DrawingFrameFamily::CreateNdbObject());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetFrameType(), tq::DrawingLayoutFrameType::Landscape);
    EXPECT_EQ(frame->GetWideCodeType(), tq::DrawingWideCodeType::A0);
    EXPECT_EQ(frame->GetWideLengthenType(), tq::DrawingWideLengthenType::LengthenNone);
    EXPECT_EQ(frame->GetWideLineStyleId(), zarn::ElementId::InvalidID);
    EXPECT_EQ(frame->GetFrameLineStyleId(), zarn::ElementId::InvalidID);
    EXPECT_EQ(frame->GetFrameLineLeftTopPoint(), zarn::Vector3d::Zero);
    EXPECT_EQ(frame->GetFrameLineRightTopPoint(), zarn::Vector3d::Zero);
    EXPECT_EQ(frame->GetFrameLineRightBottomPoint(), zarn::Vector3d::Zero);
}

TEST_F(DrawingFrameFamilyTest, InitialisationInstallsOnlyACustomiserAndTheRegenerationBehaviour) {
    DrawingFrameFamily* frame = MakeFrame(tq::DrawingLayoutFrameType::Landscape, tq::DrawingWideCodeType::A1);
    ASSERT_NE(frame, nullptr);
    // Held as IElement so that the component's owner and the customiser's form can both be
    // compared with the same base pointer.
    const zarn::IElement* element = frame;
    ASSERT_NE(frame->GetElementRegenerationComponent(), nullptr);
    EXPECT_EQ(frame->GetElementRegenerationComponent()->GetOwnerElement(), element);
    EXPECT_EQ(frame->GetElementRegenerationComponent()->GetClassGuid(), zarn::ClassId(kBehaviorId).GetGuid());
    EXPECT_NE(frame->GetElementRegenerationComponent()->GetSerializationBehavior(), nullptr);
    // A frame brings no component for copying or transformation, so both slots stay empty after
    // initialisation.
    EXPECT_EQ(frame->GetElementCopyStrategyComponent(), nullptr);
    EXPECT_EQ(frame->GetElementTransformationComponent(), nullptr);
    // The cast proves the customiser's type; its form must then point back at this very frame.
    auto* customizer =
        dynamic_cast<const tolv::FamFormParametersCustomizer*>(frame->GetElementParameters()->GetCustomizer());
    ASSERT_NE(customizer, nullptr);
    EXPECT_EQ(customizer->GetForm(), element);
    // The frame is classified by the GUID of its own class.
    EXPECT_EQ(frame->GetClassificationUid(), zarn::ClassId(kFrameId).GetGuid());
}

TEST_F(DrawingFrameFamilyTest, InitialisationWithoutParametersOrImplementation) {
    {
        // The two flags decide whether elements made while the scope lives get an implementation
        // and element parameters. This one leaves out the parameters, and the regeneration
        // behaviour is installed all the same.
        zarn::ElementPartsScope scope(true, false);
        DrawingFrameFamily frame;
        EXPECT_NE(frame.GetElementRegenerationComponent(), nullptr);
        EXPECT_EQ(Messages()->GetMessageCount(), 0u) << "no parameters: no customiser, silently";
    }
    // The block above has closed the first scope, so this one alone applies: parameters are
    // present, the implementation is not.
    zarn::ElementPartsScope scope(false, true);
    DrawingFrameFamily frame;
    // Without an implementation the initialisation warns once, and neither the customiser nor the
    // classification is set, although the parameters exist.
    EXPECT_EQ(Warnings(L"GetElementImpl() 返回空指针", "tq::DrawingFrameFamily::InitializeObject"), 1u);
    EXPECT_EQ(frame.GetElementParameters()->GetCustomizer(), nullptr);
    EXPECT_EQ(frame.GetClassificationUid(), _GUID{});
}

TEST_F(DrawingFrameFamilyTest, ReportsTheManagerThenBothStylesAsStored) {
    DrawingFrameFamily* frame = MakeFrame(tq::DrawingLayoutFrameType::Landscape, tq::DrawingWideCodeType::A1);
    ASSERT_NE(frame, nullptr);
    zarn::ElementParentReporter reporter;
    frame->ReportParents(reporter);
    // The family manager is the parent, while the line styles are plain references, the sheet
    // edge's before the inner frame's.
    EXPECT_EQ(reporter.GetParents(), std::vector<zarn::ElementId>{m_manager->GetElementId()});
    EXPECT_EQ(reporter.GetReferences(),
              (std::vector<zarn::ElementId>{frame->GetWideLineStyleId(), frame->GetFrameLineStyleId()}));

    // A frame that never got its styles reports the invalid ids, sheet edge first.
    auto* bare = zarn::QueryAs<DrawingFrameFamily>(
        m_document->AddElement(DrawingFrameFamily::CreateNdbObject()));
    ASSERT_NE(bare, nullptr);
    zarn::ElementParentReporter bareReporter;
    bare->ReportParents(bareReporter);
    // Missing styles change nothing about the parent, and they are still listed as two entries, so
    // the number of references is the same for a bare frame.
    EXPECT_EQ(bareReporter.GetParents(), std::vector<zarn::ElementId>{m_manager->GetElementId()});
    EXPECT_EQ(bareReporter.GetReferences(),
              (std::vector<zarn::ElementId>{zarn::ElementId::InvalidID, zarn::ElementId::InvalidID}));
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

TEST_F(DrawingFrameFamilyTest, ReportsNothingOutsideAFamilyDocumentWithItsManager) {
    // The argument chooses between a family document (true) and a project document (false).
    zarn::OwnerPtr<zarn::IDocument> project = zarn::IDocument::Create(false);
    DrawingFrameFamily* inProject = tq::DrawingFrameFamily::CreateFrame(
        project.get(), TitleBlocksCategory(), tq::DrawingLayoutFrameData());
    ASSERT_NE(inProject, nullptr);
    // One reporter serves all three calls, so the two checks at the end cover the three cases
    // together.
    zarn::ElementParentReporter reporter;
    inProject->ReportParents(reporter);
    EXPECT_EQ(Messages()->GetMessageCount(), 0u) << "a project document is passed over silently";

    // This is a family document, but nothing has put a family manager into it, which earns a
    // warning where the project document got silence.
    zarn::OwnerPtr<zarn::IDocument> noManager = zarn::IDocument::Create(true);
    DrawingFrameFamily* orphan = tq::DrawingFrameFamily::CreateFrame(noManager.get(), TitleBlocksCategory(),
                                                                     tq::DrawingLayoutFrameData());
    ASSERT_NE(orphan, nullptr);
    orphan->ReportParents(reporter);
    EXPECT_EQ(Warnings(L"无效参数", "tq::DrawingFrameFamily::ReportParents"), 1u);

    DrawingFrameFamily loose;  // in no document
    loose.ReportParents(reporter);
    // The log was not cleared after the orphan, so the loose frame raises the count from one to
    // two.
    EXPECT_EQ(Warnings(L"无效参数", "tq::DrawingFrameFamily::ReportParents"), 2u);
    EXPECT_TRUE(reporter.GetParents().empty());
    EXPECT_TRUE(reporter.GetReferences().empty());
}

TEST_F(DrawingFrameFamilyTest, QueryObjectAnswersAlikeThroughBothTables) {
    DrawingFrameFamily* frame = MakeFrame(tq::DrawingLayoutFrameType::Landscape, tq::DrawingWideCodeType::A1);
    ASSERT_NE(frame, nullptr);
    zarn::IElement* element = m_document->GetElementById(frame->GetElementId());
    // The same object is queried once through IElement and once through NdbObject, and both routes
    // must give the address of the whole frame.
    const zarn::NdbObject* object = frame;
    EXPECT_EQ(element->QueryObject(DrawingFrameFamily::ClassType()), static_cast<void*>(frame));
    EXPECT_EQ(object->QueryObject(DrawingFrameFamily::ClassType()), static_cast<void*>(frame));
    // The inner cast to FamForm comes first because a base part may lie at another address than
    // the frame, and the query has to return the address of that base part.
    EXPECT_EQ(element->QueryObject(tolv::FamForm::ClassType()),
              static_cast<void*>(static_cast<tolv::FamForm*>(frame)));
    EXPECT_EQ(element->QueryObject(nullptr), nullptr);
    // A string with equal characters but an address of its own, which must not match.
    std::string sameText = "tq::DrawingFrameFamily";
    EXPECT_EQ(element->QueryObject(sameText.c_str()), nullptr) << "class types compare as interned pointers";

    const zarn::IElementComponent* behavior = frame->GetElementRegenerationComponent();
    // Fetches the interned pointer for the behaviour's class name, since only that pointer can
    // match in a query.
    const char* behaviorType = zarn::UniqueString::Find("tq::DrawingFrameFamilyRegenerationBehavior", true)->GetChars();
    // Casting to void this way yields the address of the complete object, which is what a query
    // for the object's own class returns.
    EXPECT_EQ(behavior->QueryObject(behaviorType), dynamic_cast<const void*>(behavior));
    EXPECT_EQ(behavior->QueryObject(nullptr), nullptr);
}

TEST_F(DrawingFrameFamilyTest, ArchiveKeepsTheEightProperties) {
    // Portrait and A2 differ from the factory defaults Landscape and A0, so a property lost in the
    // archive cannot pass for a default. Regenerating first gives the corners something to keep.
    DrawingFrameFamily* frame = RegeneratedFrame(tq::DrawingLayoutFrameType::Portrait, tq::DrawingWideCodeType::A2);
    ASSERT_NE(frame, nullptr);
    std::wstring error;
    zarn::OwnerPtr<zarn::NdbObject> read = zarn::NdbArchive::Read(zarn::NdbArchive::Write(frame), &error);
    auto* copy = zarn::QueryAs<DrawingFrameFamily>(static_cast<zarn::NdbObject*>(read.get()));
    ASSERT_NE(copy, nullptr) << std::string(error.begin(), error.end());
    EXPECT_EQ(copy->GetFrameType(), tq::DrawingLayoutFrameType::Portrait);
    EXPECT_EQ(copy->GetWideCodeType(), tq::DrawingWideCodeType::A2);
    EXPECT_EQ(copy->GetWideLengthenType(), tq::DrawingWideLengthenType::LengthenNone);
    EXPECT_EQ(copy->GetWideLineStyleId(), frame->GetWideLineStyleId());
    EXPECT_EQ(copy->GetFrameLineStyleId(), frame->GetFrameLineStyleId());
    EXPECT_EQ(copy->GetFrameLineLeftTopPoint(), frame->GetFrameLineLeftTopPoint());
    EXPECT_EQ(copy->GetFrameLineRightTopPoint(), frame->GetFrameLineRightTopPoint());
    EXPECT_EQ(copy->GetFrameLineRightBottomPoint(), frame->GetFrameLineRightBottomPoint());
    // Guards the corner comparisons above, which would also hold if both sides were still zero.
    EXPECT_NE(copy->GetFrameLineRightBottomPoint(), zarn::Vector3d::Zero) << "the corners were regenerated";
}

}  // namespace
}  // namespace frametest
