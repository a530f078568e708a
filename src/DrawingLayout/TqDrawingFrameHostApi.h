#pragma once
// Plain-named entry points through which a host that loads the add-in with
// dlopen lays out a drawing sheet: the frame, the family instances placed on
// it and their move to the frame corners, and what the frame stored.
#include <cstdint>
#include <string>

#include "src/DorvaneExport.h"

namespace zarn {
class IDocument;
class IElement;
class IInstance;
class UniIdentity;
}  // namespace zarn

// What a frame persists besides its graphics.
struct TqDrawingFrameState {
    std::int32_t frameType;
    std::int32_t wideCodeType;
    std::int32_t wideLengthenType;
    double leftTop[3];  // the inner frame's corners as the last regeneration stored them
    double rightTop[3];
    double rightBottom[3];
    std::int64_t wideLineStyleId;   // the sheet edge's style
    std::int64_t frameLineStyleId;  // the inner frame's style
};

extern "C" {
// As tq::DrawingFrameFamily::CreateFrame, the three choices given as their
// integer codes (any value is stored as given). Null for a null category.
DORVANE_EXPORT zarn::IElement* TqDrawingFrameHost_CreateFrame(zarn::IDocument* document,
                                                              const zarn::UniIdentity* category,
                                                              std::int32_t frameType, std::int32_t wideCodeType,
                                                              std::int32_t wideLengthenType);
// As tq::DrawingFrameFamily::CreateFamilyInstance, placed on no host element.
// Null for a null path or name.
DORVANE_EXPORT zarn::IInstance* TqDrawingFrameHost_CreateFamilyInstance(zarn::IDocument* document,
                                                                        const std::wstring* familyFile,
                                                                        const std::wstring* instanceName);
// As tq::DrawingFrameFamily::AdjustPosition; an element that is no drawing
// frame counts as no frame.
DORVANE_EXPORT bool TqDrawingFrameHost_AdjustPosition(zarn::IDocument* document, zarn::IElement* frame,
                                                       zarn::IInstance* firstInstance,
                                                       zarn::IInstance* secondInstance);
// Fills state from a drawing frame; false (state untouched) for anything else.
DORVANE_EXPORT bool TqDrawingFrameHost_Describe(const zarn::IElement* frame, TqDrawingFrameState* state);
}

// The names the host looks up, with their types.
namespace tq::drawing_frame_host {
using CreateFrameFn = zarn::IElement* (*)(zarn::IDocument*, const zarn::UniIdentity*, std::int32_t, std::int32_t,
                                          std::int32_t);
using CreateFamilyInstanceFn = zarn::IInstance* (*)(zarn::IDocument*, const std::wstring*, const std::wstring*);
using AdjustPositionFn = bool (*)(zarn::IDocument*, zarn::IElement*, zarn::IInstance*, zarn::IInstance*);
using DescribeFn = bool (*)(const zarn::IElement*, TqDrawingFrameState*);
}  // namespace tq::drawing_frame_host
