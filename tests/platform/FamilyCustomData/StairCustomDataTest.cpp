/*
 * Builds one sample stair contour with filled and empty entries and uses it to check cloning,
 * class queries, comparison and encoding. The encoded bytes serve as a snapshot: a test encodes
 * the original, edits the clone and expects the same bytes again. Getters ending in FW give the
 * editable parts, the others are used for reading. A body that cannot be written shows what
 * comparison does when no encoding exists.
 */
#include <gtest/gtest.h>

#include "platform/FamilyCustomData/StairCustomData.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/IPolyCurve.h"
#include "platform/Geometry/KyBodyBuilder.h"

namespace {

using zarn::OwnerPtr;
using zarn::Vector2d;

OwnerPtr<zarn::ICurve2d> Line(Vector2d a, Vector2d b) { return zarn::ILine2d::Create(a, b); }

OwnerPtr<zarn::IPolygon> Square(double size) {
    OwnerPtr<zarn::IPolygon> opPolygon = zarn::IPolygon::Create();
    // The first point is repeated at the end so that the four sides close into a loop.
    opPolygon->AddPolyCurve(zarn::IPolyCurve::Create({{0, 0}, {size, 0}, {size, size}, {0, size}, {0, 0}}));
    return opPolygon;
}

// One flight with an empty riser entry, one empty flight entry, a landing,
// an empty landing entry, a beam and two relations.
OwnerPtr<tq::StairCustomData> SampleContour() {
    // Each call builds new objects, so two samples are equal in content but share no profile or
    // curve.
    auto opContour = zarn::MakeOwner<tq::StairCustomData>();
    auto opFlight = zarn::MakeOwner<tq::StairFlightsProfile>();
    opFlight->SetRightBounding(zarn::MakeOwner<tq::StairFlightsBoundingCurve>(Line({0, 0}, {900, 0})));
    opFlight->SetLeftBounding(zarn::MakeOwner<tq::StairFlightsBoundingCurve>(Line({0, 1000}, {900, 1000})));
    opFlight->AddRiserCurve(zarn::MakeOwner<tq::StairFlightsRiserCurve>(Line({0, 0}, {0, 1000}), 1));
    // The empty entry takes index 1, so the riser numbered 2 ends up at index 2.
    opFlight->AddRiserCurve(nullptr);
    opFlight->AddRiserCurve(zarn::MakeOwner<tq::StairFlightsRiserCurve>(Line({300, 0}, {300, 1000}), 2));
    opFlight->SetIsEndWithRiser(true);
    opFlight->SetFirstRiserExtendHeight(-50);
    opContour->AddFlightsProfile(std::move(opFlight));
    opContour->AddFlightsProfile(nullptr);
    opContour->AddLandingProfile(zarn::MakeOwner<tq::StairLandingProfile>(Square(1000), 3));
    opContour->AddLandingProfile(nullptr);
    OwnerPtr<zarn::IPolygon> opBase = Square(200);
    // A 200 by 200 base raised from 0 to 300, with four tags for the four sides of the square.
    opContour->AddBeamProfile(zarn::MakeOwner<tq::StairBeamProfile>(zarn::KyBodyBuilder::CreateExtrudeBody(
        nullptr, zarn::Coordinate3d(), opBase.get(), zarn::Vector3d::UnitZ, 0, 300, {1, 2, 3, 4})));
    opContour->AddRelation(tq::FlightsLandingRelation(0, 0, tq::FlightsLandingRelation::MakeUp));
    // Flight index 1 is the empty flight entry above: indices count the empty entries too, so
    // dropping one would change what a relation points to.
    opContour->AddRelation(tq::FlightsLandingRelation(1, 0, tq::FlightsLandingRelation::CutDown));
    return opContour;
}

TEST(StairCustomData, CloneIsDeepAndOfTheSameClass) {
    OwnerPtr<tq::StairCustomData> opOriginal = SampleContour();
    // Taken before the clone exists, to be compared byte for byte after the clone has been edited.
    const std::vector<char> before = opOriginal->Encode();

    OwnerPtr<zarn::IParameterCustomData> opClone = opOriginal->Clone();
    ASSERT_TRUE(opClone);
    // The cast is sound only because the query was made with the class type of the very class it
    // casts to.
    auto* pCopy = static_cast<tq::StairCustomData*>(opClone->QueryObject(tq::StairCustomData::ClassType()));
    ASSERT_NE(pCopy, nullptr);
    // Asked in both directions, since a comparison that looked at one side only could pass one way
    // and fail the other.
    EXPECT_TRUE(pCopy->HasSameValue(opOriginal.get()));
    EXPECT_TRUE(opOriginal->HasSameValue(pCopy));

    // Same structure, empty entries kept, no shared geometry.
    ASSERT_EQ(pCopy->GetFlightsProfiles().size(), 2u);
    EXPECT_FALSE(pCopy->GetFlightsProfiles()[1]);
    const tq::StairFlightsProfile& flight = *pCopy->GetFlightsProfiles()[0];
    const tq::StairFlightsProfile& source = *opOriginal->GetFlightsProfiles()[0];
    // The content was found equal above, so different addresses here mean the clone has its own
    // curve and not the original's.
    EXPECT_NE(flight.GetRightBounding()->GetCurve(), source.GetRightBounding()->GetCurve());
    ASSERT_EQ(flight.GetRiserCurves().size(), 3u);
    EXPECT_FALSE(flight.GetRiserCurves()[1]);
    EXPECT_EQ(flight.GetRiserCurves()[2]->GetNumber(), 2);
    EXPECT_TRUE(flight.GetIsEndWithRiser());
    EXPECT_EQ(flight.GetFirstRiserExtendHeight(), -50);
    EXPECT_NE(pCopy->GetLandingProfiles()[0]->GetProfile(), opOriginal->GetLandingProfiles()[0]->GetProfile());
    EXPECT_FALSE(pCopy->GetLandingProfiles()[1]);
    EXPECT_NE(pCopy->GetBeamProfiles()[0]->GetBody(), opOriginal->GetBeamProfiles()[0]->GetBody());
    // The copied body must still be a usable solid: 200 x 200 x 300 = 12,000,000, not just a
    // non-null pointer.
    EXPECT_NEAR(pCopy->GetBeamProfiles()[0]->GetBody()->GetVolume(), 200.0 * 200 * 300, 1e-3);
    EXPECT_EQ(pCopy->GetRelations(), opOriginal->GetRelations());

    // Changing every part of the clone leaves the original as it was.
    tq::StairFlightsProfile& editable = *pCopy->GetFlightsProfilesFW()[0];
    // The edits reach down to number, curve, flag, polygon, body and relation, because a shallow
    // copy at any one of these levels would show up in the original.
    editable.GetRiserCurvesFW()[0]->SetNumber(7);
    editable.GetRiserCurvesFW()[2]->SetCurve(Line({1, 1}, {2, 2}));
    editable.SetLeftBounding(nullptr);
    editable.SetIsEndWithRiser(false);
    pCopy->GetLandingProfilesFW()[0]->SetLandingAlignStepNumber(9);
    pCopy->GetLandingProfilesFW()[0]->SetProfile(Square(5));
    pCopy->GetBeamProfilesFW()[0]->SetBody(nullptr);
    // Relation 0 was made as MakeUp; 2 is the value of CutDown, so this is a real change.
    pCopy->GetRelationsFW()[0].SetRelationType(2);
    pCopy->AddFlightsProfile(nullptr);
    EXPECT_FALSE(pCopy->HasSameValue(opOriginal.get()));
    // Covers the whole encoded content; the three checks after it name single parts, which makes a
    // failure easier to place.
    EXPECT_EQ(opOriginal->Encode(), before);
    EXPECT_EQ(opOriginal->GetFlightsProfiles()[0]->GetRiserCurves()[0]->GetNumber(), 1);
    EXPECT_NE(opOriginal->GetFlightsProfiles()[0]->GetLeftBounding(), nullptr);
    EXPECT_NE(opOriginal->GetBeamProfiles()[0]->GetBody(), nullptr);
}

TEST(StairCustomData, AnswersOnlyItsOwnClassTypes) {
    OwnerPtr<tq::StairCustomData> opContour = SampleContour();
    EXPECT_EQ(opContour->QueryObject(tq::StairCustomData::ClassType()), opContour.get());
    // The expected value is cast to the base first, because a base part may lie at another address
    // than the whole object.
    EXPECT_EQ(opContour->QueryObject(zarn::IParameterCustomData::ClassType()),
              static_cast<zarn::IParameterCustomData*>(opContour.get()));
    // Null matches no class type and is answered with null.
    EXPECT_EQ(opContour->QueryObject(nullptr), nullptr);
    // Class types are compared by pointer, not by text.
    const std::string sameText = tq::StairCustomData::ClassType();
    // The copy holds the same characters at another address, so it must not match.
    EXPECT_EQ(opContour->QueryObject(sameText.c_str()), nullptr);
    EXPECT_EQ(tq::StairCustomData::ClassType(), tq::StairCustomData::ClassType());
}

TEST(StairCustomData, ComparesByContent) {
    OwnerPtr<tq::StairCustomData> a = SampleContour();
    OwnerPtr<tq::StairCustomData> b = SampleContour();
    EXPECT_TRUE(a->HasSameValue(b.get()));
    EXPECT_FALSE(a->IsLessThan(b.get()));
    EXPECT_FALSE(b->IsLessThan(a.get()));
    // Differs from the sample's -50 by only 0.000001 and must still count as different: the
    // comparison applies no length tolerance.
    b->GetFlightsProfilesFW()[0]->SetFirstRiserExtendHeight(-49.999999);
    EXPECT_FALSE(a->HasSameValue(b.get()));
    // For unequal contours exactly one of the two orders holds; for equal ones, as above, neither
    // does.
    EXPECT_NE(a->IsLessThan(b.get()), b->IsLessThan(a.get()));
    EXPECT_FALSE(a->HasSameValue(nullptr));
    // Null is neither equal to a contour nor ordered after it, and both calls must accept it.
    EXPECT_FALSE(a->IsLessThan(nullptr));
    // An empty entry differs from a missing one.
    OwnerPtr<tq::StairCustomData> c = SampleContour();
    c->AddBeamProfile(nullptr);
    EXPECT_FALSE(a->HasSameValue(c.get()));
}

TEST(FlightsLandingRelation, IsACopyableRecord) {
    tq::FlightsLandingRelation relation(2, 1, tq::FlightsLandingRelation::CutDown);
    tq::FlightsLandingRelation copy = relation;
    // Changing the copy must leave the source at 2, so the record holds plain values and no shared
    // state.
    copy.SetFlightIndex(0);
    EXPECT_EQ(relation.GetFlightIndex(), 2);
    EXPECT_EQ(relation.GetLandingIndex(), 1);
    EXPECT_EQ(relation.GetRelationType(), 2);
    EXPECT_EQ(tq::FlightsLandingRelation().GetRelationType(), 0);
}

// A body the kernel cannot write: it has no byte form and an empty text.
class UnwritableBody final : public zarn::IBody {
public:
    explicit UnwritableBody(double volume) : m_volume(volume) {}
    zarn::GeometryType GetType() const override { return zarn::GeometryType::Body; }
    // Keeps the volume, so a clone still differs from a body of another volume although neither
    // can be written.
    OwnerPtr<zarn::IGeometry> Clone() const override { return OwnerPtr<zarn::IGeometry>(new UnwritableBody(m_volume)); }
    bool Transform(const zarn::Matrix4d&) override { return false; }
    // The refusal that the contour's Encode has to pass on. Returning true with no bytes would
    // claim a valid but empty form.
    bool WriteBytes(std::vector<char>&) const override { return false; }
    std::wstring ToText() const override { return std::wstring(); }
    int GetFaceCount() const override { return 0; }
    int GetEdgeCount() const override { return 0; }
    zarn::IFace* GetFace(int) override { return nullptr; }
    const zarn::IFace* GetFace(int) const override { return nullptr; }
    zarn::IEdge* GetEdge(int) override { return nullptr; }
    const zarn::IEdge* GetEdge(int) const override { return nullptr; }
    double GetVolume() const override { return m_volume; }
    zarn::Box3d GetBox() const override { return zarn::Box3d(); }
    bool IsValid() const override { return true; }

private:
    double m_volume;
};

TEST(StairCustomData, BeamBodyWithoutAByteFormMakesTheContourEqualOnlyToItself) {
    const auto withBeamOf = [](double volume) {
        OwnerPtr<tq::StairCustomData> opContour = SampleContour();
        // Replaces the sample's ordinary beam body, so the contours differ from the sample in this
        // one part.
        opContour->GetBeamProfilesFW()[0]->SetBody(OwnerPtr<zarn::IBody>(new UnwritableBody(volume)));
        return opContour;
    };
    const OwnerPtr<tq::StairCustomData> a = withBeamOf(1);
    const OwnerPtr<tq::StairCustomData> b = withBeamOf(2);
    EXPECT_TRUE(a->Encode().empty()) << "no encoding stands for the missing byte form";
    // Both encodings are empty here. Comparing them alone would call volumes 1 and 2 equal, so an
    // empty encoding must not count as a match.
    EXPECT_FALSE(a->HasSameValue(b.get()));
    EXPECT_FALSE(b->HasSameValue(a.get()));
    EXPECT_FALSE(a->HasSameValue(withBeamOf(1).get())) << "not even a contour of the same content";
    // The same object is still equal to itself, although it has no bytes to compare.
    EXPECT_TRUE(a->HasSameValue(a.get()));
    // The counter-check: with its ordinary body the sample does encode, so the empty result above
    // comes from the body put in.
    EXPECT_FALSE(SampleContour()->Encode().empty());
}

}  // namespace
