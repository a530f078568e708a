#pragma once
// Private to zarn_geometry and its benchmarks: the bare kernel work behind
// the layer's operations, without tracing, ids or bodies, as the floor that
// the layer's own cost is measured against.
#include <string>
#include <vector>

namespace zarn {
class IBody;
}

namespace zarn::detail {

// The plain two-body unions of the builders' chain, without tracing, ids or
// bodies: the first body with the last, then with the one before it, and so
// on, each with the settings of AlgorithmBodyTopologyOperate::BoolOperate.
// True when every union gives a solid.
bool PlainChainUnion(const std::vector<const IBody*>& bodies, double tolerance);

// The plain intersection of two bodies (the first as argument, the second as
// tool) with the settings of AlgorithmBodyTopologyOperate::BoolOperate,
// without tracing, ids or bodies; with mendEdges, followed by what BoolOperate
// does to its result's edges: their curves on planes stored, and their curves
// and tolerances mended. True when it gives a solid.
bool PlainIntersection(const IBody& argument, const IBody& tool, double tolerance, bool mendEdges);

// What an export of the body costs the kernel: the STEP write, the mesh (of
// a copy, in parallel, with this chord deviation) and the STL write of
// BodyFileExport, and one validity check (the shape check and the booleans'
// argument check). True when all succeed.
bool BareExport(const IBody& body, const std::string& stepPath, const std::string& stlPath, double deflection);

}  // namespace zarn::detail
