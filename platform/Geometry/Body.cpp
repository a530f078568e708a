// Measuring, copying, moving and encoding bodies.
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BinTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <memory>
#include <sstream>

#include "platform/Geometry/Detail/EdgeTolerances.h"
#include "platform/Geometry/Detail/GeometryEncoder.h"
#include "platform/Geometry/Detail/KernelFailure.h"
#include "platform/Geometry/Detail/OccBody.h"
#include "platform/Math/Matrix4d.h"

namespace zarn {

IBody::~IBody() = default;

// Relies on the virtual Clone returning a body, as OccBody's does; the cast only narrows the
// pointer type.
OwnerPtr<IBody> IBody::CloneBody() const { return OwnerPtrCast<IBody>(Clone()); }

namespace detail {

namespace {

Vector3d ToVector(const gp_Pnt& p) { return Vector3d(p.X(), p.Y(), p.Z()); }

// Runs a kernel query: whatever it throws gives the fallback instead.
template <class R, class Query>
R Guarded(R fallback, Query query) {
    // The fallback looks like an ordinary result: a caller of GetArea cannot tell a kernel failure
    // from a face of zero area.
    try {
        return query();
    } catch (...) {
        return fallback;
    }
}

// With the kernel's default density of one, Mass is the area and CentreOfMass the area centroid.
// Each call integrates over the face again, as nothing is cached.
GProp_GProps SurfaceProps(const TopoDS_Face& face) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    return props;
}

// The edge's first or last vertex in its own running direction.
Vector3d EndVertex(const TopoDS_Edge& edge, bool first) {
    TopoDS_Vertex v0, v1;
    // The last argument makes the kernel honour the edge's orientation, so a reversed edge gives
    // its vertices swapped. An edge lacking a vertex at that end leaves it null, which becomes the
    // zero vector below.
    TopExp::Vertices(edge, v0, v1, true);
    const TopoDS_Vertex& v = first ? v0 : v1;
    return v.IsNull() ? Vector3d::Zero : ToVector(BRep_Tool::Pnt(v));
}

}  // namespace

// The kernel shape is a light handle: copies of it share the underlying geometry, so copying a
// face does not duplicate its surface.
OccFace::OccFace(const TopoDS_Face& face, std::int32_t id) : m_face(std::make_unique<TopoDS_Face>(face)), m_id(id) {}
OccFace::OccFace(const OccFace& other) : OccFace(*other.m_face, other.m_id) {}
OccFace::OccFace(OccFace&& other) noexcept = default;
// The copy is finished before the move assignment starts, so self-assignment works and a throwing
// copy leaves the target as it was.
OccFace& OccFace::operator=(const OccFace& other) { return *this = OccFace(other); }
OccFace& OccFace::operator=(OccFace&& other) noexcept = default;
OccFace::~OccFace() = default;

OccEdge::OccEdge(const TopoDS_Edge& edge, std::int32_t id) : m_edge(std::make_unique<TopoDS_Edge>(edge)), m_id(id) {}
OccEdge::OccEdge(const OccEdge& other) : OccEdge(*other.m_edge, other.m_id) {}
OccEdge::OccEdge(OccEdge&& other) noexcept = default;
OccEdge& OccEdge::operator=(const OccEdge& other) { return *this = OccEdge(other); }
OccEdge& OccEdge::operator=(OccEdge&& other) noexcept = default;
OccEdge::~OccEdge() = default;

double OccFace::GetArea() const {
    return Guarded(0.0, [&] { return SurfaceProps(*m_face).Mass(); });
}

Vector3d OccFace::GetCentroid() const {
    return Guarded(Vector3d::Zero, [&] { return ToVector(SurfaceProps(*m_face).CentreOfMass()); });
}

Vector3d OccFace::GetNormal() const {
    return Guarded(Vector3d::Zero, [&] {
        // A normal needs surface parameters, so the centroid is first projected onto the surface.
        // That is the untrimmed surface, so the point used may lie outside the face's boundary,
        // for instance in a hole.
        GeomAPI_ProjectPointOnSurf projection(SurfaceProps(*m_face).CentreOfMass(), BRep_Tool::Surface(*m_face));
        if (projection.NbPoints() == 0)
            return Vector3d::Zero;
        double u = 0.0, v = 0.0;
        projection.LowerDistanceParameters(u, v);
        // Takes the face's orientation into account: the outward normal.
        BRepGProp_Face local(*m_face);
        gp_Pnt point;
        gp_Vec normal;
        local.Normal(u, v, point, normal);
        // The normal vanishes at degenerate points such as a cone's apex, and normalizing it there
        // would fail. The zero vector then means that there is no normal.
        if (normal.Magnitude() <= 1e-300)
            return Vector3d::Zero;
        normal.Normalize();
        return Vector3d(normal.X(), normal.Y(), normal.Z());
    });
}

double OccEdge::GetLength() const {
    return Guarded(0.0, [&] {
        GProp_GProps props;
        BRepGProp::LinearProperties(*m_edge, props);
        return props.Mass();
    });
}

// Halfway by length, not by parameter. If a curve ran as x = t * t for t from 0 to 1, half its
// length would be at t = 0.707, while t = 0.5 would give x = 0.25.
Vector3d OccEdge::GetMidPoint() const {
    return Guarded(Vector3d::Zero, [&] {
        BRepAdaptor_Curve curve(*m_edge);
        double length = GCPnts_AbscissaPoint::Length(curve);
        GCPnts_AbscissaPoint half(curve, 0.5 * length, curve.FirstParameter());
        // When the length search fails, the middle of the parameter range serves as an
        // approximation that is still on the curve.
        if (!half.IsDone())
            return ToVector(curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter())));
        return ToVector(curve.Value(half.Parameter()));
    });
}

