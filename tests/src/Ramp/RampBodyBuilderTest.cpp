/*
 * Tests RampBodyBuilder, which turns a ramp contour of segments and landings into solids. A
 * segment's solid is the intersection of a loft along its centre line and a prism over its
 * footprint; the bodies are then united and wrapped in graphics nodes. Expected volumes and boxes
 * are worked out by hand. A table of broken inputs checks the warnings in order, the notifications
 * and the number of nodes still built. Messages, notifications and translations are global, so the
 * fixtures reset what their tests rely on.
 */
#include "src/Ramp/TqRampBodyBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/DevService/TranslatorManager.h"
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/GraphicsNode/IGraphicsBRepBody.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/Model/Transaction.h"
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"
#include "tests/src/Ramp/RampBuilderFixtures.h"
#include "tests/src/Stair/BuilderWarnings.h"
#include "tests/support/BodyTopologyChecks.h"

namespace tq {

// Reaches the builder's two segment pieces, which it otherwise only uses together.
class RampBodyBuilderTestAccess {
public:
    // The segment must have a position line and a section. BuildSegmentBodys is what reports a
    // missing one, and this call goes around it.
    static zarn::OwnerPtr<zarn::IBody> Loft(RampBodyBuilder& builder, const RampSegmentDescription& segment,
                                            int index) {
        return builder.CreateSectionLoftBody(segment.GetPositionLine(), segment.GetSection(), index);
    }
    static zarn::OwnerPtr<zarn::IBody> Prism(RampBodyBuilder& builder, const RampSegmentDescription& segment,
                                             int index) {
        return builder.CreateSegmentExtrudeBody(segment.GetPositionLine(), segment.GetSection(), index);
    }
};

}  // namespace tq

namespace {

using bodytest::AllIdsTracked;
using bodytest::FaceIdsByPlace;
using zarn::OwnerPtr;
using BodyList = std::vector<OwnerPtr<zarn::IBody>>;

// Not-a-number and infinity stand for broken heights, slopes and thicknesses; an ordinary range
// comparison is false for the first, whichever way it points.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Measured square to the sloping surface, so the vertical depth is this divided by the cosine of
// the slope: 200 / 0.8 = 250 for a slope of 3 in 4.
constexpr double kSegmentThickness = 200;
// Measured vertically, since a landing is level.
constexpr double kLandingThickness = 150;

// The reference segment: 4000 x 1200 footprint, 200 thick square to a slope
// of 3 in 4, so 250 deep vertically.
constexpr double kStraightVolume = 4000.0 * 1200.0 * 250.0;
// Its landing: 1200 x 1200, 150 thick.
constexpr double kLandingVolume = 1200.0 * 1200.0 * 150.0;

zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }

// Sets everything a build needs; the contour is handed over to the builder, so each builder needs
// one of its own.
void Fill(tq::RampBodyBuilder& builder, OwnerPtr<tq::RampContour> opContour) {
    builder.SetSegmentThickness(kSegmentThickness);
    builder.SetLandingThickness(kLandingThickness);
    builder.SetRampContour(std::move(opContour));
}

// The result is null when the child is not a solid node. The body belongs to the shape and must
// not be used after it.
const zarn::IBody* NodeBody(const zarn::IGraphicsElementShape& shape, int i) {
    const auto* node = dynamic_cast<const zarn::IGraphicsBRepBody*>(shape.GetChild(i));
    return node ? node->GetBody() : nullptr;
}

// Besides collecting the texts in order, this checks that each notification is a warning without
// details. These checks do not stop the test.
std::vector<std::wstring> NotificationTexts() {
    std::vector<std::wstring> texts;
    for (const zarn::Notification& n : zarn::NotificationUtils::GetNotifications()) {
        EXPECT_EQ(n.type, zarn::NotificationTypes::Warning);
        EXPECT_TRUE(n.details.empty());
        texts.push_back(n.text);
    }
    return texts;
}

using buildertest::Warning;

// Puts the builder's qualified name before the function. Warnings from free functions, such as
// BoolOperate, are written out in full instead.
Warning Builder(const char* function, const std::wstring& message) {
    return {std::string("tq::RampBodyBuilder::") + function, message};
}

// The warnings are exactly these, in this order, all from the builder's unit.
testing::AssertionResult WarnedExactly(const std::vector<Warning>& expected) {
    return buildertest::WarnedExactly("TqRampBodyBuilder", expected);
}

// Checks presence first, then validity, then volume, so a null body gives a readable failure
// rather than a crash. The tolerance is relative: at 1e-6 the reference segment of 1.2e9 may be
// off by 1200. The expected volume must be positive.
testing::AssertionResult IsSolid(const zarn::IBody* body, double volume, double relative = 1e-6) {
    if (!body)
        return testing::AssertionFailure() << "no body";
    if (!body->IsValid())
        return testing::AssertionFailure() << "not a valid solid";
    if (std::fabs(body->GetVolume() - volume) > volume * relative)
        return testing::AssertionFailure() << "volume " << body->GetVolume() << " instead of " << volume;
    return testing::AssertionSuccess();
}

