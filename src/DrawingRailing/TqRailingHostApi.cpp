/*
 * Forwards plain C-named calls to a railing record, testing the pointers first so that a null
 * argument answers false instead of being dereferenced.
 */
#include "src/DrawingRailing/TqRailingHostApi.h"

extern "C" {

tq::TqRailingData* TqRailingHost_Create(std::int32_t style) {
    auto* record = new tq::TqRailingData();
    // The constructor has already filled in the CircleBaluster preset; this call replaces it, and
    // an unknown style leaves the three lists empty.
    record->InitRailingType(static_cast<tq::EnRailingStyle>(style));
    return record;
}

void TqRailingHost_Destroy(tq::TqRailingData* record) { delete record; }

bool TqRailingHost_Write(const tq::TqRailingData* record, std::wstring* out) {
    return record && out && record->WriteRailingDataToString(*out);
}

bool TqRailingHost_Read(tq::TqRailingData* record, const std::wstring* text) {
    return record && text && record->ReadRailingDataFromString(*text);
}

bool TqRailingHost_Measure(const tq::TqRailingData* record, TqRailingMeasures* measures) {
    if (!record || !measures)
        return false;
    measures->width = record->GetRailingWidth();
    measures->unitLength = record->GetStyleUnitLength();
    measures->topHandrailHeight = record->GetTopHandrailHeight();
    return true;
}

}  // extern "C"
