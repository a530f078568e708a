/*
 * Builds the solid shape of a ramp from its contour. Each usable segment is lofted along its
 * centre curve and trimmed by a tall vertical prism over its footprint, each usable landing is
 * extruded as a slab, and the bodies are then united. The contour and both thicknesses have to be
 * set before BuildRampGrep is called. One tracking object is shared by the face id askers and the
 * boolean steps. A single segment or landing that cannot be built is skipped, whereas a missing
 * contour or a landing thickness that is not positive fails the whole build.
 */
#include "src/Ramp/TqRampBodyBuilder.h"

#include <cmath>
#include <utility>

#include "platform/Foundation/Constants.h"
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/Geometry/IBody.h"
#include "platform/Geometry/KyBodyBuilder.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/Math/MathUtils.h"
#include "platform/Model/Transaction.h"
#include "src/Ramp/TqRampContour.h"
#include "src/Ramp/TqRampSegmentGeometry.h"
#include "src/Stair/TqLandingSlab.h"
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"
#include "src/Stair/TqStairNodeIdAsker.h"
#include "src/TqPolygonCurveCount.h"
#include "src/TqBodyShape.h"
#include "src/TqWarn.h"

namespace tq {

namespace {

constexpr const char* kUnit = kRampBodyBuilderUnit;
using BodyList = std::vector<zarn::OwnerPtr<zarn::IBody>>;

// Below and above the slab: the prism only trims the loft sideways.
constexpr double kPrismReach = 100000.0;

bool HasContour(const RampContour* pContour, const char* function) {
    if (pContour)
        return true;
    TQ_WARN(kUnit, function, L"坡道轮廓数据为空");
    return false;
}

// Compares with the length tolerance rather than with a bare zero, so that rounding noise does not
// pass as a thickness.
bool IsPositiveLength(double value) {
    return zarn::MathUtils::IsGreaterThan(value, 0.0, zarn::Constants::LENGTH_EPS);
}

// The heights of a segment's running surface and the vertical depth of its slab.
struct SegmentHeights {
    double start = 0.0;
    double end = 0.0;
    double depth = 0.0;
};

// The curve is the plan line, so the rise is its length times the tangent of the slope. The
// thickness is measured square to the slope and has to be stretched to a vertical depth. With
// length 6000, tangent 0.1, start 0 and thickness 150, the end height is 600 and the depth about
// 150.75.
SegmentHeights HeightsOf(const RampPositionLine& positionLine, const zarn::ICurve2d& curve, double thickness) {
    SegmentHeights heights;
    heights.start = positionLine.GetStartHeight();
    heights.end = curve.GetLength() * std::tan(positionLine.GetSlopeAngle()) + heights.start;
    heights.depth = thickness / std::cos(positionLine.GetSlopeAngle());
    return heights;
}

// A vertical slope (or one so near it that the numbers overflow), or a height
// that is not a number, gives no slab the kernel could be asked for.
bool IsBuildable(const RampPositionLine& positionLine, const SegmentHeights& heights) {
    return !zarn::MathUtils::IsZero(std::cos(positionLine.GetSlopeAngle())) && std::isfinite(heights.start) &&
           std::isfinite(heights.end) && std::isfinite(heights.depth);
}

// For failures the user should see: the text is translated and posted as a notification, whereas
// TQ_WARN takes the unit and function names along with its message.
void NotifyUser(const wchar_t* text) {
    zarn::NotificationUtils::PostNotification(zarn::NotificationTypes::Warning, Translate(text));
}

}  // namespace

// The tracking object is created once and kept between builds. The askers and boolean steps
// receive it as a raw pointer, so the builder has to keep it alive while they run.
RampBodyBuilder::RampBodyBuilder() : m_opRampTopoTrackingInfo(zarn::MakeOwner<StairBodyTopoTrackingInfos>()) {}

RampBodyBuilder::~RampBodyBuilder() = default;

void RampBodyBuilder::SetLandingThickness(double thickness) { m_landingThickness = thickness; }
void RampBodyBuilder::SetSegmentThickness(double thickness) { m_segmentThickness = thickness; }

// Takes ownership and releases a contour set earlier. A null contour is accepted here and makes
// the next build fail with a warning.
void RampBodyBuilder::SetRampContour(zarn::OwnerPtr<RampContour> opRampContour) {
    m_opRampContour = std::move(opRampContour);
}

void RampBodyBuilder::SetBooleanOperation(SourceTrackingBoolean boolean) { m_boolean = std::move(boolean); }

// The setters store whatever they are given, so a caller has to ask here whether both thicknesses
// can be used.
bool RampBodyBuilder::IsParametersValid() const {
    return IsPositiveLength(m_landingThickness) && IsPositiveLength(m_segmentThickness);
}

zarn::OwnerPtr<zarn::IGraphicsElementShape> RampBodyBuilder::BuildRampGrep() {
    constexpr const char* kFunction = "tq::RampBodyBuilder::BuildRampGrep";
    BodyList bodies;
    if (!BuildRampBodys(bodies)) {
        TQ_WARN(kUnit, kFunction, L"BuildRampBodys失败");
        return nullptr;
    }
    return MakeBodiesShape(kUnit, kFunction, bodies);
}

bool RampBodyBuilder::BuildRampBodys(BodyList& bodies) {
    constexpr const char* kFunction = "tq::RampBodyBuilder::BuildRampBodys";
    if (!HasContour(m_opRampContour.get(), kFunction))
        return false;
    if (!BuildSegmentBodys(bodies)) {
        TQ_WARN(kUnit, kFunction, L"坡段形体生成失败");
        return false;
    }
    if (!BuildLandingBodys(bodies)) {
        TQ_WARN(kUnit, kFunction, L"平台形体生成失败");
        return false;
    }
    UniteBodies(bodies);
    // The list stays empty when no segment or landing gave a body, and front() on an empty list is
    // undefined. That case still answers true, so an empty list can reach MakeBodiesShape.
    if (!bodies.empty())
        zarn::AlgorithmBodyTopologyOperate::MergeCoincideFace(bodies.front());
    return true;
}

void RampBodyBuilder::UniteBodies(BodyList& bodies) {
    // Warnings raised here carry the name of BuildRampBodys, the caller, and not of this method.
    constexpr const char* kFunction = "tq::RampBodyBuilder::BuildRampBodys";
    // Zero or one body needs no union and is left as it is.
    if (bodies.size() < 2)
        return;
    if (!m_opRampTopoTrackingInfo) {
        TQ_WARN(kUnit, kFunction, L"pRampTopoTrackingInfo为空");
        return;
    }
    TrackedUniteChain(kUnit, {kFunction, L"坡段平台形体合并失败"}, bodies, m_opRampTopoTrackingInfo.get(), m_boolean);
}

bool RampBodyBuilder::BuildSegmentBodys(BodyList& bodies) {
    constexpr const char* kFunction = "tq::RampBodyBuilder::BuildSegmentBodys";
    if (!HasContour(m_opRampContour.get(), kFunction))
        return false;
    const auto& segments = m_opRampContour->GetSegmentProfiles();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const RampSegmentDescription* pDescription = segments[i].get();
        if (!pDescription) {
            TQ_WARN(kUnit, kFunction, L"segmentDescriptionVec[i]为空");
            continue;
        }
        const RampPositionLine* pPositionLine = pDescription->GetPositionLine();
        if (!pPositionLine) {
            TQ_WARN(kUnit, kFunction, L"pPositionLine is nullptr");
            continue;
        }
        const RampSegmentSection* pSection = pDescription->GetSection();
        if (!pSection) {
            TQ_WARN(kUnit, kFunction, L"pSection is nullptr");
            continue;
        }
        // The tag is the position in the contour, not in bodies, so a skipped segment does not
        // renumber the later ones: if segment 1 of three is null, the last one is still tagged 2.
        zarn::OwnerPtr<zarn::IBody> opBody = BuildSegmentBody(pPositionLine, pSection, static_cast<int>(i));
        if (opBody)
            bodies.push_back(std::move(opBody));
    }
    // Skipped segments do not count as failure, even if none gave a body; BuildRampBodys then goes
    // on to the landings.
    return true;
}

