/*
 * Turns checked plan input into platform geometry: MakePlanPolygon builds a chain for each loop
 * and gets its curves from MakePlanCurve, which can also be used alone. A refused curve ends the
 * whole build through scenario::Fail, and the owning pointers release what was made so far.
 */
#include "host/PlanGeometry.h"

#include <utility>

#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/IPolyCurve.h"

namespace host {

zarn::OwnerPtr<zarn::ICurve2d> MakePlanCurve(const CurveInput& input, const std::string& path) {
    zarn::OwnerPtr<zarn::ICurve2d> curve;
    // Any kind other than Line is built as an arc, so a new kind needs its own branch here.
    if (input.kind == CurveInput::Kind::Line)
        curve = zarn::ILine2d::Create({input.start.x, input.start.y}, {input.end.x, input.end.y});
    else
        curve = zarn::IArc2d::Create({input.center.x, input.center.y}, input.radius, input.startAngle, input.endAngle,
                                     input.anticlockwise);
    if (!curve)
        scenario::Fail(path, "the platform cannot make this curve");
    return curve;
}

zarn::OwnerPtr<zarn::IPolygon> MakePlanPolygon(const std::vector<LoopInput>& loops, const std::string& path) {
    zarn::OwnerPtr<zarn::IPolygon> polygon = zarn::IPolygon::Create();
    for (std::size_t i = 0; i < loops.size(); ++i) {
        zarn::OwnerPtr<zarn::IPolyCurve> chain = zarn::IPolyCurve::Create();
        // The path names the loop and then the curve within it, so a refusal points at one curve
        // and not at the whole list.
        for (std::size_t k = 0; k < loops[i].size(); ++k)
            chain->AddCurve(MakePlanCurve(loops[i][k], scenario::Item(scenario::Item(path, i), k)));
        polygon->AddPolyCurve(std::move(chain));
    }
    return polygon;
}

}  // namespace host
