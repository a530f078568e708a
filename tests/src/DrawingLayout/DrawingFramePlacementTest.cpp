/*
 * Checks what happens around the drawn frame: creating it with its two line styles, loading a
 * family file and placing an instance of it, and moving a title block and a signature to their
 * corners. The steps depend on each other, because AdjustPosition reads the corners that a
 * regeneration stored in the frame and the bounding boxes of instances already placed. Results are
 * read from three places: the instances' boxes, the document's report service, which collects
 * groups of element ids, and the message log. Loading and placing add to the reports as well, so
 * tests that compare them exactly clear the service first where needed.
 */
#include "FrameFixture.h"

#include <cmath>
#include <fstream>

#include "platform/Model/GraphicsStyle.h"

namespace frametest {
namespace {

zarn::Box3d Box(double x0, double y0, double z0, double x1, double y1, double z1) {
    return zarn::Box3d(zarn::Vector3d(x0, y0, z0), zarn::Vector3d(x1, y1, z1));
}

// Gives the box where the instance stands now, moves included, and an empty box when the element
// has no shape.
zarn::Box3d BoxOf(const zarn::IElement* element) {
    const zarn::IGraphicsElementShape* shape = element->GetElementModelShape()->GetShape();
    return shape ? shape->GetBoundingBox() : zarn::Box3d();
}

void ExpectBox(const zarn::Box3d& box, const zarn::Box3d& expected) {
    // An empty box has no meaningful corners, so the helper gives up before comparing them. The
    // assertion leaves this helper, not the calling test.
    ASSERT_FALSE(box.IsEmpty());
    ExpectPoint(box.GetMinPoint(), expected.GetMinPoint().X(), expected.GetMinPoint().Y(), expected.GetMinPoint().Z());
    ExpectPoint(box.GetMaxPoint(), expected.GetMaxPoint().X(), expected.GetMaxPoint().Y(), expected.GetMaxPoint().Z());
}

class FrameCreationTest : public FrameTest {};

TEST_F(FrameCreationTest, StoresTheDescriptionAndTwoBlackStylesOfTheirWidths) {
    DrawingFrameFamily* frame =
        MakeFrame(DrawingLayoutFrameType::Portrait, DrawingWideCodeType::A3, DrawingWideLengthenType::LengthenHalf);
    ASSERT_NE(frame, nullptr);
    // The returned pointer must be the element the document holds under that id, not a separate
    // object.
    EXPECT_EQ(m_document->GetElementById(frame->GetElementId()), static_cast<zarn::IElement*>(frame));
    EXPECT_EQ(frame->GetBasicInformation()->GetCategory(), TitleBlocksCategory());
    EXPECT_EQ(frame->GetFrameType(), DrawingLayoutFrameType::Portrait);
    EXPECT_EQ(frame->GetWideCodeType(), DrawingWideCodeType::A3);
    EXPECT_EQ(frame->GetWideLengthenType(), DrawingWideLengthenType::LengthenHalf);
    EXPECT_EQ(frame->GetFrameLineRightBottomPoint(), zarn::Vector3d::Zero) << "corners wait for the regeneration";

    // Expected pen widths: the sheet edge is drawn thin (0.35) and the inner frame thick (1.4).
    const struct {
        zarn::ElementId id;
        double width;
    } styles[] = {{frame->GetWideLineStyleId(), 0.35}, {frame->GetFrameLineStyleId(), 1.4}};
    // Each frame line needs a style element of its own; a shared one could hold just one of the
    // two widths.
    EXPECT_NE(styles[0].id, styles[1].id);
    for (const auto& expected : styles) {
        SCOPED_TRACE(expected.width);
        const auto* style = zarn::QueryAs<zarn::GraphicsStyle>(m_document->GetElementById(expected.id));
        ASSERT_NE(style, nullptr);
        // A style carries two colours and two widths, and both of each pair have to be set alike.
        const zarn::IGraphicsStyleData& data = style->GetStyleData();
        EXPECT_EQ(data.GetColor1(), zarn::Color::Black);
        EXPECT_EQ(data.GetColor2(), zarn::Color::Black);
        EXPECT_EQ(data.GetWidth1(), expected.width);
        EXPECT_EQ(data.GetWidth2(), expected.width);
    }
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

TEST_F(FrameCreationTest, NoDocumentGivesNullAndTheInvalidStyle) {
    EXPECT_EQ(tq::DrawingFrameFamily::CreateFrame(nullptr, TitleBlocksCategory(), tq::DrawingLayoutFrameData()),
              nullptr);
    EXPECT_EQ(Warnings(L"文档为空", "tq::DrawingFrameFamily::CreateFrame"), 1u);
    // CreateLineStyle is called on an object, so a proper frame is made first and just the
    // document argument is null.
    DrawingFrameFamily* frame = MakeFrame(DrawingLayoutFrameType::Landscape, DrawingWideCodeType::A1);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->CreateLineStyle(nullptr, 0.5), zarn::ElementId::InvalidID);
    EXPECT_EQ(Warnings(L"pDoc为空", "tq::DrawingFrameFamily::CreateLineStyle"), 1u);
}

class FamilyInstanceTest : public FrameTest {
protected:
    // Shortens the call to what these tests vary, the file and the instance name; the category and
    // the last id are left unset.
    zarn::IInstance* Create(const std::wstring& path, const std::wstring& name = L"block") {
        return DrawingFrameFamily::CreateFamilyInstance(m_document.get(), zarn::UniIdentity(), zarn::FilePath(path),
                                                        name, zarn::ElementId::InvalidID);
    }
};

TEST_F(FamilyInstanceTest, PlacesTheFirstTypeOfAFamilyLoadedFromItsFile) {
    // The file holds two types, one for each box. The expected box further down is the first one,
    // which shows which type is placed.
    const std::wstring path = WriteFamily("TitleBlock.zfam", {Box(-180, 0, 0, 0, 60, 0), Box(-1, -1, -1, 1, 1, 1)});
    zarn::IInstance* instance = Create(path, L"title");
    ASSERT_NE(instance, nullptr);
    // The family is found in the document under the file name without its extension.
    zarn::IFamily* family = zarn::IFamily::GetFamilyByName(m_document.get(), L"TitleBlock");
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(instance->GetFamilyId(), family->GetElementId());
    EXPECT_EQ(instance->GetTypeId(), family->GetInstanceTypes()[0]->GetElementId());
    EXPECT_EQ(instance->GetBasicInformation()->GetName(), L"title");
    ExpectBox(BoxOf(instance), Box(-180, 0, 0, 0, 60, 0));
    // Placing an instance reports one group that holds the new instance alone.
    EXPECT_EQ(m_document->GetElementReportService()->GetReports(),
              std::vector<std::vector<zarn::ElementId>>{{instance->GetElementId()}});
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

TEST_F(FamilyInstanceTest, AFamilyAlreadyInTheDocumentIsNotLoadedAgain) {
    ASSERT_NE(Create(WriteFamily("first/Block.zfam", {Box(0, 0, 0, 10, 10, 0)})), nullptr);
    // Counted after the first placement, so the family and its types are already included.
    const std::size_t elements = m_document->GetElements().size();
    // Another directory and another box, but the same file name. The family name is Block again,
    // so the one in the document is used and this file's 99 by 99 box never appears.
    zarn::IInstance* second = Create(WriteFamily("second/Block.zfam", {Box(0, 0, 0, 99, 99, 0)}));
    ASSERT_NE(second, nullptr);
    ExpectBox(BoxOf(second), Box(0, 0, 0, 10, 10, 0));
    EXPECT_EQ(m_document->GetElements().size(), elements + 1) << "only the new instance";
}

TEST_F(FamilyInstanceTest, FailuresGiveNull) {
    // The returned path is not needed here, as the table below builds it again from m_dir. With no
    // boxes the family has no types.
    WriteFamily("Empty.zfam", {});
    // The temporary stream closes at the end of this statement, so the text is on disk before any
    // case reads it.
    std::ofstream(m_dir / "NotAFamily.zfam") << "{\"format\": \"other\"}";
    // The first two paths yield no family name and fail silently. The next three name something
    // that cannot be loaded as a family, and the last loads but has nothing to place.
    const struct {
        const char* why;
        std::wstring path;
        const wchar_t* warning;  // null: none
    } cases[] = {
        {"empty path", L"", nullptr},
        {"no file name", L"/", nullptr},
        {"missing file", (m_dir / "Missing.zfam").wstring(), L"pFamily为空"},
        {"not a family", (m_dir / "NotAFamily.zfam").wstring(), L"pFamily为空"},
        {"a directory", m_dir.wstring(), L"pFamily为空"},
        {"no types", (m_dir / "Empty.zfam").wstring(), L"types为空"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Clearing for each case lets the total below prove that nothing besides the expected
        // warning was logged.
        Messages()->ClearMessages();
        EXPECT_EQ(Create(c.path), nullptr);
        if (c.warning) {
            EXPECT_EQ(Warnings(c.warning, "tq::DrawingFrameFamily::CreateFamilyInstance"), 1u);
        }
        EXPECT_EQ(Messages()->GetMessageCount(), c.warning ? 1u : 0u);
    }
    EXPECT_EQ(DrawingFrameFamily::CreateFamilyInstance(nullptr, zarn::UniIdentity(), zarn::FilePath(L"a.zfam"), L"",
                                                       zarn::ElementId::InvalidID),
              nullptr);
    // The last loop case has left a message in the log, but with another text, so this count is
    // still one.
    EXPECT_EQ(Warnings(L"文档为空", "tq::DrawingFrameFamily::CreateFamilyInstance"), 1u);
    // None of the failures above may have reported an element.
    EXPECT_TRUE(m_document->GetElementReportService()->GetReports().empty());
}

class AdjustPositionTest : public FrameTest {
protected:
    // Goes the full way through a family file, so the instance has a family, a type and a drawn
    // box like one placed in use.
    zarn::IInstance* Place(const std::string& file, const zarn::Box3d& box) {
        return DrawingFrameFamily::CreateFamilyInstance(m_document.get(), zarn::UniIdentity(),
                                                        zarn::FilePath(WriteFamily(file, {box})), L"",
                                                        zarn::ElementId::InvalidID);
    }
    // An instance made by hand: placed on box (unless null), with or without
    // an implementation to hold its transformation component.
    zarn::Instance* HandMade(const zarn::Box3d* box, bool withImplementation = true) {
        // The scope must be open while the element is created, since that is when the parts are
        // given or withheld.
        zarn::ElementPartsScope scope(withImplementation, true);
        zarn::Instance* instance = zarn::DocUtil::CreateElement<zarn::Instance>(
            m_document.get(), zarn::ElementCreationOptions(0), nullptr, zarn::UniIdentity());
        // Places the instance without a family or type, so that a test can choose the box freely.
        // A null box leaves it without graphics.
        if (instance && box)
            instance->Place(zarn::ElementId::InvalidID, zarn::ElementId::InvalidID, *box, zarn::Vector3d::Zero);
        return instance;
    }
    std::vector<std::vector<zarn::ElementId>> Reports() {
        return m_document->GetElementReportService()->GetReports();
    }

    // A regenerated A1 frame with the title block and the signature placed on
    // their boxes.
    struct FrameWithPair {
        DrawingFrameFamily* frame;
        zarn::IInstance* first;
        zarn::IInstance* second;
    };
    FrameWithPair RegeneratedFrameWithPair(DrawingLayoutFrameType type, const zarn::Box3d& firstBox,
                                           const zarn::Box3d& secondBox) {
        DrawingFrameFamily* frame = RegeneratedFrame(type, DrawingWideCodeType::A1);
        // The two files need different names: with the same one, the second call would reuse the
        // first family and its box. The frame comes first in the braces and is therefore
        // regenerated before anything is placed.
        return {frame, Place("Title.zfam", firstBox), Place("Sign.zfam", secondBox)};
    }
};

TEST_F(AdjustPositionTest, LandscapeTurnsTheSecondInstanceIntoTheBindingMargin) {
    const auto [frame, first, second] = RegeneratedFrameWithPair(
        DrawingLayoutFrameType::Landscape, Box(-180, 0, 0, 0, 60, 0), Box(-100, 0, 0, 0, 20, 0));
    ASSERT_TRUE(frame && first && second);
    // Placing the two instances has filled the service already, and the comparison below expects
    // just the groups from AdjustPosition.
    m_document->GetElementReportService()->Clear();

    EXPECT_TRUE(DrawingFrameFamily::AdjustPosition(m_document.get(), frame, first, second));
    ExpectBox(BoxOf(first), Box(651, -584, 0, 831, -524, 0));  // moved by (831, -584, 0)
    // Turned anticlockwise about its bottom-right corner (0, 0, 0), then moved
    // by (25, -10, 0): it hangs from the top-left corner along the frame line.
    ExpectBox(BoxOf(second), Box(5, -110, 0, 25, -10, 0));
    // Each moved instance is reported in a group of its own together with the frame, in the order
    // in which they are placed.
    EXPECT_EQ(Reports(), (std::vector<std::vector<zarn::ElementId>>{{frame->GetElementId(), first->GetElementId()},
                                                                    {frame->GetElementId(), second->GetElementId()}}));
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

TEST_F(AdjustPositionTest, PortraitMovesTheSecondInstanceWithoutTurning) {
    // The first instance goes by its lowest z, the second by its highest.
    const auto [frame, first, second] = RegeneratedFrameWithPair(
        DrawingLayoutFrameType::Portrait, Box(-180, 0, 5, 0, 60, 30), Box(-100, 0, 5, 0, 20, 30));
    ASSERT_TRUE(frame && first && second);
    // The lowest corner (0, 0, 5) of the first box goes to (-10, -831, 0), a move by -5 in z that
    // turns 5..30 into 0..25. The second box is held at (0, 0, 30), so its move by -30 gives
    // -25..0.
    EXPECT_TRUE(DrawingFrameFamily::AdjustPosition(m_document.get(), frame, first, second));
    ExpectBox(BoxOf(first), Box(-190, -831, 0, -10, -771, 25));   // onto (-10, -831, 0)
    ExpectBox(BoxOf(second), Box(-110, -25, -25, -10, -5, 0));    // onto (-10, -25, 0), above the frame line
}

TEST_F(AdjustPositionTest, EitherInstanceMayBeMissing) {
    DrawingFrameFamily* frame = RegeneratedFrame(DrawingLayoutFrameType::Landscape, DrawingWideCodeType::A1);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(DrawingFrameFamily::AdjustPosition(m_document.get(), frame, nullptr, nullptr));
    // No instance was moved, so nothing is reported, yet the call counts as a success.
    EXPECT_TRUE(Reports().empty());
    zarn::IInstance* second = Place("Sign.zfam", Box(-100, 0, 0, 0, 20, 0));
    ASSERT_NE(second, nullptr);
    // The second instance does not depend on the first; it lands where it does when both are
    // given.
    EXPECT_TRUE(DrawingFrameFamily::AdjustPosition(m_document.get(), frame, nullptr, second));
    ExpectBox(BoxOf(second), Box(5, -110, 0, 25, -10, 0));
}

// Each row breaks one thing and leaves the rest in order, so the single warning names that thing.
// The first instance is handled completely before the second is moved, which is why a failure in
// the second leaves the first in its new place.
TEST_F(AdjustPositionTest, FailuresStopWhereTheyAreMet) {
    DrawingFrameFamily* frame = RegeneratedFrame(DrawingLayoutFrameType::Landscape, DrawingWideCodeType::A1);
    ASSERT_NE(frame, nullptr);
    const zarn::Box3d box = Box(-100, 0, 0, 0, 20, 0);
    const double nan = std::nan("");
    const zarn::Box3d unusable = Box(nan, 0, 0, 0, 20, 0);  // placed, but draws nothing
    // Ways to build an instance for a row; Good has graphics, a usable box and a working
    // transformation.
    enum Slot { None, Good, Unplaced, EmptyBox, NoTransformation, RefusesMoves };
    const struct {
        const char* why;
        bool withDocument, withFrame;
        Slot first, second;
        const wchar_t* warning;
        // True where the failure lies with the second instance, so that the first has already been
        // moved and reported.
        bool firstMoved;
    } cases[] = {
        {"no frame", true, false, Good, Good, L"pFrame为空", false},
        {"no document", false, true, Good, Good, L"文档为空", false},
        {"first without graphics", true, true, Unplaced, Good, L"pElementModelShape为空。", false},
        {"first with an empty box", true, true, EmptyBox, Good, L"pElementModelShape为空。", false},
        {"first without transformation", true, true, NoTransformation, Good, L"pTransformation为空", false},
        {"first refuses the move", true, true, RefusesMoves, Good, L"移动实例失败", false},
        {"second without transformation", true, true, Good, NoTransformation, L"pTransformation为空", true},
        {"second without graphics", true, true, Good, Unplaced, L"pElementModelShape为空。", true},
        {"second refuses the turn", true, true, Good, RefusesMoves, L"旋转实例失败", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto make = [&](Slot slot) -> zarn::IInstance* {
            zarn::Instance* instance = nullptr;
            switch (slot) {
            case None: return nullptr;
            case Good: instance = HandMade(&box); break;
            case Unplaced: instance = HandMade(nullptr); break;
            case EmptyBox: instance = HandMade(&unusable); break;
            case NoTransformation: instance = HandMade(&box, false); break;
            case RefusesMoves:
                instance = HandMade(&box);
                // Without its owner the transformation component still exists but cannot carry out
                // a move or a turn, which separates this case from a missing component.
                instance->GetElementTransformationComponent()->SetOwnerElement(nullptr);
                break;
            }
            return instance;
        };
        zarn::IInstance* first = make(c.first);
        zarn::IInstance* second = make(c.second);
        // Taken before the call, so an unmoved second instance can be compared with its own
        // earlier box.
        const zarn::Box3d secondBefore = BoxOf(second);
        // Building the instances may log or report something itself; clearing afterwards leaves
        // what AdjustPosition adds.
        Messages()->ClearMessages();
        m_document->GetElementReportService()->Clear();

        // The instances belong to m_document even in the row that passes a null document.
        EXPECT_FALSE(DrawingFrameFamily::AdjustPosition(c.withDocument ? m_document.get() : nullptr,
                                                        c.withFrame ? frame : nullptr, first, second));
        EXPECT_EQ(Warnings(c.warning, "tq::DrawingFrameFamily::AdjustPosition"), 1u);
        EXPECT_EQ(Messages()->GetMessageCount(), 1u);
        if (c.firstMoved) {
            // The box (-100, 0) to (0, 20) was moved by (831, -584), so its bottom-right corner
            // sits on the frame's.
            ExpectBox(BoxOf(first), Box(731, -584, 0, 831, -564, 0));
            EXPECT_EQ(Reports(), (std::vector<std::vector<zarn::ElementId>>{
                                     {frame->GetElementId(), first->GetElementId()}}));
        } else {
            // The transform is checked rather than the box, because some of these instances have
            // no graphics to measure.
            EXPECT_TRUE(first->GetTransform().IsIdentity()) << "the first instance is not moved";
            EXPECT_TRUE(Reports().empty());
        }
        EXPECT_TRUE(second->GetTransform().IsIdentity()) << "the second instance is not moved";
        // An instance without graphics has no box to compare; for it the identity check above has
        // to do.
        if (!secondBefore.IsEmpty())
            ExpectBox(BoxOf(second), secondBefore);
    }
}

// A document that has no element-report service, over a real one.
class DocumentWithoutReports : public zarn::IDocument {
public:
    // Keeps a reference and owns nothing, so the wrapped document has to outlive this object.
    explicit DocumentWithoutReports(zarn::IDocument& inner) : m_inner(inner) {}
    bool IsFamilyDocument() const override { return m_inner.IsFamilyDocument(); }
    // Elements end up in the wrapped document, which is why they can be found there as well as
    // through this class.
    zarn::IElement* AddElement(zarn::OwnerPtr<zarn::NdbObject> element) override {
        return m_inner.AddElement(std::move(element));
    }
    zarn::IElement* GetElementById(const zarn::ElementId& id) const override { return m_inner.GetElementById(id); }
    std::vector<zarn::IElement*> GetElements() const override { return m_inner.GetElements(); }
    bool DeleteElement(const zarn::ElementId& id) override { return m_inner.DeleteElement(id); }
    // The one answer that differs; the other calls are passed on unchanged.
    zarn::ElementReportService* GetElementReportService() override { return nullptr; }
    zarn::IParameterDefinitionLibrary* GetParameterDefinitionLibrary() override {
        return m_inner.GetParameterDefinitionLibrary();
    }
    void AddTransactionError(zarn::OwnerPtr<zarn::ITransactionError> error) override {
        m_inner.AddTransactionError(std::move(error));
    }
    std::vector<const zarn::ITransactionError*> GetTransactionErrors() const override {
        return m_inner.GetTransactionErrors();
    }
    void ClearTransactionErrors() override { m_inner.ClearTransactionErrors(); }
    zarn::ElementId GetCategoryStyleId(const zarn::UniIdentity& category) override {
        return m_inner.GetCategoryStyleId(category);
    }
    std::vector<zarn::RegenerationRecord> Regenerate() override { return m_inner.Regenerate(); }

private:
    zarn::IDocument& m_inner;
};

TEST_F(AdjustPositionTest, WithoutAReportServiceThePlacementGoesOnUnreported) {
    DrawingFrameFamily* frame = RegeneratedFrame(DrawingLayoutFrameType::Landscape, DrawingWideCodeType::A1);
    ASSERT_NE(frame, nullptr);
    // The frame stays in the real document, and the functions under test see that document through
    // the wrapper.
    DocumentWithoutReports document(*m_document);
    zarn::IInstance* first = DrawingFrameFamily::CreateFamilyInstance(
        &document, zarn::UniIdentity(), zarn::FilePath(WriteFamily("Title.zfam", {Box(-180, 0, 0, 0, 60, 0)})),
        L"title", zarn::ElementId::InvalidID);
    ASSERT_NE(first, nullptr);
    // The missing service costs a warning, not the instance, which was returned above.
    EXPECT_EQ(Warnings(L"pReportService为空", "tq::DrawingFrameFamily::CreateFamilyInstance"), 1u);
    EXPECT_TRUE(DrawingFrameFamily::AdjustPosition(&document, frame, first, nullptr));
    EXPECT_EQ(Warnings(L"pReportService为空", "tq::DrawingFrameFamily::AdjustPosition"), 1u);
    ExpectBox(BoxOf(first), Box(651, -584, 0, 831, -524, 0));
    // The real document does have a service, and its empty list shows that nothing was reported
    // around the wrapper.
    EXPECT_TRUE(m_document->GetElementReportService()->GetReports().empty());
}

}  // namespace
}  // namespace frametest
