/*
 * Draws a drawing sheet frame as two rectangles, the sheet edge and the inner frame, and places
 * other instances against the inner frame's corners. CreateFrame sets up the element with its
 * three type settings and two line styles. ComputeGRep reads those settings, looks up the sheet
 * size, draws both rectangles into one group and stores the result as the element's model shape.
 * Drawing the inner frame also records three of its corners in the element. AdjustPosition reads
 * these, so the graphics must have been computed before instances are placed, and again after a
 * setting changes.
 */
#include "src/DrawingLayout/TqDrawingFrameFamily.h"

#include <cmath>

#include "platform/DevService/GuidUtils.h"
#include "platform/Foundation/Constants.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/GraphicsNode/IGraphicsLine.h"
#include "platform/Math/Matrix3d.h"
#include "platform/Model/Calculator.h"
#include "platform/Model/Family.h"
#include "platform/Model/GraphicsStyle.h"
#include "platform/Model/Transaction.h"
#include "src/DrawingLayout/TqDrawingFrameFamilyCalculators.h"
#include "src/LoadOrder.h"
#include "src/TqFamilyFormSupport.h"
#include "src/TqWarn.h"

namespace tq {

namespace {
const char* const kUnit = "TqDrawingFrameFamily";
}  // namespace

// Internal to the library; its full name (checked at registration) carries no
// anonymous namespace.
class DrawingFrameFamilyRegenerationBehavior : public zarn::ElementRegenerationBehavior {
    TQ_PERSISTENT_CLASS(tq::DrawingFrameFamilyRegenerationBehavior, zarn::ElementRegenerationBehavior)
    TQ_PERSISTENT_COMPONENT_IDENTITY()
public:
    // Starts without an owner; until one is set, GetCalculators warns and adds nothing.
    DrawingFrameFamilyRegenerationBehavior() { SetOwnerElement(nullptr); }
    // The frame's one calculator, at every regeneration (a frame has no sketch).
    void GetCalculators(zarn::ICalculatorCollection* calculators) const override;
};

TQ_PERSISTENT_CLASS_IMPL(tq::DrawingFrameFamilyRegenerationBehavior, zarn::ElementRegenerationBehavior,
                         L"8C743F5E - 9335 - 48F9 - 885B - 4FBCBA4DC357")
TQ_PERSISTENT_CLASS_IMPL(tq::DrawingFrameFamily, tolv::FamForm, L"EED3C446 - E7A1 - 4533 - 8FDB - 396D4F447743")

}  // namespace tq

