// Random contours and numbers through the whole builder: whatever the input,
// a build ends with a result (never a crash), and every body it hands out is
// a finite solid.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Stair/TqStairBodyBuilder.h"
#include "tests/src/Stair/StairContourFixtures.h"

namespace {

using zarn::OwnerPtr;

class RandomStairs {
public:
    explicit RandomStairs(unsigned seed) : m_random(seed) {}

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(double p) { return Uniform(0, 1) < p; }

    // Mostly sensible lengths, sometimes zero, negative or huge.
    double Length(double typical) {
        const int kind = Int(0, 9);
        if (kind == 0)
            return 0.0;
        if (kind == 1)
            return -Uniform(0, typical);
        if (kind == 2)
            return Uniform(0, 1e-4);
        return Uniform(0.2 * typical, 2 * typical);
    }

    OwnerPtr<tq::StairFlightsProfile> Flight() {
        const double angle = Uniform(0, 6.283);
        const zarn::Vector2d direction(std::cos(angle), std::sin(angle));
        const int risers = Int(0, 8);
        std::vector<double> offsets;
        double along = Uniform(-50, 50);
        for (int i = 0; i < risers; ++i) {
            offsets.push_back(along);
            along += Length(300);
        }
        OwnerPtr<tq::StairFlightsProfile> opFlight =
            stairtest::StraightFlight({Uniform(-3000, 3000), Uniform(-3000, 3000)}, direction, Length(2400),
                                      Length(1000), offsets, Int(-2, 10));
        if (Chance(0.1))
            opFlight->AddRiserCurve(nullptr);
        if (Chance(0.1) && !opFlight->GetRiserCurves().empty() && opFlight->GetRiserCurves().front())
            opFlight->GetRiserCurvesFW().front()->SetCurve(nullptr);
        if (Chance(0.05))
            opFlight->SetLeftBounding(nullptr);
        opFlight->SetIsEndWithRiser(Chance(0.3));
        opFlight->SetFirstRiserExtendHeight(Chance(0.5) ? 0.0 : Uniform(-400, 400));
        return opFlight;
    }

    OwnerPtr<tq::StairCustomData> Contour() {
        auto opContour = zarn::MakeOwner<tq::StairCustomData>();
        const int flights = Int(0, 3);
        for (int i = 0; i < flights; ++i)
            opContour->AddFlightsProfile(Chance(0.05) ? nullptr : Flight());
        const int landings = Int(0, 2);
        for (int i = 0; i < landings; ++i) {
            const double x = Uniform(-3000, 3000);
            const double y = Uniform(-3000, 3000);
            opContour->AddLandingProfile(zarn::MakeOwner<tq::StairLandingProfile>(
                stairtest::Rectangle(x, y, x + Length(1500), y + Length(1500)), Int(-2, 12)));
        }
        const int relations = Int(0, 4);
        for (int i = 0; i < relations; ++i)
            opContour->AddRelation(tq::FlightsLandingRelation(Int(-1, 3), Int(-1, 2), Int(0, 3)));
        if (Chance(0.3))
            opContour->AddBeamProfile(zarn::MakeOwner<tq::StairBeamProfile>(stairtest::Box(0, 0, 0, 200, 3000, 300)));
        return opContour;
    }

    void Fill(tq::StairBodyBuilder& builder) {
        builder.SetLandingThickness(Length(200));
        builder.SetFlightsThickness(Length(200));
        builder.SetRiserHeight(Length(160));
        builder.SetFloorLandingThickness(Length(200));
        builder.SetTotalSteps(Int(-1, 12));
        builder.SetPedalExtend(Chance(0.5) ? 0.0 : Length(30));
        builder.SetStairCustomData(Contour());
    }

private:
    std::mt19937 m_random;
};

TEST(StairBodyBuilderRandom, AnyInputEndsWithFiniteBodiesOrNone) {
    RandomStairs random(20261226);
    int shapes = 0;
    int shapesWithBodies = 0;
    for (int run = 0; run < 300; ++run) {
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
        tq::StairBodyBuilder builder;
        random.Fill(builder);
        OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildStairGrep();
        if (!opShape)
            continue;
        ++shapes;
        if (opShape->GetChildCount() > 0)
            ++shapesWithBodies;
        for (int i = 0; i < opShape->GetChildCount(); ++i) {
            ASSERT_EQ(opShape->GetChild(i)->GetId(), zarn::GraphicsNodeId(i)) << "run " << run;
            const auto* node = dynamic_cast<const zarn::IGraphicsBRepBody*>(opShape->GetChild(i));
            ASSERT_NE(node, nullptr) << "run " << run;
            ASSERT_NE(node->GetBody(), nullptr) << "run " << run;
            EXPECT_TRUE(std::isfinite(node->GetBody()->GetVolume())) << "run " << run;
        }
    }
    // Whether a build gives a shape at all is the builder's own decision (a
    // broken landing or beam entry, a landing thickness that is not
    // positive): for this seed 246 of the 300 runs. How many of those hold a
    // body also rests on what the kernel accepts; 198 did when this was
    // written, and far fewer means the builder has stopped building.
    EXPECT_EQ(shapes, 246);
    EXPECT_GE(shapesWithBodies, 180);
}

}  // namespace
