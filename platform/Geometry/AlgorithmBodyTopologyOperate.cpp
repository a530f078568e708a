// Tracked booleans and same-domain merging.
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepTools_History.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <memory>

#include "platform/Geometry/Detail/OccBody.h"
#include "platform/Geometry/Detail/ResultTracing.h"

namespace zarn {

namespace {

using detail::OccBody;
using detail::TracedResult;
using detail::TracedSource;
using detail::TraceHistory;

TracedSource FaceSource(const OccBody& body) {
    TracedSource source;
    for (const auto& f : body.Faces())
        source.shapes.push_back(f.Shape());
    return source;
}

TracedSource EdgeSource(const OccBody& body) {
    TracedSource source;
    for (const auto& e : body.Edges())
        source.shapes.push_back(e.Shape());
    return source;
}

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

// Pieces of one source: ordinal of each result entry among those of its origin.
template <class Record>
void NumberPieces(const TracedResult& traced, std::vector<Record>& records) {
    std::vector<std::vector<int>> piecesOf(2);
    for (size_t i = 0; i < traced.origins.size(); ++i) {
        const auto& o = traced.origins[i];
        if (o.source < 0)
            continue;
        auto& pieces = piecesOf[static_cast<size_t>(o.source)];
        if (pieces.size() <= static_cast<size_t>(o.index))
            pieces.resize(static_cast<size_t>(o.index) + 1, 0);
        records[i].count = pieces[static_cast<size_t>(o.index)]++;
    }
    for (size_t i = 0; i < traced.origins.size(); ++i) {
        const auto& o = traced.origins[i];
        if (o.source >= 0)
            records[i].flag = piecesOf[static_cast<size_t>(o.source)][static_cast<size_t>(o.index)] > 1;
    }
}

bool HasSolid(const TopoDS_Shape& shape) {
    TopTools_IndexedMapOfShape solids;
    TopExp::MapShapes(shape, TopAbs_SOLID, solids);
    return solids.Extent() > 0;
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
        TopTools_ListOfShape arguments, tools;
        arguments.Append(a->Shape());
        tools.Append(b->Shape());
        op->SetArguments(arguments);
        op->SetTools(tools);
        op->SetFuzzyValue(tolerance);
        op->SetNonDestructive(true);
        op->SetRunParallel(false);
        op->Build();
        if (!op->IsDone() || op->HasErrors())
            return nullptr;
        TopoDS_Shape result = op->Shape();
        if (result.IsNull() || !HasSolid(result))
            return nullptr;

        TraceHistory history;
        history.isDeleted = [&](const TopoDS_Shape& s) { return op->IsDeleted(s); };
        history.modified = [&](const TopoDS_Shape& s, std::vector<TopoDS_Shape>& out) {
            const TopTools_ListOfShape& list = op->Modified(s);  // rebuilt on the next call: copy now
            for (TopTools_ListOfShape::Iterator it(list); it.More(); it.Next())
                out.push_back(it.Value());
        };
        TracedResult faces = detail::TraceResult(result, TopAbs_FACE, {FaceSource(*a), FaceSource(*b)}, history);
        TracedResult edges = detail::TraceResult(result, TopAbs_EDGE, {EdgeSource(*a), EdgeSource(*b)}, history);

        std::vector<BoolResultFaceSourceData> faceData(faces.shapes.size());
        std::vector<BoolResultEdgeSourceData> edgeData(edges.shapes.size());
        for (size_t i = 0; i < faces.origins.size(); ++i) {
            faceData[i].operandIndex = faces.origins[i].source < 0 ? 0 : faces.origins[i].source;
            faceData[i].sourceIndex = faces.origins[i].index;
        }
        for (size_t i = 0; i < edges.origins.size(); ++i) {
            edgeData[i].isNewEdge = edges.origins[i].source < 0;
            edgeData[i].operandIndex = edges.origins[i].source < 0 ? 0 : edges.origins[i].source;
            edgeData[i].sourceIndex = edges.origins[i].index;
        }
        NumberPieces(faces, faceData);
        NumberPieces(edges, edgeData);

        const OccBody* operands[2] = {a, b};
        std::vector<detail::OccFace> bodyFaces;
        std::vector<detail::OccEdge> bodyEdges;
        bodyFaces.reserve(faces.shapes.size());
        bodyEdges.reserve(edges.shapes.size());
        for (size_t i = 0; i < faces.shapes.size(); ++i) {
            const auto& o = faces.origins[i];
            std::int32_t id = o.source >= 0 && faceData[i].count == 0
                                  ? operands[o.source]->Faces()[static_cast<size_t>(o.index)].GetTopologyId()
                                  : -1;
            bodyFaces.emplace_back(TopoDS::Face(faces.shapes[i]), id);
        }
        for (size_t i = 0; i < edges.shapes.size(); ++i) {
            const auto& o = edges.origins[i];
            std::int32_t id = o.source >= 0 && edgeData[i].count == 0
                                  ? operands[o.source]->Edges()[static_cast<size_t>(o.index)].GetTopologyId()
                                  : -1;
            bodyEdges.emplace_back(TopoDS::Edge(edges.shapes[i]), id);
        }
        OwnerPtr<IBody> body = detail::MakeBody(OccBody(result, std::move(bodyFaces), std::move(bodyEdges)));
        faceRecords.swap(faceData);
        edgeRecords.swap(edgeData);
        return body;
    } catch (...) {
        faceRecords.clear();
        edgeRecords.clear();
        return nullptr;
    }
}

bool AlgorithmBodyTopologyOperate::MergeCoincideFace(OwnerPtr<IBody>& body) {
    auto* occ = dynamic_cast<OccBody*>(body.get());
    if (!occ)
        return false;
    try {
        ShapeUpgrade_UnifySameDomain unify(occ->Shape(), true, true, false);
        unify.Build();
        TopoDS_Shape merged = unify.Shape();
        if (merged.IsNull())
            return false;
        Handle(BRepTools_History) h = unify.History();
        TraceHistory history;
        history.isDeleted = [&](const TopoDS_Shape& s) { return !h.IsNull() && h->IsRemoved(s); };
        history.modified = [&](const TopoDS_Shape& s, std::vector<TopoDS_Shape>& out) {
            if (h.IsNull())
                return;
            const TopTools_ListOfShape& list = h->Modified(s);
            for (TopTools_ListOfShape::Iterator it(list); it.More(); it.Next())
                out.push_back(it.Value());
        };
        TracedResult faces = detail::TraceResult(merged, TopAbs_FACE, {FaceSource(*occ)}, history);
        TracedResult edges = detail::TraceResult(merged, TopAbs_EDGE, {EdgeSource(*occ)}, history);
        std::vector<detail::OccFace> newFaces;
        std::vector<detail::OccEdge> newEdges;
        newFaces.reserve(faces.shapes.size());
        newEdges.reserve(edges.shapes.size());
        // Origins are the lowest contributing index: sources are claimed in index order.
        for (size_t i = 0; i < faces.shapes.size(); ++i) {
            int k = faces.origins[i].index;
            newFaces.emplace_back(TopoDS::Face(faces.shapes[i]),
                                  k < 0 ? -1 : occ->Faces()[static_cast<size_t>(k)].GetTopologyId());
        }
        for (size_t i = 0; i < edges.shapes.size(); ++i) {
            int k = edges.origins[i].index;
            newEdges.emplace_back(TopoDS::Edge(edges.shapes[i]),
                                  k < 0 ? -1 : occ->Edges()[static_cast<size_t>(k)].GetTopologyId());
        }
        *occ = OccBody(merged, std::move(newFaces), std::move(newEdges));
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace zarn
