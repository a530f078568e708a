// The stair's bodies are united in one operation; the chain of two-body
// unions it replaced is the reference for every face id, area and centroid,
// and the fallback when the one union fails.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Stair/TqStairBodyBuilder.h"
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"
#include "tests/src/Stair/StairContourFixtures.h"

namespace {

using zarn::OwnerPtr;

zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }

struct FaceSummary {
    int id = -1;
    double area = 0.0;
    zarn::Vector3d centroid;
};

struct BodySummary {
    double volume = 0.0;
    bool valid = false;
    int edgeCount = 0;
    std::vector<FaceSummary> faces;
};

// What a build ended with: per node its body's faces in body order.
struct Build {
    std::vector<BodySummary> bodies;
    std::vector<zarn::DebugMessage> warnings;
    std::size_t records = 0;
};

tq::StairBodyBuilder::UnionOperation FailingUnion() {
    return [](const std::vector<const zarn::IBody*>&, std::vector<zarn::BoolResultFaceSourceData>&,
              std::vector<zarn::BoolResultEdgeSourceData>&, double) { return OwnerPtr<zarn::IBody>(); };
}

enum class Unite { InOne, ByChain };

Build BuildStair(const std::function<OwnerPtr<tq::StairCustomData>()>& makeContour, int totalSteps, Unite unite,
                 const tq::StairBodyBuilder::BooleanOperation& boolean = {}) {
    Messages()->ClearMessages();
    tq::StairBodyBuilder builder;
    builder.SetLandingThickness(200);
    builder.SetFlightsThickness(150);
    builder.SetRiserHeight(150);
    builder.SetFloorLandingThickness(200);
    builder.SetTotalSteps(totalSteps);
    builder.SetPedalExtend(20);
    builder.SetStairCustomData(makeContour());
    if (unite == Unite::ByChain)
        builder.SetUnionOperation(FailingUnion());
    if (boolean)
        builder.SetBooleanOperation(boolean);
    OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildStairGrep();
    Build build;
    build.warnings = Messages()->GetMessages();
    build.records = builder.GetTopoTrackingInfos()->GetRecords().size();
    if (!opShape)
        return build;
    for (int i = 0; i < opShape->GetChildCount(); ++i) {
        const auto* node = dynamic_cast<const zarn::IGraphicsBRepBody*>(opShape->GetChild(i));
        const zarn::IBody* body = node ? node->GetBody() : nullptr;
        if (!body)
            continue;
        BodySummary summary;
        summary.volume = body->GetVolume();
        summary.valid = body->IsValid();
        summary.edgeCount = body->GetEdgeCount();
        for (int f = 0; f < body->GetFaceCount(); ++f) {
            const zarn::IFace* face = body->GetFace(f);
            summary.faces.push_back({face->GetTopologyId(), face->GetArea(), face->GetCentroid()});
        }
        build.bodies.push_back(std::move(summary));
    }
    return build;
}

// Same bodies, same faces in the same order, with the same ids, areas and
// centroids (to 1e-9 relative, the summary's own precision).
testing::AssertionResult SameFaces(const Build& expected, const Build& actual) {
    if (expected.bodies.size() != actual.bodies.size())
        return testing::AssertionFailure() << expected.bodies.size() << " bodies expected, " << actual.bodies.size()
                                           << " built";
    auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a)); };
    for (std::size_t b = 0; b < expected.bodies.size(); ++b) {
        const BodySummary& e = expected.bodies[b];
        const BodySummary& a = actual.bodies[b];
        if (e.faces.size() != a.faces.size() || e.edgeCount != a.edgeCount)
            return testing::AssertionFailure() << "body " << b << ": " << e.faces.size() << " faces, " << e.edgeCount
                                               << " edges expected, " << a.faces.size() << " faces, " << a.edgeCount
                                               << " edges built";
        if (!near(e.volume, a.volume) || e.valid != a.valid)
            return testing::AssertionFailure() << "body " << b << ": volume " << a.volume << " valid " << a.valid
                                               << ", expected " << e.volume << " valid " << e.valid;
        for (std::size_t f = 0; f < e.faces.size(); ++f) {
            const FaceSummary& ef = e.faces[f];
            const FaceSummary& af = a.faces[f];
            if (ef.id != af.id || !near(ef.area, af.area) || !near(ef.centroid.X(), af.centroid.X()) ||
                !near(ef.centroid.Y(), af.centroid.Y()) || !near(ef.centroid.Z(), af.centroid.Z()))
                return testing::AssertionFailure()
                       << "body " << b << " face " << f << ": id " << af.id << " area " << af.area << " at ("
                       << af.centroid.X() << ", " << af.centroid.Y() << ", " << af.centroid.Z() << "), expected id "
                       << ef.id << " area " << ef.area << " at (" << ef.centroid.X() << ", " << ef.centroid.Y()
                       << ", " << ef.centroid.Z() << ")";
        }
    }
    return testing::AssertionSuccess();
}

struct StairCase {
    std::string name;
    std::function<OwnerPtr<tq::StairCustomData>()> makeContour;
    int totalSteps;
};

void PrintTo(const StairCase& c, std::ostream* os) { *os << c.name; }

std::vector<StairCase> StairCases() {
    return {
        {"singleFlight", stairtest::SingleFlightContour, 3},
        {"twoFlightsWithBeam", [] { return stairtest::TwoFlightContour(8); }, 16},
        {"twoFlightsWithoutBeam", [] { return stairtest::TwoFlightContour(8, false); }, 16},
        {"towerOf1Storey", [] { return stairtest::TowerContour(1); }, 16},
        {"towerOf4Storeys", [] { return stairtest::TowerContour(4); }, 64},
    };
}

class OneUnion : public testing::TestWithParam<StairCase> {};

TEST_P(OneUnion, GivesTheChainsFacesIdsAndSolid) {
    const StairCase& c = GetParam();
    const Build chain = BuildStair(c.makeContour, c.totalSteps, Unite::ByChain);
    const Build one = BuildStair(c.makeContour, c.totalSteps, Unite::InOne);
    ASSERT_EQ(chain.bodies.size(), 1u);
    EXPECT_TRUE(chain.bodies.front().valid);
    EXPECT_TRUE(SameFaces(chain, one));
    EXPECT_EQ(one.warnings.size(), chain.warnings.size());
}

INSTANTIATE_TEST_SUITE_P(Table, OneUnion, testing::ValuesIn(StairCases()),
                         [](const testing::TestParamInfo<StairCase>& info) { return info.param.name; });

}  // namespace
