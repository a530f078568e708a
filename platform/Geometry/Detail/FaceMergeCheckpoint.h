#pragma once
// Private to zarn_geometry and its tests: a checkpoint inside the face merge
// (AlgorithmBodyTopologyOperate::MergeCoincideFace).
#include <functional>

namespace zarn::detail {

// Runs after the kernel has merged the faces and the new edges have been
// mended, just before the body takes the result. A checkpoint that throws
// makes the merge fail there, as a kernel failure at that point would. None
// by default; only tests set one (and clear it with an empty function).
void SetFaceMergeCheckpoint(std::function<void()> checkpoint);

}  // namespace zarn::detail
