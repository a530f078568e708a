#pragma once
// A drawing (sheet) frame as an element of a family document. Unlike the
// stair it reads no family parameters: its own persisted properties say which
// sheet it is (orientation, sheet code, lengthening), which line styles draw
// it, and where its inner frame's corners ended up at the last regeneration.
//
// Drawing coordinates: a Landscape sheet covers x from 0 to its long side and
// y from 0 down to minus its short side, binding margin on the left. A Portrait
// sheet is the same drawing turned clockwise a quarter turn about the origin,
// (x, y) -> (y, -x): it covers x from minus the short side to 0 and y from
// minus the long side to 0, binding margin along the top.
#include <string>
#include <vector>

#include "platform/FamilyService/FamilyService.h"
#include "platform/DevService/FilePath.h"
#include "platform/GraphicsNode/IGraphicsNodeGroup.h"
#include "platform/Math/Vector3d.h"
#include "src/DorvaneExport.h"
#include "src/TqDrawingLayoutFrameData.h"
#include "src/TqPersistentClass.h"

namespace zarn {
class IInstance;
}

namespace tq {

class DORVANE_EXPORT DrawingFrameFamily : public tolv::FamForm {
    TQ_PERSISTENT_CLASS(tq::DrawingFrameFamily, tolv::FamForm)
    // Inner frame corners (z = 0) written by every successful regeneration;
    // zero until the first one.
    TQ_PERSISTENT_PROPERTY(zarn::Vector3d, FrameLineLeftTopPoint, L"zarn::Vector3d")
    TQ_PERSISTENT_PROPERTY(zarn::Vector3d, FrameLineRightTopPoint, L"zarn::Vector3d")
    TQ_PERSISTENT_PROPERTY(zarn::Vector3d, FrameLineRightBottomPoint, L"zarn::Vector3d")
    // The frame description's three choices, set once by CreateFrame; a
    // factory-made frame is Landscape, A0, not lengthened.
    TQ_PERSISTENT_PROPERTY(DrawingLayoutFrameType, FrameType, L"DrawingLayoutFrameType")
    TQ_PERSISTENT_PROPERTY(DrawingWideCodeType, WideCodeType, L"DrawingWideCodeType")
    TQ_PERSISTENT_PROPERTY(DrawingWideLengthenType, WideLengthenType, L"DrawingWideLengthenType")
    // Styles of the four sheet-edge lines and of the four inner-frame lines;
    // invalid until CreateFrame makes them.
    TQ_PERSISTENT_PROPERTY(zarn::ElementId, WideLineStyleId, L"ElementId")
    TQ_PERSISTENT_PROPERTY(zarn::ElementId, FrameLineStyleId, L"ElementId")

public:
    // --- construction and identity ---
    DrawingFrameFamily();
    ~DrawingFrameFamily() override;

    // Installs the parameters customiser (when the element has parameters),
    // the regeneration behaviour and the classification id; nothing else.
    void InitializeObject();

    // The base's parents, then (in a family document) the family manager as
    // parent and the two line styles as references, as stored.
    void ReportParents(zarn::IElementParentReporter& reporter) const override;

    // The inner frame's top-left, top-right and bottom-right corners as the
    // last successful regeneration stored them.
    const zarn::Vector3d& GetFrameLineLeftTopPoint() { return GetFrameLineLeftTopPoint__(); }
    const zarn::Vector3d& GetFrameLineRightTopPoint() { return GetFrameLineRightTopPoint__(); }
    const zarn::Vector3d& GetFrameLineRightBottomPoint() { return GetFrameLineRightBottomPoint__(); }
    // Read access for the host and tests; the library itself reads the fields.
    DrawingLayoutFrameType GetFrameType() const { return GetFrameType__(); }
    DrawingWideCodeType GetWideCodeType() const { return GetWideCodeType__(); }
    DrawingWideLengthenType GetWideLengthenType() const { return GetWideLengthenType__(); }
    zarn::ElementId GetWideLineStyleId() const { return GetWideLineStyleId__(); }
    zarn::ElementId GetFrameLineStyleId() const { return GetFrameLineStyleId__(); }

    // --- drawing ---
    // Draws the sheet edge and then the inner frame of data into group. False
    // (with a warning) for a sheet code without table entry or a null group;
    // the group is then unchanged. document is not used.
    bool CreateFrameGRep(zarn::IDocument* document, const DrawingLayoutFrameData& data,
                         zarn::OwnerPtr<zarn::IGraphicsNodeGroup>& group);
    // Adds one rectangle of four lines (node ids 0..3) to group and gives the
    // group node id 4; the inner frame also stores its corners. sheetSize is
    // {short side, long side, margin, binding margin}. False (with a warning,
    // nothing stored or drawn) for fewer than four or non-finite values or a
    // null group.
    bool CreateDrawingLine(const std::vector<double>& sheetSize, DrawingLineType lineType,
                           zarn::OwnerPtr<zarn::IGraphicsNodeGroup>& group);

    // --- creation and placement ---
    // A new frame in the document with the description's three choices, the
    // given category and two new black line styles (0.35 for the sheet edge,
    // 1.4 for the inner frame). Null (with a warning) without a document or
    // when the element cannot be made; a style that cannot be made is stored
    // as the invalid id.
    static DrawingFrameFamily* CreateFrame(zarn::IDocument* document, const zarn::UniIdentity& category,
                                           const DrawingLayoutFrameData& data);
    // A new black line style of that width in both its settings; the invalid
    // id (with a warning) when it cannot be made.
    zarn::ElementId CreateLineStyle(zarn::IDocument* document, double width);
    // An instance of the first type of the family named after familyFile's
    // file name, loaded from familyFile's full path when the document has no
    // family of that name, placed through a one-point input on elementId and
    // named instanceName. Null (with a warning, except for an empty path) when
    // any step fails; a family loaded on the way stays loaded. uid is not read.
    static zarn::IInstance* CreateFamilyInstance(zarn::IDocument* document, const zarn::UniIdentity& uid,
                                                 const zarn::FilePath& familyFile, const std::wstring& instanceName,
                                                 const zarn::ElementId& elementId);
    // Moves the first instance's bottom-right box corner onto the inner
    // frame's bottom-right corner, and the second's onto the top-right corner
    // of a Portrait frame, or, turned a quarter turn anticlockwise (right-hand
    // about +z) about that box corner, onto the top-left corner of a Landscape
    // frame. Either instance may be null. False (with a warning) without a
    // document or frame, or when an instance has no usable graphics box, no
    // transformation component or refuses the move; an instance already moved
    // stays moved.
    static bool AdjustPosition(zarn::IDocument* document, DrawingFrameFamily* frame, zarn::IInstance* firstInstance,
                               zarn::IInstance* secondInstance);

private:
    friend class DrawingFrameFamilyGRepCalculator;
    // Rebuilds the frame's graphics from its persisted choices; on a sheet code
    // without table entry it posts a transaction error and keeps the previous
    // graphics and corners.
    void ComputeGRep();
};

}  // namespace tq
