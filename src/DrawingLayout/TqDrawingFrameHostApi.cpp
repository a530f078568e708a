/*
 * Translates between the host's plain integers, pointers and arrays and the typed interface of
 * DrawingFrameFamily. Creation, placement and adjustment are forwarded to its static functions,
 * while Describe copies a frame's stored values out into a struct the caller owns. Nothing is
 * remembered between calls, so the host passes the document and elements each time. Corners are
 * written by regeneration, so adjusting or describing a frame before its first one works with zero
 * points.
 */
#include "src/DrawingLayout/TqDrawingFrameHostApi.h"

#include "platform/Model/Family.h"
#include "src/DrawingLayout/TqDrawingFrameFamily.h"

namespace {

void CopyPoint(const zarn::Vector3d& point, double (&target)[3]) {
    target[0] = point.X();
    target[1] = point.Y();
    target[2] = point.Z();
}

}  // namespace

zarn::IElement* TqDrawingFrameHost_CreateFrame(zarn::IDocument* document, const zarn::UniIdentity* category,
                                               std::int32_t frameType, std::int32_t wideCodeType,
                                               std::int32_t wideLengthenType) {
    // Checked because category is dereferenced below; a null document is passed on, and
    // CreateFrame answers it with a warning and null.
    if (!category)
        return nullptr;
    // The casts do no range check, so a sheet code without a table entry still yields a frame and
    // fails only at regeneration.
    const tq::DrawingLayoutFrameData data(static_cast<tq::DrawingLayoutFrameType>(frameType),
                                          static_cast<tq::DrawingWideCodeType>(wideCodeType),
                                          static_cast<tq::DrawingWideLengthenType>(wideLengthenType));
    return tq::DrawingFrameFamily::CreateFrame(document, *category, data);
}

zarn::IInstance* TqDrawingFrameHost_CreateFamilyInstance(zarn::IDocument* document, const std::wstring* familyFile,
                                                         const std::wstring* instanceName) {
    if (!familyFile || !instanceName)
        return nullptr;
    // The default identity merely fills a parameter that CreateFamilyInstance does not read.
    return tq::DrawingFrameFamily::CreateFamilyInstance(document, zarn::UniIdentity(), zarn::FilePath(*familyFile),
                                                        *instanceName, zarn::ElementId::InvalidID);
}

bool TqDrawingFrameHost_AdjustPosition(zarn::IDocument* document, zarn::IElement* frame,
                                       zarn::IInstance* firstInstance, zarn::IInstance* secondInstance) {
    // An element of another type becomes null in the cast, which AdjustPosition reports as a
    // missing frame.
    return tq::DrawingFrameFamily::AdjustPosition(document, zarn::QueryAs<tq::DrawingFrameFamily>(frame),
                                                  firstInstance, secondInstance);
}

bool TqDrawingFrameHost_Describe(const zarn::IElement* element, TqDrawingFrameState* state) {
    // The corner getters are not const: they are the frame's public read
    // access, which reads without announcing a change.
    auto* frame = const_cast<tq::DrawingFrameFamily*>(zarn::QueryAs<tq::DrawingFrameFamily>(element));
    // Both pointers are tested before the first write, so a false result never leaves state half
    // filled.
    if (!frame || !state)
        return false;
    state->frameType = static_cast<std::int32_t>(frame->GetFrameType());
    state->wideCodeType = static_cast<std::int32_t>(frame->GetWideCodeType());
    state->wideLengthenType = static_cast<std::int32_t>(frame->GetWideLengthenType());
    CopyPoint(frame->GetFrameLineLeftTopPoint(), state->leftTop);
    CopyPoint(frame->GetFrameLineRightTopPoint(), state->rightTop);
    CopyPoint(frame->GetFrameLineRightBottomPoint(), state->rightBottom);
    state->wideLineStyleId = frame->GetWideLineStyleId().AsInt64();
    state->frameLineStyleId = frame->GetFrameLineStyleId().AsInt64();
    return true;
}
