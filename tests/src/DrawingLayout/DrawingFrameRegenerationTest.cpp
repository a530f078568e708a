/*
 * Checks the path from a regeneration request to the lines of a frame. The frame's regeneration
 * behaviour supplies one calculator, the calculator names its inputs and, when executed, has the
 * frame draw the sheet edge and the inner frame into one group and store three inner corners. The
 * expected corners are given as plain points and compared line by line with the group. Other tests
 * break one link at a time, such as the owner, the target, the family manager, the model shape or
 * the sheet code, and expect a warning with no result or the previous graphics kept. The last
 * fixture calls the line drawing directly with hand-made sizes.
 */
#include "FrameFixture.h"

#include <cmath>
#include <limits>

#include "platform/Model/Calculator.h"
#include "platform/Model/Transaction.h"
#include "src/DrawingLayout/TqDrawingFrameFamilyCalculators.h"
#include "tests/support/FormRegenerationChecks.h"

namespace frametest {
namespace {

struct Point2 {
    double x, y;
};
// Corners of one drawn rectangle: top left, top right, bottom left, bottom right.
struct Corners {
    // The names describe the landscape sheet before any turning. A Portrait row keeps the same
    // letters for the turned points, so there its b, once the top right, lies below a.
    Point2 a, b, c, d;
};

class DrawingFrameRegenerationTest : public FrameTest {
protected:
    // The pointer belongs to the frame's model shape, and its identity also tells whether a
    // regeneration replaced the graphics.
    const zarn::IGraphicsElementShape* Shape(const DrawingFrameFamily* frame) const {
        return frame->GetElementModelShape()->GetShape();
    }
    // The frame's line group, checked for its place in the shape.
    const zarn::IGraphicsNodeGroup* Group(const DrawingFrameFamily* frame) const {
        const zarn::IGraphicsElementShape* shape = Shape(frame);
        // Anything but a single child counts as a wrong structure and gives null, which the
        // callers then report.
        if (!shape || shape->GetChildCount() != 1)
            return nullptr;
        return dynamic_cast<const zarn::IGraphicsNodeGroup*>(shape->GetChild(0));
    }
    // Overwrites a persisted enumeration with a raw code, as data read back may hold.
    static void StoreCode(DrawingFrameFamily* frame, const wchar_t* property, std::int32_t code) {
        // The property is found through the schema and written in place, which gets past the typed
        // creation functions and lets a test store a code that no enumerator has.
        const zarn::NdbPropertySchema* schema = DrawingFrameFamily::GetStaticClassSchema()->FindProperty(property);
        ASSERT_NE(schema, nullptr);
        *static_cast<std::int32_t*>(schema->field.Locate(frame)) = code;
    }
};

void ExpectLine(const zarn::IGraphicsNode* node, Point2 start, Point2 end, int id, zarn::ElementId style) {
    const auto* line = dynamic_cast<const zarn::IGraphicsLine*>(node);
    ASSERT_NE(line, nullptr);
    // Line ids count from 0 to 3 within a rectangle, so both rectangles use the same four ids.
    EXPECT_EQ(line->GetId(), zarn::GraphicsNodeId(id));
    EXPECT_EQ(line->GetStyleId(), style);
    ExpectPoint(line->GetStartPoint(), start.x, start.y);
    ExpectPoint(line->GetEndPoint(), end.x, end.y);
}

// Both rectangles drawn (A, B), (B, D), (D, C), (C, A), the sheet edge first.
void ExpectRectangles(const zarn::IGraphicsNodeGroup* group, const Corners& edge, const Corners& frame,
                      zarn::ElementId edgeStyle, zarn::ElementId frameStyle) {
    // The null check must come first, because a missing or misplaced group arrives here as null.
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetId(), zarn::GraphicsNodeId(4));
    ASSERT_EQ(group->GetChildCount(), 8);
    // The first pass covers children 0 to 3, the second 4 to 7. The sheet edge and the inner frame
    // differ in their corners and style but not in the order of lines.
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r == 0 ? "sheet edge" : "inner frame");
        const Corners& k = r == 0 ? edge : frame;
        const zarn::ElementId style = r == 0 ? edgeStyle : frameStyle;
        ExpectLine(group->GetChild(4 * r + 0), k.a, k.b, 0, style);
        ExpectLine(group->GetChild(4 * r + 1), k.b, k.d, 1, style);
        ExpectLine(group->GetChild(4 * r + 2), k.d, k.c, 2, style);
        ExpectLine(group->GetChild(4 * r + 3), k.c, k.a, 3, style);
    }
}