// The platform boolean, failing the operations whose call numbers (from 1,
// counting every call) are listed.
tq::SourceTrackingBoolean FailingBoolean(std::vector<int> failingCalls) {
    // The count sits behind a shared pointer so that copies of the returned callable go on
    // counting together.
    auto calls = std::make_shared<int>(0);
    return [calls, failingCalls](const zarn::IBody* a, const zarn::IBody* b, zarn::BodyBooleanOperation op,
                                 std::vector<zarn::BoolResultFaceSourceData>& faces,
                                 std::vector<zarn::BoolResultEdgeSourceData>& edges, double tolerance) {
        ++*calls;
        // A listed call returns no body and leaves faces and edges untouched, while the count
        // still goes up. With {4}, calls 1 to 3 go through to the platform and the fourth fails.
        for (int failing : failingCalls)
            if (failing == *calls)
                return OwnerPtr<zarn::IBody>();
        return zarn::AlgorithmBodyTopologyOperate::BoolOperate(a, b, op, faces, edges, tolerance);
    };
}

class RampBodyBuilderTest : public testing::Test {
protected:
    void SetUp() override {
        Messages()->ClearMessages();
        zarn::NotificationUtils::ClearNotifications();
    }
    // The translator is global as well. A table left behind could change the texts that
    // RampFailures expects untranslated.
    void TearDown() override { zarn::TranslatorManager::Get()->SetTranslator({}); }
};

// ---------------------------------------------------------------------------
// Parameters

TEST(RampParameters, BothThicknessesMustExceedTheLengthTolerance) {
    // The thicknesses are named because their order here, landing before segment, is easy to mix
    // up in the rows below.
    struct Case {
        double landing;
        double segment;
        bool valid;
    };
    // A thickness of 1e-6 is refused just as 0 and negative ones are, so testing for more than
    // zero would not be enough. The rows with not-a-number need a check that fails when the
    // comparison is false.
    for (const Case& c : {Case{150, 200, true}, Case{0, 200, false}, Case{1e-6, 200, false}, Case{150, 0, false},
                          Case{150, -200, false}, Case{kNaN, 200, false}, Case{150, kNaN, false}}) {
        tq::RampBodyBuilder builder;
        builder.SetLandingThickness(c.landing);
        builder.SetSegmentThickness(c.segment);
        EXPECT_EQ(builder.IsParametersValid(), c.valid) << c.landing << " / " << c.segment;
    }
    // A new builder has no usable thicknesses until both are set.
    EXPECT_FALSE(tq::RampBodyBuilder().IsParametersValid());
}

// ---------------------------------------------------------------------------
// Solids worked out by hand

TEST_F(RampBodyBuilderTest, StraightSegmentIsItsFootprintTimesTheVerticalDepth) {
    tq::RampBodyBuilder builder;
    ramptest::SegmentList segments;
    segments.push_back(ramptest::StraightSegment());
    Fill(builder, ramptest::Contour(std::move(segments)));
    const OwnerPtr<zarn::IGraphicsElementShape> shape = builder.BuildRampGrep();
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->GetChildCount(), 1);
    // Node ids equal the child's position, starting at 0.
    EXPECT_EQ(shape->GetChild(0)->GetId(), zarn::GraphicsNodeId(0));
    const zarn::IBody* body = NodeBody(*shape, 0);
    EXPECT_TRUE(IsSolid(body, kStraightVolume));
    const zarn::Box3d box = body->GetBox();
    // The surface starts at height 0 with 250 of depth below it. It climbs 4000 * 0.75 = 3000,
    // which is the top.
    EXPECT_NEAR(box.GetMinPoint().Z(), -250, 1e-6);
    EXPECT_NEAR(box.GetMaxPoint().Z(), 3000, 1e-6);
    EXPECT_NEAR(box.GetMinPoint().Y(), -600, 1e-6);
    EXPECT_NEAR(box.GetMaxPoint().Y(), 600, 1e-6);
    EXPECT_NEAR(box.GetMinPoint().X(), 0, 1e-6);
    EXPECT_NEAR(box.GetMaxPoint().X(), 4000, 1e-6);
    // The faces and edges were made by booleans, so this checks that their ids can still be found
    // in the builder's tracking infos.
    EXPECT_TRUE(AllIdsTracked(*body, *builder.GetTopoTrackingInfos()));
    EXPECT_TRUE(WarnedExactly({}));
    EXPECT_TRUE(NotificationTexts().empty());
}

