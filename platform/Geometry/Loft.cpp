// Lofted bodies through sections along guide curves.
#include "platform/Geometry/KyBodyBuilder.h"

namespace zarn {

IMultiSectionLoftFaceToPathProfileIndexMap::~IMultiSectionLoftFaceToPathProfileIndexMap() = default;

OwnerPtr<IBody> KyBodyBuilder::CreateMultiSectionLoftBody(
    IGraphicsNodeIdAsker*, const std::vector<Coordinate3d>&, const std::vector<const IPolygon*>&,
    const std::vector<const ICurve3d*>&, bool, const std::vector<std::vector<int>>&, double, double,
    MultiSectionLoftErrorCode& errorCode, OwnerPtr<IMultiSectionLoftFaceToPathProfileIndexMap>&) {
    errorCode = MultiSectionLoftErrorCode::KernelFailure;
    return nullptr;
}

}  // namespace zarn