zarn::OwnerPtr<zarn::IBody> RampBodyBuilder::BuildSegmentBody(const RampPositionLine* pPositionLine,
                                                              const RampSegmentSection* pSection, int segmentIndex) {
    constexpr const char* kFunction = "tq::RampBodyBuilder::BuildSegmentBody";
    if (!pPositionLine) {
        TQ_WARN(kUnit, kFunction, L"pPositionLine为nullptr");
        return nullptr;
    }
    if (!pSection) {
        TQ_WARN(kUnit, kFunction, L"pSection为nullptr");
        return nullptr;
    }
    // The loft comes first because it tests the slope and heights with IsBuildable.
    // CreateSegmentExtrudeBody computes the same heights without that test, so it relies on the
    // loft having succeeded.
    zarn::OwnerPtr<zarn::IBody> opLoft = CreateSectionLoftBody(pPositionLine, pSection, segmentIndex);
    if (!opLoft) {
        NotifyUser(L"截面放样体生成失败");
        return nullptr;
    }
    zarn::OwnerPtr<zarn::IBody> opPrism = CreateSegmentExtrudeBody(pPositionLine, pSection, segmentIndex);
    if (!opPrism) {
        NotifyUser(L"坡面拉伸体生成失败");
        return nullptr;
    }
    if (!m_opRampTopoTrackingInfo) {
        TQ_WARN(kUnit, kFunction, L"pRampTopoTrackingInfo为空");
        return nullptr;
    }
    // The intersection takes the sloping top and underside from the loft and the outline in plan
    // from the prism, which is far taller than the slab.
    zarn::OwnerPtr<zarn::IBody> opSegment =
        TrackedBoolOperate(kUnit, opPrism.get(), opLoft.get(), zarn::BodyBooleanOperation::Intersect,
                           m_opRampTopoTrackingInfo.get(), m_boolean);
    if (!opSegment) {
        TQ_WARN(kUnit, kFunction, L"截面放样体与坡面拉伸体求交失败");
        return nullptr;
    }
    return opSegment;
}

