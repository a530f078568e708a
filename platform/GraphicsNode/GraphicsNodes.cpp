// Graphics nodes: plain owned trees over bodies and lines.
#include <vector>

#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/GraphicsNode/IGraphicsLine.h"
#include "platform/GraphicsNode/IGraphicsNodeGroup.h"

namespace zarn {

// The interface destructors are virtual, so a node owned through an IGraphicsNode pointer is
// destroyed as its real type.
IGraphicsNode::~IGraphicsNode() = default;
IGraphicsNodeGroup::~IGraphicsNodeGroup() = default;
IGraphicsElementShape::~IGraphicsElementShape() = default;
IGraphicsBRepBody::~IGraphicsBRepBody() = default;
IGraphicsLine::~IGraphicsLine() = default;

namespace {

// Id and style, shared by every node kind.
template <class Interface>
class NodeBase : public Interface {
public:
    void SetId(GraphicsNodeId id) override { m_id = id; }
    GraphicsNodeId GetId() const override { return m_id; }
    void SetStyleId(ElementId styleId) override { m_styleId = styleId; }
    ElementId GetStyleId() const override { return m_styleId; }

private:
    GraphicsNodeId m_id;
    ElementId m_styleId;
};

// Child handling written once for both plain groups and element shapes. The interface comes in as
// a parameter, which keeps inheritance a single chain.
template <class Interface>
class GroupBase : public NodeBase<Interface> {
public:
    bool AddChild(OwnerPtr<IGraphicsNode> child) override {
        // Keeping null out here lets GetBoundingBox use each child unchecked.
        if (!child)
            return false;
        m_children.push_back(std::move(child));
        return true;
    }
    int GetChildCount() const override { return static_cast<int>(m_children.size()); }
    const IGraphicsNode* GetChild(int index) const override {
        // The range check comes before the cast, since -1 as size_t would be a huge index.
        return index >= 0 && index < GetChildCount() ? m_children[static_cast<size_t>(index)].get() : nullptr;
    }
    IGraphicsNode* GetChild(int index) override {
        return index >= 0 && index < GetChildCount() ? m_children[static_cast<size_t>(index)].get() : nullptr;
    }
    Box3d GetBoundingBox() const override {
        Box3d box;
        // Computed afresh on each call, down through nested groups, so later additions are picked
        // up. A child with an empty box adds nothing.
        for (const auto& child : m_children)
            box.MergeBox(child->GetBoundingBox());
        return box;
    }

private:
    std::vector<OwnerPtr<IGraphicsNode>> m_children;
};

class NodeGroup final : public GroupBase<IGraphicsNodeGroup> {};

// The layer is fixed at construction, while the element id can be set at any time.
class ElementShape final : public GroupBase<IGraphicsElementShape> {
public:
    explicit ElementShape(GraphicsRenderLayer layer) : m_layer(layer) {}
    void SetElementId(ElementId id) override { m_elementId = id; }
    ElementId GetElementId() const override { return m_elementId; }
    GraphicsRenderLayer GetRenderLayer() const override { return m_layer; }

private:
    GraphicsRenderLayer m_layer;
    ElementId m_elementId;
};

// Needs a non-null body, because the bounding box is asked of it directly;
// IGraphicsBRepBody::Create checks this first.
class BRepBodyNode final : public NodeBase<IGraphicsBRepBody> {
public:
    explicit BRepBodyNode(OwnerPtr<IBody> body) : m_body(std::move(body)) {}
    const IBody* GetBody() const override { return m_body.get(); }
    Box3d GetBoundingBox() const override { return m_body->GetBox(); }

private:
    OwnerPtr<IBody> m_body;
};

class LineNode final : public NodeBase<IGraphicsLine> {
public:
    LineNode(const Vector3d& start, const Vector3d& end) : m_start(start), m_end(end) {}
    Vector3d GetStartPoint() const override { return m_start; }
    Vector3d GetEndPoint() const override { return m_end; }
    // Box3d sorts the coordinates, so the ends may come in either order. Coincident ends give a
    // box of zero size that is still not empty.
    Box3d GetBoundingBox() const override { return Box3d(m_start, m_end); }

private:
    Vector3d m_start;
    Vector3d m_end;
};

}  // namespace

OwnerPtr<IGraphicsNodeGroup> IGraphicsNodeGroup::Create() { return OwnerPtr<IGraphicsNodeGroup>(new NodeGroup()); }

OwnerPtr<IGraphicsElementShape> IGraphicsElementShape::Create(GraphicsRenderLayer layer) {
    // The enumeration can hold any 32-bit value through a cast, such as 7, which matches no case
    // and ends in null. A new layer needs its own case here, or it is refused as well.
    switch (layer) {
        case GraphicsRenderLayer::Model:
        case GraphicsRenderLayer::Annotation:
        case GraphicsRenderLayer::Overlay:
            return OwnerPtr<IGraphicsElementShape>(new ElementShape(layer));
    }
    return nullptr;
}

OwnerPtr<IGraphicsBRepBody> IGraphicsBRepBody::Create(OwnerPtr<IBody> body) {
    if (!body)
        return nullptr;
    return OwnerPtr<IGraphicsBRepBody>(new BRepBodyNode(std::move(body)));
}

OwnerPtr<IGraphicsLine> IGraphicsLine::Create(const Vector3d& start, const Vector3d& end) {
    // An infinite coordinate would stretch the box of each group above this node.
    if (!start.IsFinite() || !end.IsFinite())
        return nullptr;
    return OwnerPtr<IGraphicsLine>(new LineNode(start, end));
}

}  // namespace zarn
