#pragma once
// The slab of one stair or ramp landing: its plan polygon swept straight down
// from the top height by the thickness. Side face k, counting the curves of every loop in
// loop order (outer loop first, then the holes), is swept with face tag
// k + 1: tags start at 1 and run one per curve, so a face's tag names the
// plan curve it stands on.
#include "platform/Foundation/OwnerPtr.h"

namespace zarn {
class IBody;
class IGraphicsNodeIdAsker;
class IPolygon;
}  // namespace zarn

namespace tq {

// Null for a top height that is not a finite number (no frame can stand
// there) and wherever the extrusion gives no body (see KyBodyBuilder); the
// caller warns. Missing poly curves warn under unit with the caller's text,
// as GetCurveCount does.
zarn::OwnerPtr<zarn::IBody> ExtrudeLandingSlab(const char* unit, zarn::IGraphicsNodeIdAsker* asker,
                                               const zarn::IPolygon* polygon, double topHeight, double thickness,
                                               const wchar_t* missingPolyCurveMessage = L"pPolyCurve为空");

}  // namespace tq