zarn::OwnerPtr<zarn::IBody> RampBodyBuilder::CreateSectionLoftBody(const RampPositionLine* pPositionLine,
                                                                   const RampSegmentSection* pSection,
                                                                   int segmentIndex) {
    constexpr const char* kFunction = "tq::RampBodyBuilder::CreateSectionLoftBody";
    if (!pPositionLine) {
        TQ_WARN(kUnit, kFunction, L"pPositionLine is nullptr");
        return nullptr;
    }
    if (!pSection) {
        TQ_WARN(kUnit, kFunction, L"pSection is nullptr");
        return nullptr;
    }
    const zarn::ICurve2d* pCurve = pPositionLine->GetCurve();
    if (!pCurve) {
        TQ_WARN(kUnit, kFunction, L"centerCurve为空");
        return nullptr;
    }
    const double width = pSection->GetWidth();
    const SegmentHeights heights = HeightsOf(*pPositionLine, *pCurve, m_segmentThickness);
    if (!IsBuildable(*pPositionLine, heights)) {
        TQ_WARN(kUnit, kFunction, L"坡段坡度或高度不是有限值");
        return nullptr;
    }

    // Frames, profiles and guide lines are derived from the same curve, width, depth and end
    // heights. They describe one loft, so a change to any of these values has to reach all the
    // calls that take it. An empty result from a helper means it failed.
    std::vector<zarn::Coordinate3d> frames;
    CreateSectionCoordinates(pCurve, heights.start, heights.end, frames);
    if (frames.empty()) {
        TQ_WARN(kUnit, kFunction, L"坡段截面定位坐标系生成失败");
        return nullptr;
    }
    std::vector<zarn::OwnerPtr<zarn::IPolygon>> profiles;
    std::vector<std::vector<int>> vertexIndexLists;
    CreateSectionPolygon(pCurve, pSection->GetSection(), width, heights.depth, profiles, vertexIndexLists);
    if (profiles.empty()) {
        TQ_WARN(kUnit, kFunction, L"坡段截面轮廓生成失败");
        return nullptr;
    }
    std::vector<zarn::OwnerPtr<zarn::ICurve3d>> guides;
    CreateGuideLine(pCurve, pSection->GetSection(), width, heights.depth, heights.start, heights.end, guides);
    if (guides.empty()) {
        TQ_WARN(kUnit, kFunction, L"引导线生成失败");
        return nullptr;
    }

    // The raw lists only point into profiles and guides, which keep ownership and must stay alive
    // and unchanged until the loft call returns.
    std::vector<const zarn::IPolygon*> rawProfiles;
    CollectRawPointers(profiles, rawProfiles);
    std::vector<const zarn::ICurve3d*> rawGuides;
    CollectRawPointers(guides, rawGuides);
    // The arguments mark the faces as belonging to a segment: the landing pair is false and 0, the
    // segment pair is true and the index. BuildLandingBodys fills the two pairs the other way
    // round.
    StairGraphicsNodeIdAsker asker(m_opRampTopoTrackingInfo.get(), false, 0, true, segmentIndex);
    zarn::MultiSectionLoftErrorCode errorCode = zarn::MultiSectionLoftErrorCode::Success;
    zarn::OwnerPtr<zarn::IMultiSectionLoftFaceToPathProfileIndexMap> opFaceMap;
    return zarn::KyBodyBuilder::CreateMultiSectionLoftBody(&asker, frames, rawProfiles, rawGuides, false,
                                                           vertexIndexLists, 1.0, zarn::Constants::LENGTH_EPS,
                                                           errorCode, opFaceMap);
}

