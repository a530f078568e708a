/*
 * Holds and orders the values of a ramp contour tree: landings, centre lines, sections, segment
 * descriptions and the contour that owns the lists. Setters hand owned parts over to the object,
 * and copies go through the platform's object copy. HasSameValue and IsLessThan work from the top
 * down: the contour compares its lists, the list helpers compare entries, and each entry compares
 * its own parts down to geometry and numbers. Emptiness is settled in the shared helpers, so an
 * empty list entry or owned part has a fixed place in the order. Each IsLessThan first finds the
 * leading field that is not the same and lets that field alone decide.
 */
#include "src/Ramp/TqRampContour.h"

#include <utility>

#include "platform/Database/NdbObjectCopyUtils.h"
#include "platform/Foundation/Constants.h"
#include "platform/Math/MathUtils.h"
#include "src/LoadOrder.h"
#include "src/TqFamilyParameterComparer.h"
#include "src/TqWarn.h"

namespace tq {

TQ_PERSISTENT_CLASS_IMPL(tq::RampLandingProfile, zarn::NdbObjectSchematic,
                         L"202AFD5E - 3E0F - 49D6 - 9E03 - E7DB2D4830B5")
TQ_PERSISTENT_CLASS_IMPL(tq::RampPositionLine, zarn::NdbObjectSchematic,
                         L"7A52977B - 5646 - 47BD - BC67 - 656981EF618F")
TQ_PERSISTENT_CLASS_IMPL(tq::RampSegmentSection, zarn::NdbObjectSchematic,
                         L"30F86E23 - 4200 - 42B1 - AD10 - ACE4A761C294")
TQ_PERSISTENT_CLASS_IMPL(tq::RampSegmentDescription, zarn::NdbObjectSchematic,
                         L"C3A89D99 - F788 - 4ABA - 94E0 - 1ECC1433BE4C")
TQ_PERSISTENT_CLASS_IMPL(tq::RampContour, zarn::NdbObjectSchematic, L"764B985C - C596 - 4253 - B061 - 73652A63391B")

namespace {

const char* const kUnit = "TqRampContour";

// Two optional parts (owned members or list entries) are the same when both
// are empty or both are present and the same; an empty one comes first.
template <class T>
bool SamePart(const T* pThis, const T* pOther) {
    // Past this check both pointers are present, so HasSameValue is not called through an empty
    // one. Two empty parts give true, one empty and one present give false.
    if (!pThis || !pOther)
        return !pThis && !pOther;
    return pThis->HasSameValue(pOther);
}

// Only asked of parts that are not the same.
template <class T>
bool PartLess(const T* pThis, const T* pOther) {
    // Empty against present gives true and present against empty gives false, so the two
    // directions agree. Two empty parts give false, as neither comes first.
    if (!pThis)
        return pOther != nullptr;
    if (!pOther)
        return false;
    return pThis->IsLessThan(pOther);
}

// Entries are compared by position, so order counts: the list (A, empty) is not the same as
// (empty, A), while two lists that are empty at the same place still match there.
template <class T>
bool SameList(const std::vector<zarn::OwnerPtr<T>>& thisList, const std::vector<zarn::OwnerPtr<T>>& otherList) {
    // Equal sizes are what make the index valid for both lists in the loop below.
    if (thisList.size() != otherList.size())
        return false;
    for (std::size_t i = 0; i < thisList.size(); ++i)
        if (!SamePart(thisList[i].get(), otherList[i].get()))
            return false;
    return true;
}

// A shorter list comes first whatever it holds; lists of one length are
// decided by their first entries that are not the same.
template <class T>
bool ListLess(const std::vector<zarn::OwnerPtr<T>>& thisList, const std::vector<zarn::OwnerPtr<T>>& otherList) {
    // A list of 2 entries comes before one of 3 even if its first entry would sort later; the
    // entries are not looked at in that case.
    if (thisList.size() != otherList.size())
        return thisList.size() < otherList.size();
    // Entries that are the same are skipped, and the first differing pair gives the final answer.
    // For (A, B, C) against (A, D, A) only B against D decides; the third pair is never reached.
    for (std::size_t i = 0; i < thisList.size(); ++i)
        if (!SamePart(thisList[i].get(), otherList[i].get()))
            return PartLess(thisList[i].get(), otherList[i].get());
    return false;
}

// The getters return null for a part without geometry, and that pointer is passed on as it is. The
// comparer is local to the call, so no state carries over from one comparison to the next.
bool SameGeometry(const zarn::IGeometry* pThis, const zarn::IGeometry* pOther) {
    FamilyParameterComparer comparer;
    return comparer.HasSameValue(pThis, pOther);
}

bool GeometryLess(const zarn::IGeometry* pThis, const zarn::IGeometry* pOther) {
    FamilyParameterComparer comparer;
    return comparer.IsLessThan(pThis, pOther);
}

// The same geometry decides by the number, else the geometry's order decides.
bool GeometryThenNumberLess(const zarn::IGeometry* pThis, const zarn::IGeometry* pOther, double thisValue,
                            double otherValue, double tolerance) {
    // The sameness test has to come first: a false from GeometryLess alone cannot tell a tie from
    // a greater geometry, and only a tie may fall through to the number. With one outline and
    // heights 0 and 150 the first landing is less; with differing outlines the heights are
    // ignored.
    if (SameGeometry(pThis, pOther))
        return zarn::MathUtils::IsLessThan(thisValue, otherValue, tolerance);
    return GeometryLess(pThis, pOther);
}

// The result type follows the pointer passed in, so a Clone that hands over this gets back an
// owner of its own class without naming it.
template <class T>
zarn::OwnerPtr<T> CopyAs(const T* pSource) {
    return zarn::NdbObjectCopyUtils::CopyObjectAs<T>(pSource);
}

}  // namespace

// ---------------------------------------------------------------- landing

RampLandingProfile::RampLandingProfile() = default;

// The member is cleared directly, and the outline then goes in through the generated setter, the
// same one SetProfile uses. The relative height is not a parameter and has its own setter.
RampLandingProfile::RampLandingProfile(zarn::OwnerPtr<zarn::IPolygon> opProfile) {
    m_Profile.reset();
    SetProfile__(opProfile);
}

RampLandingProfile::~RampLandingProfile() = default;

void RampLandingProfile::InitializeObject() {}

const zarn::IPolygon* RampLandingProfile::GetProfile() const { return GetProfile__().get(); }
// Overload choice follows the constness of the object, not the use made of the result: a call on a
// non-const landing lands here and announces a change even if the caller only reads. Read through
// a pointer or reference to const to get the quiet overload above.
zarn::IPolygon* RampLandingProfile::GetProfile() { return GetProfileFW__().get(); }
void RampLandingProfile::SetProfile(zarn::OwnerPtr<zarn::IPolygon> opProfile) { SetProfile__(opProfile); }

double RampLandingProfile::GetLandingRelativeHeight() const { return GetRelativeHeight__(); }
void RampLandingProfile::SetLandingRelativeHeight(double relativeHeight) { SetRelativeHeight__(relativeHeight); }

zarn::OwnerPtr<RampLandingProfile> RampLandingProfile::Clone() const { return CopyAs(this); }

bool RampLandingProfile::HasSameValue(const RampLandingProfile* pOther) const {
    if (!pOther)
        return false;
    return SameGeometry(GetProfile(), pOther->GetProfile()) &&
           zarn::MathUtils::IsEqual(GetLandingRelativeHeight(), pOther->GetLandingRelativeHeight(),
                                    zarn::Constants::DOUBLE_EPS);
}

// The height tolerance is the one HasSameValue uses. Keep the two equal, or landings could count
// as the same and yet be ordered, or the reverse.
bool RampLandingProfile::IsLessThan(const RampLandingProfile* pOther) const {
    if (!pOther)
        return false;
    return GeometryThenNumberLess(GetProfile(), pOther->GetProfile(), GetLandingRelativeHeight(),
                                  pOther->GetLandingRelativeHeight(), zarn::Constants::DOUBLE_EPS);
}

// ---------------------------------------------------------------- position line

RampPositionLine::RampPositionLine() = default;

RampPositionLine::RampPositionLine(zarn::OwnerPtr<zarn::ICurve2d> opCurve) {
    m_Curve.reset();
    SetCurve__(opCurve);
    // Written straight to the member, not through SetSlopeAngle, so setting the curve is the only
    // step here that goes through a setter.
    m_SlopeAngle = 0.0;
}

RampPositionLine::~RampPositionLine() = default;

void RampPositionLine::InitializeObject() {}

const zarn::ICurve2d* RampPositionLine::GetCurve() const { return GetCurve__().get(); }
zarn::ICurve2d* RampPositionLine::GetCurve() { return GetCurveFW__().get(); }
void RampPositionLine::SetCurve(zarn::OwnerPtr<zarn::ICurve2d> opCurve) { SetCurve__(opCurve); }

double RampPositionLine::GetSlopeAngle() const { return GetSlopeAngle__(); }
void RampPositionLine::SetSlopeAngle(double slopeAngle) { SetSlopeAngle__(slopeAngle); }
double RampPositionLine::GetStartHeight() const { return GetStartHeight__(); }
void RampPositionLine::SetStartHeight(double startHeight) { SetStartHeight__(startHeight); }

// The fallback cannot be told from a curve that really starts at the origin. A caller for whom
// that matters checks GetCurve first.
const zarn::Vector2d RampPositionLine::GetStartPoint() const {
    const zarn::ICurve2d* pCurve = GetCurve();
    if (!pCurve) {
        TQ_WARN(kUnit, "tq::RampPositionLine::GetStartPoint", L"GetCurve()为空");
        return zarn::Vector2d::Zero;
    }
    return pCurve->GetStartPoint();
}

const zarn::Vector2d RampPositionLine::GetEndPoint() const {
    const zarn::ICurve2d* pCurve = GetCurve();
    if (!pCurve) {
        TQ_WARN(kUnit, "tq::RampPositionLine::GetEndPoint", L"GetCurve()为空");
        return zarn::Vector2d::Zero;
    }
    return pCurve->GetEndPoint();
}

// Matching within a tolerance does not carry over from one pair to the next: with tolerance e,
// start heights 0, 0.6e and 1.2e match as neighbours, but the first and the last do not.
bool RampPositionLine::HasSameValue(const RampPositionLine* pOther) const {
    if (!pOther)
        return false;
    return SameGeometry(GetCurve(), pOther->GetCurve()) &&
           zarn::MathUtils::IsEqual(GetSlopeAngle(), pOther->GetSlopeAngle(), zarn::Constants::ANGLE_EPS) &&
           zarn::MathUtils::IsEqual(GetStartHeight(), pOther->GetStartHeight(), zarn::Constants::DOUBLE_EPS);
}

// Curve, slope angle and start height are tried in that order, and the first that differs decides.
// With one curve, slopes 0.10 and 0.05 and start heights 0 and 300, the answer is false from the
// slopes; the lower start height is not consulted.
bool RampPositionLine::IsLessThan(const RampPositionLine* pOther) const {
    if (!pOther)
        return false;
    if (!SameGeometry(GetCurve(), pOther->GetCurve()))
        return GeometryLess(GetCurve(), pOther->GetCurve());
    if (!zarn::MathUtils::IsEqual(GetSlopeAngle(), pOther->GetSlopeAngle(), zarn::Constants::ANGLE_EPS))
        return zarn::MathUtils::IsLessThan(GetSlopeAngle(), pOther->GetSlopeAngle(), zarn::Constants::ANGLE_EPS);
    if (zarn::MathUtils::IsEqual(GetStartHeight(), pOther->GetStartHeight(), zarn::Constants::DOUBLE_EPS))
        return false;
    return zarn::MathUtils::IsLessThan(GetStartHeight(), pOther->GetStartHeight(), zarn::Constants::DOUBLE_EPS);
}

// ---------------------------------------------------------------- segment section

RampSegmentSection::RampSegmentSection() = default;

RampSegmentSection::RampSegmentSection(zarn::OwnerPtr<zarn::IPolygon> opSection) {
    m_Section.reset();
    SetSection__(opSection);
}

RampSegmentSection::~RampSegmentSection() = default;

void RampSegmentSection::InitializeObject() {}

const zarn::IPolygon* RampSegmentSection::GetSection() const { return GetSection__().get(); }
zarn::IPolygon* RampSegmentSection::GetSection() { return GetSectionFW__().get(); }
void RampSegmentSection::SetSection(zarn::OwnerPtr<zarn::IPolygon> opSection) { SetSection__(opSection); }

double RampSegmentSection::GetWidth() const { return GetWidth__(); }
void RampSegmentSection::SetWidth(double width) { SetWidth__(width); }

bool RampSegmentSection::HasSameValue(const RampSegmentSection* pOther) const {
    if (!pOther)
        return false;
    return SameGeometry(GetSection(), pOther->GetSection()) &&
           zarn::MathUtils::IsEqual(GetWidth(), pOther->GetWidth(), zarn::Constants::LENGTH_EPS);
}

// The width matters only between sections of the same outline, and uses the same LENGTH_EPS as
// HasSameValue.
bool RampSegmentSection::IsLessThan(const RampSegmentSection* pOther) const {
    if (!pOther)
        return false;
    return GeometryThenNumberLess(GetSection(), pOther->GetSection(), GetWidth(), pOther->GetWidth(),
                                  zarn::Constants::LENGTH_EPS);
}

// ---------------------------------------------------------------- segment description

RampSegmentDescription::RampSegmentDescription() = default;
RampSegmentDescription::~RampSegmentDescription() = default;

void RampSegmentDescription::InitializeObject() {}

const RampSegmentSection* RampSegmentDescription::GetSection() const { return GetSection__().get(); }
RampSegmentSection* RampSegmentDescription::GetSection() { return GetSectionFW__().get(); }
void RampSegmentDescription::SetSection(zarn::OwnerPtr<RampSegmentSection> opSection) { SetSection__(opSection); }

const RampPositionLine* RampSegmentDescription::GetPositionLine() const { return GetPositionLine__().get(); }
RampPositionLine* RampSegmentDescription::GetPositionLine() { return GetPositionLineFW__().get(); }
void RampSegmentDescription::SetPositionLine(zarn::OwnerPtr<RampPositionLine> opPositionLine) {
    SetPositionLine__(opPositionLine);
}

zarn::OwnerPtr<RampSegmentDescription> RampSegmentDescription::Clone() const { return CopyAs(this); }

// Line and outline are moved by the same matrix so that they keep their position relative to each
// other. A missing part is skipped without holding up the other one. The change is made in place
// and adds up: a second call with the same matrix moves the segment again.
void RampSegmentDescription::TransferFromLocal(const zarn::Matrix4d& matrix) {
    // The transforms' answers are not looked at: a curve kind that cannot take
    // the matrix stays as it was, and the body builder judges the result.
    if (RampPositionLine* pPositionLine = GetPositionLine())
        if (zarn::ICurve2d* pCurve = pPositionLine->GetCurve())
            (void)pCurve->Transform(matrix);
    if (RampSegmentSection* pSection = GetSection())
        if (zarn::IPolygon* pPolygon = pSection->GetSection())
            (void)pPolygon->Transform(matrix);
}

// Two descriptions that both lack a section can still be the same, provided their position lines
// match or are both empty.
bool RampSegmentDescription::HasSameValue(const RampSegmentDescription* pOther) const {
    if (!pOther)
        return false;
    return SamePart(GetSection(), pOther->GetSection()) && SamePart(GetPositionLine(), pOther->GetPositionLine());
}

bool RampSegmentDescription::IsLessThan(const RampSegmentDescription* pOther) const {
    if (!pOther)
        return false;
    // PartLess gives a usable answer only for parts that differ. Without this test a tie between
    // sections would return false at once and the position lines would never decide.
    if (!SamePart(GetSection(), pOther->GetSection()))
        return PartLess(GetSection(), pOther->GetSection());
    if (!SamePart(GetPositionLine(), pOther->GetPositionLine()))
        return PartLess(GetPositionLine(), pOther->GetPositionLine());
    return false;
}

// ---------------------------------------------------------------- contour

RampContour::RampContour() = default;
RampContour::~RampContour() = default;

void RampContour::InitializeObject() {}

const std::vector<zarn::OwnerPtr<RampSegmentDescription>>& RampContour::GetSegmentProfiles() const {
    return GetSegmentProfiles__();
}

void RampContour::SetSegmentProfiles(std::vector<zarn::OwnerPtr<RampSegmentDescription>>&& segmentProfiles) {
    // Taken before the self check, so the announcement is made even when the contour's own list is
    // passed in and nothing changes.
    std::vector<zarn::OwnerPtr<RampSegmentDescription>>& field = GetSegmentProfilesFW__();
    // Moving a vector onto itself leaves its content unspecified, and the clear below would then
    // empty the contour's own list.
    if (&segmentProfiles == &field)
        return;
    field = std::move(segmentProfiles);
    // A moved-from vector is valid but not guaranteed to be empty, so it is cleared explicitly. A
    // contour with 3 segments that is given 2 ends with those 2, its former 3 are released, and
    // the caller holds a list of size 0.
    segmentProfiles.clear();
}

const std::vector<zarn::OwnerPtr<RampLandingProfile>>& RampContour::GetLandingProfiles() const {
    return GetLandingProfiles__();
}

void RampContour::SetLandingProfiles(std::vector<zarn::OwnerPtr<RampLandingProfile>>&& landingProfiles) {
    std::vector<zarn::OwnerPtr<RampLandingProfile>>& field = GetLandingProfilesFW__();
    // The same guard as for the segments: without it, passing the contour's own landings would
    // lose them.
    if (&landingProfiles == &field)
        return;
    field = std::move(landingProfiles);
    landingProfiles.clear();
}

std::wstring RampContour::GetCustomDataId() const { return L"RampContourId"; }

int RampContour::GetVersion() const { return 1; }

// The copy comes back as the interface type that the override requires. A caller that needs the
// segments or landings queries it back to RampContour, as the comparisons below do.
zarn::OwnerPtr<zarn::IParameterCustomData> RampContour::Clone() const {
    return zarn::NdbObjectCopyUtils::CopyObjectAs<zarn::IParameterCustomData>(this);
}

bool RampContour::HasSameValue(const zarn::IParameterCustomData* pOther) const {
    const RampContour* pContour = zarn::QueryAs<RampContour>(pOther);
    // Custom data of another class is a legal argument and simply counts as not the same.
    if (!pContour)
        return false;
    return SameList(GetSegmentProfiles(), pContour->GetSegmentProfiles()) &&
           SameList(GetLandingProfiles(), pContour->GetLandingProfiles());
}

// Segments outrank landings: a contour with 1 segment and 5 landings comes before one with 2
// segments and no landings, since 1 is less than 2. Against custom data of another class the
// answer is false, so false here does not mean that the two are the same or that the other comes
// first.
bool RampContour::IsLessThan(const zarn::IParameterCustomData* pOther) const {
    const RampContour* pContour = zarn::QueryAs<RampContour>(pOther);
    if (!pContour)
        return false;
    if (!SameList(GetSegmentProfiles(), pContour->GetSegmentProfiles()))
        return ListLess(GetSegmentProfiles(), pContour->GetSegmentProfiles());
    if (SameList(GetLandingProfiles(), pContour->GetLandingProfiles()))
        return false;
    return ListLess(GetLandingProfiles(), pContour->GetLandingProfiles());
}

}  // namespace tq

// Parts before the wholes that own them.
TQ_PERSISTENT_CLASS_REGISTER(tq::RampLandingProfile, DORVANE_LOAD_RAMP_CONTOUR_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(tq::RampPositionLine, DORVANE_LOAD_RAMP_CONTOUR_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(tq::RampSegmentSection, DORVANE_LOAD_RAMP_CONTOUR_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(tq::RampSegmentDescription, DORVANE_LOAD_RAMP_CONTOUR_SCHEMAS)
TQ_PERSISTENT_CLASS_REGISTER(tq::RampContour, DORVANE_LOAD_RAMP_CONTOUR_SCHEMAS)
