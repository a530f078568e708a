/*
 * Moves a list of bodies into one model-layer shape with a node for each body.
 */
#include "src/TqBodyShape.h"

#include <cstdint>
#include <utility>

#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "src/TqWarn.h"

namespace tq {

zarn::OwnerPtr<zarn::IGraphicsElementShape> MakeBodiesShape(const char* unit, const char* function,
                                                            std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies) {
    // Made before any body is moved, so a null return leaves the caller's list untouched.
    zarn::OwnerPtr<zarn::IGraphicsElementShape> opGrep =
        zarn::IGraphicsElementShape::Create(zarn::GraphicsRenderLayer::Model);
    if (!opGrep) {
        TQ_WARN(unit, function, L"opGrep为空");
        return nullptr;
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (!bodies[i])
            continue;
        zarn::OwnerPtr<zarn::IGraphicsBRepBody> opBodyNode = zarn::IGraphicsBRepBody::Create(std::move(bodies[i]));
        if (!opBodyNode) {
            // Costs only this one body, which has already left the list; the remaining ones still
            // get their nodes.
            TQ_WARN(unit, function, L"opBodyNode为空");
            continue;
        }
        // For {body, empty, body} the ids are 0 and 2. The id must be set before AddChild, which
        // takes the node away.
        opBodyNode->SetId(zarn::GraphicsNodeId(static_cast<std::int32_t>(i)));
        opGrep->AddChild(std::move(opBodyNode));
    }
    return opGrep;
}

}  // namespace tq
