// Archive codecs of the geometry that persistent classes own: plan curves
// (lines and arcs), poly curves and polygons. They are registered when the
// model module loads. Bodies have no codec: an owned body is archived as
// absent.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/Database/NdbArchive.h"
#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ICurve2d.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/IPolyCurve.h"
#include "platform/Geometry/IPolygon.h"

namespace zarn {

namespace {

// These values are stored as the first byte of a curve, so changing one makes existing archives
// unreadable. ReadCurve refuses other tags, 0 included.
enum CurveTag : std::uint8_t { kLine = 1, kArc = 2 };
// Counts beyond this are taken for corrupt data.
constexpr std::uint32_t kMaxCount = 1u << 20;

// Appends to a byte vector owned by the caller. Values go out lowest byte first by shifting, so
// the layout does not depend on the machine's byte order.
class Out {
public:
    explicit Out(std::vector<char>& bytes) : m_bytes(bytes) {}
    void Byte(std::uint8_t v) { m_bytes.push_back(static_cast<char>(v)); }
    // For example, 258 is 0x102 and goes out as 02 01 00 00.
    void Count(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Number(double v) {
        std::uint64_t raw = 0;
        // Copies the bits, so a value comes back exactly; 1.0 goes out as six zero bytes, then F0
        // 3F.
        std::memcpy(&raw, &v, sizeof(raw));
        for (int i = 0; i < 8; ++i)
            Byte(static_cast<std::uint8_t>(raw >> (8 * i)));
    }

private:
    std::vector<char>& m_bytes;
};

// Reads what Out wrote, through a position that only moves forward. It holds a reference, so the
// bytes must outlive it. After a false answer the readers below give up the whole object.
class In {
public:
    explicit In(const std::vector<char>& bytes) : m_bytes(bytes) {}
    bool Byte(std::uint8_t& v) {
        if (m_at >= m_bytes.size())
            return false;
        v = static_cast<std::uint8_t>(m_bytes[m_at++]);
        return true;
    }
    bool Count(std::uint32_t& v) {
        v = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!Byte(b))
                return false;
            // The cast comes before the shift: a byte of 128 or more shifted by 24 as an int would
            // not fit.
            v |= static_cast<std::uint32_t>(b) << (8 * i);
        }
        return v <= kMaxCount;
    }
    bool Number(double& v) {
        std::uint64_t raw = 0;
        for (int i = 0; i < 8; ++i) {
            std::uint8_t b = 0;
            if (!Byte(b))
                return false;
            raw |= static_cast<std::uint64_t>(b) << (8 * i);
        }
        std::memcpy(&v, &raw, sizeof(v));
        return std::isfinite(v);
    }
    bool AtEnd() const { return m_at == m_bytes.size(); }

private:
    const std::vector<char>& m_bytes;
    std::size_t m_at = 0;
};

// An arc takes 42 bytes: tag, five numbers and direction flag. A line takes 33: tag and four
// numbers. ReadCurve must take the fields in the same order. Another kind of curve answers false
// with nothing written for it.
bool WriteCurve(const ICurve2d& curve, Out& out) {
    if (const IArc2d* arc = dynamic_cast<const IArc2d*>(&curve)) {
        out.Byte(kArc);
        out.Number(arc->GetCenter().X());
        out.Number(arc->GetCenter().Y());
        out.Number(arc->GetRadius());
        out.Number(arc->GetStartAngle());
        out.Number(arc->GetEndAngle());
        out.Byte(arc->IsAnticlockwise() ? 1 : 0);
        return true;
    }
    if (curve.IsA<ILine2d>()) {
        out.Byte(kLine);
        out.Number(curve.GetStartPoint().X());
        out.Number(curve.GetStartPoint().Y());
        out.Number(curve.GetEndPoint().X());
        out.Number(curve.GetEndPoint().Y());
        return true;
    }
    return false;
}

OwnerPtr<ICurve2d> ReadCurve(In& in) {
    std::uint8_t tag = 0;
    if (!in.Byte(tag))
        return OwnerPtr<ICurve2d>();
    if (tag == kLine) {
        double x0, y0, x1, y1;
        if (!in.Number(x0) || !in.Number(y0) || !in.Number(x1) || !in.Number(y1))
            return OwnerPtr<ICurve2d>();
        return OwnerPtr<ICurve2d>(ILine2d::Create(Vector2d(x0, y0), Vector2d(x1, y1)));
    }
    if (tag == kArc) {
        double cx, cy, radius, start, end;
        std::uint8_t anticlockwise = 0;
        if (!in.Number(cx) || !in.Number(cy) || !in.Number(radius) || !in.Number(start) || !in.Number(end) ||
            !in.Byte(anticlockwise) || anticlockwise > 1)
            return OwnerPtr<ICurve2d>();
        return OwnerPtr<ICurve2d>(IArc2d::Create(Vector2d(cx, cy), radius, start, end, anticlockwise == 1));
    }
    return OwnerPtr<ICurve2d>();
}

// A count, then the curves: a loop of four lines takes 4 + 4 * 33 = 136 bytes. On failure the
// bytes already appended stay in the vector.
bool WritePolyCurve(const IPolyCurve& polyCurve, Out& out) {
    out.Count(static_cast<std::uint32_t>(polyCurve.CurveCount()));
    for (int i = 0; i < polyCurve.CurveCount(); ++i) {
        const ICurve2d* curve = polyCurve.GetCurve(i);
        if (!curve || !WriteCurve(*curve, out))
            return false;
    }
    return true;
}

OwnerPtr<IPolyCurve> ReadPolyCurve(In& in) {
    std::uint32_t count = 0;
    if (!in.Count(count))
        return OwnerPtr<IPolyCurve>();
    OwnerPtr<IPolyCurve> polyCurve = IPolyCurve::Create();
    // One bad curve discards the whole poly curve. A count of 0 gives an empty one, not null.
    for (std::uint32_t i = 0; i < count && polyCurve; ++i) {
        OwnerPtr<ICurve2d> curve = ReadCurve(in);
        if (!curve || !polyCurve->AddCurve(std::move(curve)))
            return OwnerPtr<IPolyCurve>();
    }
    return polyCurve;
}

// The same layout one level up: a count, then the loops. A polygon with one loop of four lines
// takes 4 + 136 = 140 bytes.
bool WritePolygon(const IPolygon& polygon, Out& out) {
    out.Count(static_cast<std::uint32_t>(polygon.GetPolyCurveCount()));
    for (int i = 0; i < polygon.GetPolyCurveCount(); ++i) {
        const IPolyCurve* loop = polygon.GetPolyCurveView(i);
        if (!loop || !WritePolyCurve(*loop, out))
            return false;
    }
    return true;
}

OwnerPtr<IPolygon> ReadPolygon(In& in) {
    std::uint32_t count = 0;
    if (!in.Count(count))
        return OwnerPtr<IPolygon>();
    OwnerPtr<IPolygon> polygon = IPolygon::Create();
    for (std::uint32_t i = 0; i < count; ++i) {
        OwnerPtr<IPolyCurve> loop = ReadPolyCurve(in);
        if (!loop || !polygon->AddPolyCurve(std::move(loop)))
            return OwnerPtr<IPolygon>();
    }
    return polygon;
}

template <class T, class Write, class Read>
void Register(Write write, Read read) {
    NdbForeignCodec codec;
    codec.write = [write](const void* object, std::vector<char>& bytes) {
        Out out(bytes);
        // The cast is right only if the pointer was made from a T pointer; one to a derived class
        // could hold another address.
        return write(*static_cast<const T*>(object), out);
    };
    codec.read = [read](const std::vector<char>& bytes) -> void* {
        In in(bytes);
        OwnerPtr<T> value = read(in);
        // Leftover bytes mean the data does not fit the layout: a line followed by one more byte,
        // 34 in all, is refused.
        if (!value || !in.AtEnd())
            return nullptr;
        return value.release();  // the archive wraps it in an owner pointer of T again
    };
    RegisterNdbForeignCodec(typeid(T), codec);
}

struct RegisterGeometryCodecs {
    RegisterGeometryCodecs() {
        // The codecs are registered under the interface types; WriteCurve finds the concrete kind
        // of curve itself.
        Register<ICurve2d>(WriteCurve, ReadCurve);
        Register<IPolyCurve>(WritePolyCurve, ReadPolyCurve);
        Register<IPolygon>(WritePolygon, ReadPolygon);
    }
};
const RegisterGeometryCodecs s_registerGeometryCodecs;

}  // namespace

}  // namespace zarn