// Registration stands outside namespace tq and names the classes in full. Both use the same
// load-order value.
TQ_PERSISTENT_CLASS_REGISTER(tq::DrawingFrameFamilyRegenerationBehavior, DORVANE_LOAD_DRAWING_FRAME_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(tq::DrawingFrameFamily, DORVANE_LOAD_DRAWING_FRAME_SCHEMAS)

namespace tq {

// --- the element ----------------------------------------------------------------

DrawingFrameFamily::DrawingFrameFamily() { InitializeObject(); }

DrawingFrameFamily::~DrawingFrameFamily() = default;

// Run by the constructor. It attaches the parameter customizer and the regeneration behavior,
// without which the element would offer no calculator for its graphics.
void DrawingFrameFamily::InitializeObject() {
    if (!GetElementImpl()) {
        TQ_WARN(kUnit, "tq::DrawingFrameFamily::InitializeObject", L"GetElementImpl() 返回空指针");
        return;
    }
    if (zarn::IElementParameters* parameters = GetElementParameters()) {
        // The customizer is given this element's address and is owned by the element's own
        // parameters.
        parameters->SetCustomizer(
            zarn::OwnerPtr<zarn::IElementParametersCustomizer>(new tolv::FamFormParametersCustomizer(this)));
    }
    zarn::ElementImpl::SetElementRegenerationComponent(
        this, zarn::OwnerPtr<zarn::IElementRegenerationComponent>(new DrawingFrameFamilyRegenerationBehavior()));
    // The class GUID serves as the classification, so frames share one value whatever their size
    // or direction.
    SetClassificationUid(GetClassId().GetGuid());
}

void DrawingFrameFamily::ReportParents(zarn::IElementParentReporter& reporter) const {
    tolv::FamForm::ReportParents(reporter);
    // When the family manager parent can't be reported, the method stops and the two line styles
    // go unreported as well.
    if (!ReportFamilyManagerParent(TQ_WARNING_SITE(kUnit, "tq::DrawingFrameFamily::ReportParents"), *this, reporter))
        return;
    reporter.ReportReference(GetWideLineStyleId__());
    reporter.ReportReference(GetFrameLineStyleId__());
}

// --- regeneration ---------------------------------------------------------------

void DrawingFrameFamilyRegenerationBehavior::GetCalculators(zarn::ICalculatorCollection* calculators) const {
    const char* const function = "tq::DrawingFrameFamilyRegenerationBehavior::GetCalculators";
    // The query also gives null for an owner of another class, so that case ends in the same
    // warning as a missing owner.
    const DrawingFrameFamily* frame = zarn::QueryAs<DrawingFrameFamily>(GetOwnerElement());
    if (!frame) {
        TQ_WARN(kUnit, function, L"Element为空。");
        return;
    }
    zarn::ElementRegenerationBehavior::GetCalculators(calculators);
    if (calculators)
        AddGRepCalculator(TQ_WARNING_SITE(kUnit, function), *frame, *calculators,
                          &CreateDrawingFrameFamilyGRepCalculator);
}

// Builds the complete shape first and hands it over in the last step. A failure on the way returns
// early and leaves the previous model shape in place, though the stored inner frame corners may
// already be the new ones.
void DrawingFrameFamily::ComputeGRep() {
    const char* const function = "tq::DrawingFrameFamily::ComputeGRep";
    zarn::IDocument* document = GetDocument();
    const DrawingLayoutFrameData description(GetFrameType__(), GetWideCodeType__(), GetWideLengthenType__());
    // The group isn't tested here because CreateFrameGRep refuses a null one, which then ends in
    // the user-visible error below.
    zarn::OwnerPtr<zarn::IGraphicsNodeGroup> group = zarn::IGraphicsNodeGroup::Create();
    if (!CreateFrameGRep(document, description, group)) {
        std::wstring text = Translate(L"输入数据非法，造型可能会有问题");
        // The value 3 is TransactionErrorType::General. With a null document the error is
        // discarded and the false result is ignored.
        zarn::UserTransactionUtils::PostTransactionError(
            document, zarn::ITransactionError::CreateGeneralError(zarn::TransactionErrorType(3), text));
        return;
    }
    zarn::OwnerPtr<zarn::IGraphicsElementShape> shape =
        zarn::IGraphicsElementShape::Create(zarn::GraphicsRenderLayer(0));
    if (!shape) {
        TQ_WARN(kUnit, function, L"pShape为空");
        return;
    }
    // The group is moved into the shape and must not be used after this line.
    shape->AddChild(std::move(group));
    shape->SetElementId(GetElementId());
    shape->SetId(zarn::GraphicsNodeId(0));
    zarn::IElementModelShape* modelShape = GetElementModelShape();
    if (!modelShape) {
        TQ_WARN(kUnit, function, L"pElementModelShape为空");
        return;
    }
    modelShape->SetShape(std::move(shape));
}

bool DrawingFrameFamily::CreateFrameGRep(zarn::IDocument* /*document*/, const DrawingLayoutFrameData& data,
                                         zarn::OwnerPtr<zarn::IGraphicsNodeGroup>& group) {
    const char* const function = "tq::DrawingFrameFamily::CreateFrameGRep";
    if (!group) {
        TQ_WARN(kUnit, function, L"group为空");
        return false;
    }
    // The size table is computed for this frame's settings and then searched by the sheet code. A
    // code without an entry draws nothing.
    DrawingWideCodeSizes sizes;
    DrawingLayoutFrameDataUtils::CalculateDrawingLengthenSize(data, sizes);
    auto entry = sizes.find(data.m_wideCodeType);
    if (entry == sizes.end()) {
        TQ_WARN(kUnit, function, L"无效的图幅代号");
        return false;
    }
    const std::vector<double> sheetSize = entry->second;
    // The sheet edge is drawn first, and if it fails the inner frame isn't tried. If the inner
    // frame fails, the group already holds the edge's four lines, but ComputeGRep then drops the
    // whole group.
    return CreateDrawingLine(sheetSize, DrawingLineType::WideLine, group) &&
           CreateDrawingLine(sheetSize, DrawingLineType::FrameLine, group);
}

namespace {

// The Portrait turn: clockwise a quarter turn about the origin seen from +z,
// (x, y) -> (y, -x). Written out rather than made with Matrix3d::MakeRotate,
// which turns anticlockwise, so that the corners come out exact.
zarn::Matrix3d PortraitQuarterTurn() {
    // Arguments are row, column and value. The point (100, -20) becomes (-20, -100). Entries
    // outside x and y keep what the Matrix3d constructor gave them.
    zarn::Matrix3d turn;
    turn.Set(0, 0, 0.0);
    turn.Set(0, 1, 1.0);
    turn.Set(1, 0, -1.0);
    turn.Set(1, 1, 0.0);
    return turn;
}

// The names describe the upright position. After the Portrait turn a corner keeps its name
// although it is drawn elsewhere.
struct Rectangle {
    zarn::Vector3d topLeft, topRight, bottomLeft, bottomRight;
};

// The sheet edge spans x 0..b and y 0..-a; the inner frame keeps the binding
// margin d on the left and the margin c on the other three sides.
Rectangle UprightRectangle(double a, double b, double c, double d, bool innerFrame) {
    // With a = 297, b = 420, c = 5 and d = 25 the edge runs from (0, 0) to (420, -297).
    if (!innerFrame)
        return {zarn::Vector3d(0, 0, 0), zarn::Vector3d(b, 0, 0), zarn::Vector3d(0, -a, 0), zarn::Vector3d(b, -a, 0)};
    // The same numbers give an inner frame from (25, -5) to (415, -292): 25 is left free on the
    // left and 5 on each other side.
    return {zarn::Vector3d(d, -c, 0), zarn::Vector3d(b - c, -c, 0), zarn::Vector3d(d, c - a, 0),
            zarn::Vector3d(b - c, c - a, 0)};
}

}  // namespace

// Draws one rectangle as four lines. The lines are finished before the group or the stored corners
// change, so a false result means that this call altered neither.
bool DrawingFrameFamily::CreateDrawingLine(const std::vector<double>& sheetSize, DrawingLineType lineType,
                                           zarn::OwnerPtr<zarn::IGraphicsNodeGroup>& group) {
    const char* const function = "tq::DrawingFrameFamily::CreateDrawingLine";
    if (!group) {
        TQ_WARN(kUnit, function, L"group为空");
        return false;
    }
    // The four values are the sheet's height, its width, the common margin and the binding margin,
    // in that order. Further values are ignored.
    if (sheetSize.size() < 4) {
        TQ_WARN(kUnit, function, L"图幅尺寸数据不足");
        return false;
    }
    // An infinite or NaN size would spread into the corners and from there into the positions that
    // AdjustPosition works out.
    for (std::size_t i = 0; i < 4; ++i) {
        if (!std::isfinite(sheetSize[i])) {
            TQ_WARN(kUnit, function, L"图幅尺寸数据非法");
            return false;
        }
    }
    // Any line type other than the sheet edge is drawn, stored and styled as
    // the inner frame.
    const bool innerFrame = lineType != DrawingLineType::WideLine;
    Rectangle corners = UprightRectangle(sheetSize[0], sheetSize[1], sheetSize[2], sheetSize[3], innerFrame);
    // Stored corners: the top left, top right and bottom right of the frame as drawn.
    zarn::Vector3d leftTop = corners.topLeft, rightTop = corners.topRight, rightBottom = corners.bottomRight;
    // In the 297 by 420 example the inner top left (25, -5) turns to (-5, -25), the top right
    // (415, -5) to (-5, -415) and the bottom left (25, -292) to (-292, -25). The last has the
    // smallest x and the largest y, so it is now the top left, and the binding margin lies along
    // the top.
    if (GetFrameType__() == DrawingLayoutFrameType::Portrait) {
        const zarn::Matrix3d turn = PortraitQuarterTurn();
        corners.topLeft = turn * corners.topLeft;
        corners.topRight = turn * corners.topRight;
        corners.bottomRight = turn * corners.bottomRight;
        corners.bottomLeft = turn * corners.bottomLeft;
        // Turned, the bottom-left corner becomes the top left, the top left the
        // top right and the top right the bottom right.
        leftTop = corners.bottomLeft;
        rightTop = corners.topLeft;
        rightBottom = corners.topRight;
    }
    const zarn::ElementId styleId = innerFrame ? GetFrameLineStyleId__() : GetWideLineStyleId__();
    // Goes round the rectangle so that each line ends where the next begins. The table points at
    // the corners after the turn, so both directions share it.
    const zarn::Vector3d* ends[4][2] = {{&corners.topLeft, &corners.topRight},
                                        {&corners.topRight, &corners.bottomRight},
                                        {&corners.bottomRight, &corners.bottomLeft},
                                        {&corners.bottomLeft, &corners.topLeft}};
    zarn::OwnerPtr<zarn::IGraphicsLine> lines[4];
    // Creation is kept apart from adding, so that a line that can't be made doesn't leave a
    // partial rectangle in the group.
    for (int i = 0; i < 4; ++i) {
        lines[i] = zarn::IGraphicsLine::Create(*ends[i][0], *ends[i][1]);
        if (!lines[i]) {  // sizes so large that a corner overflows
            TQ_WARN(kUnit, function, L"图幅尺寸数据非法");
            return false;
        }
        lines[i]->SetId(zarn::GraphicsNodeId(i));
        lines[i]->SetStyleId(styleId);
    }
    // The sheet edge must not write these members, because instances are placed against the inner
    // frame. They stay in the element for AdjustPosition.
    if (innerFrame) {
        m_FrameLineLeftTopPoint = leftTop;
        m_FrameLineRightTopPoint = rightTop;
        m_FrameLineRightBottomPoint = rightBottom;
    }
    for (zarn::OwnerPtr<zarn::IGraphicsLine>& line : lines)
        group->AddChild(std::move(line));
    // The group takes the number after the lines' 0 to 3. The method runs once for each rectangle
    // and sets the same value both times.
    group->SetId(zarn::GraphicsNodeId(4));
    return true;
}

// --- creation and placement -------------------------------------------------------

DrawingFrameFamily* DrawingFrameFamily::CreateFrame(zarn::IDocument* document, const zarn::UniIdentity& category,
                                                    const DrawingLayoutFrameData& data) {
    const char* const function = "tq::DrawingFrameFamily::CreateFrame";
    if (!document) {
        TQ_WARN(kUnit, function, L"文档为空");
        return nullptr;
    }
    // Option 0 is ElementCreationOptions::Normal. The element is created without an external
    // object and with an invalid identity.
    DrawingFrameFamily* frame = zarn::DocUtil::CreateElement<DrawingFrameFamily>(
        document, zarn::ElementCreationOptions(0), zarn::OwnerPtr<zarn::IExternalObject>(),
        zarn::UniIdentity(zarn::GuidUtils::GetInvalid()));
    if (!frame) {
        TQ_WARN(kUnit, function, L"pFrame为空。");
        return nullptr;
    }
    zarn::IElementBasicInformation* information = frame->GetBasicInformation();
    if (!information) {
        TQ_WARN(kUnit, function, L"pFrame->GetBasicInformation()为空");
        return nullptr;
    }
    information->SetCategory(category);
    // These three settings are what ComputeGRep later reads back to find the sheet size and
    // direction, so they belong before the first regeneration.
    frame->SetFrameType__(data.m_frameType);
    frame->SetWideCodeType__(data.m_wideCodeType);
    frame->SetWideLengthenType__(data.m_wideLengthenType);
    // Despite the names, the style with width 0.35 goes to the sheet edge and the heavier one with
    // 1.4 to the inner frame. If a style can't be created its id is InvalidID, and the frame is
    // still returned.
    frame->SetWideLineStyleId__(frame->CreateLineStyle(document, 0.35));
    frame->SetFrameLineStyleId__(frame->CreateLineStyle(document, 1.4));
    return frame;
}

// Makes a black style with the given width in both of its colour and width pairs. Failures give
// InvalidID rather than stop the caller.
zarn::ElementId DrawingFrameFamily::CreateLineStyle(zarn::IDocument* document, double width) {
    const char* const function = "tq::DrawingFrameFamily::CreateLineStyle";
    if (!document) {
        TQ_WARN(kUnit, function, L"pDoc为空");
        return zarn::ElementId::InvalidID;
    }
    zarn::OwnerPtr<zarn::IGraphicsStyleData> data = zarn::IGraphicsStyleData::Create();
    if (!data) {
        TQ_WARN(kUnit, function, L"创建GraphicsStyleData失败");
        return zarn::ElementId::InvalidID;
    }
    data->SetColor1(zarn::Color::Black);
    data->SetWidth1(width);
    data->SetColor2(zarn::Color::Black);
    data->SetWidth2(width);
    zarn::IGraphicsStyle* style = zarn::IGraphicsStyle::Create(document, zarn::ElementCreationOptions(0));
    if (!style) {
        TQ_WARN(kUnit, function, L"创建GraphicsStyle失败");
        return zarn::ElementId::InvalidID;
    }
    style->SetStyleData(*data);
    return style->GetElementId();
}

// Places the first type of a family, loading the family from the file when the document doesn't
// have it yet. Null is returned on failure, and the uid isn't used.
zarn::IInstance* DrawingFrameFamily::CreateFamilyInstance(zarn::IDocument* document, const zarn::UniIdentity& /*uid*/,
                                                          const zarn::FilePath& familyFile,
                                                          const std::wstring& instanceName,
                                                          const zarn::ElementId& elementId) {
    const char* const function = "tq::DrawingFrameFamily::CreateFamilyInstance";
    if (!document) {
        TQ_WARN(kUnit, function, L"文档为空");
        return nullptr;
    }
    const std::wstring familyName = familyFile.GetFileNameWithoutExtension();
    const zarn::FilePath copy(familyFile);
    const std::wstring fullPath = copy.GetFullPath();
    // A path without a usable file name ends here without a warning.
    if (familyName.empty() || fullPath.empty())
        return nullptr;
    // The search goes by file name without folder or extension. A family of that name already in
    // the document is used as it is, even if the path points to a different file.
    zarn::IFamily* family = zarn::IFamily::GetFamilyByName(document, familyName);
    if (!family) {
        std::wstring errorText;
        // The loader's error text isn't passed on; a failed load shows up as the null family
        // tested next.
        family = zarn::FamilyUtils::LoadFamily(document, fullPath, errorText, nullptr);
    }
    if (!family) {
        TQ_WARN(kUnit, function, L"pFamily为空");
        return nullptr;
    }
    const std::vector<zarn::IElement*> types = family->GetInstanceTypes();
    if (types.empty()) {
        TQ_WARN(kUnit, function, L"types为空");
        return nullptr;
    }
    const zarn::IElement* firstType = types.front();
    if (!firstType) {
        TQ_WARN(kUnit, function, L"counterSigType为空。");
        return nullptr;
    }
    const zarn::IElementBasicInformation* typeInformation = firstType->GetBasicInformation();
    if (!typeInformation) {
        TQ_WARN(kUnit, function, L"counterSigType->GetBasicInformation()为空");
        return nullptr;
    }
    // The type is chosen by name within the family, which is why the first type's basic
    // information had to be present.
    zarn::OwnerPtr<zarn::IOnePointInstanceInput> input = zarn::IOnePointInstanceInput::Create(
        document, elementId, family->GetElementId(), typeInformation->GetName());
    if (!input) {
        TQ_WARN(kUnit, function, L"pInput为空");
        return nullptr;
    }
    zarn::IInstance* instance = zarn::IInstance::CreateByOnePoint(input, true);
    if (!instance) {
        TQ_WARN(kUnit, function, L"pInstance为空");
        return nullptr;
    }
    zarn::IElementBasicInformation* instanceInformation = instance->GetBasicInformation();
    if (!instanceInformation) {
        TQ_WARN(kUnit, function, L"pInstance->GetBasicInformation()为空");
        return nullptr;
    }
    instanceInformation->SetName(instanceName);
    // A missing report service costs a warning, but the instance exists by now and is still
    // returned.
    if (zarn::ElementReportService* reports = document->GetElementReportService())
        reports->ReportElements({instance->GetElementId()});
    else
        TQ_WARN(kUnit, function, L"pReportService为空");
    return instance;
}

namespace {

// The instance's graphics box, or false when it has no graphics or nothing
// finite to place by.
bool GraphicsBox(zarn::IInstance& instance, zarn::Box3d& box) {
    zarn::IElementModelShape* modelShape = instance.GetElementModelShape();
    const zarn::IGraphicsElementShape* shape = modelShape ? modelShape->GetShape() : nullptr;
    if (!shape)
        return false;
    // The box is written before it is judged, so callers may use it when the answer is true.
    box = shape->GetBoundingBox();
    return !box.IsEmpty() && box.GetMinPoint().IsFinite() && box.GetMaxPoint().IsFinite();
}

// Shifts by an offset, not to a position; callers pass target minus current corner. The result of
// Transform is handed back.
bool MoveBy(zarn::IElementTransformationComponent& transformation, const zarn::Vector3d& offset) {
    zarn::Matrix4d matrix;
    matrix.MakeTranslate(offset);
    return transformation.Transform(matrix);
}

// Reports the frame together with the moved instance. Without a report service it warns, and the
// placement still counts as successful.
void ReportPair(zarn::IDocument& document, const DrawingFrameFamily& frame, const zarn::IInstance& instance,
                const char* function) {
    zarn::ElementReportService* reports = document.GetElementReportService();
    if (!reports) {
        TQ_WARN(kUnit, function, L"pReportService为空");
        return;
    }
    reports->ReportElements({frame.GetElementId(), instance.GetElementId()});
}

}  // namespace

// Moves up to two instances against the inner frame, and either may be null. The first goes with
// its lower right corner on the frame's lower right. The second goes to the frame's binding side,
// which is the left or, in Portrait, the top. If the second fails, the first stays where it was
// moved.
bool DrawingFrameFamily::AdjustPosition(zarn::IDocument* document, DrawingFrameFamily* frame,
                                        zarn::IInstance* firstInstance, zarn::IInstance* secondInstance) {
    const char* const function = "tq::DrawingFrameFamily::AdjustPosition";
    if (!frame) {
        TQ_WARN(kUnit, function, L"pFrame为空");
        return false;
    }
    if (!document) {
        TQ_WARN(kUnit, function, L"文档为空");
        return false;
    }
    if (firstInstance) {
        zarn::Box3d box;
        if (!GraphicsBox(*firstInstance, box)) {
            TQ_WARN(kUnit, function, L"pElementModelShape为空。");
            return false;
        }
        const zarn::Vector3d corner(box.GetMaxPoint().X(), box.GetMinPoint().Y(), box.GetMinPoint().Z());
        // With the box corner at (50, 10) and the frame corner at (415, -292) the offset is (365,
        // -302).
        const zarn::Vector3d offset = frame->GetFrameLineRightBottomPoint__() - corner;
        zarn::IElementTransformationComponent* transformation = firstInstance->GetElementTransformationComponent();
        if (!transformation) {
            TQ_WARN(kUnit, function, L"pTransformation为空");
            return false;
        }
        if (!MoveBy(*transformation, offset)) {
            TQ_WARN(kUnit, function, L"移动实例失败");
            return false;
        }
        ReportPair(*document, *frame, *firstInstance, function);
    }
    // Having no second instance is a success, also when the first was null and nothing moved.
    if (!secondInstance)
        return true;

    zarn::IElementTransformationComponent* transformation = secondInstance->GetElementTransformationComponent();
    if (!transformation) {
        TQ_WARN(kUnit, function, L"pTransformation为空");
        return false;
    }
    zarn::Box3d box;
    if (!GraphicsBox(*secondInstance, box)) {
        TQ_WARN(kUnit, function, L"pElementModelShape为空。");
        return false;
    }
    // Taken before any rotation. This lower right corner is both the pivot of the turn and the
    // point that is brought to the target.
    const zarn::Vector3d corner(box.GetMaxPoint().X(), box.GetMinPoint().Y(), box.GetMaxPoint().Z());
    // In Portrait the instance stays upright, and its lower right corner meets the frame's top
    // right, so it lies above the frame's top line.
    zarn::Vector3d target = frame->GetFrameLineRightTopPoint__();
    if (frame->GetFrameType__() != DrawingLayoutFrameType::Portrait) {
        target = frame->GetFrameLineLeftTopPoint__();
        // Turning about the corner leaves that corner in place, so the offset below stays right
        // without measuring the box again; another pivot would need a new box. For an
        // anticlockwise quarter turn, a box 10 wide and 4 high ends up 4 wide and 10 high, hanging
        // down to the left of the frame from its top left corner.
        if (!transformation->Rotate(corner, zarn::Vector3d::UnitZ, zarn::MATH_PI_2)) {
            TQ_WARN(kUnit, function, L"旋转实例失败");
            return false;
        }
    }
    if (!MoveBy(*transformation, target - corner)) {
        TQ_WARN(kUnit, function, L"移动实例失败");
        return false;
    }
    // Reported after the turn and the move have both succeeded, so a failed placement of this
    // instance isn't announced.
    ReportPair(*document, *frame, *secondInstance, function);
    return true;
}

}  // namespace tq
