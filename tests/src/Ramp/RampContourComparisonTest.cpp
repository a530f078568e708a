// Sameness and order of ramp contours: geometry by its exact forms, numbers
// within their tolerances, lists by length first, empty parts first.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/FamilyCustomData/StairCustomData.h"
#include "tests/src/Ramp/RampContourFixtures.h"

namespace {

using ramptest::Landing;
using ramptest::Line;
using ramptest::List;
using ramptest::PositionLine;
using ramptest::Rectangle;
using ramptest::Section;
using ramptest::Segment;
using tq::RampContour;
using tq::RampLandingProfile;
using tq::RampSegmentDescription;
using zarn::OwnerPtr;

// The cases below are written as multiples of these constants, such as 0.5 or 2 times, so they
// stay on their side of a tolerance if its value changes.
constexpr double kLengthEps = zarn::Constants::LENGTH_EPS;
constexpr double kAngleEps = zarn::Constants::ANGLE_EPS;
constexpr double kDoubleEps = zarn::Constants::DOUBLE_EPS;

// A segment whose outline and centre line do not depend on its numbers, so
// that only the numbers differ between two of them.
OwnerPtr<RampSegmentDescription> Straight(double width, double slopeAngle = 0.1, double startHeight = 0) {
    // The outline is 2000 by 1000 whatever width says, so the stored width need not match the
    // drawn one. An outline derived from the width, as StraightSegment makes it, would let
    // geometry decide a case meant to turn on a number.
    return Segment(Section(Rectangle(0, -500, 2000, 500), width),
                   PositionLine(Line({0, 0}, {2000, 0}), slopeAngle, startHeight));
}

// The landing begins at x = 2000, where the outline from Straight ends, and only its height
// varies, so two of them can differ in nothing else.
OwnerPtr<RampLandingProfile> Flat(double height) { return Landing(Rectangle(2000, -500, 3000, 500), height); }

OwnerPtr<RampContour> Of(std::vector<OwnerPtr<RampSegmentDescription>> segments,
                         std::vector<OwnerPtr<RampLandingProfile>> landings = {}) {
    return ramptest::Contour(std::move(segments), std::move(landings));
}

OwnerPtr<RampSegmentDescription> NoSegment() { return OwnerPtr<RampSegmentDescription>(); }
OwnerPtr<RampLandingProfile> NoLanding() { return OwnerPtr<RampLandingProfile>(); }

struct ComparisonCase {
    const char* name;
    std::function<OwnerPtr<RampContour>()> a, b;
    // Exactly one of the three is true in each row: sameness rules out both orders, and where the
    // two contours differ one of them comes first.
    bool same, aLess, bLess;
};

const std::vector<ComparisonCase>& Cases() {
    // Together the rows pin the order of the comparison: list length, then segments entry by
    // entry, then landings; inside a segment, the section before the position line and the slope
    // angle before the start height. The first row shows length winning: one segment of width 5000
    // still comes before two of width 1.
    static const std::vector<ComparisonCase> cases = {
        {"one segment against two, whatever they hold",
         [] { return Of(List<RampSegmentDescription>(Straight(5000, 1.0, 900))); },
         [] { return Of(List<RampSegmentDescription>(Straight(1), Straight(1))); }, false, true, false},
        {"widths 2 LENGTH_EPS apart: the narrower first",
         [] { return Of(List<RampSegmentDescription>(Straight(1200))); },
         [] { return Of(List<RampSegmentDescription>(Straight(1200 + 2 * kLengthEps))); }, false, true, false},
        {"widths 0.5 LENGTH_EPS apart are the same",
         [] { return Of(List<RampSegmentDescription>(Straight(1200)), List<RampLandingProfile>(Flat(50))); },
         [] {
             return Of(List<RampSegmentDescription>(Straight(1200 + 0.5 * kLengthEps)),
                       List<RampLandingProfile>(Flat(50)));
         },
         true, false, false},
        {"widths 0.5 LENGTH_EPS apart: the next segment decides",
         [] { return Of(List<RampSegmentDescription>(Straight(1200), Straight(900, 0.2))); },
         [] { return Of(List<RampSegmentDescription>(Straight(1200 + 0.5 * kLengthEps), Straight(900, 0.1))); },
         false, false, true},
        {"widths 0.5 LENGTH_EPS apart: then the landings decide",
         [] { return Of(List<RampSegmentDescription>(Straight(1200)), List<RampLandingProfile>(Flat(100))); },
         [] {
             // The widths count as the same, so the comparison goes on to the landings, where 50
             // comes before 100 and puts b first. A comparison that stopped at the raw width
             // difference would put a first.
             return Of(List<RampSegmentDescription>(Straight(1200 + 0.5 * kLengthEps)),
                       List<RampLandingProfile>(Flat(50)));
         },
         false, false, true},
        {"slope angles within ANGLE_EPS: the start heights decide",
         [] { return Of(List<RampSegmentDescription>(Straight(1200, 0.1, 10))); },
         [] { return Of(List<RampSegmentDescription>(Straight(1200, 0.1 + 0.5 * kAngleEps, 5))); }, false, false,
         true},
        {"slope angles beyond ANGLE_EPS decide before the start heights",
         [] { return Of(List<RampSegmentDescription>(Straight(1200, 0.1, 10))); },
         [] { return Of(List<RampSegmentDescription>(Straight(1200, 0.1 + 2 * kAngleEps, 5))); }, false, true,
         false},
        {"start heights within DOUBLE_EPS are the same",
         [] { return Of(List<RampSegmentDescription>(Straight(1200, 0.1, 10))); },
         [] { return Of(List<RampSegmentDescription>(Straight(1200, 0.1, 10 + 0.5 * kDoubleEps))); }, true, false,
         false},
        {"an empty segment entry before a present one",
         [] { return Of(List<RampSegmentDescription>(NoSegment())); },
         [] { return Of(List<RampSegmentDescription>(Straight(1))); }, false, true, false},
        {"two empty entries are the same",
         [] { return Of(List<RampSegmentDescription>(NoSegment()), List<RampLandingProfile>(NoLanding())); },
         [] { return Of(List<RampSegmentDescription>(NoSegment()), List<RampLandingProfile>(NoLanding())); }, true,
         false, false},
        {"an empty landing entry before a present one",
         [] { return Of(List<RampSegmentDescription>(Straight(1200)), List<RampLandingProfile>(NoLanding())); },
         [] { return Of(List<RampSegmentDescription>(Straight(1200)), List<RampLandingProfile>(Flat(-1e9))); },
         false, true, false},
        {"a segment without a section before one with, whatever the lines",
         [] {
             // The line here has the larger slope and start height, 1.2 and 9000 against 0 and 0,
             // so a comes first solely because its section is empty and sections are compared
             // before lines.
             return Of(List<RampSegmentDescription>(
                 Segment(nullptr, PositionLine(Line({0, 0}, {9, 0}), 1.2, 9000))));
         },
         [] { return Of(List<RampSegmentDescription>(Straight(1200, 0, 0))); }, false, true, false},
        {"a segment without a position line before one with",
         [] { return Of(List<RampSegmentDescription>(Segment(Section(Rectangle(0, -500, 2000, 500), 1200), nullptr))); },
         [] { return Of(List<RampSegmentDescription>(Straight(1200))); }, false, true, false},
        {"empty contours are the same", [] { return Of({}); }, [] { return Of({}); }, true, false, false},
    };
    return cases;
}

TEST(RampContourComparison, TableOfCasesBothWays) {
    zarn::NdbDataChangeRecorder::Get()->Start();
    for (const ComparisonCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const OwnerPtr<RampContour> a = c.a();
        const OwnerPtr<RampContour> b = c.b();
        // Building the contours runs setters that announce changes. Without this Clear those
        // events would fail the check at the end of the loop body.
        zarn::NdbDataChangeRecorder::Get()->Clear();
        EXPECT_EQ(a->HasSameValue(b.get()), c.same);
        EXPECT_EQ(b->HasSameValue(a.get()), c.same);
        EXPECT_EQ(a->IsLessThan(b.get()), c.aLess);
        EXPECT_EQ(b->IsLessThan(a.get()), c.bLess);
        // A mutable getter used inside a comparison would announce Validate and PreChange, so an
        // empty record shows that the comparison read through const access.
        EXPECT_TRUE(zarn::NdbDataChangeRecorder::Get()->GetEvents().empty()) << "comparing announced a change";
    }
    // The recorder outlives the test, so it is stopped here. The loop uses EXPECT checks, which do
    // not return early, so a failed row does not skip this line.
    zarn::NdbDataChangeRecorder::Get()->Stop();
}

TEST(RampContourComparison, NullForeignDataAndSelf) {
    const OwnerPtr<RampContour> contour = ramptest::FullContour();
    EXPECT_FALSE(contour->HasSameValue(nullptr));
    EXPECT_FALSE(contour->IsLessThan(nullptr));

    // A stair and a contour are different classes, so they are neither the same nor ordered,
    // whichever side asks. False from both IsLessThan calls does not imply sameness here, as it
    // does between two contours.
    tq::StairCustomData stair;
    EXPECT_FALSE(contour->HasSameValue(&stair));
    EXPECT_FALSE(contour->IsLessThan(&stair));
    EXPECT_FALSE(stair.HasSameValue(contour.get()));
    EXPECT_FALSE(stair.IsLessThan(contour.get()));

    EXPECT_TRUE(contour->HasSameValue(contour.get()));
    EXPECT_FALSE(contour->IsLessThan(contour.get()));
}

// Why a contour must never key an ordered container or drive a sort: values
// within tolerance of each other are the same, yet the sameness does not
// carry over from one pair to the next.
TEST(RampContourComparison, SamenessWithinToleranceIsNotTransitive) {
    // The widths lie 0, 0.6 and 1.2 tolerances above 1200. From a to b and from b to c it is 0.6,
    // which counts as the same, while a to c is 1.2 and is ordered.
    const OwnerPtr<RampContour> a = Of(List<RampSegmentDescription>(Straight(1200)));
    const OwnerPtr<RampContour> b = Of(List<RampSegmentDescription>(Straight(1200 + 0.6 * kLengthEps)));
    const OwnerPtr<RampContour> c = Of(List<RampSegmentDescription>(Straight(1200 + 1.2 * kLengthEps)));
    EXPECT_TRUE(a->HasSameValue(b.get()));
    EXPECT_TRUE(b->HasSameValue(c.get()));
    EXPECT_FALSE(a->HasSameValue(c.get()));
    EXPECT_TRUE(a->IsLessThan(c.get()));
}

// A small deterministic generator of contours that differ by amounts below,
// near and above each tolerance, with empty entries and missing parts.
class ContourGenerator {
public:
    explicit ContourGenerator(std::uint32_t seed) : m_state(seed) {}

