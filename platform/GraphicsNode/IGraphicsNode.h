#pragma once
// Common base of every graphics node: element shapes, groups, B-rep bodies
// and lines.
#include "platform/Foundation/ElementId.h"
#include "platform/Foundation/OwnerPtr.h"
#include "platform/GraphicsNode/GraphicsNodeId.h"
#include "platform/Math/Box2d.h"

namespace zarn {

class IGraphicsNode {
public:
    virtual ~IGraphicsNode();

    virtual void SetId(GraphicsNodeId id) = 0;
    virtual GraphicsNodeId GetId() const = 0;
    // Graphics style; any id is accepted, an invalid one means "inherit".
    virtual void SetStyleId(ElementId styleId) = 0;
    virtual ElementId GetStyleId() const = 0;
    // Box of the node with all its children; empty when there is nothing.
    virtual Box3d GetBoundingBox() const = 0;

    template <class T>
    bool IsA() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }
};

}  // namespace zarn