TEST_F(DrawingFrameRegenerationTest, SheetEdgeInnerFrameAndStoredCorners) {
    // The three separate points are the inner corners the frame stores, named by where they lie on
    // the finished sheet after any turning.
    struct Row {
        const char* name;
        std::int32_t frameType;
        DrawingWideCodeType code;
        DrawingWideLengthenType lengthen;
        Corners edge, frame;
        Point2 leftTop, rightTop, rightBottom;
    };
    // Landscape A1 is 841 wide and 594 high with margins of 25 on the binding side and 10
    // elsewhere, so the inner frame runs from x 25 to 841 - 10 = 831 and from y -10 to -(594 - 10)
    // = -584. A3 has margins of 5, and half lengthening makes its long side 420 * 1.5 = 630. In
    // Portrait A1 the stored left top is the turned bottom left: (25, -584) becomes (-584, -25).
    const Row rows[] = {
        {"Landscape A1", 0, DrawingWideCodeType::A1, DrawingWideLengthenType::LengthenNone,
         {{0, 0}, {841, 0}, {0, -594}, {841, -594}},
         {{25, -10}, {831, -10}, {25, -584}, {831, -584}},
         {25, -10}, {831, -10}, {831, -584}},
        {"Landscape A3, half lengthened", 0, DrawingWideCodeType::A3, DrawingWideLengthenType::LengthenHalf,
         {{0, 0}, {630, 0}, {0, -297}, {630, -297}},
         {{25, -5}, {625, -5}, {25, -292}, {625, -292}},
         {25, -5}, {625, -5}, {625, -292}},
        // Turned clockwise: (x, y) -> (y, -x); the binding margin runs along the top.
        {"Portrait A1", 1, DrawingWideCodeType::A1, DrawingWideLengthenType::LengthenNone,
         {{0, 0}, {0, -841}, {-594, 0}, {-594, -841}},
         {{-10, -25}, {-10, -831}, {-584, -25}, {-584, -831}},
         {-584, -25}, {-10, -25}, {-10, -831}},
        {"Portrait A4, doubled", 1, DrawingWideCodeType::A4, DrawingWideLengthenType::LengthenFull,
         {{0, 0}, {0, -594}, {-210, 0}, {-210, -594}},
         {{-5, -25}, {-5, -589}, {-205, -25}, {-205, -589}},
         {-205, -25}, {-5, -25}, {-5, -589}},
        {"frame type 2 is drawn as Landscape", 2, DrawingWideCodeType::A1, DrawingWideLengthenType::LengthenNone,
         {{0, 0}, {841, 0}, {0, -594}, {841, -594}},
         {{25, -10}, {831, -10}, {25, -584}, {831, -584}},
         {25, -10}, {831, -10}, {831, -584}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The cast lets the last row pass 2, a frame type without a branch of its own.
        DrawingFrameFamily* frame =
            MakeFrame(static_cast<DrawingLayoutFrameType>(row.frameType), row.code, row.lengthen);
        ASSERT_NE(frame, nullptr);
        // Creation stores the description alone; the graphics and corners exist after this call.
        m_document->Regenerate();
        const zarn::IGraphicsElementShape* shape = Shape(frame);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->GetId(), zarn::GraphicsNodeId(0));
        EXPECT_EQ(shape->GetElementId(), frame->GetElementId());
        EXPECT_EQ(shape->GetRenderLayer(), zarn::GraphicsRenderLayer::Model);
        EXPECT_EQ(shape->GetStyleId(), zarn::ElementId::InvalidID) << "only the lines carry styles";
        // A missing group gives ElementId(0) here instead of a null dereference, and the rectangle
        // check that follows then reports it.
        EXPECT_EQ(Group(frame) ? Group(frame)->GetStyleId() : zarn::ElementId(0), zarn::ElementId::InvalidID);
        ExpectRectangles(Group(frame), row.edge, row.frame, frame->GetWideLineStyleId(),
                         frame->GetFrameLineStyleId());
        ExpectPoint(frame->GetFrameLineLeftTopPoint(), row.leftTop.x, row.leftTop.y);
        ExpectPoint(frame->GetFrameLineRightTopPoint(), row.rightTop.x, row.rightTop.y);
        ExpectPoint(frame->GetFrameLineRightBottomPoint(), row.rightBottom.x, row.rightBottom.y);
    }
    // Covers all rows, so the frame type 2 is accepted without a warning too.
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

TEST_F(DrawingFrameRegenerationTest, UnknownSheetCodeKeepsThePreviousGraphicsAndCorners) {
    // Marks translated text with its module and an exclamation mark, so the check at the end can
    // tell that the error text went through the translator.
    zarn::TranslatorManager::Get()->SetTranslator(
        [](const std::wstring& module, const std::wstring& text) { return module + L":" + text + L"!"; });
    DrawingFrameFamily* frame = RegeneratedFrame(DrawingLayoutFrameType::Landscape, DrawingWideCodeType::A1);
    ASSERT_NE(frame, nullptr);
    // Remembered as an address: if the shape were rebuilt with equal lines, the comparison below
    // would still notice.
    const zarn::IGraphicsElementShape* before = Shape(frame);
    ASSERT_NE(before, nullptr);
    ASSERT_TRUE(m_document->GetTransactionErrors().empty());

    // The frame has been drawn properly once before the code is spoiled, so there are earlier
    // graphics and corners to lose.
    StoreCode(frame, L"WideCodeType", 7);
    EXPECT_EQ(frame->GetWideCodeType(), static_cast<DrawingWideCodeType>(7));
    m_document->Regenerate();

    EXPECT_EQ(Shape(frame), before) << "the previous graphics stay";
    ExpectRectangles(Group(frame), {{0, 0}, {841, 0}, {0, -594}, {841, -594}},
                     {{25, -10}, {831, -10}, {25, -584}, {831, -584}}, frame->GetWideLineStyleId(),
                     frame->GetFrameLineStyleId());
    // The stored corners must still match the graphics that stayed, or instances placed later
    // would go by a frame that is not drawn.
    ExpectPoint(frame->GetFrameLineLeftTopPoint(), 25, -10);
    ExpectPoint(frame->GetFrameLineRightTopPoint(), 831, -10);
    ExpectPoint(frame->GetFrameLineRightBottomPoint(), 831, -584);
    // The bad code is reported twice with the same text, and one of the two comes from
    // CreateFrameGRep.
    EXPECT_EQ(Warnings(L"无效的图幅代号"), 2u);
    EXPECT_EQ(Warnings(L"无效的图幅代号", "tq::DrawingFrameFamily::CreateFrameGRep"), 1u);
    EXPECT_EQ(Messages()->GetMessageCount(), 2u);
    auto errors = m_document->GetTransactionErrors();
    // Besides the log entries, the user-facing error is added to the document once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->GetType(), zarn::TransactionErrorType(3));
    EXPECT_EQ(errors[0]->GetText(), L"Dorvane:输入数据非法，造型可能会有问题!");
}

TEST_F(DrawingFrameRegenerationTest, BehaviourSuppliesTheCalculatorAtEveryRegeneration) {
    DrawingFrameFamily* frame = MakeFrame(DrawingLayoutFrameType::Landscape, DrawingWideCodeType::A2);
    ASSERT_NE(frame, nullptr);
    // Asks the behaviour directly first, without running anything, to inspect the calculator it
    // adds.
    zarn::CalculatorCollection collection;
    frame->GetElementRegenerationComponent()->GetCalculators(&collection);
    ASSERT_EQ(collection.Size(), 1u);
    EXPECT_EQ(collection.Get(0)->GetCalculatorName(), L"DrawingFrameFamilyGRepCalculator");
    // The calculator's output is the frame's shape; this id ties it to the element it works for.
    EXPECT_EQ(collection.Get(0)->GetRegenDataId(), frame->GetElementModelShape()->GetShapeRdId());
    EXPECT_EQ(collection.Get(0)->GetElement(), static_cast<const zarn::IElement*>(frame));
    EXPECT_EQ(collection.Get(0)->GetDocument(), m_document.get());

    const std::vector<zarn::RegenerationRecord> records = m_document->Regenerate();
    // The frame is the one element here with something to compute, so a single record is expected.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].calculatorName, L"DrawingFrameFamilyGRepCalculator");
    // The frame depends on the manager's current type name and on its parameters, in that order,
    // and no input comes from the frame itself.
    EXPECT_EQ(records[0].inputs, (std::vector<zarn::RegenDataId>{m_manager->GetCurrentTypeNameRdId(),
                                                                 m_manager->GetElementParameters()->GetParametersRdId()}));
}

TEST_F(DrawingFrameRegenerationTest, BehaviourOwnedByNoFrameSuppliesNothing) {
    DrawingFrameFamily* frame = MakeFrame(DrawingLayoutFrameType::Landscape, DrawingWideCodeType::A2);
    ASSERT_NE(frame, nullptr);
    zarn::IElementRegenerationComponent* behavior = frame->GetElementRegenerationComponent();
    // Two kinds of wrong owner: none at all, and an element that is no frame. Both end in the same
    // warning. The casts give the list one common pointer type.
    for (zarn::IElement* owner : {static_cast<zarn::IElement*>(nullptr), static_cast<zarn::IElement*>(m_manager)}) {
        Messages()->ClearMessages();
        behavior->SetOwnerElement(owner);
        zarn::CalculatorCollection collection;
        behavior->GetCalculators(&collection);
        EXPECT_EQ(collection.Size(), 0u);
        EXPECT_EQ(Warnings(L"Element为空。", "tq::DrawingFrameFamilyRegenerationBehavior::GetCalculators"), 1u);
    }
}

TEST_F(DrawingFrameRegenerationTest, CalculatorWithoutTargetWarnsAndReportsNothing) {
    DrawingFrameFamily* frame = MakeFrame(DrawingLayoutFrameType::Landscape, DrawingWideCodeType::A2);
    ASSERT_NE(frame, nullptr);
    // The first id names an element that does not exist in the document, the second the shape of
    // an element that is not a frame.
    for (zarn::RegenDataId output : {zarn::RegenDataId(zarn::ElementId(424242), zarn::RegenDataId::GraphicsShape),
                                     m_manager->GetElementModelShape()->GetShapeRdId()}) {
        zarn::OwnerPtr<zarn::ICalculator> calculator =
            tq::CreateDrawingFrameFamilyGRepCalculator(m_document.get(), output);
        testing_support::ExpectCalculatorWithoutTarget(*calculator, "tq::DrawingFrameFamilyGRepCalculator");
    }
}

TEST_F(DrawingFrameRegenerationTest, InputsNeedAFamilyDocumentWithManagerAndParameters) {
    // Creates a default frame in the given document and returns what its calculator reports. If no
    // frame could be made the list stays empty.
    auto inputsOf = [](zarn::IDocument* document) {
        DrawingFrameFamily* frame =
            DrawingFrameFamily::CreateFrame(document, TitleBlocksCategory(), tq::DrawingLayoutFrameData());
        std::vector<zarn::RegenDataId> ids;
        if (frame)
            tq::CreateDrawingFrameFamilyGRepCalculator(document, frame->GetElementModelShape()->GetShapeRdId())
                ->ReportInputDataIds(ids);
        return ids;
    };
    const char* const function = "tq::DrawingFrameFamilyGRepCalculator::ReportInputDataIds";

    zarn::OwnerPtr<zarn::IDocument> project = zarn::IDocument::Create(false);
    EXPECT_TRUE(inputsOf(project.get()).empty());
    // A project document has no inputs to offer, and this is a normal state, so nothing is logged.
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);

    zarn::OwnerPtr<zarn::IDocument> noManager = zarn::IDocument::Create(true);
    EXPECT_TRUE(inputsOf(noManager.get()).empty());
    // In a family document the manager is expected, so its absence is logged.
    EXPECT_EQ(Warnings(L"pFamilyManager为无效参数", function), 1u);

    // A family manager made without element parameters: the type name is
    // still an input, the missing parameters are passed over with a warning.
    zarn::OwnerPtr<zarn::IDocument> bareManager = zarn::IDocument::Create(true);
    tolv::FamFamilyManager* manager = nullptr;
    {
        // The scope covers the manager alone and ends before inputsOf makes its frame, which
        // therefore still gets its own parameters.
        zarn::ElementPartsScope scope(true, false);
        manager = zarn::DocUtil::CreateElement<tolv::FamFamilyManager>(
            bareManager.get(), zarn::ElementCreationOptions(0), nullptr, zarn::UniIdentity());
    }
    ASSERT_NE(manager, nullptr);
    // Confirms that the scope has worked; otherwise the warning expected below would not be about
    // this case.
    ASSERT_EQ(manager->GetElementParameters(), nullptr);
    // The list holds one id instead of two: missing parameters drop their own entry and keep the
    // type name.
    EXPECT_EQ(inputsOf(bareManager.get()), std::vector<zarn::RegenDataId>{manager->GetCurrentTypeNameRdId()});
    EXPECT_EQ(Warnings(L"pElementParameters为空", function), 1u);
}

