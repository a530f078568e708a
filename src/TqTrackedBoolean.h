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

// The union of many bodies in one operation with its source records; the
// platform's by default. operandIndex in the records is the position in the
// list.
using SourceTrackingUnion = std::function<zarn::OwnerPtr<zarn::IBody>(
    const std::vector<const zarn::IBody*>&, std::vector<zarn::BoolResultFaceSourceData>&,
    std::vector<zarn::BoolResultEdgeSourceData>&, double)>;

// Tolerance of every builder boolean (mm).
inline constexpr double kBuilderBooleanTolerance = 0.1;

// unit names the calling builder's source unit in the warnings. The builders
// test infos before calling; a null list still gives an empty result rather
// than a crash. Empty on failure, with the list unchanged; operands are
// neither changed nor taken over.
zarn::OwnerPtr<zarn::IBody> TrackedBoolOperate(const char* unit, const zarn::IBody* first, const zarn::IBody* second,
                                               zarn::BodyBooleanOperation operation, StairBodyTopoTrackingInfos* infos,
                                               const SourceTrackingBoolean& boolean = SourceTrackingBoolean());

// The union of all bodies in one operation, with ids given exactly as a
// chain of TrackedBoolOperate unions in the same order gives them: a result
// face or edge that several bodies yield takes its id from the first of them
// in the list. Empty, without a warning and with the list unchanged, when the
// union fails, gives no solid or hands back records that do not fit, so that
// the caller can fall back to the chain (which reports such failures); empty
// with a warning for a null list. Bodies are neither changed nor taken over.
zarn::OwnerPtr<zarn::IBody> TrackedUniteAll(const char* unit, const std::vector<const zarn::IBody*>& bodies,
                                            StairBodyTopoTrackingInfos* infos,
                                            const SourceTrackingUnion& unite = SourceTrackingUnion());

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

// The order in which TrackedUniteChain meets the bodies: the first, then the
// others from the back.
std::vector<const zarn::IBody*> ChainUnionOrder(const std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies);

// Unites the bodies into the first entry as TrackedUniteChain does, with the
// same ids, but in one TrackedUniteAll of the bodies in ChainUnionOrder;
// where that gives nothing, the chain runs instead, with its
// warnings and what it leaves. Fewer than two bodies are left as they are.
void TrackedUniteIntoFirst(const char* unit, const ChainFailureWarning& failure,
                           std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies, StairBodyTopoTrackingInfos* infos,
                           const SourceTrackingUnion& unite = SourceTrackingUnion(),
                           const SourceTrackingBoolean& boolean = SourceTrackingBoolean());

}  // namespace tq
