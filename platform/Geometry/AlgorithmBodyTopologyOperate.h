#pragma once
// Booleans and face merging that report where every face and edge of the
// result came from, so that callers can carry topology ids over.
#include <cstdint>
#include <vector>

#include "platform/Foundation/OwnerPtr.h"
#include "platform/Geometry/IBody.h"

namespace zarn {

enum class BodyBooleanOperation : std::int32_t {
    Subtract = 0,   // first operand less the second
    Intersect = 1,  // the part common to both
    Unite = 2,      // union
};

// Source of one face of a boolean result.
struct BoolResultFaceSourceData {
    // 0: the first operand, 1: the second.
    std::int32_t operandIndex = 0;
    // Index of the source face in that operand's face list.
    std::int32_t sourceIndex = -1;
    // Set when the source face became more than one face of the result.
    bool flag = false;
    // 0-based ordinal of this face among the result faces of the same source,
    // in result face order: piece 0 inherits the source's id, later pieces
    // need fresh ids of the same origin. 0 when flag is not set.
    std::int32_t count = 0;
};

// Source of one edge of a boolean result.
struct BoolResultEdgeSourceData {
    std::int32_t operandIndex = 0;
    // Index of the source edge in that operand's edge list; -1 for a new edge.
    std::int32_t sourceIndex = -1;
    bool flag = false;
    std::int32_t count = 0;
    // Set when no edge of either operand became this edge (an intersection
    // edge of the operation); the other fields then say nothing.
    bool isNewEdge = false;
};

class AlgorithmBodyTopologyOperate {
public:
    // Runs the boolean with tolerance as the kernel's fuzzy value (how far
    // apart two boundaries may be and still count as touching). Neither
    // operand is changed.
    //
    // The result's faces and edges are in a fixed order: by source (operand
    // 0 before operand 1, then source index), pieces of one source by the
    // mean of their vertices, new edges last; never by memory address.
    // faceRecords / edgeRecords receive one record per result face / edge in
    // that order (they are cleared first). A result face that
    // both operands yield (a coplanar overlap) names operand 0 and then the
    // lowest source index. Result faces and edges start with the source's id
    // where they are piece 0 of their source (or its only piece), with -1
    // otherwise (later pieces and new edges).
    //
    // Null for a null operand, an unknown operation, a tolerance that is
    // negative or not finite, an empty result (a cut that removes
    // everything, disjoint operands of an intersection) or a kernel failure;
    // the records are then empty.
    static OwnerPtr<IBody> BoolOperate(const IBody* first, const IBody* second, BodyBooleanOperation operation,
                                       std::vector<BoolResultFaceSourceData>& faceRecords,
                                       std::vector<BoolResultEdgeSourceData>& edgeRecords, double tolerance);

    // Merges faces that lie on one surface and touch, and edges that lie on
    // one curve, in place. A merged face or edge keeps the topology id of its
    // contributing face or edge with the lowest index before the merge;
    // faces and edges that were not merged keep their own. The new face and
    // edge order follows the lowest contributing index (as for BoolOperate).
    // False (and the body
    // unchanged) for an empty owner pointer or a kernel failure; true when
    // nothing needed merging.
    static bool MergeCoincideFace(OwnerPtr<IBody>& body);
};

}  // namespace zarn