// A frame whose element answers no model shape, as a platform might.
class FrameWithoutModelShape : public DrawingFrameFamily {
public:
    // Both overloads are replaced, because the const and the plain one can each be called and must
    // agree.
    const zarn::IElementModelShape* GetElementModelShape() const override { return nullptr; }
    zarn::IElementModelShape* GetElementModelShape() override { return nullptr; }
};

TEST_F(DrawingFrameRegenerationTest, MissingModelShapeIsPassedOverWithAWarning) {
    // The class is added directly instead of through CreateFrame, which would make an ordinary
    // frame. It still gets its regeneration behaviour from the base class.
    auto* frame = zarn::QueryAs<DrawingFrameFamily>(
        m_document->AddElement(zarn::OwnerPtr<zarn::NdbObject>(new FrameWithoutModelShape())));
    ASSERT_NE(frame, nullptr);
    zarn::CalculatorCollection collection;
    frame->GetElementRegenerationComponent()->GetCalculators(&collection);
    EXPECT_EQ(collection.Size(), 0u);
    EXPECT_EQ(Warnings(L"pElementModelShape为空", "tq::DrawingFrameFamilyRegenerationBehavior::GetCalculators"), 1u);

    // The behaviour above supplied no calculator, so one is made by hand. The id is put together
    // from the element and the shape kind, since there is no model shape to ask for it.
    zarn::OwnerPtr<zarn::ICalculator> calculator = tq::CreateDrawingFrameFamilyGRepCalculator(
        m_document.get(), zarn::RegenDataId(frame->GetElementId(), zarn::RegenDataId::GraphicsShape));
    // The target is found this time, so execution gets as far as the frame, which gives the
    // warning itself.
    calculator->Execute();
    EXPECT_EQ(Warnings(L"pElementModelShape为空", "tq::DrawingFrameFamily::ComputeGRep"), 1u);
}

