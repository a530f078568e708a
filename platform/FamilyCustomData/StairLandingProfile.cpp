/*
 * Builds, replaces and deep-copies landings and beams, taking geometry over by move and cloning it
 * only when present, so an unset outline or body stays unset in the copy.
 */
#include "platform/FamilyCustomData/StairLandingProfile.h"

#include <utility>

namespace tq {

StairLandingProfile::StairLandingProfile(zarn::OwnerPtr<zarn::IPolygon> opProfile, int alignStepNumber)
    : m_opProfile(std::move(opProfile)), m_alignStepNumber(alignStepNumber) {}

// Destroys the outline held before; pointers from GetProfile end with it.
void StairLandingProfile::SetProfile(zarn::OwnerPtr<zarn::IPolygon> opProfile) { m_opProfile = std::move(opProfile); }

zarn::OwnerPtr<StairLandingProfile> StairLandingProfile::Clone() const {
    return zarn::MakeOwner<StairLandingProfile>(m_opProfile ? m_opProfile->ClonePolygon()
                                                            : zarn::OwnerPtr<zarn::IPolygon>(),
                                                m_alignStepNumber);
}

StairBeamProfile::StairBeamProfile(zarn::OwnerPtr<zarn::IBody> opBody) : m_opBody(std::move(opBody)) {}

void StairBeamProfile::SetBody(zarn::OwnerPtr<zarn::IBody> opBody) { m_opBody = std::move(opBody); }

// The body is the only state here, so copying it copies the whole beam.
zarn::OwnerPtr<StairBeamProfile> StairBeamProfile::Clone() const {
    return zarn::MakeOwner<StairBeamProfile>(m_opBody ? m_opBody->CloneBody() : zarn::OwnerPtr<zarn::IBody>());
}

}  // namespace tq