// A segment shorter than half its width along X: its profile must still
// reach the footprint's sides, or the ramp silently loses width.
TEST_F(RampBodyBuilderTest, ShortSegmentAlongXKeepsItsFullWidth) {
    tq::RampBodyBuilder builder;
    ramptest::SegmentList segments;
    // 400 is less than 600, half the width of 1200.
    segments.push_back(ramptest::StraightSegment(400));
    Fill(builder, ramptest::Contour(std::move(segments)));
    BodyList bodies;
    ASSERT_TRUE(builder.BuildRampBodys(bodies));
    ASSERT_EQ(bodies.size(), 1u);
    // Length 400 and width 1200, with the same vertical depth of 250 as the long segment, because
    // the slope is the same.
    EXPECT_TRUE(IsSolid(bodies[0].get(), 400.0 * 1200.0 * 250.0));
    EXPECT_NEAR(bodies[0]->GetBox().GetMinPoint().Y(), -600, 1e-6);
    EXPECT_NEAR(bodies[0]->GetBox().GetMaxPoint().Y(), 600, 1e-6);
}

TEST_F(RampBodyBuilderTest, SegmentAndLandingUniteIntoOneSolid) {
    tq::RampBodyBuilder builder;
    ramptest::SegmentList segments;
    segments.push_back(ramptest::StraightSegment());
    ramptest::LandingList landings;
    landings.push_back(ramptest::LandingAfterStraightSegment());
    Fill(builder, ramptest::Contour(std::move(segments), std::move(landings)));
    const OwnerPtr<zarn::IGraphicsElementShape> shape = builder.BuildRampGrep();
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->GetChildCount(), 1);
    const zarn::IBody* body = NodeBody(*shape, 0);
    // The volumes simply add up: the landing begins where the segment ends, at X 4000, so the two
    // share a face and no volume.
    EXPECT_TRUE(IsSolid(body, kStraightVolume + kLandingVolume));
    // The segment's 4000 plus the landing's 1200.
    EXPECT_NEAR(body->GetBox().GetMaxPoint().X(), 5200, 1e-6);
    EXPECT_TRUE(AllIdsTracked(*body, *builder.GetTopoTrackingInfos()));
    EXPECT_TRUE(WarnedExactly({}));
}

TEST_F(RampBodyBuilderTest, LandingSlabHangsBelowItsRelativeHeight) {
    tq::RampBodyBuilder builder;
    ramptest::LandingList landings;
    // The height given is that of the upper surface. With a thickness of 150 the slab reaches from
    // 1050 to 1200.
    landings.push_back(ramptest::Landing(ramptest::Rectangle(0, 0, 1000, 2000), 1200));
    Fill(builder, ramptest::Contour({}, std::move(landings)));
    BodyList bodies;
    ASSERT_TRUE(builder.BuildLandingBodys(bodies));
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_TRUE(IsSolid(bodies[0].get(), 1000.0 * 2000.0 * 150.0));
    EXPECT_NEAR(bodies[0]->GetBox().GetMinPoint().Z(), 1050, 1e-6);
    EXPECT_NEAR(bodies[0]->GetBox().GetMaxPoint().Z(), 1200, 1e-6);
    for (int i = 0; i < bodies[0]->GetFaceCount(); ++i) {
        const tq::StairBodyTopoTrackingInfo record =
            builder.GetTopoTrackingInfos()->GetTopoTrackingInfo(bodies[0]->GetFace(i)->GetTopologyId());
        // The record has to name landing 0 and must not also claim to come from a flight, the term
        // the shared record uses for a segment.
        EXPECT_TRUE(record.isLanding && record.landingIndex == 0 && !record.isFlight);
    }
}

// A quarter turn and its mirror image in the X axis: the same slab (footprint
// area times the vertical depth), mirrored.
TEST_F(RampBodyBuilderTest, ClockwiseQuarterTurnMirrorsTheAnticlockwiseOne) {
    // A quarter of the ring between the radii 2400 and 3600, about 5.65 million.
    const double area = zarn::MATH_PI / 4 * (3600.0 * 3600.0 - 2400.0 * 2400.0);
    const double depth = kSegmentThickness / std::cos(ramptest::kSpiralSlope);
    // The height gained along the centre line: radius 3000 times a quarter turn is about 4712
    // long, and climbing 1 in 10 gives about 471.
    const double rise = 3000 * zarn::MATH_PI_2 * 0.1;
    std::vector<zarn::Box3d> boxes;
    // The order matters: boxes[0] is the anticlockwise ramp and boxes[1] the clockwise one.
    for (bool anticlockwise : {true, false}) {
        SCOPED_TRACE(anticlockwise ? "anticlockwise" : "clockwise");
        tq::RampBodyBuilder builder;
        ramptest::SegmentList segments;
        segments.push_back(ramptest::QuarterTurn(0, anticlockwise));
        Fill(builder, ramptest::Contour(std::move(segments)));
        BodyList bodies;
        ASSERT_TRUE(builder.BuildRampBodys(bodies));
        ASSERT_EQ(bodies.size(), 1u);
        // The curved slab gets a wider tolerance, one part in a thousand, than the flat ones.
        EXPECT_TRUE(IsSolid(bodies[0].get(), area * depth, 1e-3));
        EXPECT_TRUE(AllIdsTracked(*bodies[0], *builder.GetTopoTrackingInfos()));
        boxes.push_back(bodies[0]->GetBox());
        EXPECT_NEAR(boxes.back().GetMinPoint().Z(), -depth, 0.1);
        EXPECT_NEAR(boxes.back().GetMaxPoint().Z(), rise, 0.1);
        EXPECT_TRUE(WarnedExactly({}));
    }
    ASSERT_EQ(boxes.size(), 2u);
    const zarn::Vector3d& minA = boxes[0].GetMinPoint();
    const zarn::Vector3d& maxA = boxes[0].GetMaxPoint();
    const zarn::Vector3d& minC = boxes[1].GetMinPoint();
    const zarn::Vector3d& maxC = boxes[1].GetMaxPoint();
    EXPECT_NEAR(minC.X(), minA.X(), 0.1);
    EXPECT_NEAR(maxC.X(), maxA.X(), 0.1);
    // Mirroring in the X axis turns the largest Y into the negative of the smallest, so the
    // minimum of one is compared with the maximum of the other. X and Z stay as they are.
    EXPECT_NEAR(minC.Y(), -maxA.Y(), 0.1);
    EXPECT_NEAR(maxC.Y(), -minA.Y(), 0.1);
    EXPECT_NEAR(minC.Z(), minA.Z(), 0.1);
    EXPECT_NEAR(maxC.Z(), maxA.Z(), 0.1);
    // The comparisons above would also hold if both directions were swapped. This one fixes the
    // anticlockwise ramp to the positive Y side, where it reaches the outer radius.
    EXPECT_NEAR(maxA.Y(), 3600, 0.1);
}

