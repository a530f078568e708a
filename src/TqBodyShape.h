#pragma once
// The model-layer shape of a builder's bodies: one B-rep node per body,
// whose node id is the body's position in the list.
#include <vector>

#include "platform/Foundation/OwnerPtr.h"
#include "platform/Geometry/IBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"

namespace tq {

// Takes the bodies out of the list. Empty entries keep their position (the
// next body's id counts them) and make no node. Null, with a warning of
// `function` in `unit`, when no shape can be made.
zarn::OwnerPtr<zarn::IGraphicsElementShape> MakeBodiesShape(const char* unit, const char* function,
                                                            std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies);

}  // namespace tq
