/*
 * Defines lofting, boolean operations, face merging and STEP/STL export so that they do no work
 * and report failure by null or false; no file is written.
 */
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "platform/Geometry/BodyFileExport.h"
#include "platform/Geometry/KyBodyBuilder.h"
namespace zarn {
IMultiSectionLoftFaceToPathProfileIndexMap::~IMultiSectionLoftFaceToPathProfileIndexMap() = default;
OwnerPtr<IBody> KyBodyBuilder::CreateMultiSectionLoftBody(IGraphicsNodeIdAsker*, const std::vector<Coordinate3d>&,
    const std::vector<const IPolygon*>&, const std::vector<const ICurve3d*>&, bool, const std::vector<std::vector<int>>&,
    double, double, MultiSectionLoftErrorCode& errorCode, OwnerPtr<IMultiSectionLoftFaceToPathProfileIndexMap>&) {
    // Set along with the null result so that the caller has a reason to read; the face index map
    // is not touched.
    errorCode = MultiSectionLoftErrorCode::KernelFailure;
    return nullptr;
}
OwnerPtr<IBody> AlgorithmBodyTopologyOperate::BoolOperate(const IBody*, const IBody*, BodyBooleanOperation,
    std::vector<BoolResultFaceSourceData>& f, std::vector<BoolResultEdgeSourceData>& e, double) {
    // Emptied so that source data from an earlier call cannot be read alongside the null body.
    f.clear(); e.clear();
    return nullptr;
}
bool AlgorithmBodyTopologyOperate::MergeCoincideFace(OwnerPtr<IBody>&) { return false; }
bool BodyFileExport::WriteStep(const std::vector<const IBody*>&, const std::string&) { return false; }
bool BodyFileExport::WriteStl(const std::vector<const IBody*>&, const std::string&, double) { return false; }
}  // namespace zarn
