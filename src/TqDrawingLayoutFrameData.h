#pragma once
// What a drawing (sheet) frame is: its orientation, its sheet size (A0 to A4)
// and how far its long side is lengthened, plus the sheet-size table the frame
// is drawn from. Lengths are millimetres.
//
// The enumerations are stored as 32-bit integers and read back from persisted
// data, so any int32 value may turn up: the frame draws every orientation but
// Portrait as Landscape, a sheet code outside A0..A4 has no table entry, and a
// lengthening outside the list lengthens nothing.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/DevService/FilePath.h"
#include "src/DorvaneExport.h"

namespace tq {

enum class DrawingLayoutFrameType : std::int32_t {
    Landscape = 0,  // long side along x, binding margin on the left
    Portrait = 1,   // turned a quarter turn, binding margin on top
};

enum class DrawingWideCodeType : std::int32_t { A0 = 0, A1 = 1, A2 = 2, A3 = 3, A4 = 4 };

enum class DrawingWideLengthenType : std::int32_t {
    LengthenNone = 0,
    LengthenQuarter = 1,        // long side + 1/4 of it
    LengthenHalf = 2,           // long side + 1/2 of it
    LengthenThreeQuarters = 3,  // long side + 3/4 of it
    LengthenFull = 4,           // long side doubled
};

enum class DrawingLineType : std::int32_t {
    WideLine = 0,   // the sheet edge
    FrameLine = 1,  // the inner frame
};

// A frame description, filled by the host and handed to the frame's creation.
// The paths and the text are carried for the caller; the library reads none of them.
struct DORVANE_EXPORT DrawingLayoutFrameData {
    DrawingLayoutFrameData();
    DrawingLayoutFrameData(DrawingLayoutFrameType frameType, DrawingWideCodeType wideCodeType,
                           DrawingWideLengthenType wideLengthenType);
    DrawingLayoutFrameData(const DrawingLayoutFrameData& other);
    // Copies the enumerations and the paths, takes the text over; the source's
    // text is left empty.
    DrawingLayoutFrameData(DrawingLayoutFrameData&& other) noexcept;
    DrawingLayoutFrameData& operator=(const DrawingLayoutFrameData& other);
    // As the move constructor; moving an object onto itself changes nothing.
    DrawingLayoutFrameData& operator=(DrawingLayoutFrameData&& other) noexcept;
    ~DrawingLayoutFrameData();

    DrawingLayoutFrameType m_frameType = DrawingLayoutFrameType::Landscape;
    DrawingWideCodeType m_wideCodeType = DrawingWideCodeType::A1;
    DrawingWideLengthenType m_wideLengthenType = DrawingWideLengthenType::LengthenNone;
    zarn::FilePath m_firstFilePath;
    zarn::FilePath m_secondFilePath;
    std::wstring m_text;
};

// Per sheet code the four sizes {a, b, c, d}: short side, long side, margin of
// the inner frame on its three plain sides, binding margin.
using DrawingWideCodeSizes = std::map<DrawingWideCodeType, std::vector<double>>;

class DORVANE_EXPORT DrawingLayoutFrameDataUtils {
public:
    DrawingLayoutFrameDataUtils() = default;
    DrawingLayoutFrameDataUtils(const DrawingLayoutFrameDataUtils&) = default;
    // The class holds no data: assigning changes nothing.
    DrawingLayoutFrameDataUtils& operator=(const DrawingLayoutFrameDataUtils& other);
    DrawingLayoutFrameDataUtils& operator=(DrawingLayoutFrameDataUtils&& other) noexcept;

    // Replaces sizes by a copy of the whole sheet-size table and lengthens the
    // long side of data's sheet code by data's lengthening (no rounding). False
    // (with a warning) when the code has no entry; sizes then holds the plain
    // table. Reads only the sheet code and the lengthening of data.
    static bool CalculateDrawingLengthenSize(const DrawingLayoutFrameData& data, DrawingWideCodeSizes& sizes);
};

}  // namespace tq
