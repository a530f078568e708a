/*
 * Defines how a drawing frame description is copied and moved, and works out the sheet sizes that
 * belong to it. The size calculation hands the caller a copy of the constant table in which the
 * one sheet chosen by the description has its long side lengthened. The descriptions hold only the
 * choice of sheet and lengthening; the measurements stay in the table.
 */
#include "src/TqDrawingLayoutFrameData.h"

#include <utility>

#include "src/LoadOrder.h"
#include "src/TqWarn.h"

namespace tq {

namespace {

const char* const kUnit = "TqDrawingLayoutFrameData";

// Sheet sizes {short side, long side, margin, binding margin} in mm.
DORVANE_LOAD_STEP(DORVANE_LOAD_SHEET_SIZES) const DrawingWideCodeSizes DrawingWideCodeSizeTable = {
    {DrawingWideCodeType::A0, {841, 1189, 10, 25}},
    {DrawingWideCodeType::A1, {594, 841, 10, 25}},
    {DrawingWideCodeType::A2, {420, 594, 10, 25}},
    {DrawingWideCodeType::A3, {297, 420, 5, 25}},
    {DrawingWideCodeType::A4, {210, 297, 5, 25}},
};

// Returns b plus the chosen fraction of it. For b = 420 the results are 420, 525, 630, 735 and
// 840, from no lengthening to full. The switch has no default, so a value outside the enumerators
// drops to the last return.
double LengthenedLongSide(double b, DrawingWideLengthenType lengthen) {
    switch (lengthen) {
    case DrawingWideLengthenType::LengthenNone:
        return b;
    case DrawingWideLengthenType::LengthenQuarter:
        return b * 0.25 + b;
    case DrawingWideLengthenType::LengthenHalf:
        return b * 0.5 + b;
    case DrawingWideLengthenType::LengthenThreeQuarters:
        return (b * 3.0) * 0.25 + b;
    case DrawingWideLengthenType::LengthenFull:
        return b + b;
    }
    return b;  // a stored value outside the list
}

}  // namespace

// --- the frame description ----------------------------------------------------

DrawingLayoutFrameData::DrawingLayoutFrameData()
    : m_firstFilePath(std::wstring()), m_secondFilePath(std::wstring()) {}

DrawingLayoutFrameData::DrawingLayoutFrameData(DrawingLayoutFrameType frameType, DrawingWideCodeType wideCodeType,
                                               DrawingWideLengthenType wideLengthenType)
    : m_frameType(frameType), m_wideCodeType(wideCodeType), m_wideLengthenType(wideLengthenType),
      m_firstFilePath(std::wstring()), m_secondFilePath(std::wstring()) {}

DrawingLayoutFrameData::DrawingLayoutFrameData(const DrawingLayoutFrameData& other) = default;

// Only the text is really moved. The enums and both file paths are copied, so the source keeps
// them.
DrawingLayoutFrameData::DrawingLayoutFrameData(DrawingLayoutFrameData&& other) noexcept
    : m_frameType(other.m_frameType), m_wideCodeType(other.m_wideCodeType),
      m_wideLengthenType(other.m_wideLengthenType), m_firstFilePath(other.m_firstFilePath),
      m_secondFilePath(other.m_secondFilePath), m_text(std::move(other.m_text)) {
    // Moving from a standard string or container does not in general promise an empty source;
    // clearing settles it.
    other.m_text.clear();
}

DrawingLayoutFrameData& DrawingLayoutFrameData::operator=(const DrawingLayoutFrameData& other) = default;

DrawingLayoutFrameData& DrawingLayoutFrameData::operator=(DrawingLayoutFrameData&& other) noexcept {
    // Without this test a self-assignment would reach the clear below and lose the text.
    if (this == &other)
        return *this;
    m_frameType = other.m_frameType;
    m_wideCodeType = other.m_wideCodeType;
    m_wideLengthenType = other.m_wideLengthenType;
    m_firstFilePath = other.m_firstFilePath;
    m_secondFilePath = other.m_secondFilePath;
    m_text = std::move(other.m_text);
    other.m_text.clear();
    return *this;
}

DrawingLayoutFrameData::~DrawingLayoutFrameData() = default;

// --- the sheet-size table -----------------------------------------------------

DrawingLayoutFrameDataUtils& DrawingLayoutFrameDataUtils::operator=(const DrawingLayoutFrameDataUtils& /*other*/) {
    // Assignment reads and writes nothing; the size calculation works from its arguments and the
    // constant table alone.
    return *this;
}

DrawingLayoutFrameDataUtils& DrawingLayoutFrameDataUtils::operator=(DrawingLayoutFrameDataUtils&& /*other*/) noexcept {
    return *this;
}

// Gives back the whole table, not just the chosen sheet: A3 with LengthenHalf yields {297, 630, 5,
// 25} for A3 and leaves the other four rows at their standard sizes.
bool DrawingLayoutFrameDataUtils::CalculateDrawingLengthenSize(const DrawingLayoutFrameData& data,
                                                               DrawingWideCodeSizes& sizes) {
    // Working on a copy keeps one call's lengthening out of the next. It also replaces whatever
    // the caller's map held, even when the code is then not found and the answer is false.
    sizes = DrawingWideCodeSizeTable;
    auto entry = sizes.find(data.m_wideCodeType);
    if (entry == sizes.end()) {
        TQ_WARN(kUnit, "tq::DrawingLayoutFrameDataUtils::CalculateDrawingLengthenSize", L"无效的图幅代号");
        return false;
    }
    // Index 1 is the long side; the short side and the margins are never lengthened.
    entry->second[1] = LengthenedLongSide(entry->second[1], data.m_wideLengthenType);
    return true;
}

}  // namespace tq
