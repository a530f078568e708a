// Probes for tests of the body checks.
#include "tests/support/BodyCheckProbes.h"

#include <BOPTools_AlgoTools.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <vector>

#include "platform/Geometry/Detail/EdgeTolerances.h"
#include "platform/Geometry/Detail/OccBody.h"

namespace zarn::detail {

namespace {

// Gives null for a body that is no OccBody and for an index outside 0 to GetEdgeCount() - 1; the
// callers turn that into -1.0 or false. The pointer is for use only while the body lives.
const TopoDS_Edge* EdgeAt(const IBody& body, int edgeIndex) {
    const OccBody* occ = AsOccBody(&body);
    if (!occ || edgeIndex < 0 || edgeIndex >= occ->GetEdgeCount())
        return nullptr;
    return &occ->Edges()[static_cast<size_t>(edgeIndex)].Shape();
}

}  // namespace

StepFileChecks CheckStepFile(const std::string& path) {
    StepFileChecks checks;
    try {
        STEPControl_Reader reader;
        // TransferRoots must run before OneShape, which gathers what it translated; zero roots
        // leaves all three flags false.
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone || reader.TransferRoots() == 0)
            return checks;
        const TopoDS_Shape shape = reader.OneShape();
        checks.read = !shape.IsNull();
        // Each flag needs the one before it, so a null shape never reaches the checks and
        // bodyChecks implies the other two.
        checks.shapeCheck = checks.read && PassesShapeCheck(shape);
        checks.bodyChecks = checks.shapeCheck && PassesArgumentCheck(shape);
    } catch (...) {
        // The checks that had not passed when the kernel threw stay false.
    }
    return checks;
}

double EdgeCurvesDistance(const IBody& body, int edgeIndex) {
    const TopoDS_Edge* edge = EdgeAt(body, edgeIndex);
    if (!edge)
        return -1.0;
    // Starts below any real distance, so a result of 0.0 means curves that coincide, not an edge
    // that was never measured.
    double largest = -1.0;
    for (TopExp_Explorer faces(AsOccBody(&body)->Shape(), TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face& face = TopoDS::Face(faces.Current());
        for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next()) {
            double distance = 0.0;
            double parameter = 0.0;
            // IsSame ignores orientation: neighbouring faces hold their common edge in opposite
            // directions, and both must be measured.
            if (edges.Current().IsSame(*edge) &&
                BOPTools_AlgoTools::ComputeTolerance(face, TopoDS::Edge(edges.Current()), distance, parameter))
                largest = std::max(largest, distance);
        }
    }
    return largest;
}

bool SetEdgeTolerance(const IBody& body, int edgeIndex, double tolerance) {
    const TopoDS_Edge* edge = EdgeAt(body, edgeIndex);
    if (!edge)
        return false;
    Handle(BRep_TEdge) kernelEdge = Handle(BRep_TEdge)::DownCast(edge->TShape());
    if (kernelEdge.IsNull())
        return false;
    // Set on the kernel edge itself because BRep_Builder's UpdateEdge only ever raises a
    // tolerance.
    kernelEdge->Tolerance(tolerance);
    return true;
}

OwnerPtr<IBody> BoxWithATornFace() {
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape();
    // The maps keep one entry per shape whatever its orientation, so the box gives 12 edges, not
    // 24. They count from 1: the edge at index 0 of edgeList is made with 1.
    TopTools_IndexedMapOfShape faces, edges;
    TopExp::MapShapes(box, TopAbs_FACE, faces);
    TopExp::MapShapes(box, TopAbs_EDGE, edges);
    std::vector<OccFace> faceList;
    std::vector<OccEdge> edgeList;
    for (int i = 1; i <= faces.Extent(); ++i)
        faceList.emplace_back(TopoDS::Face(faces(i)), i);
    for (int i = 1; i <= edges.Extent(); ++i)
        edgeList.emplace_back(TopoDS::Edge(edges(i)), i);
    const TopoDS_Face& bottom = TopoDS::Face(faces(1));
    TopExp_Explorer onBottom(bottom, TopAbs_EDGE);
    const TopoDS_Edge& torn = TopoDS::Edge(onBottom.Current());
    double first = 0.0, last = 0.0;
    // Copied because the handle refers to the curve the edge still uses.
    Handle(Geom2d_Curve) moved =
        Handle(Geom2d_Curve)::DownCast(BRep_Tool::CurveOnSurface(torn, bottom, first, last)->Copy());
    // Sends (u, v) to (10 - u, 10 - v), so (0, 2) lands on (10, 8).
    moved->Mirror(gp_Pnt2d(5.0, 5.0));
    // Replaces the curve on this face only; the 3D curve and the neighbouring face's curve stay.
    // The edge's data is shared, so box and both lists filled above see the change.
    BRep_Builder().UpdateEdge(torn, moved, bottom, BRep_Tool::Tolerance(torn));
    return MakeBody(OccBody(box, std::move(faceList), std::move(edgeList)));
}

}  // namespace zarn::detail