TEST_F(RampBodyBuilderTest, SpiralRampWithLandingsIsOneSolid) {
    const double area = zarn::MATH_PI / 4 * (3600.0 * 3600.0 - 2400.0 * 2400.0);
    const double depth = kSegmentThickness / std::cos(ramptest::kSpiralSlope);
    // The area above is a quarter of the ring, so a third of it covers 30 degrees.
    const double landingArea = area / 3;  // a twelfth of the ring
    tq::RampBodyBuilder builder;
    Fill(builder, ramptest::SpiralRamp(2));
    const OwnerPtr<zarn::IGraphicsElementShape> shape = builder.BuildRampGrep();
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->GetChildCount(), 1);
    const zarn::IBody* body = NodeBody(*shape, 0);
    // Two quarter turns and one landing, added without subtracting any overlap. The landing uses
    // its own vertical thickness, not the depth of the slope.
    EXPECT_TRUE(IsSolid(body, 2 * area * depth + landingArea * kLandingThickness, 1e-3));
    EXPECT_TRUE(AllIdsTracked(*body, *builder.GetTopoTrackingInfos()));
}

// ---------------------------------------------------------------------------
// Topology ids

TEST_F(RampBodyBuilderTest, BuildingTheSameContourTwiceGivesTheSameIdsOnTheSameFaces) {
    // These are functions rather than finished contours because a builder takes its contour over,
    // and each pair of builders needs two equal ones.
    const std::vector<std::function<OwnerPtr<tq::RampContour>()>> contours = {
        [] {
            ramptest::SegmentList segments;
            segments.push_back(ramptest::StraightSegment());
            ramptest::LandingList landings;
            landings.push_back(ramptest::LandingAfterStraightSegment());
            return ramptest::Contour(std::move(segments), std::move(landings));
        },
        [] { return ramptest::SpiralRamp(2); },
    };
    for (const auto& makeContour : contours) {
        tq::RampBodyBuilder first;
        tq::RampBodyBuilder second;
        Fill(first, makeContour());
        Fill(second, makeContour());
        const OwnerPtr<zarn::IGraphicsElementShape> a = first.BuildRampGrep();
        const OwnerPtr<zarn::IGraphicsElementShape> b = second.BuildRampGrep();
        // NodeBody is dereferenced below, so a missing shape or an extra node ends the test here.
        ASSERT_TRUE(a && b);
        ASSERT_EQ(a->GetChildCount(), 1);
        ASSERT_EQ(b->GetChildCount(), 1);
        // The ids are compared by where the faces lie, so the test does not depend on the order in
        // which a body lists them.
        EXPECT_EQ(FaceIdsByPlace(*NodeBody(*a, 0)), FaceIdsByPlace(*NodeBody(*b, 0)));
    }
}

// The segment index is the entry's place in the contour, skipped entries
// included: the faces of the second entry's solid name segment 1.
TEST_F(RampBodyBuilderTest, SegmentFacesNameTheirEntrysPlaceInTheContour) {
    ramptest::SegmentList segments;
    // A default-made segment has no position line, so it is skipped and yields no body, but it
    // still occupies index 0.
    segments.push_back(zarn::MakeOwner<tq::RampSegmentDescription>());
    segments.push_back(ramptest::StraightSegment());
    tq::RampBodyBuilder builder;
    Fill(builder, ramptest::Contour(std::move(segments)));
    BodyList bodies;
    ASSERT_TRUE(builder.BuildRampBodys(bodies));
    ASSERT_EQ(bodies.size(), 1u);
    for (int i = 0; i < bodies[0]->GetFaceCount(); ++i) {
        const tq::StairBodyTopoTrackingInfo record =
            builder.GetTopoTrackingInfos()->GetTopoTrackingInfo(bodies[0]->GetFace(i)->GetTopologyId());
        // One solid comes out, yet its faces must say 1. Numbering by the solids built would give
        // 0 and tie the faces to the wrong entry.
        EXPECT_TRUE(record.isFlight && record.flightIndex == 1 && !record.isLanding) << "face " << i;
    }
}

