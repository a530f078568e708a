#pragma once
#include <cstdint>

namespace zarn {

// Layer an element shape is drawn in.
enum class GraphicsRenderLayer : std::int32_t {
    Model = 0,
    Annotation = 1,
    Overlay = 2,
};

}  // namespace zarn
