#pragma once
// Private to zarn_geometry: the body implementation that the builders, the
// booleans and the exporters share. Never include this header outside
// platform/Geometry/*.cpp. The kernel types are only named here; their
// definitions stay in the .cpp files, which hold each shape behind a pointer.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Geometry/IBody.h"

class TopoDS_Edge;
class TopoDS_Face;
class TopoDS_Shape;

namespace zarn::detail {

class OccFace final : public IFace {
public:
    explicit OccFace(const TopoDS_Face& face, std::int32_t id = -1);
    OccFace(const OccFace& other);
    OccFace(OccFace&& other) noexcept;
    OccFace& operator=(const OccFace& other);
    OccFace& operator=(OccFace&& other) noexcept;
    ~OccFace();

    std::int32_t GetTopologyId() const override { return m_id; }
    void SetTopologyId(std::int32_t id) override { m_id = id; }
    double GetArea() const override;
    Vector3d GetCentroid() const override;
    Vector3d GetNormal() const override;

    const TopoDS_Face& Shape() const { return *m_face; }

private:
    std::unique_ptr<TopoDS_Face> m_face;
    std::int32_t m_id;
};

class OccEdge final : public IEdge {
public:
    explicit OccEdge(const TopoDS_Edge& edge, std::int32_t id = -1);
    OccEdge(const OccEdge& other);
    OccEdge(OccEdge&& other) noexcept;
    OccEdge& operator=(const OccEdge& other);
    OccEdge& operator=(OccEdge&& other) noexcept;
    ~OccEdge();

    std::int32_t GetTopologyId() const override { return m_id; }
    void SetTopologyId(std::int32_t id) override { m_id = id; }
    double GetLength() const override;
    Vector3d GetMidPoint() const override;
    Vector3d GetStartPoint() const override;
    Vector3d GetEndPoint() const override;

    const TopoDS_Edge& Shape() const { return *m_edge; }

private:
    std::unique_ptr<TopoDS_Edge> m_edge;
    std::int32_t m_id;
};

// The face and edge lists hold every face and edge of the shape once, in the
// order the maker passed. Kernel shapes are never changed in place, so copies may share
// them.
class OccBody final : public IBody {
public:
    // Faces are re-taken as the shape uses them, so that their orientation
    // (and with it the outward normal) is the solid's.
    OccBody(const TopoDS_Shape& shape, std::vector<OccFace> faces, std::vector<OccEdge> edges);
    OccBody(const OccBody& other);
    OccBody(OccBody&& other) noexcept;
    OccBody& operator=(const OccBody& other);
    OccBody& operator=(OccBody&& other) noexcept;
    ~OccBody() override;

    GeometryType GetType() const override { return GeometryType::Body; }
    OwnerPtr<IGeometry> Clone() const override;
    bool Transform(const Matrix4d& matrix) override;
    bool WriteBytes(std::vector<char>& bytes) const override;
    std::wstring ToText() const override;

    int GetFaceCount() const override { return static_cast<int>(m_faces.size()); }
    int GetEdgeCount() const override { return static_cast<int>(m_edges.size()); }
    IFace* GetFace(int index) override { return InRange(index, m_faces) ? &m_faces[index] : nullptr; }
    const IFace* GetFace(int index) const override { return InRange(index, m_faces) ? &m_faces[index] : nullptr; }
    IEdge* GetEdge(int index) override { return InRange(index, m_edges) ? &m_edges[index] : nullptr; }
    const IEdge* GetEdge(int index) const override { return InRange(index, m_edges) ? &m_edges[index] : nullptr; }

    double GetVolume() const override;
    Box3d GetBox() const override;
    bool IsValid() const override;

    const TopoDS_Shape& Shape() const { return *m_shape; }
    std::vector<OccFace>& Faces() { return m_faces; }
    const std::vector<OccFace>& Faces() const { return m_faces; }
    std::vector<OccEdge>& Edges() { return m_edges; }
    const std::vector<OccEdge>& Edges() const { return m_edges; }

private:
    template <class V>
    static bool InRange(int index, const V& v) {
        return index >= 0 && static_cast<size_t>(index) < v.size();
    }

    std::unique_ptr<TopoDS_Shape> m_shape;
    std::vector<OccFace> m_faces;
    std::vector<OccEdge> m_edges;
};

// The kernel body behind an IBody of this platform, or null for another
// implementation (there is none, but callers pass interfaces).
inline const OccBody* AsOccBody(const IBody* body) { return dynamic_cast<const OccBody*>(body); }

OwnerPtr<IBody> MakeBody(OccBody body);

}  // namespace zarn::detail