// ---------------------------------------------------------------------------
// Union order and failures

// [S0, S1, L0]: the chain unites S0 with L0, then that union with S1.
TEST_F(RampBodyBuilderTest, UnitesTheLastBodyFirst) {
    // A new contour with two segments, the second raised by 100, and one landing at the end of the
    // first.
    const auto makeContour = [] {
        ramptest::SegmentList segments;
        segments.push_back(ramptest::StraightSegment());
        segments.push_back(ramptest::StraightSegment(4000, 100));  // 100 higher, overlapping the first
        ramptest::LandingList landings;
        landings.push_back(ramptest::LandingAfterStraightSegment());
        return ramptest::Contour(std::move(segments), std::move(landings));
    };
    // The two slabs overlap by all but 100 of their 250 mm depth.
    const double unitedVolume = kStraightVolume * 350.0 / 250.0 + kLandingVolume;

    tq::RampBodyBuilder chained;
    Fill(chained, makeContour());
    std::vector<double> firstVolumes;
    std::vector<double> secondVolumes;
    // Stands in for the boolean, notes the volumes of the operands and passes the call on
    // unchanged, so the build runs as usual.
    chained.SetBooleanOperation([&](const zarn::IBody* a, const zarn::IBody* b, zarn::BodyBooleanOperation op,
                                    std::vector<zarn::BoolResultFaceSourceData>& faces,
                                    std::vector<zarn::BoolResultEdgeSourceData>& edges, double tolerance) {
        // The intersections of loft and prism come through the same function and would spoil the
        // record, so the unions alone are noted.
        if (op == zarn::BodyBooleanOperation::Unite) {
            firstVolumes.push_back(a->GetVolume());
            secondVolumes.push_back(b->GetVolume());
        }
        return zarn::AlgorithmBodyTopologyOperate::BoolOperate(a, b, op, faces, edges, tolerance);
    });
    BodyList bodies;
    ASSERT_TRUE(chained.BuildRampBodys(bodies));
    ASSERT_EQ(bodies.size(), 1u);
    // Three bodies need two unions.
    ASSERT_EQ(firstVolumes.size(), 2u);
    // The volumes identify the operands. The first union is a segment of 1.2e9 with the landing of
    // 2.16e8; the second takes that result, 1.416e9, as its first operand and the other segment as
    // its second.
    EXPECT_NEAR(firstVolumes[0], kStraightVolume, 1);
    EXPECT_NEAR(secondVolumes[0], kLandingVolume, 1);
    EXPECT_NEAR(firstVolumes[1], kStraightVolume + kLandingVolume, 1);
    EXPECT_NEAR(secondVolumes[1], kStraightVolume, 1);
    // Raised by 100, the second slab adds that much to the depth of 250, so the pair counts as 350
    // deep: 1.68e9, plus 2.16e8 for the landing.
    EXPECT_TRUE(IsSolid(bodies[0].get(), unitedVolume));
}

TEST_F(RampBodyBuilderTest, FailedLoftIsNotifiedOnceAndTheRestOfTheRampIsBuilt) {
    // The table is keyed by module name and source text, so this also checks that the builder
    // looks its message up under the right module.
    zarn::TranslatorManager::Get()->SetTable({{{L"Dorvane", L"截面放样体生成失败"}, L"section loft failed"}});
    ramptest::SegmentList segments;
    // The curve runs where the reference centre line does, but its type is neither line nor arc,
    // so the loft has no guide to follow.
    segments.push_back(ramptest::Segment(OwnerPtr<zarn::ICurve2d>(new ramptest::OtherCurve({0, 0}, {4000, 0})),
                                         ramptest::Rectangle(0, -600, 4000, 600), 1200, std::atan(0.75), 0));
    segments.push_back(ramptest::StraightSegment());
    ramptest::LandingList landings;
    landings.push_back(ramptest::LandingAfterStraightSegment());
    tq::RampBodyBuilder builder;
    Fill(builder, ramptest::Contour(std::move(segments), std::move(landings)));
    const OwnerPtr<zarn::IGraphicsElementShape> shape = builder.BuildRampGrep();
    ASSERT_TRUE(shape);
    // The translated text is expected, and once: the good segment and the landing must not add
    // notifications.
    EXPECT_EQ(NotificationTexts(), std::vector<std::wstring>{L"section loft failed"});
    ASSERT_EQ(shape->GetChildCount(), 1);
    // The failed segment lies on the same footprint as the good one, so the volume is that of one
    // segment and the landing.
    EXPECT_TRUE(IsSolid(NodeBody(*shape, 0), kStraightVolume + kLandingVolume));
}

