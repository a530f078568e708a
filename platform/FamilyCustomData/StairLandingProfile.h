#pragma once
// Landing and beam parts of a stair contour, and the records that tie a
// flight to a landing. Clone copies the geometry deeply.
#include "platform/Foundation/OwnerPtr.h"
#include "platform/Geometry/IBody.h"
#include "platform/Geometry/IPolygon.h"

namespace tq {

class StairLandingProfile {
public:
    StairLandingProfile() = default;
    StairLandingProfile(zarn::OwnerPtr<zarn::IPolygon> opProfile, int alignStepNumber);

    // The landing's plan outline with its holes; null when not set.
    const zarn::IPolygon* GetProfile() const { return m_opProfile.get(); }
    void SetProfile(zarn::OwnerPtr<zarn::IPolygon> opProfile);
    // The landing's top lies at this number times the riser height.
    int GetLandingAlignStepNumber() const { return m_alignStepNumber; }
    void SetLandingAlignStepNumber(int number) { m_alignStepNumber = number; }

    zarn::OwnerPtr<StairLandingProfile> Clone() const;

private:
    zarn::OwnerPtr<zarn::IPolygon> m_opProfile;
    int m_alignStepNumber = 0;
};

// A finished beam solid in stair coordinates.
class StairBeamProfile {
public:
    StairBeamProfile() = default;
    explicit StairBeamProfile(zarn::OwnerPtr<zarn::IBody> opBody);

    // Null when not set.
    const zarn::IBody* GetBody() const { return m_opBody.get(); }
    void SetBody(zarn::OwnerPtr<zarn::IBody> opBody);

    zarn::OwnerPtr<StairBeamProfile> Clone() const;

private:
    zarn::OwnerPtr<zarn::IBody> m_opBody;
};

// How a flight changes a landing: type 1 adds the flight's made-up piece to
// the landing, type 2 cuts the flight's cut-down piece from it; other types
// change nothing.
class FlightsLandingRelation {
public:
    enum RelationType : int { None = 0, MakeUp = 1, CutDown = 2 };

    FlightsLandingRelation() = default;
    FlightsLandingRelation(int flightIndex, int landingIndex, int relationType)
        : m_flightIndex(flightIndex), m_landingIndex(landingIndex), m_relationType(relationType) {}

    int GetFlightIndex() const { return m_flightIndex; }
    int GetLandingIndex() const { return m_landingIndex; }
    int GetRelationType() const { return m_relationType; }
    void SetFlightIndex(int index) { m_flightIndex = index; }
    void SetLandingIndex(int index) { m_landingIndex = index; }
    void SetRelationType(int type) { m_relationType = type; }

    friend bool operator==(const FlightsLandingRelation& a, const FlightsLandingRelation& b) {
        return a.m_flightIndex == b.m_flightIndex && a.m_landingIndex == b.m_landingIndex &&
               a.m_relationType == b.m_relationType;
    }

private:
    int m_flightIndex = 0;
    int m_landingIndex = 0;
    int m_relationType = None;
};

}  // namespace tq