    // The counts are drawn once, before each loop starts. Pick(3) gives 0 to 2 segments and
    // Pick(2) 0 or 1 landings, so wholly empty contours turn up as well, and two of those are the
    // same.
    OwnerPtr<RampContour> Next() {
        std::vector<OwnerPtr<RampSegmentDescription>> segments;
        for (int i = 0, n = Pick(3); i < n; ++i)
            segments.push_back(NextSegment());
        std::vector<OwnerPtr<RampLandingProfile>> landings;
        for (int i = 0, n = Pick(2); i < n; ++i)
            landings.push_back(Pick(4) == 0 ? NoLanding() : Flat(100 + Step() * kDoubleEps));
        return Of(std::move(segments), std::move(landings));
    }

private:
    OwnerPtr<RampSegmentDescription> NextSegment() {
        // Draws 3, 4 and 5 fall to the default, so about half the segments have both parts and the
        // rest lack one or are empty entries.
        switch (Pick(6)) {
        case 0: return NoSegment();
        case 1:
            return Segment(nullptr,
                           PositionLine(Line({0, 0}, {2000.0 + 500 * Pick(2), 0}), 0.1 + Step() * kAngleEps, 0));
        case 2: return Segment(Section(Rectangle(0, -500, 2000, 500), 1200 + Step() * kLengthEps), nullptr);
        default:
            return Straight(1200 + Step() * kLengthEps, 0.1 + Step() * kAngleEps, 10 + Step() * kDoubleEps);
        }
    }
    // 0, 0.6 or 1.2 tolerances, rarely 5.
    double Step() {
        // The first three values appear twice so that 5 comes up in about one draw of seven. Steps
        // 0 and 0.6, or 0.6 and 1.2, are within a tolerance of each other; 0 and 1.2 are not.
        static const double steps[] = {0, 0.6, 1.2, 0, 0.6, 1.2, 5};
        return steps[Pick(7)];
    }
    // Returns 0 to count - 1; count must be positive, since 0 would divide by zero. The result
    // comes from the upper 16 bits of the state, because the low bits of such a generator repeat
    // quickly: the lowest one merely alternates.
    int Pick(int count) {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<int>((m_state >> 16) % static_cast<std::uint32_t>(count));
    }
    std::uint32_t m_state;
};

TEST(RampContourComparison, OrderIsIrreflexiveAsymmetricAndSparesTheSame) {
    ContourGenerator generator(20261226u);
    std::vector<OwnerPtr<RampContour>> contours;
    for (int i = 0; i < 120; ++i)
        contours.push_back(generator.Next());
    int sameCount = 0, lessCount = 0;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        const RampContour* a = contours[i].get();
        EXPECT_FALSE(a->IsLessThan(a)) << i;
        EXPECT_TRUE(a->HasSameValue(a)) << i;
        // Ordered pairs are visited, 120 * 119 = 14280 of them, so any two contours meet twice
        // with the roles swapped. Transitivity is left out, since tolerances break it.
        for (std::size_t j = 0; j < contours.size(); ++j) {
            if (i == j)
                continue;
            const RampContour* b = contours[j].get();
            const bool same = a->HasSameValue(b), aLess = a->IsLessThan(b), bLess = b->IsLessThan(a);
            EXPECT_FALSE(aLess && bLess) << i << " and " << j << " are each less than the other";
            EXPECT_EQ(same, b->HasSameValue(a)) << i << " " << j;
            // Together with the check that not both are less, this requires exactly one outcome
            // for a pair: the same, a first or b first.
            if (same) {
                EXPECT_FALSE(aLess || bLess) << i << " and " << j << " are the same yet ordered";
            } else {
                EXPECT_TRUE(aLess || bLess) << i << " and " << j << " differ yet neither comes first";
            }
            // Both values are bools adding 0 or 1. A same pair adds 2 to sameCount over its two
            // visits, an ordered one adds 1 to lessCount.
            sameCount += same;
            lessCount += aLess;
        }
    }
    // The set must exercise both outcomes for the checks to mean anything.
    EXPECT_GT(sameCount, 0);
    EXPECT_GT(lessCount, 0);
}

}  // namespace