// Provides a Landscape A1 frame that has not been regenerated, so its corners are still zero and a
// stored corner is easy to notice.
class DrawingLineTest : public DrawingFrameRegenerationTest {
protected:
    void SetUp() override {
        // The base fixture must be set up first, because it provides the document in which the
        // frame is made.
        DrawingFrameRegenerationTest::SetUp();
        m_frame = MakeFrame(DrawingLayoutFrameType::Landscape, DrawingWideCodeType::A1);
        ASSERT_NE(m_frame, nullptr);
        // Starts the log empty, so the tests count the messages of the line drawing alone.
        Messages()->ClearMessages();
    }
    DrawingFrameFamily* m_frame = nullptr;
};

// The sizes are, in order, the short side, the long side, the general margin and the binding
// margin.
TEST_F(DrawingLineTest, RefusesShortOrNonFiniteSizesAndNullGroups) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* why;
        std::vector<double> sizes;
        // Says whether the sheet edge is refused as well. The overflow row has four finite values;
        // the inner frame's right side, 1.7e308 + 1.7e308, goes beyond the range of a double,
        // while the sheet edge uses no margins and is therefore left out.
        bool sheetEdgeToo;
    } cases[] = {
        {"no values", {}, true},
        {"three values", {594, 841, 10}, true},
        {"NaN", {594, std::nan(""), 10, 25}, true},
        {"infinite", {594, 841, -inf, 25}, true},
        {"inner frame corner overflows", {594, 1.7e308, -1.7e308, 25}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        for (tq::DrawingLineType type : {tq::DrawingLineType::WideLine, tq::DrawingLineType::FrameLine}) {
            if (type == tq::DrawingLineType::WideLine && !c.sheetEdgeToo)
                continue;
            Messages()->ClearMessages();
            // A fresh group for each attempt, so that a partly drawn rectangle would show as
            // children.
            zarn::OwnerPtr<zarn::IGraphicsNodeGroup> group = zarn::IGraphicsNodeGroup::Create();
            EXPECT_FALSE(m_frame->CreateDrawingLine(c.sizes, type, group));
            // A refusal is complete: no line is added, one warning is logged and no corner is
            // changed, so the check has to come before the first line is made.
            EXPECT_EQ(group->GetChildCount(), 0);
            EXPECT_EQ(Messages()->GetMessageCount(), 1u);
            EXPECT_EQ(m_frame->GetFrameLineRightBottomPoint(), zarn::Vector3d::Zero) << "no corner is stored";
        }
    }
    Messages()->ClearMessages();
    // An empty owner, not an empty group.
    zarn::OwnerPtr<zarn::IGraphicsNodeGroup> none;
    EXPECT_FALSE(m_frame->CreateDrawingLine({594, 841, 10, 25}, tq::DrawingLineType::WideLine, none));
    EXPECT_EQ(Warnings(L"group为空", "tq::DrawingFrameFamily::CreateDrawingLine"), 1u);
    // The check for the group also stands in the outer drawing function, which reports it under
    // its own name.
    EXPECT_FALSE(m_frame->CreateFrameGRep(m_document.get(), tq::DrawingLayoutFrameData(), none));
    EXPECT_EQ(Warnings(L"group为空", "tq::DrawingFrameFamily::CreateFrameGRep"), 1u);
    EXPECT_EQ(m_frame->GetFrameLineRightBottomPoint(), zarn::Vector3d::Zero);
}

