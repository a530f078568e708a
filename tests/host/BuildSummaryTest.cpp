/*
 * Checks the JSON that host::MakeSummary makes of a build record and the bodies that
 * host::CollectBodies finds in a shape. One test fills a shape with a box and a line whose ids,
 * sizes and areas can be worked out by hand, then compares the summary with them. The other leaves
 * the shape out and expects nulls and empty lists.
 */
#include "host/BuildSummary.h"

#include <gtest/gtest.h>

#include "platform/Geometry/IPolyCurve.h"
#include "platform/Geometry/IPolygon.h"
#include "platform/Geometry/KyBodyBuilder.h"
#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsLine.h"

namespace {

using Json = nlohmann::json;

// Extrudes a rectangle from height 0 to z, with one corner at the origin. The first point is
// repeated at the end to close the loop, so five points give four sides.
zarn::OwnerPtr<zarn::IBody> Box(double x, double y, double z) {
    zarn::OwnerPtr<zarn::IPolygon> base = zarn::IPolygon::Create();
    base->AddPolyCurve(zarn::IPolyCurve::Create({{0, 0}, {x, 0}, {x, y}, {0, y}, {0, 0}}));
    return zarn::KyBodyBuilder::CreateExtrudeBody(nullptr, zarn::Coordinate3d(), base.get(), zarn::Vector3d::UnitZ, 0,
                                                  z, {1, 2, 3, 4});
}

TEST(BuildSummaryTest, DescribesEveryNodeWithItsBodyFacesAndEdges) {
    zarn::OwnerPtr<zarn::IGraphicsElementShape> shape = zarn::IGraphicsElementShape::Create(zarn::GraphicsRenderLayer(0));
    shape->SetElementId(zarn::ElementId(42));
    shape->SetStyleId(zarn::ElementId(7));
    zarn::OwnerPtr<zarn::IBody> body = Box(100, 200, 300);
    // Ids are set while body still owns the box; it is moved into the node just below. Only face 0
    // and edge 0 get one, which leaves face 1 to show what an unset id looks like.
    body->GetFace(0)->SetTopologyId(11);
    body->GetEdge(0)->SetTopologyId(12);
    zarn::OwnerPtr<zarn::IGraphicsBRepBody> node = zarn::IGraphicsBRepBody::Create(std::move(body));
    node->SetId(zarn::GraphicsNodeId(0));
    shape->AddChild(std::move(node));
    zarn::OwnerPtr<zarn::IGraphicsLine> line = zarn::IGraphicsLine::Create({0, 0, 0}, {0, 0, 900});
    line->SetId(zarn::GraphicsNodeId(1));
    shape->AddChild(std::move(line));

    host::BuildRecord record;
    record.name = "box";
    record.elementId = 42;
    // The record gets a plain pointer, so shape has to stay alive until the summary is made.
    record.shape = shape.get();
    record.transactionErrors.push_back({3, L"楼梯参数不合法"});
    record.warnings.push_back({"f.cpp", 1, "tq::Some::Function", L"获取参数失败", L"", L""});
    // Written out and parsed again, so the checks see what a reader of the JSON text would get.
    const Json summary = Json::parse(host::MakeSummary(record).dump());

    EXPECT_EQ(summary["elementId"], 42);
    EXPECT_EQ(summary["shape"]["elementId"], 42);
    EXPECT_EQ(summary["shape"]["graphicsStyleId"], 7);
    ASSERT_EQ(summary["nodes"].size(), 2u);
    const Json& first = summary["nodes"][0];
    EXPECT_EQ(first["id"], 0);
    EXPECT_EQ(first["kind"], "body");
    // 100 * 200 * 300 = 6,000,000.
    EXPECT_NEAR(first["volume"].get<double>(), 6e6, 1e-3);
    EXPECT_EQ(first["valid"], true);
    EXPECT_EQ(first["box"]["max"], Json::array({100.0, 200.0, 300.0}));
    // Asserted rather than expected, since the checks below index into both lists.
    ASSERT_EQ(first["faces"].size(), 6u);
    ASSERT_EQ(first["edges"].size(), 12u);
    EXPECT_EQ(first["faces"][0]["id"], 11);
    EXPECT_EQ(first["faces"][1]["id"], -1);
    EXPECT_EQ(first["edges"][0]["id"], 12);
    double area = 0.0;
    for (const Json& face : first["faces"]) {
        area += face["area"].get<double>();
        const Json& n = face["normal"];
        // The squared length of a unit normal is 1, whichever way the face looks.
        EXPECT_NEAR(n[0].get<double>() * n[0].get<double>() + n[1].get<double>() * n[1].get<double>() +
                        n[2].get<double>() * n[2].get<double>(),
                    1.0, 1e-9);
    }
    // 2 * (20,000 + 60,000 + 30,000) = 220,000, so a face that is missing or counted twice would
    // show.
    EXPECT_NEAR(area, 2 * (100 * 200 + 200 * 300 + 100 * 300), 1e-3);
    // The first side face is swept from the edge (0,0)-(100,0): centroid at its middle, normal -y.
    EXPECT_NEAR(first["faces"][0]["centroid"][0].get<double>(), 50.0, 1e-6);
    EXPECT_NEAR(first["faces"][0]["normal"][1].get<double>(), -1.0, 1e-9);
    EXPECT_EQ(summary["nodes"][1]["kind"], "line");
    EXPECT_EQ(summary["nodes"][1]["box"]["max"][2], 900.0);

    EXPECT_EQ(summary["transactionErrors"][0]["type"], 3);
    // The wide text of the record comes out as UTF-8.
    EXPECT_EQ(summary["transactionErrors"][0]["text"], "楼梯参数不合法");
    EXPECT_EQ(summary["warnings"][0]["function"], "tq::Some::Function");
    EXPECT_EQ(summary["warnings"][0]["message"], "获取参数失败");
    EXPECT_TRUE(summary["notifications"].empty());
    // Without a failure the key is absent, not null or empty.
    EXPECT_FALSE(summary.contains("failure"));

    // The shape has two nodes, but the line is no body.
    EXPECT_EQ(host::CollectBodies(shape.get()).size(), 1u);
}

TEST(BuildSummaryTest, AnElementWithoutGraphicsHasNoShapeAndNoNodes) {
    host::BuildRecord record;
    record.name = "none";
    record.failure = "the add-in exports no stair form";
    // Being const, the summary can't gain a key through operator[], so elementId, shape and nodes
    // must be there even when they hold nothing.
    const Json summary = host::MakeSummary(record);
    EXPECT_TRUE(summary["elementId"].is_null());
    EXPECT_TRUE(summary["shape"].is_null());
    EXPECT_TRUE(summary["nodes"].empty());
    EXPECT_EQ(summary["failure"], "the add-in exports no stair form");
    EXPECT_TRUE(host::CollectBodies(nullptr).empty());
}

}  // namespace