// The prism over a footprint with a hole (4 + 3 curves) has one side face
// per curve and two caps; it is made even for a centre line the loft
// cannot follow.
TEST_F(RampBodyBuilderTest, PrismStandsOnItsOwnWhereTheLoftCannot) {
    OwnerPtr<zarn::IPolygon> footprint = ramptest::Rectangle(0, -600, 4000, 600);
    // A right triangle with legs of 200, so the hole takes 20000 from the footprint's area.
    footprint->AddPolyCurve(zarn::IPolyCurve::Create({{100, -100}, {300, -100}, {100, 100}, {100, -100}}));
    const OwnerPtr<tq::RampSegmentDescription> segment =
        ramptest::Segment(OwnerPtr<zarn::ICurve2d>(new ramptest::OtherCurve({0, 0}, {4000, 0})),
                          std::move(footprint), 1200, std::atan(0.75), 0);
    tq::RampBodyBuilder builder;
    builder.SetSegmentThickness(kSegmentThickness);
    // Called directly, the loft returns null and leaves a warning; the failure is not carried over
    // to the prism below.
    EXPECT_FALSE(tq::RampBodyBuilderTestAccess::Loft(builder, *segment, 0));
    EXPECT_TRUE(WarnedExactly({Builder("CreateSectionLoftBody", L"引导线生成失败")}));
    const OwnerPtr<zarn::IBody> prism = tq::RampBodyBuilderTestAccess::Prism(builder, *segment, 0);
    ASSERT_TRUE(prism);
    EXPECT_EQ(prism->GetFaceCount(), 9);
    // The area is 4800000 - 20000 = 4780000. The height is the climb of 3000 plus 100000 on either
    // side, so the prism reaches far past the slab and its caps do not cut it.
    EXPECT_TRUE(IsSolid(prism.get(), (4000.0 * 1200.0 - 200.0 * 200.0 / 2) * (3000.0 + 200000.0)));
    EXPECT_NEAR(prism->GetBox().GetMinPoint().Z(), -100000, 1e-6);
    EXPECT_NEAR(prism->GetBox().GetMaxPoint().Z(), 103000, 1e-6);
    EXPECT_TRUE(AllIdsTracked(*prism, *builder.GetTopoTrackingInfos()));
}

// ---------------------------------------------------------------------------
// What fails, what is reported and what is still built

struct FailureCase {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Fills the builder (thicknesses already set).
    std::function<void(tq::RampBodyBuilder&)> arrange;
    // Compared in order: the innermost function warns first, then its callers.
    std::vector<Warning> warnings;
    // The texts shown to the user, which are separate from the warnings. Some failures have one
    // kind without the other.
    std::vector<std::wstring> notifications;
    int nodes;  // -1: no shape
};

// Lets GoogleTest show the case's name instead of the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// A loop that crosses itself: no region to extrude, but a box all the same.
OwnerPtr<zarn::IPolygon> BowTie(double x0, double x1) {
    OwnerPtr<zarn::IPolygon> polygon = zarn::IPolygon::Create();
    // The two diagonals cross halfway, at (2000, 0) for 0 and 4000. The bounding box is that of
    // the full rectangle.
    polygon->AddPolyCurve(zarn::IPolyCurve::Create({{x0, -600}, {x1, 600}, {x1, -600}, {x0, 600}, {x0, -600}}));
    return polygon;
}

// The segments given, followed by the reference landing (so that the
// ramp has one body even when every segment is left out).
std::function<void(tq::RampBodyBuilder&)> WithLanding(std::function<ramptest::SegmentList()> segments) {
    // Captured by value, because the returned function is run long after this call. The segments
    // are made anew on each run, since the contour takes them over.
    return [segments](tq::RampBodyBuilder& builder) {
        ramptest::LandingList landings;
        landings.push_back(ramptest::LandingAfterStraightSegment());
        builder.SetRampContour(ramptest::Contour(segments(), std::move(landings)));
    };
}

// The reference segment with one change to its position line or thickness.
std::function<void(tq::RampBodyBuilder&)> ChangedSegment(double slope, double startHeight,
                                                         double thickness = kSegmentThickness) {
    return [=](tq::RampBodyBuilder& builder) {
        // The function made here is run at once with the same builder.
        WithLanding([=] {
            ramptest::SegmentList list;
            list.push_back(ramptest::Segment(zarn::ILine2d::Create({0, 0}, {4000, 0}),
                                             ramptest::Rectangle(0, -600, 4000, 600), 1200, slope, startHeight));
            return list;
        })(builder);
        // Replaces the thickness that the test set before calling arrange. For the slope and
        // height cases the value is the same as before.
        builder.SetSegmentThickness(thickness);
    };
}

