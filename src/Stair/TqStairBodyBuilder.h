#pragma once
// Builds the solids of a stair from its contour and six stair parameters: one
// body per flight, landing and beam, united into one body whose faces and
// edges all carry ids of one topology-tracking list, and wrapped as a
// graphics shape. A builder lives for one regeneration:
//
//     tq::StairBodyBuilder builder;
//     builder.SetLandingThickness(...);  ...  builder.SetStairCustomData(clone);
//     if (builder.IsParametersValid(nullptr))
//         shape = builder.BuildStairGrep();
//
// Failures are developer warnings with a neutral result; nothing throws.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Foundation/OwnerPtr.h"
#include "src/DorvaneExport.h"
#include "src/Stair/TqFlightsSideShape.h"

namespace zarn {
class IBody;
class IGraphicsElementShape;
enum class BodyBooleanOperation : std::int32_t;
struct BoolResultFaceSourceData;
struct BoolResultEdgeSourceData;
}  // namespace zarn

namespace tq {

class StairCustomData;
class FlightsLandingRelation;
class StairBodyTopoTrackingInfos;

class DORVANE_EXPORT StairBodyBuilder {
public:
    StairBodyBuilder();
    ~StairBodyBuilder();
    StairBodyBuilder(const StairBodyBuilder&) = delete;
    StairBodyBuilder& operator=(const StairBodyBuilder&) = delete;

    // Parameters (mm); stored as given, checked by IsParametersValid.
    void SetLandingThickness(double thickness);
    // Measured square to the pitch line.
    void SetFlightsThickness(double thickness);
    void SetRiserHeight(double height);
    // Replaces the landing thickness at the top of the flight whose last riser
    // is the stair's last step.
    void SetFloorLandingThickness(double thickness);
    // Number of risers of the whole stair.
    void SetTotalSteps(int steps);
    // How far each riser's foot lies behind its nosing line.
    void SetPedalExtend(double extend);
    // Takes the contour over; a contour held before is destroyed.
    void SetStairCustomData(zarn::OwnerPtr<StairCustomData> opStairContour);

    // Positive landing, flight and riser sizes, a floor-landing thickness not
    // below 0 and at least 3 steps. The message is never written.
    bool IsParametersValid(std::wstring* message) const;

    // The united stair as a shape with one node per remaining body (ids 0,
    // 1, ...); empty when the bodies cannot be built.
    zarn::OwnerPtr<zarn::IGraphicsElementShape> BuildStairGrep();

    // Each appends to the caller's vector and never removes what is there
    // (only BuildStairBodys unites it).
    bool BuildStairBodys(std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies);
    bool BuildFlightsBodys(std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies);
    bool BuildFlightBodyByIndex(int flightIndex, zarn::OwnerPtr<zarn::IBody>& opFlightBody);
    bool BuildLandingBodys(std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies);
    bool BuildLandingBodyByIndex(int landingIndex, zarn::OwnerPtr<zarn::IBody>& opLandingBody);
    bool BuildBeamBodys(std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies);

    // Riser entries of a flight (empty entries count); 0 for a bad index.
    int GetStepCount(int flightIndex) const;

    // The build's topology-tracking list: every face and edge id of the built
    // bodies names one of its records.
    const StairBodyTopoTrackingInfos* GetTopoTrackingInfos() const { return m_opStairTopoTrackingInfo.get(); }

    // The kernel boolean behind every union and cut (with its source
    // records); the platform's when empty. Lets tests make a step fail.
    using BooleanOperation = std::function<zarn::OwnerPtr<zarn::IBody>(
        const zarn::IBody*, const zarn::IBody*, zarn::BodyBooleanOperation,
        std::vector<zarn::BoolResultFaceSourceData>&, std::vector<zarn::BoolResultEdgeSourceData>&, double)>;
    void SetBooleanOperation(BooleanOperation boolean) { m_boolean = std::move(boolean); }

private:
    bool BuildRightFlightsSidePoints(int flightIndex, FlightsSideShape& shape);
    void UniteBodies(std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies);
    bool ModifyLandingBody(const FlightsLandingRelation& relation, zarn::OwnerPtr<zarn::IBody>& opLandingBody);

    double m_landingThickness = 0.0;
    double m_flightsThickness = 0.0;
    double m_riserHeight = 0.0;
    double m_floorLandingThickness = 0.0;
    int m_totalSteps = 0;
    double m_pedalExtend = 0.0;
    // Outline of every flight built so far, read by the landing relations.
    std::map<int, FlightsSideShape> m_flightsSideShapes;
    zarn::OwnerPtr<StairCustomData> m_opStairContour;
    // One list for the whole build, so ids grow across all bodies.
    zarn::OwnerPtr<StairBodyTopoTrackingInfos> m_opStairTopoTrackingInfo;
    BooleanOperation m_boolean;
};

}  // namespace tq
