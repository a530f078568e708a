#pragma once
// The ramp contour: the value of the ramp family's contour parameter. A ramp
// is an ordered list of sloped segments (plan section, width, centre line with
// slope angle and start height) and an ordered list of flat landings (plan
// outline, height of the top face). Ownership is a strict tree; every list
// entry and every owned part may be empty, and copies are deep.
//
// Nothing here judges a value: any number, polygon or curve is accepted, and
// the ramp body builder decides what it can build.
//
// Reads through a const object never announce a change. The mutable getters
// of owned parts announce "before" on their owner, since the caller may change
// the part through them: code that only reads (comparisons, builders) holds
// the contour and its parts as const.
#include <string>
#include <vector>

#include "platform/Geometry/ICurve2d.h"
#include "platform/Geometry/IPolygon.h"
#include "platform/Math/Matrix4d.h"
#include "platform/Math/Vector2d.h"
#include "platform/Model/IParameterCustomData.h"
#include "src/DorvaneExport.h"
#include "src/TqPersistentClass.h"

namespace tq {

// A landing: a flat slab whose top face lies at the relative height; the slab
// hangs below it.
class DORVANE_EXPORT RampLandingProfile : public zarn::NdbObjectSchematic {
    TQ_PERSISTENT_CLASS(tq::RampLandingProfile, zarn::NdbObjectSchematic)
    // Closed plan outline of the landing.
    TQ_PERSISTENT_PROPERTY(zarn::OwnerPtr<zarn::IPolygon>, Profile, L"zarn::OwnerPtr<zarn::IPolygon>")
    // Height (mm) of the landing's top face.
    TQ_PERSISTENT_PROPERTY(double, RelativeHeight, L"double")

public:
    RampLandingProfile();
    // Takes the outline over (the argument is left empty), announcing the
    // change on this landing like SetProfile.
    explicit RampLandingProfile(zarn::OwnerPtr<zarn::IPolygon> opProfile);
    ~RampLandingProfile() override;

    void InitializeObject();

    const zarn::IPolygon* GetProfile() const;
    zarn::IPolygon* GetProfile();
    void SetProfile(zarn::OwnerPtr<zarn::IPolygon> opProfile);

    double GetLandingRelativeHeight() const;
    void SetLandingRelativeHeight(double relativeHeight);

    // A deep copy; empty when the copy is not a landing.
    zarn::OwnerPtr<RampLandingProfile> Clone() const;

    // Outlines by their text form, then heights within DOUBLE_EPS. A null
    // other is neither the same nor greater.
    bool HasSameValue(const RampLandingProfile* pOther) const;
    bool IsLessThan(const RampLandingProfile* pOther) const;
};

// The centre line of a segment with its heights: the running surface rises by
// the curve's length times tan(SlopeAngle) from the curve's start to its end.
class DORVANE_EXPORT RampPositionLine : public zarn::NdbObjectSchematic {
    TQ_PERSISTENT_CLASS(tq::RampPositionLine, zarn::NdbObjectSchematic)
    // Plan centre line: a line or an arc.
    TQ_PERSISTENT_PROPERTY(zarn::OwnerPtr<zarn::ICurve2d>, Curve, L"zarn::OwnerPtr<zarn::ICurve2d>")
    // Slope of the running surface (radians).
    TQ_PERSISTENT_PROPERTY(double, SlopeAngle, L"double")
    // Height (mm) of the running surface at the curve's start.
    TQ_PERSISTENT_PROPERTY(double, StartHeight, L"double")

public:
    RampPositionLine();
    // Takes the curve over (the argument is left empty), announcing the change
    // on this line like SetCurve; the slope angle starts at 0.
    explicit RampPositionLine(zarn::OwnerPtr<zarn::ICurve2d> opCurve);
    ~RampPositionLine() override;

    void InitializeObject();

    const zarn::ICurve2d* GetCurve() const;
    zarn::ICurve2d* GetCurve();
    void SetCurve(zarn::OwnerPtr<zarn::ICurve2d> opCurve);

    double GetSlopeAngle() const;
    void SetSlopeAngle(double slopeAngle);
    double GetStartHeight() const;
    void SetStartHeight(double startHeight);

    // The curve's end points; the zero vector, with a warning, without a curve.
    const zarn::Vector2d GetStartPoint() const;
    const zarn::Vector2d GetEndPoint() const;