ramptest::SegmentList Only(OwnerPtr<tq::RampSegmentDescription> segment) {
    ramptest::SegmentList list;
    list.push_back(std::move(segment));
    return list;
}

// For the landing cases: the contour has no segments, so each node that comes out stems from a
// landing.
std::function<void(tq::RampBodyBuilder&)> WithLandings(std::function<ramptest::LandingList()> landings) {
    return [landings](tq::RampBodyBuilder& builder) { builder.SetRampContour(ramptest::Contour({}, landings())); };
}

std::vector<FailureCase> FailureCases() {
    const std::wstring loftFailed = L"截面放样体生成失败";
    // One check covers slope, height and thickness: it reports all five broken values in the table
    // with this same warning, before a loft is attempted.
    const Warning notFinite = Builder("CreateSectionLoftBody", L"坡段坡度或高度不是有限值");
    const Warning boolFailed{"BoolOperate", L"BoolOperate失败"};
    return {
        {"noContour", [](tq::RampBodyBuilder&) {},
         {Builder("BuildRampBodys", L"坡道轮廓数据为空"), Builder("BuildRampGrep", L"BuildRampBodys失败")},
         {},
         -1},
        {"landingThicknessWithinTolerance",
         [](tq::RampBodyBuilder& builder) {
             // The contour is empty, yet the build fails: the thickness is checked even when there
             // is no landing to make. With valid thicknesses, emptyContour below gives a shape
             // without nodes.
             builder.SetLandingThickness(1e-6);
             builder.SetRampContour(ramptest::Contour({}));
         },
         {Builder("BuildLandingBodys", L"平台厚度必须大于0"), Builder("BuildRampBodys", L"平台形体生成失败"),
          Builder("BuildRampGrep", L"BuildRampBodys失败")},
         {},
         -1},
        {"emptyContour", [](tq::RampBodyBuilder& builder) { builder.SetRampContour(ramptest::Contour({})); }, {}, {}, 0},
        {"segmentEntryMissing", WithLanding([] { return Only(OwnerPtr<tq::RampSegmentDescription>()); }),
         {Builder("BuildSegmentBodys", L"segmentDescriptionVec[i]为空")},
         {},
         1},
        {"positionLineMissing",
         WithLanding([] {
             auto segment = ramptest::StraightSegment();
             // Found missing in BuildSegmentBodys before any solid is tried, so there is a warning
             // but no notification. The one node is the landing.
             segment->SetPositionLine(OwnerPtr<tq::RampPositionLine>());
             return Only(std::move(segment));
         }),
         {Builder("BuildSegmentBodys", L"pPositionLine is nullptr")},
         {},
         1},
        {"sectionMissing",
         WithLanding([] {
             auto segment = ramptest::StraightSegment();
             segment->SetSection(OwnerPtr<tq::RampSegmentSection>());
             return Only(std::move(segment));
         }),
         {Builder("BuildSegmentBodys", L"pSection is nullptr")},
         {},
         1},
        {"centreLineMissing",
         WithLanding([] {
             auto segment = ramptest::StraightSegment();
             // The position line exists but has no curve, so the segment passes the first check
             // and fails inside the loft. That is why the user is notified here and not in the two
             // cases above.
             segment->GetPositionLine()->SetCurve(OwnerPtr<zarn::ICurve2d>());
             return Only(std::move(segment));
         }),
         {Builder("CreateSectionLoftBody", L"centerCurve为空")},
         {loftFailed},
         1},
        {"footprintMissing",
         WithLanding([] {
             auto segment = ramptest::StraightSegment();
             // Two warnings, because the helper that makes the section polygon reports the missing
             // footprint before the loft reports its own failure.
             segment->GetSection()->SetSection(OwnerPtr<zarn::IPolygon>());
             return Only(std::move(segment));
         }),
         {{"CreateSectionPolygon", L"pPolygon为nullptr"}, Builder("CreateSectionLoftBody", L"坡段截面轮廓生成失败")},
         {loftFailed},
         1},
        {"centreLineNeitherLineNorArc",
         WithLanding([] {
             return Only(ramptest::Segment(OwnerPtr<zarn::ICurve2d>(new ramptest::OtherCurve({0, 0}, {4000, 0})),
                                           ramptest::Rectangle(0, -600, 4000, 600), 1200, std::atan(0.75), 0));
         }),
         {Builder("CreateSectionLoftBody", L"引导线生成失败")},
         {loftFailed},
         1},
        {"footprintCrossesItself",
         WithLanding([] {
             // The loft manages with this footprint and the prism fails, so the notification names
             // the extrusion and no warning is left.
             return Only(ramptest::Segment(zarn::ILine2d::Create({0, 0}, {4000, 0}), BowTie(0, 4000), 1200,
                                           std::atan(0.75), 0));
         }),
         {},
         {L"坡面拉伸体生成失败"},
         1},
        {"verticalSlope", ChangedSegment(zarn::MATH_PI_2, 0), {notFinite}, {loftFailed}, 1},
        {"slopeNotANumber", ChangedSegment(kNaN, 0), {notFinite}, {loftFailed}, 1},
        {"startHeightInfinite", ChangedSegment(std::atan(0.75), kInf), {notFinite}, {loftFailed}, 1},
        {"startHeightNotANumber", ChangedSegment(std::atan(0.75), kNaN), {notFinite}, {loftFailed}, 1},
        {"segmentThicknessInfinite", ChangedSegment(std::atan(0.75), 0, kInf), {notFinite}, {loftFailed}, 1},
        {"intersectionFails",
         [](tq::RampBodyBuilder& builder) {
             WithLanding([] { return Only(ramptest::StraightSegment()); })(builder);
             // With one segment, the first boolean call is its intersection of loft and prism. The
             // segment is dropped and the landing stays as the one node.
             builder.SetBooleanOperation(FailingBoolean({1}));
         },
         {boolFailed, Builder("BuildSegmentBody", L"截面放样体与坡面拉伸体求交失败")},
         {},
         1},
        // [S0, S1, L0]: after the two intersections, the chain's S0 with L0
        // succeeds and its union with S1 fails.
        {"unionFails",
         [](tq::RampBodyBuilder& builder) {
             WithLanding([] {
                 ramptest::SegmentList list;
                 list.push_back(ramptest::StraightSegment());
                 list.push_back(ramptest::StraightSegment(4000, 100));
                 return list;
             })(builder);
             // Calls 1 and 2 are the intersections, 3 joins S0 with L0, and 4 is the union with
             // S1. Three bodies less one successful union leave the two nodes expected below.
             builder.SetBooleanOperation(FailingBoolean({4}));
         },
         {boolFailed, Builder("BuildRampBodys", L"坡段平台形体合并失败")},
         {},
         2},
        {"landingEntryMissing",
         WithLandings([] {
             ramptest::LandingList list;
             // The empty entry comes first, to show that the landing after it is still built.
             list.push_back(OwnerPtr<tq::RampLandingProfile>());
             list.push_back(ramptest::LandingAfterStraightSegment());
             return list;
         }),
         {Builder("BuildLandingBodys", L"opLandingProfile为空")},
         {},
         1},
        {"landingProfileMissing",
         WithLandings([] {
             ramptest::LandingList list;
             // The entry is there but has no polygon, which is a different warning from a missing
             // entry. The shape still exists, with no nodes.
             list.push_back(zarn::MakeOwner<tq::RampLandingProfile>());
             return list;
         }),
         {Builder("BuildLandingBodys", L"pProfilePolygon为空")},
         {},
         0},
        {"landingCrossesItself",
         WithLandings([] {
             ramptest::LandingList list;
             // Unlike a segment whose prism fails, a landing that cannot be extruded leaves a
             // warning and no notification.
             list.push_back(ramptest::Landing(BowTie(4000, 5200), 3000));
             return list;
         }),
         {Builder("BuildLandingBodys", L"CreateExtrudeBody失败")},
         {},
         0},
        // The frame cannot be placed at such a height: no slab at the world origin instead.
        {"landingHeightNotANumber",
         WithLandings([] {
             ramptest::LandingList list;
             list.push_back(ramptest::Landing(ramptest::Rectangle(4000, -600, 5200, 600), kNaN));
             return list;
         }),
         {Builder("BuildLandingBodys", L"CreateExtrudeBody失败")},
         {},
         0},
    };
}