TEST_F(DrawingLineTest, ExtraValuesAreIgnoredAndOtherLineTypesDrawTheInnerFrame) {
    zarn::OwnerPtr<zarn::IGraphicsNodeGroup> group = zarn::IGraphicsNodeGroup::Create();
    // The inner frame of a 100 by 200 sheet with margins 5 and 20 starts at (20, -5) and ends at
    // (200 - 5, -(100 - 5)) = (195, -95). The fifth value plays no part, and line type 9 takes the
    // inner frame's branch.
    EXPECT_TRUE(m_frame->CreateDrawingLine({100, 200, 5, 20, 999}, static_cast<tq::DrawingLineType>(9), group));
    ASSERT_EQ(group->GetChildCount(), 4);
    ExpectLine(group->GetChild(0), {20, -5}, {195, -5}, 0, m_frame->GetFrameLineStyleId());
    // The third line runs back along the bottom, from the right corner to the left.
    ExpectLine(group->GetChild(2), {195, -95}, {20, -95}, 2, m_frame->GetFrameLineStyleId());
    // Drawing the inner frame also stores its corners, even when it is called directly like this.
    ExpectPoint(m_frame->GetFrameLineLeftTopPoint(), 20, -5);
    ExpectPoint(m_frame->GetFrameLineRightBottomPoint(), 195, -95);
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

}  // namespace
}  // namespace frametest
