#pragma once
// Total number of curves over a polygon's poly curves (outer loop and holes):
// one face tag per curve for a landing or a prism. A missing poly curve warns
// under the caller's unit and counts 0; a null polygon is 0. The stair
// builder's warning reads "pPolyCurve为空", the ramp builder's "opPolyCurve为空".
namespace zarn {
class IPolygon;
}

namespace tq {

int GetCurveCount(const char* unit, const zarn::IPolygon* polygon,
                  const wchar_t* missingPolyCurveMessage = L"pPolyCurve为空");

}  // namespace tq
