#pragma once
// Plain-named entry points through which a host that loads the add-in with
// dlopen works with railing records. The host reads and changes the record's
// public fields itself; everything that runs library code goes through here.
// Every function accepts a null record and then does nothing (or answers false).
#include <cstdint>
#include <string>

#include "src/DorvaneExport.h"
#include "src/DrawingRailing/TqRailingData.h"

struct TqRailingMeasures {
    double width;
    double unitLength;
    double topHandrailHeight;
};

extern "C" {
// A new record (the default settings) holding the preset of `style`; release
// it with TqRailingHost_Destroy.
DORVANE_EXPORT tq::TqRailingData* TqRailingHost_Create(std::int32_t style);
DORVANE_EXPORT void TqRailingHost_Destroy(tq::TqRailingData* record);
// As tq::TqRailingData::WriteRailingDataToString and ReadRailingDataFromString.
DORVANE_EXPORT bool TqRailingHost_Write(const tq::TqRailingData* record, std::wstring* out);
DORVANE_EXPORT bool TqRailingHost_Read(tq::TqRailingData* record, const std::wstring* text);
DORVANE_EXPORT bool TqRailingHost_Measure(const tq::TqRailingData* record, TqRailingMeasures* measures);
}

// The names the host looks up, with their types.
namespace tq::railing_host {
using CreateFn = tq::TqRailingData* (*)(std::int32_t);
using DestroyFn = void (*)(tq::TqRailingData*);
using WriteFn = bool (*)(const tq::TqRailingData*, std::wstring*);
using ReadFn = bool (*)(tq::TqRailingData*, const std::wstring*);
using MeasureFn = bool (*)(const tq::TqRailingData*, TqRailingMeasures*);
}  // namespace tq::railing_host
