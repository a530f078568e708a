// Tracked booleans and same-domain merging.
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepTools_History.hxx>
#include <BRep_Tool.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "platform/Geometry/Detail/EdgeTolerances.h"
#include "platform/Geometry/Detail/FaceMergeCheckpoint.h"
#include "platform/Geometry/Detail/KernelFloor.h"
#include "platform/Geometry/Detail/OccBody.h"
#include "platform/Geometry/Detail/KernelFailure.h"
#include "platform/Geometry/Detail/PlaneCurves.h"

namespace zarn {

namespace {

using detail::OccBody;

constexpr const char* kBoolOperate = "zarn::AlgorithmBodyTopologyOperate::BoolOperate";

// Tracing the faces or edges of an operation's result back to the faces or
// edges they came from, with the result's lists in a deterministic order.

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

// Coordinates of the geometric key are compared at this resolution (mm):
// what lies closer counts as the same place, so that rounding (of the same
// plan carried a whole turn on, say) never decides an order.
constexpr double kKeyResolution = 1e-6;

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

std::array<long long, 3> PlaceOf(const std::array<double, 3>& mean) {
    return {std::llround(mean[0] / kKeyResolution), std::llround(mean[1] / kKeyResolution),
            std::llround(mean[2] / kKeyResolution)};
}

// Every sub-shape of kind `type` of the result, each given the first origin
// found (sources in order, then indices in order), sorted by origin; those of
// the same origin, and those without one (last), by a geometric key (the mean
// of their vertices: for those of one origin, at kKeyResolution), so that the
// order never depends on memory addresses.
TracedResult TraceResult(const TopoDS_Shape& result, TopAbs_ShapeEnum type, const std::vector<TracedSource>& sources,
                         const TraceHistory& history) {
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(result, type, map);
    const int count = map.Extent();
    std::vector<TraceOrigin> origins(static_cast<size_t>(count));
    std::vector<TopoDS_Shape> became;
    auto claim = [&](const TopoDS_Shape& piece, int source, int index) {
        int at = map.FindIndex(piece);
        if (at > 0 && origins[static_cast<size_t>(at - 1)].source < 0)
            origins[static_cast<size_t>(at - 1)] = TraceOrigin{source, index};
    };
    for (size_t s = 0; s < sources.size(); ++s) {
        const auto& shapes = sources[s].shapes;
        for (size_t k = 0; k < shapes.size(); ++k) {
            if (history.isDeleted(shapes[k]))
                continue;
            became.clear();
            history.modified(shapes[k], became);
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
        std::array<long long, 3> place;
        int mapIndex;
    };
    std::vector<Key> keys;
    keys.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const TraceOrigin& o = origins[static_cast<size_t>(i)];
        const std::array<double, 3> mean = VertexMean(map(i + 1));
        keys.push_back(Key{o.source < 0 ? static_cast<int>(sources.size()) : o.source, o.index, mean,
                           PlaceOf(mean), i});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.source != b.source)
            return a.source < b.source;
        if (a.index != b.index)
            return a.index < b.index;
        // Pieces of one source by place: which comes first (and keeps the
        // source's id) is never left to rounding. Those without one keep the
        // order their exact means give, which stored ids rely on.
        if (a.index >= 0 && a.place != b.place)
            return a.place < b.place;
        if (a.mean != b.mean)
            return a.mean < b.mean;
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


// The shapes of a body's faces or edges, in list order.
template <class Items>
TracedSource SourceOf(const Items& items) {
    TracedSource source;
    for (const auto& item : items)
        source.shapes.push_back(item.Shape());
    return source;
}

void AppendList(const TopTools_ListOfShape& list, std::vector<TopoDS_Shape>& out) {
    for (TopTools_ListOfShape::Iterator it(list); it.More(); it.Next())
        out.push_back(it.Value());
}

// The traced faces or edges with their start ids: the first result entry of
// a source (in result order) takes the source's id, later pieces of the same
// source and entries without a source get -1.
template <class Item, class Cast>
std::vector<Item> ItemsWithInheritedIds(const TracedResult& traced,
                                        const std::vector<const std::vector<Item>*>& sources, Cast cast) {
    std::vector<Item> items;
    items.reserve(traced.shapes.size());
    std::set<std::pair<int, int>> taken;
    for (size_t i = 0; i < traced.shapes.size(); ++i) {
        const auto& o = traced.origins[i];
        std::int32_t id = -1;
        if (o.source >= 0 && taken.insert({o.source, o.index}).second)
            id = (*sources[static_cast<size_t>(o.source)])[static_cast<size_t>(o.index)].GetTopologyId();
        items.emplace_back(cast(traced.shapes[i]), id);
    }
    return items;
}

TopoDS_Face AsFace(const TopoDS_Shape& s) { return TopoDS::Face(s); }
TopoDS_Edge AsEdge(const TopoDS_Shape& s) { return TopoDS::Edge(s); }

std::unique_ptr<BRepAlgoAPI_BooleanOperation> MakeOperation(BodyBooleanOperation operation) {
    switch (operation) {
        case BodyBooleanOperation::Subtract:
            return std::make_unique<BRepAlgoAPI_Cut>();
        case BodyBooleanOperation::Intersect:
            return std::make_unique<BRepAlgoAPI_Common>();
        case BodyBooleanOperation::Unite:
            return std::make_unique<BRepAlgoAPI_Fuse>();
    }
    return nullptr;
}

// One record per traced entry naming its source; flag and count number the
// pieces of each source in result order.
template <class Record>
std::vector<Record> SourceRecords(const TracedResult& traced) {
    std::vector<Record> records(traced.origins.size());
    std::map<std::pair<int, int>, std::vector<size_t>> piecesOf;
    for (size_t i = 0; i < traced.origins.size(); ++i) {
        const auto& o = traced.origins[i];
        records[i].operandIndex = o.source < 0 ? 0 : o.source;
        records[i].sourceIndex = o.index;
        if (o.source >= 0)
            piecesOf[{o.source, o.index}].push_back(i);
    }
    for (const auto& entry : piecesOf) {
        const std::vector<size_t>& pieces = entry.second;
        for (size_t n = 0; n < pieces.size(); ++n) {
            records[pieces[n]].flag = pieces.size() > 1;
            records[pieces[n]].count = static_cast<std::int32_t>(n);
        }
    }
    return records;
}

bool HasSolid(const TopoDS_Shape& shape) {
    TopTools_IndexedMapOfShape solids;
    TopExp::MapShapes(shape, TopAbs_SOLID, solids);
    return solids.Extent() > 0;
}


// Runs a boolean of two shapes with the settings of every boolean of the
// layer, and of its kernel floor. The kernel's parallel mode stays off: on
// the builders' two-body unions it made none faster. True when the kernel
// reports no failure.
bool RunBoolean(BRepAlgoAPI_BooleanOperation& op, const TopoDS_Shape& argument, const TopoDS_Shape& tool,
                double tolerance) {
    TopTools_ListOfShape arguments, tools;
    arguments.Append(argument);
    tools.Append(tool);
    op.SetArguments(arguments);
    op.SetTools(tools);
    op.SetFuzzyValue(tolerance);
    op.SetNonDestructive(true);
    op.Build();
    return op.IsDone() && !op.HasErrors();
}

// Runs the operation on the two operands (the first as argument, the second
// as tool) and traces the result into records of operand order. A failure
// the kernel reports is warned as `warnAs` (when not null).
OwnerPtr<IBody> RunTracked(BRepAlgoAPI_BooleanOperation& op, const std::vector<const OccBody*>& operands,
                           const char* warnAs, std::vector<BoolResultFaceSourceData>& faceRecords,
                           std::vector<BoolResultEdgeSourceData>& edgeRecords, double tolerance) {
    if (!RunBoolean(op, operands[0]->Shape(), operands[1]->Shape(), tolerance)) {
        if (warnAs) {
            std::ostringstream report;
            op.DumpErrors(report);
            detail::WarnKernelReport(warnAs, report.str());
        }
        return nullptr;
    }
    TopoDS_Shape result = op.Shape();
    if (result.IsNull() || !HasSolid(result))
        return nullptr;
    // The operation leaves the edges it made without their curves on planar
    // faces; the operands' own edges carry theirs already.
    std::vector<const TopoDS_Shape*> operandShapes;
    for (const OccBody* operand : operands)
        operandShapes.push_back(&operand->Shape());
    detail::StorePlaneCurves(result, operandShapes);
    detail::MendEdgeTolerances(result, operandShapes);

    TraceHistory history;
    history.isDeleted = [&](const TopoDS_Shape& s) { return op.IsDeleted(s); };
    // The kernel rebuilds the list on the next call: copy it now.
    history.modified = [&](const TopoDS_Shape& s, std::vector<TopoDS_Shape>& out) {
        AppendList(op.Modified(s), out);
    };
    std::vector<TracedSource> faceSources, edgeSources;
    std::vector<const std::vector<detail::OccFace>*> faceLists;
    std::vector<const std::vector<detail::OccEdge>*> edgeLists;
    for (const OccBody* operand : operands) {
        faceSources.push_back(SourceOf(operand->Faces()));
        edgeSources.push_back(SourceOf(operand->Edges()));
        faceLists.push_back(&operand->Faces());
        edgeLists.push_back(&operand->Edges());
    }
    TracedResult faces = TraceResult(result, TopAbs_FACE, faceSources, history);
    TracedResult edges = TraceResult(result, TopAbs_EDGE, edgeSources, history);

    auto faceData = SourceRecords<BoolResultFaceSourceData>(faces);
    auto edgeData = SourceRecords<BoolResultEdgeSourceData>(edges);
    for (size_t i = 0; i < edges.origins.size(); ++i)
        edgeData[i].isNewEdge = edges.origins[i].source < 0;

    OwnerPtr<IBody> body =
        detail::MakeBody(OccBody(result, ItemsWithInheritedIds<detail::OccFace>(faces, faceLists, AsFace),
                                 ItemsWithInheritedIds<detail::OccEdge>(edges, edgeLists, AsEdge)));
    faceRecords.swap(faceData);
    edgeRecords.swap(edgeData);
    return body;
}

}  // namespace

OwnerPtr<IBody> AlgorithmBodyTopologyOperate::BoolOperate(const IBody* first, const IBody* second,
                                                          BodyBooleanOperation operation,
                                                          std::vector<BoolResultFaceSourceData>& faceRecords,
                                                          std::vector<BoolResultEdgeSourceData>& edgeRecords,
                                                          double tolerance) {
    faceRecords.clear();
    edgeRecords.clear();
    const OccBody* a = detail::AsOccBody(first);
    const OccBody* b = detail::AsOccBody(second);
    if (!a || !b || !std::isfinite(tolerance) || tolerance < 0.0)
        return nullptr;
    try {
        auto op = MakeOperation(operation);
        if (!op)
            return nullptr;
        return RunTracked(*op, {a, b}, kBoolOperate, faceRecords, edgeRecords, tolerance);
    } catch (...) {
        detail::WarnKernelException(kBoolOperate);
        faceRecords.clear();
        edgeRecords.clear();
        return nullptr;
    }
}

namespace {

std::function<void()>& FaceMergeCheckpoint() {
    static std::function<void()> checkpoint;
    return checkpoint;
}

}  // namespace

void detail::SetFaceMergeCheckpoint(std::function<void()> checkpoint) { FaceMergeCheckpoint() = std::move(checkpoint); }

bool AlgorithmBodyTopologyOperate::MergeCoincideFace(OwnerPtr<IBody>& body) {
    constexpr const char* kMergeCoincideFace = "zarn::AlgorithmBodyTopologyOperate::MergeCoincideFace";
    auto* occ = dynamic_cast<OccBody*>(body.get());
    if (!occ)
        return false;
    try {
        // The kernel's merge changes the edges and vertices of the shape it
        // is given in place: it is given a copy of the body's topology (the
        // geometry shared), so that a merge that fails on the way leaves the
        // body as it was.
        BRepBuilderAPI_Copy copy(occ->Shape(), false, false);
        const TopoDS_Shape& unmerged = copy.Shape();
        ShapeUpgrade_UnifySameDomain unify(unmerged, true, true, false);
        unify.Build();
        TopoDS_Shape merged = unify.Shape();
        if (merged.IsNull()) {
            detail::WarnKernelReport(kMergeCoincideFace, "the merge gave no shape");
            return false;
        }
        // The copy is the merge's own: the kernel may have lowered the
        // tolerances of its edges, which are looked at again against the
        // body's.
        detail::StorePlaneCurves(merged, {&unmerged});
        detail::MendEdgeTolerances(merged, {}, {&occ->Shape()});
        Handle(BRepTools_History) h = unify.History();
        TraceHistory history;
        history.isDeleted = [&](const TopoDS_Shape& s) { return !h.IsNull() && h->IsRemoved(s); };
        history.modified = [&](const TopoDS_Shape& s, std::vector<TopoDS_Shape>& out) {
            if (!h.IsNull())
                AppendList(h->Modified(s), out);
        };
        // The body's faces and edges, as the copy has them, in list order.
        auto copiesOf = [&](auto const& items) {
            TracedSource source;
            for (const auto& item : items)
                source.shapes.push_back(copy.ModifiedShape(item.Shape()));
            return source;
        };
        TracedResult faces = TraceResult(merged, TopAbs_FACE, {copiesOf(occ->Faces())}, history);
        TracedResult edges = TraceResult(merged, TopAbs_EDGE, {copiesOf(occ->Edges())}, history);
        // Sources are claimed in index order, so each merged face or edge
        // traces to its lowest-index contributor and takes that one's id.
        auto newFaces = ItemsWithInheritedIds<detail::OccFace>(faces, {&occ->Faces()}, AsFace);
        auto newEdges = ItemsWithInheritedIds<detail::OccEdge>(edges, {&occ->Edges()}, AsEdge);
        OccBody result(merged, std::move(newFaces), std::move(newEdges));
        if (const std::function<void()>& checkpoint = FaceMergeCheckpoint())
            checkpoint();
        *occ = std::move(result);
        return true;
    } catch (...) {
        detail::WarnKernelException(kMergeCoincideFace);
        return false;
    }
}

bool detail::PlainChainUnion(const std::vector<const IBody*>& bodies, double tolerance) {
    if (bodies.size() < 2)
        return false;
    try {
        const OccBody* first = detail::AsOccBody(bodies.front());
        if (!first)
            return false;
        TopoDS_Shape united = first->Shape();
        for (size_t i = bodies.size() - 1; i >= 1; --i) {
            const OccBody* next = detail::AsOccBody(bodies[i]);
            if (!next)
                return false;
            BRepAlgoAPI_Fuse fuse;
            if (!RunBoolean(fuse, united, next->Shape(), tolerance) || !HasSolid(fuse.Shape()))
                return false;
            united = fuse.Shape();
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool detail::PlainIntersection(const IBody& argument, const IBody& tool, double tolerance, bool mendEdges) {
    try {
        const OccBody* a = detail::AsOccBody(&argument);
        const OccBody* b = detail::AsOccBody(&tool);
        if (!a || !b)
            return false;
        BRepAlgoAPI_Common common;
        if (!RunBoolean(common, a->Shape(), b->Shape(), tolerance) || !HasSolid(common.Shape()))
            return false;
        if (mendEdges) {
            detail::StorePlaneCurves(common.Shape(), {&a->Shape(), &b->Shape()});
            detail::MendEdgeTolerances(common.Shape(), {&a->Shape(), &b->Shape()});
        }
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace zarn
