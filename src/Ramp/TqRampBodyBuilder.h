#pragma once
// Builds the solid of a ramp from its contour and two thicknesses: each
// segment is its section loft (a slab of constant vertical depth swept along
// the centre line) cut to the vertical prism over its footprint, each landing
// its outline extruded down from its relative height; all are united into one
// body whose faces and edges carry ids of the builder's tracking list, and
// wrapped as a graphics shape. A builder lives for one regeneration:
//
//     tq::RampBodyBuilder builder;
//     builder.SetLandingThickness(...);  builder.SetSegmentThickness(...);
//     builder.SetRampContour(clone);
//     if (builder.IsParametersValid())
//         shape = builder.BuildRampGrep();
//
// Failures are developer warnings with a neutral result; nothing throws. A
// segment whose loft or prism cannot be made is left out of the ramp with a
// notification to the user, and the rest of the ramp is still built.
#include <vector>

#include "platform/Foundation/OwnerPtr.h"
#include "src/DorvaneExport.h"
#include "src/TqTrackedBoolean.h"

namespace zarn {
class IBody;
class IGraphicsElementShape;
}  // namespace zarn

namespace tq {

class RampContour;
class RampPositionLine;
class RampSegmentSection;
class StairBodyTopoTrackingInfos;

class DORVANE_EXPORT RampBodyBuilder {
public:
    RampBodyBuilder();
    // Releases the tracking list, then the contour.
    ~RampBodyBuilder();
    RampBodyBuilder(const RampBodyBuilder&) = delete;
    RampBodyBuilder& operator=(const RampBodyBuilder&) = delete;

    // Parameters (mm); stored as given, checked by IsParametersValid.
    void SetLandingThickness(double thickness);
    // Measured square to the slope.
    void SetSegmentThickness(double thickness);
    // Takes the contour over; a contour held before is released. The builder
    // only reads it.
    void SetRampContour(zarn::OwnerPtr<RampContour> opRampContour);

    // Both thicknesses greater than 0 by LENGTH_EPS; the contour is not looked at.
    bool IsParametersValid() const;

    // The ramp as a shape with one node per body left in the list (node id =
    // position); empty when BuildRampBodys fails.
    zarn::OwnerPtr<zarn::IGraphicsElementShape> BuildRampGrep();

    // Appends the segment and landing bodies to the caller's list, then unites
    // the whole list into its first entry and merges coincident faces. True
    // also when no segment could be built or a union failed (the bodies not
    // yet united then stay in the list); false without a contour or with a
    // landing thickness not greater than 0.
    bool BuildRampBodys(std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies);
    // One body per buildable segment, appended in contour order; true with a
    // contour, whatever was built.
    bool BuildSegmentBodys(std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies);
    // One slab per buildable landing, appended in contour order.
    bool BuildLandingBodys(std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies);

    // The build's topology-tracking list: every face and edge id of the built
    // bodies names one of its records. It grows over every build of this builder.
    const StairBodyTopoTrackingInfos* GetTopoTrackingInfos() const { return m_opRampTopoTrackingInfo.get(); }

    // The kernel boolean behind every intersection and every union of the
    // chain (with its source records); the platform's when empty. Lets tests
    // make a step fail.
    void SetBooleanOperation(SourceTrackingBoolean boolean);

private:
    friend class RampBodyBuilderTestAccess;

    zarn::OwnerPtr<zarn::IBody> BuildSegmentBody(const RampPositionLine* pPositionLine,
                                                 const RampSegmentSection* pSection, int segmentIndex);
    zarn::OwnerPtr<zarn::IBody> CreateSectionLoftBody(const RampPositionLine* pPositionLine,
                                                      const RampSegmentSection* pSection, int segmentIndex);
    zarn::OwnerPtr<zarn::IBody> CreateSegmentExtrudeBody(const RampPositionLine* pPositionLine,
                                                         const RampSegmentSection* pSection, int segmentIndex);
    // Unites the list into its first entry by a chain from the back: the
    // first with the last, then with the new last, and so on. The chain stops
    // at its first failure, leaving the union so far first and the rest
    // behind it.
    void UniteBodies(std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies);

    double m_landingThickness = 0.0;
    double m_segmentThickness = 0.0;
    zarn::OwnerPtr<RampContour> m_opRampContour;
    // One list for every body and boolean of the builder, so ids grow across all of them.
    zarn::OwnerPtr<StairBodyTopoTrackingInfos> m_opRampTopoTrackingInfo;
    SourceTrackingBoolean m_boolean;
};

}  // namespace tq
