/*
 * Builds small trees of drawable nodes and reads them back through their parents. Solids and lines
 * are made first, given ids and then moved into a group or an element shape, which owns them from
 * then on. Tests therefore look at children through the parent's const access and a dynamic_cast
 * to the concrete kind. Bounding boxes are checked at the root, which shows that nested geometry
 * reaches it.
 */
#include <gtest/gtest.h>

#include "platform/Geometry/IPolygon.h"
#include "platform/Geometry/KyBodyBuilder.h"
#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/GraphicsNode/IGraphicsLine.h"
#include "platform/GraphicsNode/IGraphicsNodeGroup.h"

using namespace zarn;

namespace {

// Extrudes a closed rectangle along +z from z0 to z1, so the body's box is expected to match the
// six arguments.
OwnerPtr<IBody> Box(double x0, double y0, double z0, double x1, double y1, double z1) {
    auto polygon = IPolygon::Create();
    polygon->AddPolyCurve(IPolyCurve::Create({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}));
    return KyBodyBuilder::CreateExtrudeBody(nullptr, Coordinate3d(), polygon.get(), Vector3d::UnitZ, z0, z1,
                                            {1, 2, 3, 4});
}

}  // namespace

TEST(GraphicsElementShape, KeepsChildrenInInsertionOrderWithTheirIds) {
    auto shape = IGraphicsElementShape::Create(GraphicsRenderLayer::Model);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetRenderLayer(), GraphicsRenderLayer::Model);
    EXPECT_TRUE(shape->GetBoundingBox().IsEmpty());
    shape->SetElementId(ElementId(42));
    shape->SetStyleId(ElementId(7));
    shape->SetId(GraphicsNodeId(0));

    for (int i = 0; i < 3; ++i) {
        // The boxes start at x = 0, 10 and 20 and are 5 wide, so the last one ends at 25, the
        // maximum expected for the whole shape below.
        auto node = IGraphicsBRepBody::Create(Box(10.0 * i, 0, 0, 10.0 * i + 5, 5, 5));
        ASSERT_TRUE(node);
        // The id has to be set before the move, because node is empty afterwards.
        node->SetId(GraphicsNodeId(i));
        EXPECT_TRUE(shape->AddChild(std::move(node)));
    }
    EXPECT_FALSE(shape->AddChild(nullptr));
    ASSERT_EQ(shape->GetChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto* child = dynamic_cast<const IGraphicsBRepBody*>(shape->GetChild(i));
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->GetId(), GraphicsNodeId(i));
        EXPECT_NEAR(child->GetBody()->GetBox().GetMinPoint().X(), 10.0 * i, 1e-9);
    }
    EXPECT_EQ(shape->GetChild(3), nullptr);
    EXPECT_EQ(shape->GetElementId(), ElementId(42));
    EXPECT_EQ(shape->GetStyleId(), ElementId(7));
    Box3d box = shape->GetBoundingBox();
    EXPECT_NEAR(box.GetMaxPoint().X(), 25.0, 1e-9);
    EXPECT_NEAR(box.GetMaxPoint().Z(), 5.0, 1e-9);
}

TEST(GraphicsNodeGroup, HoldsLinesAndNestsInAShape) {
    auto group = IGraphicsNodeGroup::Create();
    ASSERT_TRUE(group);
    for (int i = 0; i < 4; ++i) {
        auto line = IGraphicsLine::Create(Vector3d(i, 0, 0), Vector3d(i, 10, 0));
        ASSERT_TRUE(line);
        line->SetId(GraphicsNodeId(i));
        line->SetStyleId(ElementId::InvalidID);
        group->AddChild(std::move(line));
    }
    group->SetId(GraphicsNodeId(4));
    auto shape = IGraphicsElementShape::Create(GraphicsRenderLayer::Model);
    shape->AddChild(std::move(group));
    ASSERT_EQ(shape->GetChildCount(), 1);
    const auto* nested = dynamic_cast<const IGraphicsNodeGroup*>(shape->GetChild(0));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->GetId(), GraphicsNodeId(4));
    EXPECT_EQ(nested->GetChildCount(), 4);
    const auto* last = dynamic_cast<const IGraphicsLine*>(nested->GetChild(3));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetEndPoint(), Vector3d(3, 10, 0));
    // Lines stand at x = 0 to 3 and run from y = 0 to 10. The shape holds only the group, so this
    // corner must come through the nested level.
    EXPECT_EQ(shape->GetBoundingBox().GetMaxPoint(), Vector3d(3, 10, 0));
}

TEST(GraphicsNodes, EmptyOrInvalidInputGivesNull) {
    EXPECT_FALSE(IGraphicsBRepBody::Create(nullptr));
    EXPECT_FALSE(IGraphicsLine::Create(Vector3d(0, 0, 0), Vector3d(NAN, 0, 0)));
    // The cast makes a layer value out of a bare number, and creation has to refuse it instead of
    // storing it.
    EXPECT_FALSE(IGraphicsElementShape::Create(static_cast<GraphicsRenderLayer>(99)));
    // A default id is -1, which keeps it apart from id 0, used for real nodes above.
    EXPECT_EQ(GraphicsNodeId().AsInt(), -1);
}
