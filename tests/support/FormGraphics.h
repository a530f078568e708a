#pragma once
// Reading a family form's graphics in tests.
#include "platform/Geometry/IBody.h"
#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/Model/IElement.h"

namespace testing_support {

// The box of the first body of an element's graphics; empty without graphics.
inline zarn::Box3d FirstBodyBox(const zarn::IElement& element) {
    const zarn::IGraphicsElementShape* shape = element.GetElementModelShape()->GetShape();
    const auto* node = shape && shape->GetChildCount() > 0
                           ? dynamic_cast<const zarn::IGraphicsBRepBody*>(shape->GetChild(0))
                           : nullptr;
    return node && node->GetBody() ? node->GetBody()->GetBox() : zarn::Box3d();
}

}  // namespace testing_support
