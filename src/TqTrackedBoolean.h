#pragma once
// The tracked boolean of the stair and ramp builders: runs the platform
// boolean with source records and gives every face and edge of the result a
// topology id of the build's tracking list, so that ids given to the operands
// survive the operation:
// - a face or edge that is its source's only piece, or its first piece,
//   inherits the source's id;
// - a later piece of a split source gets a new id whose record copies the
//   source's origin;
// - an edge the operation created gets a new id with an empty origin.
#include <functional>
#include <vector>

#include "platform/Foundation/OwnerPtr.h"
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"
#include "src/Stair/TqStairBodyTopoTrackingInfo.h"

namespace tq {

// The boolean with its source records; the platform's by default. Tests hand
// in their own to feed the tracking wrong records.
using SourceTrackingBoolean = std::function<zarn::OwnerPtr<zarn::IBody>(
    const zarn::IBody*, const zarn::IBody*, zarn::BodyBooleanOperation,
    std::vector<zarn::BoolResultFaceSourceData>&, std::vector<zarn::BoolResultEdgeSourceData>&, double)>;

// Tolerance of every builder boolean (mm).
inline constexpr double kBuilderBooleanTolerance = 0.1;

// unit names the calling builder's source unit in the warnings. The builders
// test infos before calling; a null list still gives an empty result rather
// than a crash. Empty on failure, with the list unchanged; operands are
// neither changed nor taken over.
zarn::OwnerPtr<zarn::IBody> TrackedBoolOperate(const char* unit, const zarn::IBody* first, const zarn::IBody* second,
                                               zarn::BodyBooleanOperation operation, StairBodyTopoTrackingInfos* infos,
                                               const SourceTrackingBoolean& boolean = SourceTrackingBoolean());

// What the chain reports when one of its unions fails: the calling
// builder's function and message.
struct ChainFailureWarning {
    const char* function;
    const wchar_t* message;
};

// Unites the bodies into the first entry by a chain of TrackedBoolOperate
// unions from the back: the first with the last, then with the new last, and
// so on. The first failure is warned and ends the chain, leaving the union so
// far first and the bodies not yet united behind it.
void TrackedUniteChain(const char* unit, const ChainFailureWarning& failure,
                       std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies, StairBodyTopoTrackingInfos* infos,
                       const SourceTrackingBoolean& boolean = SourceTrackingBoolean());

}  // namespace tq
