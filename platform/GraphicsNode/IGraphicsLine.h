#pragma once
#include "platform/GraphicsNode/IGraphicsNode.h"
#include "platform/Math/Vector3d.h"

namespace zarn {

// A line segment node.
class IGraphicsLine : public IGraphicsNode {
public:
    ~IGraphicsLine() override;

    // Null for a non-finite point; coincident points are accepted.
    static OwnerPtr<IGraphicsLine> Create(const Vector3d& start, const Vector3d& end);

    virtual Vector3d GetStartPoint() const = 0;
    virtual Vector3d GetEndPoint() const = 0;
};

}  // namespace zarn