    // Curves by their text form, slope angles within ANGLE_EPS, start heights
    // within DOUBLE_EPS.
    bool HasSameValue(const RampPositionLine* pOther) const;
    bool IsLessThan(const RampPositionLine* pOther) const;
};

// The plan section of a segment: its solid is confined to the vertical prism
// over the outline.
class DORVANE_EXPORT RampSegmentSection : public zarn::NdbObjectSchematic {
    TQ_PERSISTENT_CLASS(tq::RampSegmentSection, zarn::NdbObjectSchematic)
    // Closed plan outline of the segment.
    TQ_PERSISTENT_PROPERTY(zarn::OwnerPtr<zarn::IPolygon>, Section, L"zarn::OwnerPtr<zarn::IPolygon>")
    // Width (mm) of the segment across its centre line.
    TQ_PERSISTENT_PROPERTY(double, Width, L"double")

public:
    RampSegmentSection();
    // Takes the outline over (the argument is left empty), announcing the
    // change on this section like SetSection.
    explicit RampSegmentSection(zarn::OwnerPtr<zarn::IPolygon> opSection);
    ~RampSegmentSection() override;

    void InitializeObject();

    const zarn::IPolygon* GetSection() const;
    zarn::IPolygon* GetSection();
    void SetSection(zarn::OwnerPtr<zarn::IPolygon> opSection);

    double GetWidth() const;
    void SetWidth(double width);

    // Outlines by their text form, then widths within LENGTH_EPS.
    bool HasSameValue(const RampSegmentSection* pOther) const;
    bool IsLessThan(const RampSegmentSection* pOther) const;
};

// One sloped segment: its section and its position line, either may be empty.
class DORVANE_EXPORT RampSegmentDescription : public zarn::NdbObjectSchematic {
    TQ_PERSISTENT_CLASS(tq::RampSegmentDescription, zarn::NdbObjectSchematic)
    TQ_PERSISTENT_PROPERTY(zarn::OwnerPtr<tq::RampSegmentSection>, Section, L"zarn::OwnerPtr<RampSegmentSection>")
    TQ_PERSISTENT_PROPERTY(zarn::OwnerPtr<tq::RampPositionLine>, PositionLine, L"zarn::OwnerPtr<RampPositionLine>")

public:
    RampSegmentDescription();
    ~RampSegmentDescription() override;

    void InitializeObject();

    const RampSegmentSection* GetSection() const;
    RampSegmentSection* GetSection();
    void SetSection(zarn::OwnerPtr<RampSegmentSection> opSection);

    const RampPositionLine* GetPositionLine() const;
    RampPositionLine* GetPositionLine();
    void SetPositionLine(zarn::OwnerPtr<RampPositionLine> opPositionLine);

    // A deep copy; empty when the copy is not a segment description.
    zarn::OwnerPtr<RampSegmentDescription> Clone() const;

    // Moves the centre line and the section outline by the matrix, in place.
    // Width, slope angle and start height stay as they are. Only "before" is
    // announced, on the description and on each part reached.
    void TransferFromLocal(const zarn::Matrix4d& matrix);

    // Sections, then position lines; an empty part comes before a present one.
    bool HasSameValue(const RampSegmentDescription* pOther) const;
    bool IsLessThan(const RampSegmentDescription* pOther) const;
};

class DORVANE_EXPORT RampContour : public zarn::IParameterCustomData {
    TQ_PERSISTENT_CLASS(tq::RampContour, zarn::NdbObjectSchematic)
    // The ramp's sloped segments in order; an entry may be empty.
    TQ_PERSISTENT_LIST_PROPERTY(tq::RampSegmentDescription, SegmentProfiles, L"zarn::OwnerPtr<RampSegmentDescription>")
    // The landings in order; an entry may be empty.
    TQ_PERSISTENT_LIST_PROPERTY(tq::RampLandingProfile, LandingProfiles, L"zarn::OwnerPtr<RampLandingProfile>")

public:
    RampContour();
    ~RampContour() override;

    void InitializeObject();

    const std::vector<zarn::OwnerPtr<RampSegmentDescription>>& GetSegmentProfiles() const;
    // Replaces the list with the argument's entries and leaves the argument
    // empty (passing the contour's own list keeps it). Announces "before" only.
    void SetSegmentProfiles(std::vector<zarn::OwnerPtr<RampSegmentDescription>>&& segmentProfiles);

    const std::vector<zarn::OwnerPtr<RampLandingProfile>>& GetLandingProfiles() const;
    void SetLandingProfiles(std::vector<zarn::OwnerPtr<RampLandingProfile>>&& landingProfiles);

    // zarn::IParameterCustomData
    // Always "RampContourId".
    std::wstring GetCustomDataId() const override;
    // Always 1.
    int GetVersion() const override;
    // A deep copy of every segment, landing and geometry.
    zarn::OwnerPtr<zarn::IParameterCustomData> Clone() const override;
    // Segment lists, then landing lists. The comparisons of numbers carry
    // tolerances, so the order is not a strict weak ordering: a contour must
    // not serve as the key of an ordered container or as a sort predicate.
    bool HasSameValue(const zarn::IParameterCustomData* pOther) const override;
    bool IsLessThan(const zarn::IParameterCustomData* pOther) const override;
};

}  // namespace tq
