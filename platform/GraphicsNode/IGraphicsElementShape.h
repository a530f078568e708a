#pragma once
#include "platform/GraphicsNode/GraphicsRenderLayer.h"
#include "platform/GraphicsNode/IGraphicsNodeGroup.h"

namespace zarn {

// The graphics representation of one element: a group that also knows its
// element and its render layer.
class IGraphicsElementShape : public IGraphicsNodeGroup {
public:
    ~IGraphicsElementShape() override;

    // Null for a layer value outside the enumeration.
    static OwnerPtr<IGraphicsElementShape> Create(GraphicsRenderLayer layer);

    virtual void SetElementId(ElementId id) = 0;
    virtual ElementId GetElementId() const = 0;
    virtual GraphicsRenderLayer GetRenderLayer() const = 0;
};

}  // namespace zarn
