/*
 * Builds the solids of a whole stair from its contour: extruded flights and landings plus copies
 * of the beam bodies, which are then united and cleaned of coincident faces. Each flight's side
 * outline is stored under its contour index, and the landing stage looks it up there to add or cut
 * the triangle a relation asks for, so the two stages share state and cannot be swapped. A flight
 * that fails is dropped with a warning, while a null landing or beam entry stops the build. One
 * tracking record, owned by the builder, collects face information through the extrusions and
 * booleans.
 */
#include "src/Stair/TqStairBodyBuilder.h"

#include <utility>

#include "platform/FamilyCustomData/StairCustomData.h"
#include "platform/Foundation/Constants.h"
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/Geometry/IBody.h"
#include "platform/Geometry/IPolygon.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/Math/Coordinate3d.h"
#include "platform/Math/MathUtils.h"
#include "src/Stair/TqFlightsBodyCreator.h"
#include "src/Stair/TqFlightsSideOutline.h"
#include "src/Stair/TqLandingSlab.h"
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"
#include "src/Stair/TqStairNodeIdAsker.h"
#include "src/TqTrackedBoolean.h"
#include "src/TqBodyShape.h"
#include "src/TqWarn.h"

namespace tq {

namespace {

constexpr const char* kUnit = kStairBodyBuilderUnit;
using BodyList = std::vector<zarn::OwnerPtr<zarn::IBody>>;

// Keeps the contour's order, because the landing is changed by one relation after another. The
// result is empty when no relation names the landing.
std::vector<FlightsLandingRelation> GetLandingRelations(const std::vector<FlightsLandingRelation>& relations,
                                                        int landingIndex) {
    std::vector<FlightsLandingRelation> result;
    for (const FlightsLandingRelation& relation : relations)
        if (relation.GetLandingIndex() == landingIndex)
            result.push_back(relation);
    return result;
}

// The plan curve of one side boundary of a flight; null, with the warning for
// what is missing, without the boundary or its curve.
const zarn::ICurve2d* BoundaryCurve(const StairFlightsBoundingCurve* pBoundary, const wchar_t* noBoundary,
                                    const wchar_t* noCurve, const char* function) {
    if (!pBoundary) {
        TQ_WARN(kUnit, function, noBoundary);
        return nullptr;
    }
    // The curve still belongs to the contour; callers only read it while the contour is held.
    const zarn::ICurve2d* pCurve = pBoundary->GetCurve();
    if (!pCurve)
        TQ_WARN(kUnit, function, noCurve);
    return pCurve;
}

// Riser lines are drawn to end on the boundary: whichever end lies on it.
zarn::Vector2d GetIntersectPoint(const zarn::ICurve2d* pBoundary, const zarn::ICurve2d* pRiser) {
    // IsPointOnCurve fills both locals, but only its verdict is used here. The start is the only
    // end tested, so the result relies on the riser touching the boundary with one of its ends.
    double parameter = 0.0;
    bool isEndPoint = false;
    const zarn::Vector2d start = pRiser->GetStartPoint();
    if (pBoundary->IsPointOnCurve(start, zarn::Constants::LENGTH_EPS, parameter, isEndPoint))
        return start;
    return pRiser->GetEndPoint();
}

// Separates a landing that can be skipped from a contour that cannot be used, which a plain bool
// would not let BuildLandingBodys tell apart.
enum class LandingSlab {
    Built,
    NotExtruded,  // the kernel gave no body: that landing is left out
    Broken,       // an entry without profile or polygon: the contour is unusable
};

// The slab of one landing into opBody, from its align height down by the
// thickness, with the warnings under the caller's name. A height that is not
// a number gives no slab: the frame would silently stay at the world origin.
LandingSlab BuildLandingSlab(const StairLandingProfile* pLanding, int landingIndex, double riserHeight,
                             double thickness, StairBodyTopoTrackingInfos* pInfos, const char* function,
                             zarn::OwnerPtr<zarn::IBody>& opBody) {
    if (!pLanding) {
        TQ_WARN(kUnit, function, L"opLandingProfile为空");
        return LandingSlab::Broken;
    }
    const zarn::IPolygon* pPolygon = pLanding->GetProfile();
    if (!pPolygon) {
        TQ_WARN(kUnit, function, L"pPolygon为空");
        return LandingSlab::Broken;
    }
    StairGraphicsNodeIdAsker asker(pInfos, true, landingIndex, false, 0);
    // Height follows from the step the landing is aligned to: step number 10 with a riser height
    // of 150 puts the top face at 1500.
    opBody = ExtrudeLandingSlab(kUnit, &asker, pPolygon, pLanding->GetLandingAlignStepNumber() * riserHeight,
                                thickness);
    if (!opBody) {
        TQ_WARN(kUnit, function, L"CreateExtrudeBody失败");
        return LandingSlab::NotExtruded;
    }
    return LandingSlab::Built;
}

bool HasContour(const StairCustomData* pContour, const char* function) {
    if (pContour)
        return true;
    TQ_WARN(kUnit, function, L"楼梯轮廓数据为空");
    return false;
}

// LENGTH_EPS is the tolerance of the comparison, so a value has to exceed zero by more than that
// to count as a length.
bool IsPositiveLength(double value) {
    return zarn::MathUtils::IsGreaterThan(value, 0.0, zarn::Constants::LENGTH_EPS);
}

// Landings and beams are built only from a contour and with a positive
// landing thickness (beams do not use it, but are held to it all the same).
bool CanBuildSlabs(const StairCustomData* pContour, double landingThickness, const char* function) {
    if (!HasContour(pContour, function))
        return false;
    if (!IsPositiveLength(landingThickness)) {
        TQ_WARN(kUnit, function, L"平台厚度必须大于0");
        return false;
    }
    return true;
}

}  // namespace

// Created once and lent as a raw pointer to the id askers, body creators and tracked booleans, so
// it has to stay alive through every build step.
StairBodyBuilder::StairBodyBuilder() : m_opStairTopoTrackingInfo(zarn::MakeOwner<StairBodyTopoTrackingInfos>()) {}

StairBodyBuilder::~StairBodyBuilder() = default;

// The setters store their values unchecked. Values are read when a body is built, so set them
// first; an outline that is already stored keeps the numbers it was computed with.
void StairBodyBuilder::SetLandingThickness(double thickness) { m_landingThickness = thickness; }
void StairBodyBuilder::SetFlightsThickness(double thickness) { m_flightsThickness = thickness; }
void StairBodyBuilder::SetRiserHeight(double height) { m_riserHeight = height; }
void StairBodyBuilder::SetFloorLandingThickness(double thickness) { m_floorLandingThickness = thickness; }
void StairBodyBuilder::SetTotalSteps(int steps) { m_totalSteps = steps; }
void StairBodyBuilder::SetPedalExtend(double extend) { m_pedalExtend = extend; }

// Takes ownership and destroys the contour held before, so curves or profiles read from that one
// must no longer be used. After a null contour the build methods warn and return false.
void StairBodyBuilder::SetStairCustomData(zarn::OwnerPtr<StairCustomData> opStairContour) {
    m_opStairContour = std::move(opStairContour);
}

// None of the build methods here call this, so a caller who wants the ranges checked does so
// beforehand. The floor landing thickness may be zero, the other thicknesses and the riser height
// may not. The message is left untouched; the result is the only answer.
bool StairBodyBuilder::IsParametersValid(std::wstring* /*message*/) const {
    return IsPositiveLength(m_landingThickness) && IsPositiveLength(m_flightsThickness) &&
           IsPositiveLength(m_riserHeight) &&
           !zarn::MathUtils::IsLessThan(m_floorLandingThickness, 0.0, zarn::Constants::LENGTH_EPS) &&
           m_totalSteps >= 3;
}

zarn::OwnerPtr<zarn::IGraphicsElementShape> StairBodyBuilder::BuildStairGrep() {
    constexpr const char* kFunction = "tq::StairBodyBuilder::BuildStairGrep";
    BodyList bodies;
    if (!BuildStairBodys(bodies)) {
        TQ_WARN(kUnit, kFunction, L"BuildStairBodys失败");
        return nullptr;
    }
    // The list can be empty even though the build succeeded, for instance when no flight gave a
    // body and there are no landings or beams; MakeBodiesShape then decides what comes back.
    return MakeBodiesShape(kUnit, kFunction, bodies);
}

// Appends to the caller's list. When a later stage returns false, the bodies of the earlier stages
// are still in the list, so its content counts only after true.
bool StairBodyBuilder::BuildStairBodys(BodyList& bodies) {
    constexpr const char* kFunction = "tq::StairBodyBuilder::BuildStairBodys";
    if (!HasContour(m_opStairContour.get(), kFunction))
        return false;
    // Flights first: the landing relations read the flights' outlines.
    if (!BuildFlightsBodys(bodies)) {
        TQ_WARN(kUnit, kFunction, L"梯段形体生成失败");
        return false;
    }
    if (!BuildLandingBodys(bodies)) {
        TQ_WARN(kUnit, kFunction, L"平台形体生成失败");
        return false;
    }
    if (!BuildBeamBodys(bodies)) {
        TQ_WARN(kUnit, kFunction, L"梯梁形体生成失败");
        return false;
    }
    UniteBodies(bodies);
    // A single body skips the union but still has its faces merged. If the union broke off, only
    // the first body is treated and the ones left separate keep their faces.
    if (!bodies.empty())
        zarn::AlgorithmBodyTopologyOperate::MergeCoincideFace(bodies.front());
    return true;
}

void StairBodyBuilder::UniteBodies(BodyList& bodies) {
    // Carries the caller's name, so union warnings are reported under BuildStairBodys.
    constexpr const char* kFunction = "tq::StairBodyBuilder::BuildStairBodys";
    if (bodies.size() < 2)
        return;
    // The method returns nothing, so without a tracking record the bodies simply stay separate and
    // the build goes on.
    if (!m_opStairTopoTrackingInfo) {
        TQ_WARN(kUnit, kFunction, L"m_opStairTopoTrackingInfo.get()为空");
        return;
    }
    // A failed union leaves the rest as bodies of their own.
    TrackedUniteChain(kUnit, {kFunction, L"梯段平台形体合并失败"}, bodies, m_opStairTopoTrackingInfo.get(), m_boolean);
}

bool StairBodyBuilder::BuildFlightsBodys(BodyList& bodies) {
    constexpr const char* kFunction = "tq::StairBodyBuilder::BuildFlightsBodys";
    if (!HasContour(m_opStairContour.get(), kFunction))
        return false;
    const int flightCount = static_cast<int>(m_opStairContour->GetFlightsProfiles().size());
    // The loop index is the contour index that keys the outlines and that relations refer to, so a
    // failed flight must not shift the numbers of those after it.
    for (int i = 0; i < flightCount; ++i) {
        zarn::OwnerPtr<zarn::IBody> opFlightBody;
        // With three flights of which the second fails, the list gains two bodies and the method
        // still returns true.
        if (BuildFlightBodyByIndex(i, opFlightBody))
            bodies.push_back(std::move(opFlightBody));
        else
            TQ_WARN(kUnit, kFunction, L"failed to generate flight body");
    }
    return true;
}

bool StairBodyBuilder::BuildFlightBodyByIndex(int flightIndex, zarn::OwnerPtr<zarn::IBody>& opFlightBody) {
    constexpr const char* kFunction = "tq::StairBodyBuilder::BuildFlightBodyByIndex";
    if (!HasContour(m_opStairContour.get(), kFunction))
        return false;
    // Has to start empty: the outline computation writes the piece lists only when a piece arises,
    // so a reused record would carry over another flight's triangles.
    FlightsSideShape shape;
    if (!BuildRightFlightsSidePoints(flightIndex, shape)) {
        TQ_WARN(kUnit, kFunction, L"楼梯侧面轮廓生成失败");
        return false;
    }
    // Stored before the extrusion, so a landing can still be adjusted to this flight when its own
    // solid fails. A rebuild of the same flight overwrites the entry.
    m_flightsSideShapes[flightIndex] = shape;
    if (!m_opStairTopoTrackingInfo) {
        TQ_WARN(kUnit, kFunction, L"m_opStairTopoTrackingInfo.get()为空");
        return false;
    }
    // The creator keeps a pointer to the local outline and so must not outlive this call.
    FlightsBodyCreator creator(&shape, m_opStairTopoTrackingInfo.get());
    zarn::OwnerPtr<zarn::IBody> opBody = creator.GenerateFlightBody(flightIndex);
    if (!opBody) {
        TQ_WARN(kUnit, kFunction, L"CreateExtrudeBody失败");
        return false;
    }
    // The output is assigned only here; on every failure above the caller's pointer stays as it
    // was.
    opFlightBody = std::move(opBody);
    return true;
}

// Collects what the outline needs from one flight and leaves the arithmetic to
// ComputeFlightsSideShape. False, with a warning, for a bad index, a missing boundary or curve, or
// no usable riser.
bool StairBodyBuilder::BuildRightFlightsSidePoints(int flightIndex, FlightsSideShape& shape) {
    constexpr const char* kFunction = "tq::StairBodyBuilder::BuildRightFlightsSidePoints";
    if (!m_opStairContour) {
        TQ_WARN(kUnit, kFunction, L"m_opStairContour为空");
        return false;
    }
    const auto& profiles = m_opStairContour->GetFlightsProfiles();
    if (flightIndex < 0 || flightIndex >= static_cast<int>(profiles.size())) {
        TQ_WARN(kUnit, kFunction, L"flightIndex不合法");
        return false;
    }
    const StairFlightsProfile* pFlightProfile = profiles[flightIndex].get();
    if (!pFlightProfile) {
        TQ_WARN(kUnit, kFunction, L"pFlightProfile为空");
        return false;
    }
    const zarn::ICurve2d* pLeftCurve =
        BoundaryCurve(pFlightProfile->GetLeftBounding(), L"pLeft为空", L"pLeftCurve为空", kFunction);
    if (!pLeftCurve)
        return false;
    const zarn::ICurve2d* pRightCurve =
        BoundaryCurve(pFlightProfile->GetRightBounding(), L"pRight为空", L"pRightCurve为空", kFunction);
    if (!pRightCurve)
        return false;

    FlightSideInput input;
    // The left boundary gives only its start point, which fixes the flight's width; the rest of
    // the outline follows the right boundary.
    input.leftStart = pLeftCurve->GetStartPoint();
    input.rightStart = pRightCurve->GetStartPoint();
    input.rightEnd = pRightCurve->GetEndPoint();
    input.rightStartTangent = pRightCurve->GetStartTangent();
    input.rightEndTangent = pRightCurve->GetEndTangent();
    input.isEndWithRiser = pFlightProfile->GetIsEndWithRiser();
    input.firstRiserExtendHeight = pFlightProfile->GetFirstRiserExtendHeight();
    const auto& risers = pFlightProfile->GetRiserCurves();
    input.risers.reserve(risers.size());
    // Entries without a riser or curve are skipped, and the remaining ones keep the list's order,
    // which the outline takes as walking order.
    for (const zarn::OwnerPtr<StairFlightsRiserCurve>& opRiserCurve : risers) {
        if (!opRiserCurve) {
            TQ_WARN(kUnit, kFunction, L"opRiserCurve为空");
            continue;
        }
        const zarn::ICurve2d* pCurve = opRiserCurve->GetCurve();
        if (!pCurve) {
            TQ_WARN(kUnit, kFunction, L"pCurve为空");
            continue;
        }
        // The riser's own number is passed on, not its position in the list, because heights are
        // computed from it. With risers 4 and 6 usable, 5 skipped and a riser height of 150, the
        // nosing edges still lie at 600 and 900.
        input.risers.push_back({GetIntersectPoint(pRightCurve, pCurve), opRiserCurve->GetNumber()});
    }
    // Without a riser point there is no top line to build on.
    if (input.risers.empty()) {
        TQ_WARN(kUnit, kFunction, L"梯段没有可用的踢面线");
        return false;
    }
    // Other null entries are skipped, but the last one must exist, since its number is needed
    // below. It counts even if it has no curve and gave no point.
    if (!risers.back()) {
        TQ_WARN(kUnit, kFunction, L"opFlightProfileRiserCurveBack为空");
        return false;
    }
    // Compared with the total step count to choose the thickness at the upper end: with 20 steps,
    // a flight whose last riser is 20 uses the floor landing thickness, one ending at 10 the
    // ordinary one.
    input.lastRiserNumber = risers.back()->GetNumber();

    FlightSideNumbers numbers;
    numbers.riserHeight = m_riserHeight;
    numbers.pedalExtend = m_pedalExtend;
    numbers.flightsThickness = m_flightsThickness;
    numbers.landingThickness = m_landingThickness;
    numbers.floorLandingThickness = m_floorLandingThickness;
    numbers.totalSteps = m_totalSteps;
    return ComputeFlightsSideShape(input, numbers, shape);
}

// Needs the outlines stored by BuildFlightsBodys; without them each relation of a landing fails
// with a warning and the slab stays plain.
bool StairBodyBuilder::BuildLandingBodys(BodyList& bodies) {
    constexpr const char* kFunction = "tq::StairBodyBuilder::BuildLandingBodys";
    if (!CanBuildSlabs(m_opStairContour.get(), m_landingThickness, kFunction))
        return false;
    const auto& landings = m_opStairContour->GetLandingProfiles();
    const auto& relations = m_opStairContour->GetRelations();
    for (int i = 0; i < static_cast<int>(landings.size()); ++i) {
        zarn::OwnerPtr<zarn::IBody> opLandingBody;
        const LandingSlab slab = BuildLandingSlab(landings[i].get(), i, m_riserHeight, m_landingThickness,
                                                  m_opStairTopoTrackingInfo.get(), kFunction, opLandingBody);
        // Landings added before the broken entry remain in the list when this returns.
        if (slab == LandingSlab::Broken)
            return false;
        if (slab == LandingSlab::NotExtruded)
            continue;
        // Each relation works on the body left by the one before it, so several flights can change
        // the same landing.
        for (const FlightsLandingRelation& relation : GetLandingRelations(relations, i)) {
            // A failed adjustment does not cost the landing: the body goes into the list with the
            // changes made so far.
            if (!ModifyLandingBody(relation, opLandingBody))
                TQ_WARN(kUnit, kFunction, L"Modify Landing Body Failed");
        }
        bodies.push_back(std::move(opLandingBody));
    }
    return true;
}

// Expects a built landing body. True means the relation is settled, also when there was nothing to
// change; on false the caller still holds its landing body.
bool StairBodyBuilder::ModifyLandingBody(const FlightsLandingRelation& relation,
                                         zarn::OwnerPtr<zarn::IBody>& opLandingBody) {
    constexpr const char* kFunction = "tq::StairBodyBuilder::ModifyLandingBody";
    // Uses find so that an index without an outline is reported and no empty outline gets inserted
    // under it.
    const auto found = m_flightsSideShapes.find(relation.GetFlightIndex());
    if (found == m_flightsSideShapes.end()) {
        // The flight's outline failed or the index names no flight.
        TQ_WARN(kUnit, kFunction, L"梯段侧面轮廓不存在");
        return false;
    }
    if (!m_opStairTopoTrackingInfo) {
        TQ_WARN(kUnit, kFunction, L" m_opStairTopoTrackingInfo.get()为空");
        return false;
    }
    // Points into the stored outlines, so that entry must not be removed or rewritten while the
    // creator is in use.
    FlightsBodyCreator creator(&found->second, m_opStairTopoTrackingInfo.get());
    zarn::OwnerPtr<zarn::IBody> opPiece;
    zarn::BodyBooleanOperation operation = zarn::BodyBooleanOperation::Unite;
    switch (relation.GetRelationType()) {
        case FlightsLandingRelation::MakeUp:
            // The outline computation produced no triangle for this end of the flight, so the
            // landing stays as it is and that counts as success.
            if (!creator.IsLandingBodyNeedToBeMakedUp())
                return true;
            opPiece = creator.GenerateLandingMakedUpBody(relation.GetLandingIndex());
            operation = zarn::BodyBooleanOperation::Unite;
            break;
        case FlightsLandingRelation::CutDown:
            if (!creator.IsLandingBodyNeedToBeCutDown())
                return true;
            opPiece = creator.GenerateLandingCutDownBody(relation.GetLandingIndex());
            operation = zarn::BodyBooleanOperation::Subtract;
            break;
        // Any other relation type leaves the landing unchanged.
        default:
            return true;
    }
    if (!opPiece) {
        // A degenerate piece (a triangle of no area) has no solid to add or cut.
        TQ_WARN(kUnit, kFunction, L"平台修正形体生成失败");
        return false;
    }
    zarn::OwnerPtr<zarn::IBody> opResult =
        TrackedBoolOperate(kUnit, opLandingBody.get(), opPiece.get(), operation, m_opStairTopoTrackingInfo.get(),
                           m_boolean);
    if (!opResult) {
        TQ_WARN(kUnit, kFunction, L"梯段平台形体合并失败");
        return false;
    }
    // Replaced only once the result exists, so a failed boolean never leaves the caller with a
    // null landing.
    opLandingBody = std::move(opResult);
    return true;
}

// Gives the plain slab of one landing, without the pieces its relations add or cut, and therefore
// needs no flight outlines. A slab that was not extruded and an unusable entry both return false
// here.
bool StairBodyBuilder::BuildLandingBodyByIndex(int landingIndex, zarn::OwnerPtr<zarn::IBody>& opLandingBody) {
    constexpr const char* kFunction = "tq::StairBodyBuilder::BuildLandingBodyByIndex";
    if (!CanBuildSlabs(m_opStairContour.get(), m_landingThickness, kFunction))
        return false;
    const auto& landings = m_opStairContour->GetLandingProfiles();
    if (landingIndex < 0 || landingIndex >= static_cast<int>(landings.size())) {
        TQ_WARN(kUnit, kFunction, L"数组越界");
        return false;
    }
    zarn::OwnerPtr<zarn::IBody> opBody;
    if (BuildLandingSlab(landings[landingIndex].get(), landingIndex, m_riserHeight, m_landingThickness,
                         m_opStairTopoTrackingInfo.get(), kFunction, opBody) != LandingSlab::Built)
        return false;
    opLandingBody = std::move(opBody);
    return true;
}

// Beams come as finished bodies in the contour, so nothing is extruded and no tracking ids are
// assigned in this step.
bool StairBodyBuilder::BuildBeamBodys(BodyList& bodies) {
    constexpr const char* kFunction = "tq::StairBodyBuilder::BuildBeamBodys";
    if (!CanBuildSlabs(m_opStairContour.get(), m_landingThickness, kFunction))
        return false;
    for (const zarn::OwnerPtr<StairBeamProfile>& opBeamProfile : m_opStairContour->GetBeamProfiles()) {
        if (!opBeamProfile) {
            TQ_WARN(kUnit, kFunction, L"opBeamProfile为空");
            // A null entry ends the stage and with it the stair build, whereas an entry without a
            // body is only skipped below.
            return false;
        }
        const zarn::IBody* pBody = opBeamProfile->GetBody();
        // The list owns what it holds while the contour keeps its own beam body, hence the copy.
        zarn::OwnerPtr<zarn::IBody> opBeam =
            pBody ? zarn::OwnerPtrCast<zarn::IBody>(pBody->Clone()) : zarn::OwnerPtr<zarn::IBody>();
        if (!opBeam) {
            TQ_WARN(kUnit, kFunction, L"CreateExtrudeBody失败");
            continue;
        }
        bodies.push_back(std::move(opBeam));
    }
    return true;
}

// Counts the entries of the riser list, including null ones and ones without a curve, so it can
// exceed the number of risers in the outline. Zero stands for an empty list as well as for a
// missing contour, a bad index or a null profile; only the latter three warn.
int StairBodyBuilder::GetStepCount(int flightIndex) const {
    constexpr const char* kFunction = "tq::StairBodyBuilder::GetStepCount";
    if (!m_opStairContour) {
        TQ_WARN(kUnit, kFunction, L"轮廓数据为空");
        return 0;
    }
    const auto& profiles = m_opStairContour->GetFlightsProfiles();
    if (flightIndex < 0 || flightIndex >= static_cast<int>(profiles.size())) {
        TQ_WARN(kUnit, kFunction, L"flightIndex不合法");
        return 0;
    }
    if (!profiles[flightIndex]) {
        TQ_WARN(kUnit, kFunction, L"opProfile为空");
        return 0;
    }
    return static_cast<int>(profiles[flightIndex]->GetRiserCurves().size());
}

}  // namespace tq
