#pragma once
// The stair contour: the value of the stair contour family parameter. It
// holds the flights, landings and beams of a stair in plan, and the records
// of how flights change landings. Entries of the three lists may be empty;
// an index is a position in its list. Clone copies everything deeply.
#include <string>
#include <vector>

#include "platform/FamilyCustomData/StairFlightsProfile.h"
#include "platform/FamilyCustomData/StairLandingProfile.h"
#include "platform/Foundation/OwnerPtr.h"
#include "platform/Model/IParameterCustomData.h"

namespace tq {

class StairCustomData : public zarn::IParameterCustomData {
public:
    StairCustomData() = default;
    ~StairCustomData() override;

    // Interned class name; QueryObject answers the contour for exactly this pointer.
    static const char* ClassType();
    void* QueryObject(const char* classType) const override;

    const std::vector<zarn::OwnerPtr<StairFlightsProfile>>& GetFlightsProfiles() const { return m_flightsProfiles; }
    const std::vector<zarn::OwnerPtr<StairLandingProfile>>& GetLandingProfiles() const { return m_landingProfiles; }
    const std::vector<zarn::OwnerPtr<StairBeamProfile>>& GetBeamProfiles() const { return m_beamProfiles; }
    const std::vector<FlightsLandingRelation>& GetRelations() const { return m_relations; }

    // Writable lists, for building and editing a contour.
    std::vector<zarn::OwnerPtr<StairFlightsProfile>>& GetFlightsProfilesFW() { return m_flightsProfiles; }
    std::vector<zarn::OwnerPtr<StairLandingProfile>>& GetLandingProfilesFW() { return m_landingProfiles; }
    std::vector<zarn::OwnerPtr<StairBeamProfile>>& GetBeamProfilesFW() { return m_beamProfiles; }
    std::vector<FlightsLandingRelation>& GetRelationsFW() { return m_relations; }

    // Empty entries are kept as they are.
    void AddFlightsProfile(zarn::OwnerPtr<StairFlightsProfile> opProfile);
    void AddLandingProfile(zarn::OwnerPtr<StairLandingProfile> opProfile);
    void AddBeamProfile(zarn::OwnerPtr<StairBeamProfile> opProfile);
    void AddRelation(const FlightsLandingRelation& relation);

    // A deep copy of the same class.
    zarn::OwnerPtr<StairCustomData> CloneContour() const;

    // zarn::IParameterCustomData
    std::wstring GetCustomDataId() const override;
    int GetVersion() const override;
    zarn::OwnerPtr<zarn::IParameterCustomData> Clone() const override;
    // Equal and ordered by content: every number and every geometry, exactly.
    // A contour with a geometry that has no byte form equals only itself.
    bool HasSameValue(const zarn::IParameterCustomData* pOther) const override;
    bool IsLessThan(const zarn::IParameterCustomData* pOther) const override;

    // The exact content as bytes; equal bytes mean equal contours. Empty when
    // a geometry has no byte form (a beam body the kernel cannot write).
    std::vector<char> Encode() const;

private:
    std::vector<zarn::OwnerPtr<StairFlightsProfile>> m_flightsProfiles;
    std::vector<zarn::OwnerPtr<StairLandingProfile>> m_landingProfiles;
    std::vector<zarn::OwnerPtr<StairBeamProfile>> m_beamProfiles;
    std::vector<FlightsLandingRelation> m_relations;
};

}  // namespace tq
