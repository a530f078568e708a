/*
 * Runs a boolean on two bodies and carries the topology ids of their faces and edges over to the
 * result. TrackedBoolOperate gets the result with its source records and lets TrackIds write ids
 * only when there is one record per face and per edge. TrackIds finds the source of each piece
 * through its record, and InheritedId chooses between the source's id and a new one from the infos
 * list. TrackedUniteChain feeds each union back in as the next first operand, so ids pass through
 * the whole chain.
 */
#include "src/TqTrackedBoolean.h"

#include <utility>

#include "src/TqWarn.h"

namespace tq {

namespace {

// TrackIds warns under this name too, so its warnings read as part of the same operation.
constexpr const char* kFunction = "BoolOperate";

// Null both for an index outside the list and for an operand that is itself null; the callers
// treat the two alike.
const zarn::IBody* OperandOf(std::int32_t index, const std::vector<const zarn::IBody*>& operands) {
    return index >= 0 && static_cast<std::size_t>(index) < operands.size() ? operands[index] : nullptr;
}

// The id a result face or edge takes from its source: the source's own, or a
// fresh one of the same origin for a later piece of a split source.
template <class Source>
std::int32_t InheritedId(const Source& source, bool flag, std::int32_t count, StairBodyTopoTrackingInfos* infos) {
    // With the flag set, count 0 keeps the source's id, while counts 1 and 2 each get a new one.
    // With the flag clear, count has no effect.
    if (flag && count >= 1) {
        // Held by value, so it stays usable while AddTopoTrackingInfo changes the list it came
        // from.
        const StairBodyTopoTrackingInfo origin = infos->GetTopoTrackingInfo(source.GetTopologyId());
        return infos->AddTopoTrackingInfo(origin.encodingFlag, origin.isLanding, origin.landingIndex, origin.isFlight,
                                          origin.flightIndex);
    }
    return source.GetTopologyId();
}

// Gives every face and edge of the result its id from its source record.
void TrackIds(const char* unit, zarn::IBody& result, const std::vector<const zarn::IBody*>& operands,
              const std::vector<zarn::BoolResultFaceSourceData>& faceRecords,
              const std::vector<zarn::BoolResultEdgeSourceData>& edgeRecords, StairBodyTopoTrackingInfos* infos) {
    // Record i belongs to face i. A face whose source can't be found is skipped with its id as it
    // was, and the loop goes on with the rest.
    for (int i = 0; i < result.GetFaceCount(); ++i) {
        const zarn::BoolResultFaceSourceData& record = faceRecords[i];
        zarn::IFace* face = result.GetFace(i);
        if (!face) {
            ShowWarning(unit, __LINE__, kFunction, L"pFace为空");
            continue;
        }
        const zarn::IBody* operand = OperandOf(record.operandIndex, operands);
        if (!operand) {
            ShowWarning(unit, __LINE__, kFunction, L"pBody为空");
            continue;
        }
        const zarn::IFace* source = operand->GetFace(record.sourceIndex);
        if (!source) {
            ShowWarning(unit, __LINE__, kFunction, L"pSourceFace为空");
            continue;
        }
        face->SetTopologyId(InheritedId(*source, record.flag, record.count, infos));
    }

    // Runs after the faces, so new face ids enter the list before new edge ids.
    for (int j = 0; j < result.GetEdgeCount(); ++j) {
        const zarn::BoolResultEdgeSourceData& record = edgeRecords[j];
        zarn::IEdge* edge = result.GetEdge(j);
        if (!edge) {
            ShowWarning(unit, __LINE__, kFunction, L"pEdge为空");
            continue;
        }
        // Decided before the operand lookup, because a new edge has no source to look up.
        if (record.isNewEdge) {
            edge->SetTopologyId(infos->AddTopoTrackingInfo(0, false, 0, false, 0));
            continue;
        }
        const zarn::IBody* operand = OperandOf(record.operandIndex, operands);
        if (!operand) {
            ShowWarning(unit, __LINE__, kFunction, L"pBody为空");
            continue;
        }
        const zarn::IEdge* source = operand->GetEdge(record.sourceIndex);
        if (!source) {
            // The message names faces for edges too; callers and logs know it by this text.
            ShowWarning(unit, __LINE__, kFunction, L"pSourceFace为空");
            continue;
        }
        edge->SetTopologyId(InheritedId(*source, record.flag, record.count, infos));
    }
}

}  // namespace

zarn::OwnerPtr<zarn::IBody> TrackedBoolOperate(const char* unit, const zarn::IBody* first, const zarn::IBody* second,
                                               zarn::BodyBooleanOperation operation, StairBodyTopoTrackingInfos* infos,
                                               const SourceTrackingBoolean& boolean) {
    // Tested before the boolean runs, since TrackIds uses the list without a test of its own.
    if (!infos) {
        ShowWarning(unit, __LINE__, kFunction, L"m_opStairTopoTrackingInfo.get()为空");
        return zarn::OwnerPtr<zarn::IBody>();
    }
    std::vector<zarn::BoolResultFaceSourceData> faceRecords;
    std::vector<zarn::BoolResultEdgeSourceData> edgeRecords;
    // A default-constructed std::function converts to false, which selects the platform's boolean.
    zarn::OwnerPtr<zarn::IBody> result =
        boolean ? boolean(first, second, operation, faceRecords, edgeRecords, kBuilderBooleanTolerance)
                : zarn::AlgorithmBodyTopologyOperate::BoolOperate(first, second, operation, faceRecords, edgeRecords,
                                                                  kBuilderBooleanTolerance);
    if (!result) {
        ShowWarning(unit, __LINE__, kFunction, L"BoolOperate失败");
        return result;
    }
    // TrackIds indexes the records by the result's own counts: with five records for six faces it
    // would read past the end of the vector. Both counts are checked before the first id is added.
    if (faceRecords.size() != static_cast<std::size_t>(result->GetFaceCount())) {
        ShowWarning(unit, __LINE__, kFunction, L"BoolOperate面Track不匹配");
        return zarn::OwnerPtr<zarn::IBody>();
    }
    if (edgeRecords.size() != static_cast<std::size_t>(result->GetEdgeCount())) {
        ShowWarning(unit, __LINE__, kFunction, L"BoolOperate边Track不匹配");
        return zarn::OwnerPtr<zarn::IBody>();
    }
    TrackIds(unit, *result, {first, second}, faceRecords, edgeRecords, infos);
    return result;
}

void TrackedUniteChain(const char* unit, const ChainFailureWarning& failure,
                       std::vector<zarn::OwnerPtr<zarn::IBody>>& bodies, StairBodyTopoTrackingInfos* infos,
                       const SourceTrackingBoolean& boolean) {
    // Each pass takes one body off the list, so four bodies need three unions. An empty list or a
    // single body is left as it is, without a warning.
    while (bodies.size() >= 2) {
        zarn::OwnerPtr<zarn::IBody> united = TrackedBoolOperate(unit, bodies.front().get(), bodies.back().get(),
                                                                zarn::BodyBooleanOperation::Unite, infos, boolean);
        if (!united) {
            // TrackedBoolOperate has already warned of the cause; this second warning names the
            // builder's own step.
            ShowWarning(unit, __LINE__, failure.function, failure.message);
            return;
        }
        // Both operands stay in the list until their union has succeeded, so a failure loses no
        // body.
        bodies.front() = std::move(united);
        bodies.pop_back();
    }
}

}  // namespace tq
