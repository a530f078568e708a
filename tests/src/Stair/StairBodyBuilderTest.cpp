/*
 * Drives the stair body builder from plain numbers and a contour to the finished shape, and checks
 * volumes, extents, ids and warnings on the way. Fill hands over the numbers and the contour; a
 * test then builds the whole shape or runs single stages, with flights before landings, because
 * the landing relations look up the flights' side outlines. The union at the end goes through a
 * replaceable boolean operation, which lets tests watch its operands or make it fail after a
 * chosen number of calls. Warnings collect in one shared log, so it is cleared before a run whose
 * messages are counted. Tables of cases cover the parameter check, broken contours and degenerate
 * numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "src/Stair/TqStairBodyBuilder.h"
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"
#include "tests/src/Stair/BuilderWarnings.h"
#include "tests/src/Stair/ReferenceFlight.h"
#include "tests/src/Stair/StairContourFixtures.h"
#include "tests/support/BodyTopologyChecks.h"

namespace {

using zarn::OwnerPtr;
using BodyList = std::vector<OwnerPtr<zarn::IBody>>;

zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }

std::wstring Dump(const std::vector<zarn::DebugMessage>& messages) {
    // Used for failure texts. The function name is widened character by character, which is enough
    // for plain ASCII names.
    std::wstring text;
    for (const zarn::DebugMessage& m : messages)
        text += L"[" + std::wstring(m.function.begin(), m.function.end()) + L": " + m.message + L"] ";
    return text;
}

// The recorded warnings contain these messages in this order (others may lie between).
testing::AssertionResult WarnedInOrder(const std::vector<std::wstring>& expected) {
    const std::vector<zarn::DebugMessage> messages = Messages()->GetMessages();
    // One pass with a cursor into expected. For {A, B} the log A, X, B succeeds, while B, A stops
    // with next at 1 and reports warning #1, counted from zero. An empty expectation succeeds with
    // any log.
    std::size_t next = 0;
    for (const zarn::DebugMessage& m : messages)
        if (next < expected.size() && m.message == expected[next])
            ++next;
    if (next == expected.size())
        return testing::AssertionSuccess();
    std::wstring missing = expected[next];
    return testing::AssertionFailure() << "missing warning #" << next << " among: "
                                       << testing::PrintToString(Dump(messages))
                                       << " expected: " << testing::PrintToString(missing);
}

using buildertest::Warning;

// Adds the class prefix, because a warning is compared by its full function name as well as by its
// text.
Warning Builder(const char* function, const std::wstring& message) {
    return {std::string("tq::StairBodyBuilder::") + function, message};
}

// The builder's warnings are exactly these, in this order, all from its
// source unit. The union's failure at the end of the build (boolean
// "BoolOperate失败", then "梯段平台形体合并失败") is left out of the comparison.
testing::AssertionResult WarnedExactly(const std::vector<Warning>& expected) {
    // The first condition goes by function name alone, so a BoolOperate message is left out
    // whatever its text. The second needs the text too, since BuildStairBodys also reports failed
    // landing and beam stages, and those must stay in the comparison.
    return buildertest::WarnedExactly("TqStairBodyBuilder", expected, [](const zarn::DebugMessage& m) {
        return m.function == "BoolOperate" ||
               (m.function == "tq::StairBodyBuilder::BuildStairBodys" && m.message == L"梯段平台形体合并失败");
    });
}

// The defaults form a valid set: three risers of 150 end at 450, halfway up the six steps, so a
// flight of three stops at a middle landing. Tests change single fields and rely on the rest
// staying valid.
struct Numbers {
    double landingThickness = 200;
    double flightsThickness = 200;
    double riserHeight = 150;
    double floorLandingThickness = 200;
    int totalSteps = 6;
    double pedalExtend = 0;
};

// The contour moves into the builder, so a test has to finish changing it before this call and
// needs a second contour for a second builder.
void Fill(tq::StairBodyBuilder& builder, OwnerPtr<tq::StairCustomData> opContour, const Numbers& n = Numbers()) {
    builder.SetLandingThickness(n.landingThickness);
    builder.SetFlightsThickness(n.flightsThickness);
    builder.SetRiserHeight(n.riserHeight);
    builder.SetFloorLandingThickness(n.floorLandingThickness);
    builder.SetTotalSteps(n.totalSteps);
    builder.SetPedalExtend(n.pedalExtend);
    builder.SetStairCustomData(std::move(opContour));
}

// Null means either that the child is no BRep node or that the node holds no body. The pointer is
// borrowed, so keep the shape alive while using it.
const zarn::IBody* NodeBody(const zarn::IGraphicsElementShape& shape, int i) {
    const auto* node = dynamic_cast<const zarn::IGraphicsBRepBody*>(shape.GetChild(i));
    return node ? node->GetBody() : nullptr;
}

using bodytest::AllIdsTracked;
using bodytest::FaceIdsByPlace;

class StairBodyBuilderTest : public testing::Test {
protected:
    // The log is shared by the tests in the process; without this, messages of an earlier test
    // would spoil the counts.
    void SetUp() override { Messages()->ClearMessages(); }
};

// ---------------------------------------------------------------------------
// Parameters

struct ParameterCase {
    const char* name;
    Numbers numbers;
    // The answer expected from IsParametersValid, not whether a build with these numbers gives a
    // body.
    bool valid;
};

std::vector<ParameterCase> ParameterCases() {
    std::vector<ParameterCase> cases;
    // Starts from fresh defaults for each case, so the one changed field alone decides the result.
    const auto with = [&](const char* name, const std::function<void(Numbers&)>& change, bool valid) {
        Numbers n;
        change(n);
        cases.push_back({name, n, valid});
    };
    with("defaults", [](Numbers&) {}, true);
    with("zeroLanding", [](Numbers& n) { n.landingThickness = 0; }, false);
    // A thickness has to exceed zero by more than a tolerance: 1e-6 still counts as zero.
    with("landingWithinTolerance", [](Numbers& n) { n.landingThickness = 1e-6; }, false);
    with("zeroFlights", [](Numbers& n) { n.flightsThickness = 0; }, false);
    with("zeroRiser", [](Numbers& n) { n.riserHeight = 0; }, false);
    with("negativeRiser", [](Numbers& n) { n.riserHeight = -150; }, false);
    with("nanRiser", [](Numbers& n) { n.riserHeight = std::numeric_limits<double>::quiet_NaN(); }, false);
    // Unlike the other thicknesses, the floor landing's may be zero. The lower limit has a
    // tolerance as well, lying between -1e-6, which passes, and -1e-4, which doesn't.
    with("floorZero", [](Numbers& n) { n.floorLandingThickness = 0; }, true);
    with("floorSlightlyNegative", [](Numbers& n) { n.floorLandingThickness = -1e-6; }, true);
    with("floorNegative", [](Numbers& n) { n.floorLandingThickness = -1e-4; }, false);
    // Together with the next case this pins the smallest step count at three.
    with("twoSteps", [](Numbers& n) { n.totalSteps = 2; }, false);
    with("threeSteps", [](Numbers& n) { n.totalSteps = 3; }, true);
    return cases;
}

void PrintTo(const ParameterCase& c, std::ostream* os) { *os << c.name; }

class StairParameters : public testing::TestWithParam<ParameterCase> {};

TEST_P(StairParameters, AreCheckedInFull) {
    tq::StairBodyBuilder builder;
    Fill(builder, stairtest::SingleFlightContour(), GetParam().numbers);
    EXPECT_EQ(builder.IsParametersValid(nullptr), GetParam().valid);
    // The text is expected to stay as it was for valid and invalid numbers alike, so callers can't
    // rely on it for a reason.
    std::wstring message = L"untouched";
    EXPECT_EQ(builder.IsParametersValid(&message), GetParam().valid);
    EXPECT_EQ(message, L"untouched");
}

INSTANTIATE_TEST_SUITE_P(Table, StairParameters, testing::ValuesIn(ParameterCases()),
                         [](const testing::TestParamInfo<ParameterCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// End to end on the kernel

TEST_F(StairBodyBuilderTest, SingleFlightGivesTheExpectedSolid) {
    tq::StairBodyBuilder builder;
    Fill(builder, stairtest::SingleFlightContour());
    ASSERT_TRUE(builder.IsParametersValid(nullptr));
    OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildStairGrep();
    ASSERT_TRUE(opShape);
    ASSERT_EQ(opShape->GetChildCount(), 1);
    EXPECT_EQ(opShape->GetChild(0)->GetId(), zarn::GraphicsNodeId(0));
    const zarn::IBody* body = NodeBody(*opShape, 0);
    ASSERT_NE(body, nullptr);
    // The tolerance is relative: the volume is about 2.287e8 cubic mm, so a deviation of some 229
    // is allowed.
    EXPECT_NEAR(body->GetVolume(), stairtest::kReferenceFlightVolume, stairtest::kReferenceFlightVolume * 1e-6);
    const zarn::Box3d box = body->GetBox();
    EXPECT_NEAR(box.GetMinPoint().X(), 0, 1e-3);
    // The solid ends at about x 947.2, beyond the right boundary's 900, because the top tread runs
    // on to where the soffit meets the landing's underside.
    EXPECT_NEAR(box.GetMaxPoint().X(), stairtest::kReferenceFlightEndX, 1e-3);
    EXPECT_NEAR(box.GetMinPoint().Y(), 0, 1e-3);
    EXPECT_NEAR(box.GetMaxPoint().Y(), stairtest::kReferenceFlightWidth, 1e-3);
    EXPECT_NEAR(box.GetMinPoint().Z(), 0, 1e-3);
    EXPECT_NEAR(box.GetMaxPoint().Z(), stairtest::kReferenceFlightTopZ, 1e-3);
    EXPECT_TRUE(body->IsValid());
    ASSERT_NE(builder.GetTopoTrackingInfos(), nullptr);
    EXPECT_TRUE(AllIdsTracked(*body, *builder.GetTopoTrackingInfos()));
    for (int i = 0; i < body->GetFaceCount(); ++i) {
        // The face's topology id is the key into the builder's records, so ids must survive the
        // whole build for this lookup to find the flight's context.
        const tq::StairBodyTopoTrackingInfo info =
            builder.GetTopoTrackingInfos()->GetTopoTrackingInfo(body->GetFace(i)->GetTopologyId());
        EXPECT_TRUE(info.isFlight && info.flightIndex == 0 && !info.isLanding) << "face " << i;
    }
    // An intact contour must build without a single warning, so a new message on the normal path
    // fails here.
    EXPECT_EQ(Messages()->GetMessageCount(), 0u) << testing::PrintToString(Dump(Messages()->GetMessages()));
}

// Builds flight 0 alone, without landings or union. A failed build is reported here and gives 0,
// so the caller's comparison fails too instead of reading a null body.
double FlightVolume(OwnerPtr<tq::StairCustomData> opContour) {
    tq::StairBodyBuilder builder;
    Fill(builder, std::move(opContour));
    OwnerPtr<zarn::IBody> opFlight;
    EXPECT_TRUE(builder.BuildFlightBodyByIndex(0, opFlight));
    return opFlight ? opFlight->GetVolume() : 0.0;
}

TEST_F(StairBodyBuilderTest, RisersDrawnTowardsTheRightBoundaryGiveTheSameFlight) {
    // Each riser line ends on the right boundary instead of starting there.
    auto opContour = stairtest::SingleFlightContour();
    for (auto& opRiser : opContour->GetFlightsProfilesFW()[0]->GetRiserCurvesFW()) {
        const zarn::ICurve2d* pCurve = opRiser->GetCurve();
        // The new line is made from the old curve's points before SetCurve runs; pCurve must not
        // be used after it.
        opRiser->SetCurve(stairtest::Line(pCurve->GetEndPoint(), pCurve->GetStartPoint()));
    }
    EXPECT_NEAR(FlightVolume(std::move(opContour)), stairtest::kReferenceFlightVolume,
                stairtest::kReferenceFlightVolume * 1e-6);
}

TEST_F(StairBodyBuilderTest, TurnedAndMovedFlightKeepsItsVolume) {
    auto opContour = zarn::MakeOwner<tq::StairCustomData>();
    // (3, 4) has length 5, so the factor 0.2 gives the unit vector (0.6, 0.8). The flight keeps
    // the reference run of 900, width of 1000 and riser offsets, so only its position and heading
    // differ.
    const zarn::Vector2d direction = zarn::Vector2d(3, 4) * 0.2;
    opContour->AddFlightsProfile(stairtest::StraightFlight({-500, 250}, direction, 900, 1000, {0, 300, 600}, 1));
    EXPECT_NEAR(FlightVolume(std::move(opContour)), stairtest::kReferenceFlightVolume,
                stairtest::kReferenceFlightVolume * 1e-6);
}

TEST_F(StairBodyBuilderTest, BuildingTwiceGivesTheSameIdsOnTheSameFaces) {
    // Factories rather than contours, because each builder takes its contour away. The second is
    // wrapped in a lambda since TwoFlightContour takes arguments.
    for (const auto& makeContour : std::vector<std::function<OwnerPtr<tq::StairCustomData>()>>{
             stairtest::SingleFlightContour, [] { return stairtest::TwoFlightContour(4); }}) {
        tq::StairBodyBuilder first;
        tq::StairBodyBuilder second;
        Fill(first, makeContour());
        Fill(second, makeContour());
        OwnerPtr<zarn::IGraphicsElementShape> a = first.BuildStairGrep();
        OwnerPtr<zarn::IGraphicsElementShape> b = second.BuildStairGrep();
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->GetChildCount(), 1);
        ASSERT_EQ(b->GetChildCount(), 1);
        // Ids reach callers through the faces, so equal input in two separate builders must lead
        // to equal ids and not depend on anything left from an earlier build.
        EXPECT_EQ(FaceIdsByPlace(*NodeBody(*a, 0)), FaceIdsByPlace(*NodeBody(*b, 0)));
    }
}

TEST_F(StairBodyBuilderTest, TwoFlightsLandingAndBeamEndAsOneMergedSolid) {
    for (bool withBeam : {false, true}) {
        Messages()->ClearMessages();
        tq::StairBodyBuilder builder;
        Fill(builder, stairtest::TwoFlightContour(4, withBeam));
        OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildStairGrep();
        ASSERT_TRUE(opShape);
        ASSERT_EQ(opShape->GetChildCount(), 1);
        EXPECT_EQ(opShape->GetChild(0)->GetId(), zarn::GraphicsNodeId(0));
        const zarn::IBody* body = NodeBody(*opShape, 0);
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->IsValid());
        // The landing's top and the top tread of flight 0 lie in one plane
        // (z = 600) and overlap: after the merge they are one face.
        int topFaces = 0;
        for (int i = 0; i < body->GetFaceCount(); ++i) {
            const zarn::IFace* face = body->GetFace(i);
            // The height alone isn't enough: an upright face can have its centroid at 600 as well,
            // so the normal must point up. Align step 4 at riser height 150 gives the 600.
            if (std::fabs(face->GetCentroid().Z() - 600) < 1e-6 && face->GetNormal().Z() > 0.99)
                ++topFaces;
        }
        EXPECT_EQ(topFaces, 1);
        EXPECT_EQ(Messages()->CountMessages(L"梯段平台形体合并失败"), 0u);
        // The fixture's beam comes without ids; everything the builder made has one.
        if (!withBeam) {
            EXPECT_TRUE(AllIdsTracked(*body, *builder.GetTopoTrackingInfos()));
            EXPECT_EQ(Messages()->GetMessageCount(), 0u) << testing::PrintToString(Dump(Messages()->GetMessages()));
        }
    }
}

TEST_F(StairBodyBuilderTest, EmptyContourGivesAShapeWithoutChildren) {
    tq::StairBodyBuilder builder;
    Fill(builder, zarn::MakeOwner<tq::StairCustomData>());
    OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildStairGrep();
    ASSERT_TRUE(opShape);
    // An empty contour counts as a successful build with nothing in it, which callers can tell
    // from the null shape of a failed one.
    EXPECT_EQ(opShape->GetChildCount(), 0);
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

// A boolean that fails after a number of successful calls.
tq::StairBodyBuilder::BooleanOperation FailingAfter(int successes) {
    // The counter sits behind a shared pointer so that copies of the returned function count
    // together; with a plain captured number, each copy would start its own count.
    auto calls = std::make_shared<int>(0);
    return [calls, successes](const zarn::IBody* a, const zarn::IBody* b, zarn::BodyBooleanOperation op,
                              std::vector<zarn::BoolResultFaceSourceData>& faces,
                              std::vector<zarn::BoolResultEdgeSourceData>& edges, double tolerance) {
        // The count is compared before it goes up: with successes = 1 the first call compares 0
        // and runs the real union, the second compares 1 and fails. With 0, the kernel is not
        // called at all. A failure is an empty pointer without a warning of its own.
        if ((*calls)++ >= successes)
            return OwnerPtr<zarn::IBody>();
        return zarn::AlgorithmBodyTopologyOperate::BoolOperate(a, b, op, faces, edges, tolerance);
    };
}

TEST_F(StairBodyBuilderTest, FailingUnionLeavesOneNodePerRemainingBody) {
    // Flights 0 and 1, the landing and the beam: four bodies, united from the back.
    for (int successes : {0, 1, 2}) {
        Messages()->ClearMessages();
        tq::StairBodyBuilder builder;
        Fill(builder, stairtest::TwoFlightContour(3));
        builder.SetBooleanOperation(FailingAfter(successes));
        OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildStairGrep();
        ASSERT_TRUE(opShape);
        // Each successful union turns two bodies into one, so 0, 1 or 2 successes leave 4, 3 or 2
        // nodes. A third success would complete the union and leave nothing to test.
        ASSERT_EQ(opShape->GetChildCount(), 4 - successes);
        for (int i = 0; i < opShape->GetChildCount(); ++i) {
            // Node ids follow the position in the shape, without gaps, also when the union stopped
            // halfway.
            EXPECT_EQ(opShape->GetChild(i)->GetId(), zarn::GraphicsNodeId(i));
            EXPECT_NE(NodeBody(*opShape, i), nullptr);
        }
        // One warning, however many unions were still to come: after 0 successes three were
        // outstanding.
        EXPECT_EQ(Messages()->CountMessages(L"梯段平台形体合并失败", "tq::StairBodyBuilder::BuildStairBodys"), 1u);
    }
}

TEST_F(StairBodyBuilderTest, UnitesTheLastBodyFirst) {
    // One flight, one landing, one beam: the flight takes the beam, then the landing.
    OwnerPtr<tq::StairCustomData> opContour = stairtest::SingleFlightContour();
    // Align step 3 puts the top at 450 and the underside at 250, and the rectangle starts at x
    // 900, so the slab overlaps the flight's end, which reaches about x 947.
    opContour->AddLandingProfile(zarn::MakeOwner<tq::StairLandingProfile>(stairtest::Rectangle(900, 0, 2100, 1000), 3));
    opContour->AddBeamProfile(zarn::MakeOwner<tq::StairBeamProfile>(stairtest::Box(1900, 0, 100, 2100, 1000, 300)));
    // Declared before the builder, which holds a function with a reference to it, so it outlives
    // that function.
    std::vector<double> secondOperandVolumes;
    tq::StairBodyBuilder builder;
    Fill(builder, std::move(opContour));
    builder.SetBooleanOperation([&](const zarn::IBody* a, const zarn::IBody* b, zarn::BodyBooleanOperation op,
                                    std::vector<zarn::BoolResultFaceSourceData>& faces,
                                    std::vector<zarn::BoolResultEdgeSourceData>& edges, double tolerance) {
        EXPECT_EQ(op, zarn::BodyBooleanOperation::Unite);
        EXPECT_EQ(tolerance, 0.1);
        secondOperandVolumes.push_back(b->GetVolume());
        return zarn::AlgorithmBodyTopologyOperate::BoolOperate(a, b, op, faces, edges, tolerance);
    });
    OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildStairGrep();
    ASSERT_TRUE(opShape);
    EXPECT_EQ(opShape->GetChildCount(), 1);
    ASSERT_EQ(secondOperandVolumes.size(), 2u);
    // Volume identifies the operand: the beam's 200 x 1000 x 200 is 4e7 and the landing's 1200 x
    // 1000 x 200 is 2.4e8. The beam was added last, so its coming first shows the order from the
    // back.
    EXPECT_NEAR(secondOperandVolumes[0], 200.0 * 1000 * 200, 1e-3);
    EXPECT_NEAR(secondOperandVolumes[1], 1200.0 * 1000 * 200, 1e-3);
}

// ---------------------------------------------------------------------------
// Landings

TEST_F(StairBodyBuilderTest, LandingWithAHoleHasOneSideFacePerEdge) {
    tq::StairBodyBuilder builder;
    Fill(builder, stairtest::TwoFlightContour(5));
    OwnerPtr<zarn::IBody> opLanding;
    ASSERT_TRUE(builder.BuildLandingBodyByIndex(0, opLanding));
    // 4 outer and 4 hole side faces plus the two caps.
    EXPECT_EQ(opLanding->GetFaceCount(), 10);
    // Align step 5 at riser height 150: from 750 down by the thickness.
    EXPECT_NEAR(opLanding->GetBox().GetMinPoint().Z(), 550, 1e-6);
    EXPECT_NEAR(opLanding->GetBox().GetMaxPoint().Z(), 750, 1e-6);
    // The outline less the hole is 3150000 - 90000 = 3060000 square mm, times 200 gives 6.12e8. A
    // hole filled by mistake would add 1.8e7, far outside the tolerance.
    EXPECT_NEAR(opLanding->GetVolume(), (1500 * 2100 - 300 * 300) * 200.0, 1.0);
    for (int i = 0; i < opLanding->GetFaceCount(); ++i) {
        // Side faces of the hole need the landing's context as much as the outer ones, so the loop
        // covers all ten faces.
        const auto info = builder.GetTopoTrackingInfos()->GetTopoTrackingInfo(opLanding->GetFace(i)->GetTopologyId());
        EXPECT_TRUE(info.isLanding && info.landingIndex == 0 && !info.isFlight);
    }
}

TEST_F(StairBodyBuilderTest, LandingByIndexRejectsBadIndexes) {
    tq::StairBodyBuilder builder;
    Fill(builder, stairtest::TwoFlightContour(3));
    OwnerPtr<zarn::IBody> opLanding;
    // The contour has one landing, so 1 is the first index past the end.
    for (int index : {-1, 1}) {
        Messages()->ClearMessages();
        EXPECT_FALSE(builder.BuildLandingBodyByIndex(index, opLanding));
        EXPECT_EQ(Messages()->CountMessages(L"数组越界"), 1u);
    }
    EXPECT_FALSE(opLanding);
}

TEST_F(StairBodyBuilderTest, LandingAtANonFiniteHeightIsNotBuilt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A riser height that is NaN or infinite spoils the top height. An infinite thickness passes a
    // check for being positive but puts the underside out of reach. In each case the extrusion is
    // what refuses.
    for (const auto& [riserHeight, thickness] : std::vector<std::pair<double, double>>{{nan, 200}, {inf, 200}, {150, inf}}) {
        Messages()->ClearMessages();
        Numbers n;
        n.riserHeight = riserHeight;
        n.landingThickness = thickness;
        tq::StairBodyBuilder builder;
        Fill(builder, stairtest::TwoFlightContour(3), n);
        OwnerPtr<zarn::IBody> opLanding;
        EXPECT_FALSE(builder.BuildLandingBodyByIndex(0, opLanding));
        EXPECT_FALSE(opLanding);
        EXPECT_EQ(Messages()->CountMessages(L"CreateExtrudeBody失败"), 1u);
    }
}

// A one-riser flight (270 mm run, 900 wide), with a landing at its foot
// reaching 100 mm under it: built with OneRiserNumbers, the cut-down triangle
// takes a wedge out of the landing.
OwnerPtr<tq::StairCustomData> LandingUnderOneRiserFlight() {
    auto opContour = zarn::MakeOwner<tq::StairCustomData>();
    opContour->AddFlightsProfile(stairtest::StraightFlight({0, 0}, {1, 0}, 270, 900, {0}, 1));
    opContour->AddLandingProfile(zarn::MakeOwner<tq::StairLandingProfile>(stairtest::Rectangle(-1000, 0, 100, 900), 0));
    // Flight 0 cuts landing 0. The landing's align step is 0, so its top lies at z 0 and its
    // underside at z -200.
    opContour->AddRelation(tq::FlightsLandingRelation(0, 0, tq::FlightsLandingRelation::CutDown));
    return opContour;
}

// Changes just the flight thickness and the pedal extension; the riser height of 150 and the
// landing thickness of 200 come from the defaults and enter the worked figures of the tests below.
Numbers OneRiserNumbers() {
    Numbers n;
    n.flightsThickness = 150;
    n.pedalExtend = 20;
    return n;
}

// Flights have to be built first: the relations applied in the landing stage need the flight
// outlines. Both stages append to the same list, so with one flight the landing is entry 1. Any
// other count gives an empty pointer, which the callers assert on.
OwnerPtr<zarn::IBody> LandingAfterRelations(tq::StairBodyBuilder& builder) {
    BodyList bodies;
    EXPECT_TRUE(builder.BuildFlightsBodys(bodies));
    EXPECT_TRUE(builder.BuildLandingBodys(bodies));
    EXPECT_EQ(bodies.size(), 2u);
    return bodies.size() == 2 ? std::move(bodies[1]) : OwnerPtr<zarn::IBody>();
}

TEST_F(StairBodyBuilderTest, CutDownRelationTakesTheWedgeUnderTheSoffit) {
    tq::StairBodyBuilder builder;
    Fill(builder, LandingUnderOneRiserFlight(), OneRiserNumbers());
    OwnerPtr<zarn::IBody> opLanding = LandingAfterRelations(builder);
    ASSERT_TRUE(opLanding);
    // Wedge over x in [20, 100] under the soffit from (20, -174.93) to (311.55, 0).
    const double depth = 174.93;
    // The depth below z 0 shrinks evenly from 174.93 at x 20, and the landing ends after 80 mm of
    // it. That gives 174.93 x (80 - 10.98), about 12074 square mm, and over the width of 900 about
    // 1.087e7 cubic mm.
    const double wedge = depth * (80 - 80.0 * 80.0 / (2 * 291.55)) * 900;
    EXPECT_NEAR(opLanding->GetVolume(), 1100.0 * 900 * 200 - wedge, wedge * 1e-3);
    EXPECT_TRUE(opLanding->IsValid());
    // Faces made by the cut need records as well, not just those of the original slab.
    EXPECT_TRUE(AllIdsTracked(*opLanding, *builder.GetTopoTrackingInfos()));
    EXPECT_EQ(Messages()->GetMessageCount(), 0u) << testing::PrintToString(Dump(Messages()->GetMessages()));
}

TEST_F(StairBodyBuilderTest, RelationWithoutFlightOutlineFailsAndTheNextOneFollows) {
    // Before the landing's own cut-down relation: one to a flight that does
    // not exist and one to a flight whose outline failed. Both fail without
    // touching the landing; the cut-down still takes its wedge.
    using R = tq::FlightsLandingRelation;
    OwnerPtr<tq::StairCustomData> opContour = LandingUnderOneRiserFlight();
    opContour->AddFlightsProfile(stairtest::StraightFlight({0, 2000}, {1, 0}, 270, 900, {0}, 1));
    // Without a left boundary this flight gets neither an outline nor a body, which is why two
    // bodies, not three, are expected below.
    opContour->GetFlightsProfilesFW()[1]->SetLeftBounding(nullptr);
    std::vector<R>& relations = opContour->GetRelationsFW();
    // They go in front of the working relation: placed behind it, they couldn't show that a failed
    // relation lets the following ones run.
    relations.insert(relations.begin(), {R(7, 0, R::MakeUp), R(1, 0, R::CutDown)});

    tq::StairBodyBuilder reference;
    Fill(reference, LandingUnderOneRiserFlight(), OneRiserNumbers());
    const OwnerPtr<zarn::IBody> opExpected = LandingAfterRelations(reference);
    ASSERT_TRUE(opExpected);

    // The reference build used the same log, so it is emptied before the counts that follow.
    Messages()->ClearMessages();
    tq::StairBodyBuilder builder;
    Fill(builder, std::move(opContour), OneRiserNumbers());
    BodyList bodies;
    ASSERT_TRUE(builder.BuildFlightsBodys(bodies));
    ASSERT_TRUE(builder.BuildLandingBodys(bodies));
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_NEAR(bodies[1]->GetVolume(), opExpected->GetVolume(), 1e-3);
    // Guards against both builds skipping the cut: equal volumes alone would pass then. An uncut
    // slab has 1.98e8.
    EXPECT_LT(bodies[1]->GetVolume(), 1100.0 * 900 * 200 - 1.0);
    // Each failed relation warns twice, once where the outline is missing and once in the loop
    // over the relations, so two failures give two of each.
    EXPECT_EQ(Messages()->CountMessages(L"梯段侧面轮廓不存在", "tq::StairBodyBuilder::ModifyLandingBody"), 2u);
    EXPECT_EQ(Messages()->CountMessages(L"Modify Landing Body Failed", "tq::StairBodyBuilder::BuildLandingBodys"), 2u);
}

TEST_F(StairBodyBuilderTest, MakeUpRelationAddsTheTriangleUnderAThickLanding) {
    // Landing thickness 400 on a three-riser flight (risers 270 apart, run
    // 810): the made-up triangle (540, 123.57), (540, 50), (410.84, 50)
    // joins the landing.
    auto opContour = zarn::MakeOwner<tq::StairCustomData>();
    opContour->AddFlightsProfile(stairtest::StraightFlight({0, 0}, {1, 0}, 810, 900, {0, 270, 540}, 1));
    opContour->AddLandingProfile(zarn::MakeOwner<tq::StairLandingProfile>(stairtest::Rectangle(540, 0, 1500, 900), 3));
    opContour->AddRelation(tq::FlightsLandingRelation(0, 0, tq::FlightsLandingRelation::MakeUp));
    Numbers n = OneRiserNumbers();
    // Align step 3 puts the top at 450, so this thickness brings the underside to 50, below the
    // soffit at x 540. With the default 200 it would lie at 250, above the soffit there.
    n.landingThickness = 400;
    tq::StairBodyBuilder builder;
    Fill(builder, std::move(opContour), n);
    OwnerPtr<zarn::IBody> opLanding = LandingAfterRelations(builder);
    ASSERT_TRUE(opLanding);
    // The landing starts at the last riser (x 540); the triangle fills the gap
    // between its underside (z 50) and the soffit back to x 410.84.
    const double triangle = 0.5 * (540 - 410.84) * (123.57 - 50) * 900;
    EXPECT_NEAR(opLanding->GetVolume(), 960.0 * 900 * 400 + triangle, triangle * 1e-3);
    // The slab alone starts at x 540, so this minimum proves that the triangle has joined it.
    EXPECT_NEAR(opLanding->GetBox().GetMinPoint().X(), 410.84, 0.01);
    EXPECT_TRUE(opLanding->IsValid());
    // The piece lies under the soffit, so the landing's top must stay where it was.
    EXPECT_NEAR(opLanding->GetBox().GetMaxPoint().Z(), 450, 1e-6);
    EXPECT_TRUE(AllIdsTracked(*opLanding, *builder.GetTopoTrackingInfos()));
}

TEST_F(StairBodyBuilderTest, DegeneratePieceLeavesTheLandingAsItWas) {
    // The soffit reaches below the foot by more than the slab: the cut-down
    // triangle has no area and no solid, and nothing is handed to the boolean.
    OwnerPtr<tq::StairCustomData> opContour = LandingUnderOneRiserFlight();
    opContour->GetFlightsProfilesFW()[0]->SetFirstRiserExtendHeight(-1000);
    tq::StairBodyBuilder builder;
    Fill(builder, std::move(opContour), OneRiserNumbers());
    OwnerPtr<zarn::IBody> opLanding = LandingAfterRelations(builder);
    ASSERT_TRUE(opLanding);
    EXPECT_NEAR(opLanding->GetVolume(), 1100.0 * 900 * 200, 1e-3);
    // The failure is reported from the inside out: the extrusion, the piece made from it, then the
    // relation. The landing itself still counts as built.
    EXPECT_TRUE(WarnedInOrder({L"CreateExtrudeBody失败", L"平台修正形体生成失败", L"Modify Landing Body Failed"}));
    EXPECT_EQ(Messages()->CountMessages(L"BoolOperate失败"), 0u);
}

TEST_F(StairBodyBuilderTest, FlightWhoseSoffitStartsLevelWithATreadIsStillBuilt) {
    // The first-riser extension is cut to two risers below the top: the step
    // points at the soffit's start height drop out of the profile together
    // with their face ids.
    OwnerPtr<tq::StairCustomData> opContour = stairtest::SingleFlightContour();
    opContour->GetFlightsProfilesFW()[0]->SetFirstRiserExtendHeight(1000);
    tq::StairBodyBuilder builder;
    Fill(builder, std::move(opContour));
    OwnerPtr<zarn::IBody> opFlight;
    ASSERT_TRUE(builder.BuildFlightBodyByIndex(0, opFlight));
    EXPECT_TRUE(opFlight->IsValid());
    EXPECT_GT(opFlight->GetVolume(), 0);
    // The top lies at 3 x 150 = 450, and two risers below it is 150. So the 1000 asked for is
    // limited, and the solid starts one riser above the floor.
    EXPECT_NEAR(opFlight->GetBox().GetMinPoint().Z(), 150, 1e-6);
    EXPECT_EQ(Messages()->GetMessageCount(), 0u) << testing::PrintToString(Dump(Messages()->GetMessages()));
}

// ---------------------------------------------------------------------------
// Broken contours

struct BrokenCase {
    const char* name;
    // Runs on a complete two-flight contour before the builder takes it over, so a case describes
    // a single defect.
    std::function<void(tq::StairCustomData&)> breakContour;
    // False doesn't mean an empty list: bodies from the stages before the failure stay in it.
    bool built;            // BuildStairBodys succeeds
    std::size_t bodies;    // bodies it leaves when no union runs
    std::vector<Warning> warnings;
};

// For entries known to exist: neither the index nor an empty entry is checked.
tq::StairFlightsProfile& Flight(tq::StairCustomData& c, int i) { return *c.GetFlightsProfilesFW()[i]; }

// A flight left out for `cause` whose landing relation then finds no outline.
std::vector<Warning> FlightLeftOut(std::vector<Warning> cause) {
    // The order is that of the build: the outline fails, the flight is skipped, and later the
    // landing's relation misses the outline. It fits flights with one relation; a second would add
    // the last pair again.
    for (const Warning& w : {Builder("BuildFlightBodyByIndex", L"楼梯侧面轮廓生成失败"),
                             Builder("BuildFlightsBodys", L"failed to generate flight body"),
                             Builder("ModifyLandingBody", L"梯段侧面轮廓不存在"),
                             Builder("BuildLandingBodys", L"Modify Landing Body Failed")})
        cause.push_back(w);
    return cause;
}

std::vector<BrokenCase> BrokenCases() {
    using R = tq::FlightsLandingRelation;
    const auto outline = [](const wchar_t* message) { return Builder("BuildRightFlightsSidePoints", message); };
    const Warning noOutline = Builder("ModifyLandingBody", L"梯段侧面轮廓不存在");
    const Warning relationFailed = Builder("BuildLandingBodys", L"Modify Landing Body Failed");
    // The intact contour leaves two flights, a landing and a beam, four bodies. A lost flight or
    // an unusable solid costs one and the build goes on. A broken landing entry ends it before the
    // beams, leaving the two flights. An empty beam entry is added behind the fixture's beam,
    // which is already built by then, so four bodies stay although the build fails.
    return {
        {"intact", [](tq::StairCustomData&) {}, true, 4, {}},
        {"emptyFlightEntry", [](tq::StairCustomData& c) { c.GetFlightsProfilesFW()[1] = nullptr; }, true, 3,
         FlightLeftOut({outline(L"pFlightProfile为空")})},
        {"noLeftBoundary", [](tq::StairCustomData& c) { Flight(c, 0).SetLeftBounding(nullptr); }, true, 3,
         FlightLeftOut({outline(L"pLeft为空")})},
        {"noLeftCurve",
         [](tq::StairCustomData& c) { Flight(c, 0).SetLeftBounding(zarn::MakeOwner<tq::StairFlightsBoundingCurve>()); },
         true, 3, FlightLeftOut({outline(L"pLeftCurve为空")})},
        {"noRightBoundary", [](tq::StairCustomData& c) { Flight(c, 1).SetRightBounding(nullptr); }, true, 3,
         FlightLeftOut({outline(L"pRight为空")})},
        {"noRightCurve",
         [](tq::StairCustomData& c) {
             Flight(c, 1).SetRightBounding(zarn::MakeOwner<tq::StairFlightsBoundingCurve>());
         },
         true, 3, FlightLeftOut({outline(L"pRightCurve为空")})},
        {"emptyRiserEntrySkipped",
         [](tq::StairCustomData& c) { Flight(c, 0).GetRiserCurvesFW()[1] = nullptr; },
         true, 4, {outline(L"opRiserCurve为空")}},
        {"riserWithoutCurveSkipped",
         [](tq::StairCustomData& c) { Flight(c, 0).GetRiserCurvesFW()[1]->SetCurve(nullptr); }, true, 4,
         {outline(L"pCurve为空")}},
        {"lastRiserEntryEmpty",
         [](tq::StairCustomData& c) { Flight(c, 0).AddRiserCurve(nullptr); }, true, 3,
         FlightLeftOut({outline(L"opRiserCurve为空"), outline(L"opFlightProfileRiserCurveBack为空")})},
        {"noRiser", [](tq::StairCustomData& c) { Flight(c, 0).ClearRiserCurves(); }, true, 3,
         FlightLeftOut({outline(L"梯段没有可用的踢面线")})},
        {"everyRiserSkipped",
         [](tq::StairCustomData& c) {
             // Each of the three skipped risers gives its own warning, and the lack of any usable
             // riser is reported after them.
             for (auto& opRiser : Flight(c, 1).GetRiserCurvesFW())
                 opRiser->SetCurve(nullptr);
         },
         true, 3,
         FlightLeftOut({outline(L"pCurve为空"), outline(L"pCurve为空"), outline(L"pCurve为空"),
                        outline(L"梯段没有可用的踢面线")})},
        {"emptyLandingEntry", [](tq::StairCustomData& c) { c.GetLandingProfilesFW()[0] = nullptr; }, false, 2,
         {Builder("BuildLandingBodys", L"opLandingProfile为空"), Builder("BuildStairBodys", L"平台形体生成失败")}},
        {"landingWithoutPolygon", [](tq::StairCustomData& c) { c.GetLandingProfilesFW()[0]->SetProfile(nullptr); },
         false, 2, {Builder("BuildLandingBodys", L"pPolygon为空"), Builder("BuildStairBodys", L"平台形体生成失败")}},
        {"landingPolygonWithoutLoop",
         [](tq::StairCustomData& c) { c.GetLandingProfilesFW()[0]->SetProfile(zarn::IPolygon::Create()); }, true, 3,
         {Builder("BuildLandingBodys", L"CreateExtrudeBody失败")}},
        {"emptyBeamEntry", [](tq::StairCustomData& c) { c.AddBeamProfile(nullptr); }, false, 4,
         {Builder("BuildBeamBodys", L"opBeamProfile为空"), Builder("BuildStairBodys", L"梯梁形体生成失败")}},
        {"beamWithoutBody", [](tq::StairCustomData& c) { c.GetBeamProfilesFW()[0]->SetBody(nullptr); }, true, 3,
         {Builder("BuildBeamBodys", L"CreateExtrudeBody失败")}},
        {"relationToMissingFlight", [](tq::StairCustomData& c) { c.AddRelation(R(7, 0, R::MakeUp)); }, true, 4,
         {noOutline, relationFailed}},
        {"relationToFailedFlight",
         [](tq::StairCustomData& c) { Flight(c, 1).SetLeftBounding(nullptr); }, true, 3,
         FlightLeftOut({outline(L"pLeft为空")})},
        {"relationOfOtherType", [](tq::StairCustomData& c) { c.AddRelation(R(0, 0, 3)); }, true, 4, {}},
        {"degenerateCutDownPiece",
         // The soffit reaches below the foot by more than the slab: s = 0
         // and the cut-down triangle has no area.
         [](tq::StairCustomData& c) { Flight(c, 1).SetFirstRiserExtendHeight(-1000); }, true, 4,
         {{"tq::FlightsBodyCreator::CreateBody", L"CreateExtrudeBody失败"},
          Builder("ModifyLandingBody", L"平台修正形体生成失败"), relationFailed}},
    };
}

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenContour : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContour, BuildsWhatItCanAndWarnsExactly) {
    const BrokenCase& c = GetParam();
    // This suite doesn't use the fixture that clears the log, so the test does it itself.
    Messages()->ClearMessages();
    OwnerPtr<tq::StairCustomData> opContour = stairtest::TwoFlightContour(3);
    c.breakContour(*opContour);
    tq::StairBodyBuilder builder;
    Fill(builder, std::move(opContour));
    // No union, so every body built stays countable.
    builder.SetBooleanOperation(FailingAfter(0));
    BodyList bodies;
    // Result and body count are checked apart, because a failed build may still leave bodies
    // behind.
    EXPECT_EQ(builder.BuildStairBodys(bodies), c.built);
    EXPECT_EQ(bodies.size(), c.bodies);
    // A part that could not be built must be left out, not appended as an empty pointer.
    for (const OwnerPtr<zarn::IBody>& opBody : bodies)
        EXPECT_TRUE(opBody);
    EXPECT_TRUE(WarnedExactly(c.warnings));
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenContour, testing::ValuesIn(BrokenCases()),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST_F(StairBodyBuilderTest, BrokenLandingLeavesNoShape) {
    OwnerPtr<tq::StairCustomData> opContour = stairtest::TwoFlightContour(3);
    opContour->GetLandingProfilesFW()[0] = nullptr;
    tq::StairBodyBuilder builder;
    Fill(builder, std::move(opContour));
    // The two flights could be built, yet a failed landing stage withholds the whole shape rather
    // than giving a partial one.
    EXPECT_FALSE(builder.BuildStairGrep());
    EXPECT_TRUE(WarnedInOrder({L"opLandingProfile为空", L"平台形体生成失败", L"BuildStairBodys失败"}));
}

TEST_F(StairBodyBuilderTest, NoContourFailsEveryBuild) {
    tq::StairBodyBuilder builder;
    BodyList bodies;
    OwnerPtr<zarn::IBody> opBody;
    EXPECT_FALSE(builder.BuildStairGrep());
    EXPECT_FALSE(builder.BuildFlightsBodys(bodies));
    EXPECT_FALSE(builder.BuildFlightBodyByIndex(0, opBody));
    EXPECT_FALSE(builder.BuildLandingBodys(bodies));
    EXPECT_FALSE(builder.BuildLandingBodyByIndex(0, opBody));
    EXPECT_FALSE(builder.BuildBeamBodys(bodies));
    // One warning from each of the six build calls above, so the whole build stops at its first
    // check and doesn't go on to the stages.
    EXPECT_EQ(Messages()->CountMessages(L"楼梯轮廓数据为空"), 6u);
    EXPECT_EQ(builder.GetStepCount(0), 0);
    // This text is also the tail of the message counted above. A count of 1 therefore relies on
    // whole messages being compared, not parts of them.
    EXPECT_EQ(Messages()->CountMessages(L"轮廓数据为空"), 1u);
    EXPECT_TRUE(bodies.empty());
}

TEST_F(StairBodyBuilderTest, FlightByIndexOutsideTheListWarnsInsteadOfThrowing) {
    tq::StairBodyBuilder builder;
    Fill(builder, stairtest::TwoFlightContour(3));
    // Two flights exist, so 2 is the first index past the end, and 1000 lies far outside.
    for (int index : {-1, 2, 1000}) {
        Messages()->ClearMessages();
        OwnerPtr<zarn::IBody> opBody;
        EXPECT_FALSE(builder.BuildFlightBodyByIndex(index, opBody));
        EXPECT_FALSE(opBody);
        EXPECT_TRUE(WarnedInOrder({L"flightIndex不合法", L"楼梯侧面轮廓生成失败"}));
    }
}

TEST_F(StairBodyBuilderTest, LandingThicknessMustBePositive) {
    tq::StairBodyBuilder builder;
    Numbers n;
    n.landingThickness = 0;
    Fill(builder, stairtest::TwoFlightContour(3), n);
    BodyList bodies;
    // The beam stage checks the landing thickness too, so both stages refuse and the warning comes
    // twice.
    EXPECT_FALSE(builder.BuildLandingBodys(bodies));
    EXPECT_FALSE(builder.BuildBeamBodys(bodies));
    EXPECT_EQ(Messages()->CountMessages(L"平台厚度必须大于0"), 2u);
    // Comes after the count, since this build adds warnings of its own.
    EXPECT_FALSE(builder.BuildStairGrep());
}

TEST_F(StairBodyBuilderTest, StepCountCountsEveryRiserEntry) {
    OwnerPtr<tq::StairCustomData> opContour = stairtest::TwoFlightContour(4);
    // An empty entry still counts, so flight 1 has 4 + 1 = 5 steps: the result is the length of
    // the list, not the number of usable risers.
    Flight(*opContour, 1).AddRiserCurve(nullptr);
    opContour->AddFlightsProfile(nullptr);
    tq::StairBodyBuilder builder;
    Fill(builder, std::move(opContour));
    EXPECT_EQ(builder.GetStepCount(0), 4);
    EXPECT_EQ(builder.GetStepCount(1), 5);
    // An empty flight entry answers 0 like an index outside the list, but with a different
    // warning.
    EXPECT_EQ(builder.GetStepCount(2), 0);
    EXPECT_EQ(Messages()->CountMessages(L"opProfile为空"), 1u);
    EXPECT_EQ(builder.GetStepCount(-1), 0);
    EXPECT_EQ(builder.GetStepCount(3), 0);
    EXPECT_EQ(Messages()->CountMessages(L"flightIndex不合法"), 2u);
}

// ---------------------------------------------------------------------------
// Degenerate numbers reach the kernel path without a crash

struct DegenerateCase {
    const char* name;
    std::function<void(Numbers&)> change;
    // Where the numbers are caught: the outline's check, or the kernel
    // refusing the profile; null where a body still arises.
    const char* function;
    // Null together with function. It decides whether the test looks for a warning at all; the
    // check for finite volumes applies either way.
    const wchar_t* warning;
};

void PrintTo(const DegenerateCase& c, std::ostream* os) { *os << c.name; }

class DegenerateNumbers : public testing::TestWithParam<DegenerateCase> {};

TEST_P(DegenerateNumbers, NeverCrashAndGiveFiniteBodies) {
    const DegenerateCase& c = GetParam();
    Messages()->ClearMessages();
    Numbers n;
    c.change(n);
    tq::StairBodyBuilder builder;
    // IsParametersValid is not called first, so numbers it would refuse, such as a riser height of
    // 0, do reach the build.
    Fill(builder, stairtest::TwoFlightContour(3), n);
    OwnerPtr<zarn::IGraphicsElementShape> opShape = builder.BuildStairGrep();
    if (c.warning) {
        // At least once rather than exactly once, since both flights are built from the same
        // numbers and can each run into the same refusal.
        EXPECT_GE(Messages()->CountMessages(c.warning, c.function), 1u)
            << testing::PrintToString(Dump(Messages()->GetMessages()));
    }
    // Having no shape is an accepted end, as with a NaN landing thickness, which stops the landing
    // stage.
    if (!opShape)
        return;
    for (int i = 0; i < opShape->GetChildCount(); ++i) {
        const zarn::IBody* body = NodeBody(*opShape, i);
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(std::isfinite(body->GetVolume()));
    }
}

// Compared with the recorded function names, so renaming either function means changing its
// constant here.
constexpr const char* kOutline = "tq::StairBodyBuilder::BuildRightFlightsSidePoints";
constexpr const char* kExtrusion = "tq::FlightsBodyCreator::CreateBody";
constexpr const wchar_t* kNotANumber = L"梯段侧面轮廓数值不合法";
constexpr const wchar_t* kNoSolid = L"CreateExtrudeBody失败";

INSTANTIATE_TEST_SUITE_P(
    Table, DegenerateNumbers,
    testing::Values(
        DegenerateCase{"zeroRiserHeight", [](Numbers& n) { n.riserHeight = 0; }, kOutline, kNotANumber},
        DegenerateCase{"negativeRiserHeight", [](Numbers& n) { n.riserHeight = -150; }, kExtrusion, kNoSolid},
        DegenerateCase{"nanRiserHeight", [](Numbers& n) { n.riserHeight = std::numeric_limits<double>::quiet_NaN(); },
                       kOutline, kNotANumber},
        DegenerateCase{"zeroFlightsThickness", [](Numbers& n) { n.flightsThickness = 0; }, kExtrusion, kNoSolid},
        DegenerateCase{"negativeFlightsThickness", [](Numbers& n) { n.flightsThickness = -200; }, nullptr, nullptr},
        DegenerateCase{"infinitePedal", [](Numbers& n) { n.pedalExtend = std::numeric_limits<double>::infinity(); },
                       kOutline, kNotANumber},
        DegenerateCase{"hugePedal", [](Numbers& n) { n.pedalExtend = 1e6; }, kExtrusion, kNoSolid},
        // The top flight's last riser is the last step: the floor-landing
        // thickness is used there.
        DegenerateCase{"nanFloorLanding",
                       [](Numbers& n) {
                           // Equal to the default, but written out because the case depends on it:
                           // two flights of three risers end exactly at step 6.
                           n.totalSteps = 6;
                           n.floorLandingThickness = std::numeric_limits<double>::quiet_NaN();
                       },
                       kOutline, kNotANumber},
        DegenerateCase{"nanLanding", [](Numbers& n) { n.landingThickness = std::numeric_limits<double>::quiet_NaN(); },
                       "tq::StairBodyBuilder::BuildLandingBodys", L"平台厚度必须大于0"}),
    [](const testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

}  // namespace
