#pragma once
// Private to zarn_geometry and its benchmarks: the bare kernel work behind
// the layer's operations, without tracing, ids or bodies, as the floor that
// the layer's own cost is measured against.
#include <vector>

namespace zarn {
class IBody;
}

namespace zarn::detail {

// One plain union of the bodies (the first as argument, the others as
// tools), with the settings of AlgorithmBodyTopologyOperate::UniteAll. True
// when it gives a solid.
bool PlainUnion(const std::vector<const IBody*>& bodies, double tolerance);

}  // namespace zarn::detail
