#pragma once
// Private to zarn_geometry (kernel types inside): traces the faces or edges of
// an operation's result back to the faces or edges they came from, and puts
// the result's lists in a deterministic order.
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <functional>
#include <vector>

namespace zarn::detail {

// One source list: the sub-shapes of one input in its own list order.
struct TracedSource {
    std::vector<TopoDS_Shape> shapes;
};

// Where one result sub-shape came from; source -1 when from none.
struct TraceOrigin {
    int source = -1;
    int index = -1;
};

struct TracedResult {
    // Result sub-shapes in their final order, with their origins.
    std::vector<TopoDS_Shape> shapes;
    std::vector<TraceOrigin> origins;
};

// History of an operation, asked per input sub-shape. modified fills the
// shapes the input became (empty when it was kept as it is).
struct TraceHistory {
    std::function<bool(const TopoDS_Shape&)> isDeleted;
    std::function<void(const TopoDS_Shape&, std::vector<TopoDS_Shape>&)> modified;
};

// Every sub-shape of kind `type` of the result, each given the first origin
// found (sources in order, then indices in order), sorted by origin; those of
// the same origin, and those without one (last), by a geometric key (the mean
// of their vertices), so that the order never depends on memory addresses.
TracedResult TraceResult(const TopoDS_Shape& result, TopAbs_ShapeEnum type, const std::vector<TracedSource>& sources,
                         const TraceHistory& history);

}  // namespace zarn::detail
