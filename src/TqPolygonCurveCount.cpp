/*
 * Adds up the curves of a polygon's poly curves, skipping a missing one with a warning so that the
 * others still count.
 */
#include "src/TqPolygonCurveCount.h"

#include "platform/Geometry/IPolygon.h"
#include "src/TqWarn.h"

namespace tq {

int GetCurveCount(const char* unit, const zarn::IPolygon* polygon, const wchar_t* missingPolyCurveMessage) {
    if (!polygon)
        return 0;
    int count = 0;
    for (int i = 0; i < polygon->GetPolyCurveCount(); ++i) {
        zarn::OwnerPtr<zarn::IPolyCurve> polyCurve = polygon->GetPolyCurve(i);
        if (!polyCurve) {
            ShowWarning(unit, __LINE__, "GetCurveCount", missingPolyCurveMessage);
            continue;
        }
        // Two poly curves of 4 and 3 curves give 7.
        count += polyCurve->CurveCount();
    }
    return count;
}

}  // namespace tq
