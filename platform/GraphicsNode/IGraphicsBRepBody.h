#pragma once
#include "platform/Geometry/IBody.h"
#include "platform/GraphicsNode/IGraphicsNode.h"

namespace zarn {

// A node showing one solid body, which it owns.
class IGraphicsBRepBody : public IGraphicsNode {
public:
    ~IGraphicsBRepBody() override;

    // Takes the body over; null (and the pointer left empty) for an empty
    // body pointer.
    static OwnerPtr<IGraphicsBRepBody> Create(OwnerPtr<IBody> body);

    virtual const IBody* GetBody() const = 0;
};

}  // namespace zarn