Vector3d OccEdge::GetStartPoint() const {
    return Guarded(Vector3d::Zero, [&] { return EndVertex(*m_edge, true); });
}

Vector3d OccEdge::GetEndPoint() const {
    return Guarded(Vector3d::Zero, [&] { return EndVertex(*m_edge, false); });
}

// Makes the listed faces agree with the shape in orientation, because GetNormal depends on it. A
// face listed as forward but used reversed in the solid would otherwise report an inward normal.
// List order and ids stay as given.
OccBody::OccBody(const TopoDS_Shape& shape, std::vector<OccFace> faces, std::vector<OccEdge> edges)
    : m_shape(std::make_unique<TopoDS_Shape>(shape)), m_faces(std::move(faces)), m_edges(std::move(edges)) {
    TopTools_IndexedMapOfShape faceMap;
    TopExp::MapShapes(*m_shape, TopAbs_FACE, faceMap);
    for (auto& f : m_faces) {
        // The map compares shapes without regard to orientation, so a face is found even when
        // turned round. Indices start at 1; 0 means the shape does not contain the face, which is
        // then left alone.
        int index = faceMap.FindIndex(f.Shape());
        if (index > 0 && faceMap(index).Orientation() != f.Shape().Orientation())
            f = OccFace(TopoDS::Face(faceMap(index)), f.GetTopologyId());
    }
}

// Lists and ids are copied, while the kernel geometry stays shared between the copies. Transform
// keeps to this by replacing the shape, not editing it.
OccBody::OccBody(const OccBody& other)
    : IBody(other), m_shape(std::make_unique<TopoDS_Shape>(*other.m_shape)), m_faces(other.m_faces), m_edges(other.m_edges) {}
OccBody::OccBody(OccBody&& other) noexcept = default;
OccBody& OccBody::operator=(const OccBody& other) { return *this = OccBody(other); }
OccBody& OccBody::operator=(OccBody&& other) noexcept = default;
OccBody::~OccBody() = default;

OwnerPtr<IGeometry> OccBody::Clone() const { return OwnerPtr<IGeometry>(new OccBody(*this)); }

// Reads the upper three rows, with the translation in column 3. Everything is built in locals and
// assigned last, so a false return leaves the body unchanged.
bool OccBody::Transform(const Matrix4d& m) {
    try {
        // Rigid motions and uniform scaling only (with or without mirroring).
        // A non-finite entry anywhere would pass the checks below as NaN.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                if (!std::isfinite(m.Get(r, c)))
                    return false;
        // The columns are the images of the three axes. For a similarity they have one common
        // length, the scale, and are perpendicular to each other.
        Vector3d columns[3];
        for (int c = 0; c < 3; ++c)
            columns[c] = Vector3d(m.Get(0, c), m.Get(1, c), m.Get(2, c));
        double scale = columns[0].Length();
        // Rejects a collapsed matrix, and also finite entries so large that the length overflows.
        if (!(scale > 1e-12) || !std::isfinite(scale))
            return false;
        // Tolerances are relative to the scale, squared for the dot product. A diagonal of 2, 2, 2
        // passes; 2, 2, 3 fails, as the lengths differ by 1 against an allowance of 2e-9. The
        // determinant's sign is not tested, which lets mirroring through.
        for (int c = 0; c < 3; ++c) {
            if (std::fabs(columns[c].Length() - scale) > 1e-9 * scale ||
                std::fabs(columns[c].Dot(columns[(c + 1) % 3])) > 1e-9 * scale * scale)
                return false;
        }
        gp_Trsf trsf;
        // Throws for a matrix that is not a similarity.
        trsf.SetValues(m.Get(0, 0), m.Get(0, 1), m.Get(0, 2), m.Get(0, 3), m.Get(1, 0), m.Get(1, 1), m.Get(1, 2),
                       m.Get(1, 3), m.Get(2, 0), m.Get(2, 1), m.Get(2, 2), m.Get(2, 3));
        // The last argument asks for no forced copy of the geometry, so a rigid move can share it
        // with the old shape and differ only in location.
        BRepBuilderAPI_Transform transform(*m_shape, trsf, false);
        if (!transform.IsDone())
            return false;
        std::vector<OccFace> faces;
        std::vector<OccEdge> edges;
        faces.reserve(m_faces.size());
        edges.reserve(m_edges.size());
        // Each listed face is mapped to its moved counterpart, not collected by a new walk of the
        // result, so that list positions and topology ids survive the move.
        for (const auto& f : m_faces)
            faces.emplace_back(TopoDS::Face(transform.ModifiedShape(f.Shape())), f.GetTopologyId());
        for (const auto& e : m_edges)
            edges.emplace_back(TopoDS::Edge(transform.ModifiedShape(e.Shape())), e.GetTopologyId());
        // Through the constructor: faces are re-taken with the orientation the moved solid gives them.
        *this = OccBody(transform.Shape(), std::move(faces), std::move(edges));
        return true;
    } catch (...) {
        detail::WarnKernelException("zarn::IBody::Transform");
        return false;
    }
}