zarn::OwnerPtr<zarn::IBody> RampBodyBuilder::CreateSegmentExtrudeBody(const RampPositionLine* pPositionLine,
                                                                      const RampSegmentSection* pSection,
                                                                      int segmentIndex) {
    constexpr const char* kFunction = "tq::RampBodyBuilder::CreateSegmentExtrudeBody";
    if (!pPositionLine) {
        TQ_WARN(kUnit, kFunction, L"pPositionLine为nullptr");
        return nullptr;
    }
    if (!pSection) {
        TQ_WARN(kUnit, kFunction, L"pSection为nullptr");
        return nullptr;
    }
    const zarn::IPolygon* pFootprint = pSection->GetSection();
    if (!pFootprint) {
        TQ_WARN(kUnit, kFunction, L"pSectionPol为nullptr");
        return nullptr;
    }
    // Side face tags start at 1 and follow the number of curves in the footprint, so a footprint
    // with four edges needs four tags.
    const std::vector<int> faceTags = MakeSequentialIndices(1, GetCurveCount(kUnit, pFootprint, L"opPolyCurve为空"));
    const zarn::ICurve2d* pCurve = pPositionLine->GetCurve();
    if (!pCurve) {
        TQ_WARN(kUnit, kFunction, L"pCurve2d为nullptr");
        return nullptr;
    }
    const SegmentHeights heights = HeightsOf(*pPositionLine, *pCurve, m_segmentThickness);
    StairGraphicsNodeIdAsker asker(m_opRampTopoTrackingInfo.get(), false, 0, true, segmentIndex);
    // The reach is added at both ends so that the caps stay clear of the slab. Heights 0 and 600
    // give a prism from -100000 to 100600. A falling ramp from 600 to 0 gives -99400 to 100000, so
    // the lower cap stays below the upper one although the heights are reversed.
    return zarn::KyBodyBuilder::CreateExtrudeBody(&asker, zarn::Coordinate3d(), pFootprint, zarn::Vector3d::UnitZ,
                                                  heights.start - kPrismReach, heights.end + kPrismReach, faceTags);
}

bool RampBodyBuilder::BuildLandingBodys(BodyList& bodies) {
    constexpr const char* kFunction = "tq::RampBodyBuilder::BuildLandingBodys";
    if (!HasContour(m_opRampContour.get(), kFunction))
        return false;
    // Tested before the loop, so a thickness that is not positive fails the build even when the
    // contour has no landings.
    if (!IsPositiveLength(m_landingThickness)) {
        TQ_WARN(kUnit, kFunction, L"平台厚度必须大于0");
        return false;
    }
    const auto& landings = m_opRampContour->GetLandingProfiles();
    for (std::size_t i = 0; i < landings.size(); ++i) {
        const RampLandingProfile* pLanding = landings[i].get();
        if (!pLanding) {
            TQ_WARN(kUnit, kFunction, L"opLandingProfile为空");
            continue;
        }
        const zarn::IPolygon* pProfile = pLanding->GetProfile();
        if (!pProfile) {
            TQ_WARN(kUnit, kFunction, L"pProfilePolygon为空");
            continue;
        }
        // Marks the faces as belonging to landing i. As with segments, the index is the position
        // in the contour and does not shift when an earlier landing is skipped.
        StairGraphicsNodeIdAsker asker(m_opRampTopoTrackingInfo.get(), true, static_cast<int>(i), false, 0);
        // A height that is not a number gives no slab rather than one at
        // the world origin.
        zarn::OwnerPtr<zarn::IBody> opBody = ExtrudeLandingSlab(
            kUnit, &asker, pProfile, pLanding->GetLandingRelativeHeight(), m_landingThickness, L"opPolyCurve为空");
        // One landing without a body is left out with a warning, and the remaining landings are
        // still built.
        if (!opBody) {
            TQ_WARN(kUnit, kFunction, L"CreateExtrudeBody失败");
            continue;
        }
        bodies.push_back(std::move(opBody));
    }
    return true;
}

}  // namespace tq
