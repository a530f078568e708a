/*
 * Checks the solids made from the side outline of a stair flight: the flight itself and the pieces
 * that make up or cut down its landing. Outline computes a side shape from fixed numbers, and a
 * creator is given the addresses of that shape and of a record list. Its Generate calls extrude a
 * profile across the flight's width and leave one record for each face and edge of the solid,
 * marked with the flight or landing index passed in. The tests compare the solid's faces, extent
 * or volume with the outline, and the records with the solid.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/Geometry/IBody.h"
#include "src/Stair/TqFlightsBodyCreator.h"
#include "src/Stair/TqFlightsSideOutline.h"
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"

namespace {

zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }

// The outline of a straight flight along +x from the origin, 900 wide:
// risers 1..3 at x = 0, 270, 540 on a right boundary 810 long, riser height
// 150, nosing 20, slab 150, landing 200 (or 400, where the upper landing is
// made up under the flight).
tq::FlightsSideShape Outline(double landingThickness) {
    tq::FlightSideInput in;
    // The left side starts at y = 900 while the right boundary runs along y = 0, which sets the
    // width of 900.
    in.leftStart = zarn::Vector2d(0, 900);
    in.rightEnd = zarn::Vector2d(810, 0);
    in.rightStartTangent = zarn::Vector2d(1, 0);
    in.rightEndTangent = zarn::Vector2d(1, 0);
    in.risers = {{zarn::Vector2d(0, 0), 1}, {zarn::Vector2d(270, 0), 2}, {zarn::Vector2d(540, 0), 3}};
    in.lastRiserNumber = 3;
    tq::FlightSideNumbers nb;
    nb.riserHeight = 150;
    nb.pedalExtend = 20;
    nb.flightsThickness = 150;
    // Both landing thicknesses take the same value, so a caller chooses between the thin and the
    // thick case with one argument.
    nb.landingThickness = landingThickness;
    nb.floorLandingThickness = landingThickness;
    nb.totalSteps = 6;
    tq::FlightsSideShape shape;
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns a shape.
    EXPECT_TRUE(tq::ComputeFlightsSideShape(in, nb, shape));
    return shape;
}

class FlightsBodyCreatorTest : public testing::Test {
protected:
    void SetUp() override { Messages()->ClearMessages(); }
    // gtest makes a new fixture object for each test, so the list starts empty.
    tq::StairBodyTopoTrackingInfos m_infos;
};

TEST_F(FlightsBodyCreatorTest, WithoutOutlineEveryOperationWarnsAndGivesNothing) {
    const tq::FlightsBodyCreator creator(nullptr, &m_infos);
    EXPECT_FALSE(creator.GenerateFlightBody(0));
    EXPECT_FALSE(creator.GenerateLandingMakedUpBody(0));
    EXPECT_FALSE(creator.GenerateLandingCutDownBody(0));
    EXPECT_FALSE(creator.IsLandingBodyNeedToBeMakedUp());
    EXPECT_FALSE(creator.IsLandingBodyNeedToBeCutDown());
    // CreateBody gets a proper triangle of three points, so it is the missing outline that stops
    // it, as the message counted below confirms.
    EXPECT_FALSE(creator.CreateBody(zarn::Coordinate3d(), {{0, 0}, {1, 0}, {1, 1}}, {1, 2, 3}, nullptr));
    for (const char* function : {"GenerateFlightBody", "GenerateLandingMakedUpBody", "GenerateLandingCutDownBody",
                                 "IsLandingBodyNeedToBeMakedUp", "IsLandingBodyNeedToBeCutDown", "CreateBody"})
        EXPECT_EQ(Messages()->CountMessages(L"m_pSideShape为空", std::string("tq::FlightsBodyCreator::") + function),
                  1u)
            << function;
    // Six calls and six messages: no operation logs twice, not even by way of another one.
    EXPECT_EQ(Messages()->GetMessageCount(), 6u);
    EXPECT_TRUE(m_infos.GetRecords().empty());
}

TEST_F(FlightsBodyCreatorTest, OutlineTooShortForAProfileGivesNoFlight) {
    tq::FlightsSideShape shape = Outline(200);
    // The outline was computed successfully and is damaged only afterwards, so the failure has to
    // be noticed by the creator.
    shape.profileBottomPoints.pop_back();
    const tq::FlightsBodyCreator creator(&shape, &m_infos);
    EXPECT_FALSE(creator.GenerateFlightBody(0));
    EXPECT_EQ(Messages()->CountMessages(L"楼梯侧面轮廓生成失败", "tq::FlightsBodyCreator::GenerateFlightBody"), 1u);
    EXPECT_TRUE(m_infos.GetRecords().empty());
}

// Every record the build's list holds comes from this body and names its part.
testing::AssertionResult AllRecordsFrom(const tq::StairBodyTopoTrackingInfos& infos, const zarn::IBody& body,
                                        bool isLanding, int index) {
    // An extruded profile of 9 points has 11 faces and 27 edges, 9 around each cap and 9 along the
    // width, so 38 records are expected.
    const std::size_t expected = static_cast<std::size_t>(body.GetFaceCount() + body.GetEdgeCount());
    if (infos.GetRecords().size() != expected)
        return testing::AssertionFailure() << infos.GetRecords().size() << " records for " << expected
                                           << " faces and edges";
    for (const tq::StairBodyTopoTrackingInfo& record : infos.GetRecords()) {
        // The flag of the other kind has to be clear as well, so a record claiming to be both
        // flight and landing is refused.
        const bool same = isLanding ? record.isLanding && !record.isFlight && record.landingIndex == index
                                    : record.isFlight && !record.isLanding && record.flightIndex == index;
        if (!same)
            return testing::AssertionFailure() << "record " << record.topoId << " names another part";
    }
    return testing::AssertionSuccess();
}

TEST_F(FlightsBodyCreatorTest, FlightIsItsProfileExtrudedByTheWidthWithFlightIds) {
    const tq::FlightsSideShape shape = Outline(200);
    const tq::FlightsBodyCreator creator(&shape, &m_infos);
    EXPECT_FALSE(creator.IsLandingBodyNeedToBeMakedUp());
    EXPECT_FALSE(creator.IsLandingBodyNeedToBeCutDown());
    // An index other than 0 makes sure that a record left at a zero index does not pass.
    const zarn::OwnerPtr<zarn::IBody> opFlight = creator.GenerateFlightBody(2);
    ASSERT_TRUE(opFlight);
    // 9 profile points: 9 side faces, two caps.
    EXPECT_EQ(opFlight->GetFaceCount(), 11);
    const zarn::Box3d box = opFlight->GetBox();
    EXPECT_NEAR(box.GetMinPoint().Y(), 0, 1e-6);
    EXPECT_NEAR(box.GetMaxPoint().Y(), 900, 1e-6);
    // The expected value is rounded to two decimals, hence the wider tolerance than for the width.
    EXPECT_NEAR(box.GetMaxPoint().X(), 761.95, 0.01);
    EXPECT_TRUE(AllRecordsFrom(m_infos, *opFlight, false, 2));
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

TEST_F(FlightsBodyCreatorTest, LandingPiecesAreTrackedAsFacesOfTheirLanding) {
    // The thick landing's made-up triangle (540, 123.57), (540, 50), (410.84, 50).
    const tq::FlightsSideShape shape = Outline(400);
    const tq::FlightsBodyCreator creator(&shape, &m_infos);
    ASSERT_TRUE(creator.IsLandingBodyNeedToBeMakedUp());
    EXPECT_FALSE(creator.IsLandingBodyNeedToBeCutDown());
    const zarn::OwnerPtr<zarn::IBody> opPiece = creator.GenerateLandingMakedUpBody(4);
    ASSERT_TRUE(opPiece);
    // A triangle extruded along the width has three side faces and two caps.
    EXPECT_EQ(opPiece->GetFaceCount(), 5);
    // 0.5 * 129.16 * 73.57 is about 4751, times the width of 900 about 4.28 million. The lower
    // edge at 50 is the top of three risers, 450, less the landing's 400.
    const double triangle = 0.5 * (540 - 410.84) * (123.57 - 50) * 900;  // from points rounded to 0.01
    EXPECT_NEAR(opPiece->GetVolume(), triangle, triangle * 1e-3);
    EXPECT_TRUE(AllRecordsFrom(m_infos, *opPiece, true, 4));

    // No cut-down triangle on this flight: no points, no solid.
    EXPECT_FALSE(creator.GenerateLandingCutDownBody(4));
    // The earlier piece logged nothing of this kind, so the one message belongs to the cut-down
    // call, which went ahead although the query above had answered that no such piece is needed.
    EXPECT_EQ(Messages()->CountMessages(L"CreateExtrudeBody失败", "tq::FlightsBodyCreator::CreateBody"), 1u);
}

}  // namespace