namespace {

// The kernel's binary form of the shape (numbers bit-exact), then the face and edge lists
// as positions in a walk of that shape, then the ids. A shape the kernel cannot
// write leaves the encoding incomplete: it has no byte form.
GeometryEncoder EncodeBody(const OccBody& body) {
    // WriteBytes and ToText both start from this encoding, so the order of the Add calls fixes the
    // layout of both.
    GeometryEncoder e(GeometryType::Body);
    std::ostringstream text;
    TopTools_IndexedMapOfShape faceMap, edgeMap;
    try {
        // Triangulation and normals are left out, so meshing a body does not alter its encoding.
        // The format version is named explicitly so that it does not follow the kernel's default.
        BinTools::Write(body.Shape(), text, false, false, BinTools_FormatVersion_VERSION_3);
        // Positions count from 1 in the walk of the very shape written above. If the first listed
        // face is third in the walk and has id 7, its entry is 3, 7.
        TopExp::MapShapes(body.Shape(), TopAbs_FACE, faceMap);
        TopExp::MapShapes(body.Shape(), TopAbs_EDGE, edgeMap);
    } catch (...) {
        WarnKernelException("zarn::IBody::WriteBytes");
        // The flag must be set before the early return, since the encoder holds neither shape nor
        // lists at this point.
        e.MarkIncomplete();
        return e;
    }
    e.AddBlob(text.str());
    e.AddInt(body.GetFaceCount());
    for (const auto& f : body.Faces()) {
        e.AddInt(faceMap.FindIndex(f.Shape()));
        e.AddInt(f.GetTopologyId());
    }
    e.AddInt(body.GetEdgeCount());
    for (const auto& ed : body.Edges()) {
        e.AddInt(edgeMap.FindIndex(ed.Shape()));
        e.AddInt(ed.GetTopologyId());
    }
    return e;
}

}  // namespace

bool OccBody::WriteBytes(std::vector<char>& bytes) const { return EncodeBody(*this).AppendBytesTo(bytes); }
std::wstring OccBody::ToText() const { return EncodeBody(*this).Text(); }

// The integral follows the orientation of the faces, so the volume is signed: a solid turned
// inside out measures negative.
double OccBody::GetVolume() const {
    return Guarded(0.0, [&] {
        GProp_GProps props;
        BRepGProp::VolumeProperties(*m_shape, props);
        return props.Mass();
    });
}

Box3d OccBody::GetBox() const {
    return Guarded(Box3d(), [&] {
        Bnd_Box box;
        // Computed from the exact geometry, without triangulation and without widening by shape
        // tolerances, so the box fits closely at a higher cost than the plain kernel box.
        BRepBndLib::AddOptimal(*m_shape, box, false, false);
        // A shape with no geometry leaves the box void, and reading the corners of a void box
        // throws.
        if (box.IsVoid())
            return Box3d();
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        return Box3d(Vector3d(x0, y0, z0), Vector3d(x1, y1, z1));
    });
}

// A body that passes the shape check can still fail a later boolean (here or
// in a user's tool): the booleans' argument check is part of validity.
bool OccBody::IsValid() const {
    // A check that throws counts as a failed check.
    return Guarded(false, [&] { return detail::PassesBodyChecks(*m_shape); });
}

// Taking the body by value lets a caller move it in, so the shape and lists reach the heap object
// without being copied.
OwnerPtr<IBody> MakeBody(OccBody body) { return OwnerPtr<IBody>(new OccBody(std::move(body))); }

}  // namespace detail
}  // namespace zarn
