#pragma once
#include "platform/GraphicsNode/IGraphicsNode.h"

namespace zarn {

// A node holding child nodes in insertion order.
class IGraphicsNodeGroup : public IGraphicsNode {
public:
    ~IGraphicsNodeGroup() override;

    // An empty group; never null.
    static OwnerPtr<IGraphicsNodeGroup> Create();

    // Takes the child over; false (nothing added) for an empty pointer.
    virtual bool AddChild(OwnerPtr<IGraphicsNode> child) = 0;
    virtual int GetChildCount() const = 0;
    // Child i in insertion order; null out of range.
    virtual const IGraphicsNode* GetChild(int index) const = 0;
    virtual IGraphicsNode* GetChild(int index) = 0;
};

}  // namespace zarn
