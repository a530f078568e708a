/*
 * Traces each sub-shape of a modelling result back to the source shape it came from and returns
 * the sub-shapes in a repeatable order. Sources first lay claim to result shapes through the
 * history callbacks; the shapes are then sorted by origin, with position breaking ties.
 */
#include "platform/Geometry/Detail/ResultTracing.h"

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <array>
#include <numeric>

namespace zarn::detail {

namespace {

// The map holds each shared vertex once, so a corner used by several edges is not weighted more. A
// shape without vertices yields the origin.
std::array<double, 3> VertexMean(const TopoDS_Shape& shape) {
    TopTools_IndexedMapOfShape vertices;
    TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
    std::array<double, 3> mean{0.0, 0.0, 0.0};
    for (int i = 1; i <= vertices.Extent(); ++i) {
        gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(vertices(i)));
        mean[0] += p.X();
        mean[1] += p.Y();
        mean[2] += p.Z();
    }
    if (vertices.Extent() > 0)
        for (double& c : mean)
            c /= vertices.Extent();
    return mean;
}

}  // namespace

TracedResult TraceResult(const TopoDS_Shape& result, TopAbs_ShapeEnum type, const std::vector<TracedSource>& sources,
                         const TraceHistory& history) {
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(result, type, map);
    const int count = map.Extent();
    std::vector<TraceOrigin> origins(static_cast<size_t>(count));
    std::vector<TopoDS_Shape> became;
    auto claim = [&](const TopoDS_Shape& piece, int source, int index) {
        int at = map.FindIndex(piece);
        // Indexed maps count from 1, and 0 means the piece is not in the result. The first claim
        // wins: a face merged from sources 0 and 1 stays with source 0.
        if (at > 0 && origins[static_cast<size_t>(at - 1)].source < 0)
            origins[static_cast<size_t>(at - 1)] = TraceOrigin{source, index};
    };
    for (size_t s = 0; s < sources.size(); ++s) {
        const auto& shapes = sources[s].shapes;
        for (size_t k = 0; k < shapes.size(); ++k) {
            // Without this skip, a deleted shape with no modified pieces would be taken for an
            // unchanged one below.
            if (history.isDeleted(shapes[k]))
                continue;
            became.clear();
            history.modified(shapes[k], became);
            // No pieces means the shape passed through unaltered, so it is looked up itself.
            if (became.empty())
                claim(shapes[k], static_cast<int>(s), static_cast<int>(k));
            for (const auto& piece : became)
                claim(piece, static_cast<int>(s), static_cast<int>(k));
        }
    }

    struct Key {
        int source;
        int index;
        std::array<double, 3> mean;
        int mapIndex;
    };
    std::vector<Key> keys;
    keys.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const TraceOrigin& o = origins[static_cast<size_t>(i)];
        // Unclaimed shapes rank after all sources; with 2 sources they sort as 2. Only the key
        // changes, the returned origin stays negative.
        keys.push_back(Key{o.source < 0 ? static_cast<int>(sources.size()) : o.source, o.index,
                           VertexMean(map(i + 1)), i});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.source != b.source)
            return a.source < b.source;
        if (a.index != b.index)
            return a.index < b.index;
        // Pieces split from one source shape tie on origin, so their vertex means order them.
        if (a.mean != b.mean)
            return a.mean < b.mean;
        // Makes the order total, as std::sort does not keep equal elements in place.
        return a.mapIndex < b.mapIndex;
    });
    TracedResult traced;
    traced.shapes.reserve(keys.size());
    traced.origins.reserve(keys.size());
    for (const Key& key : keys) {
        traced.shapes.push_back(map(key.mapIndex + 1));
        traced.origins.push_back(origins[static_cast<size_t>(key.mapIndex)]);
    }
    return traced;
}

}  // namespace zarn::detail