class RampFailures : public testing::TestWithParam<FailureCase> {
protected:
    void SetUp() override {
        Messages()->ClearMessages();
        zarn::NotificationUtils::ClearNotifications();
    }
};

TEST_P(RampFailures, AreReportedAndLeaveTheRestOfTheRamp) {
    const FailureCase& c = GetParam();
    tq::RampBodyBuilder builder;
    // Both thicknesses are set before arrange runs, so a case can override them.
    builder.SetSegmentThickness(kSegmentThickness);
    builder.SetLandingThickness(kLandingThickness);
    c.arrange(builder);
    const OwnerPtr<zarn::IGraphicsElementShape> shape = builder.BuildRampGrep();
    EXPECT_TRUE(WarnedExactly(c.warnings));
    EXPECT_EQ(NotificationTexts(), c.notifications);
    // The cases without a shape end here, since the checks below need one.
    if (c.nodes < 0) {
        EXPECT_FALSE(shape);
        return;
    }
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->GetChildCount(), c.nodes);
    for (int i = 0; i < c.nodes; ++i) {
        // The ids run on from 0 without gaps, even when entries of the contour were left out.
        EXPECT_EQ(shape->GetChild(i)->GetId(), zarn::GraphicsNodeId(i));
        // Stops on a missing body, as the next line dereferences it.
        ASSERT_TRUE(NodeBody(*shape, i));
        EXPECT_TRUE(NodeBody(*shape, i)->IsValid());
    }
}

// Names each test after its case, so a failure can be found in the table and run alone.
INSTANTIATE_TEST_SUITE_P(Table, RampFailures, testing::ValuesIn(FailureCases()),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
