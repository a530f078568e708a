#pragma once
// Private to zarn_geometry. Builds the byte form and the text form of a
// geometry from one list of fields, so that the two stay one-to-one: bytes
// carry each number's bit pattern, text carries the same bit pattern in hex.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Geometry/IGeometry.h"
#include "platform/Math/Vector2d.h"
#include "platform/Math/Vector3d.h"

namespace zarn::detail {

class GeometryEncoder {
public:
    explicit GeometryEncoder(GeometryType type) {
        AddInt(static_cast<std::int32_t>(type));
    }

    void AddInt(std::int32_t value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        AddBits(bits, 4);
    }
    void AddBool(bool value) { AddInt(value ? 1 : 0); }
    void AddDouble(double value) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        AddBits(bits, 8);
    }
    void AddPoint(const Vector2d& p) {
        AddDouble(p.X());
        AddDouble(p.Y());
    }
    void AddPoint(const Vector3d& p) {
        AddDouble(p.X());
        AddDouble(p.Y());
        AddDouble(p.Z());
    }
    // Raw bytes with their length in front (self-delimiting).
    void AddBlob(const std::string& blob) {
        AddInt(static_cast<std::int32_t>(blob.size()));
        m_bytes.insert(m_bytes.end(), blob.begin(), blob.end());
        static const char* digits = "0123456789abcdef";
        for (unsigned char c : blob) {
            m_text.push_back(digits[c >> 4]);
            m_text.push_back(digits[c & 15]);
        }
        m_text.push_back(L';');
    }
    // A nested geometry: its own forms, length-prefixed. One without a byte
    // form leaves this encoding without one too.
    void AddGeometry(const IGeometry& geometry) {
        std::vector<char> bytes;
        if (!geometry.WriteBytes(bytes))
            m_complete = false;
        AddInt(static_cast<std::int32_t>(bytes.size()));
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        m_text += L'[';
        m_text += geometry.ToText();
        m_text += L']';
    }

    // Nothing is appended, and the text is empty, for an incomplete encoding.
    bool AppendBytesTo(std::vector<char>& out) const {
        if (m_complete)
            out.insert(out.end(), m_bytes.begin(), m_bytes.end());
        return m_complete;
    }
    std::wstring Text() const { return m_complete ? m_text : std::wstring(); }
    // A part could not be encoded: the geometry has no byte form.
    void MarkIncomplete() { m_complete = false; }

private:
    void AddBits(std::uint64_t bits, int byteCount) {
        static const wchar_t* digits = L"0123456789abcdef";
        for (int i = 0; i < byteCount; ++i)  // little-endian on every host
            m_bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
        for (int i = byteCount * 2 - 1; i >= 0; --i)
            m_text.push_back(digits[(bits >> (4 * i)) & 15]);
        m_text.push_back(L';');
    }

    std::vector<char> m_bytes;
    std::wstring m_text;
    bool m_complete = true;
};

// Kind, clone and both encodings of a copyable geometry value, made from the
// derived class's copy constructor and its AddFields(encoder), so that the
// byte and text forms always come from one list of fields.
template <class Interface, class Derived, GeometryType Kind>
class GeometryValue : public Interface {
public:
    GeometryType GetType() const final { return Kind; }
    OwnerPtr<IGeometry> Clone() const final {
        return OwnerPtr<IGeometry>(new Derived(Self()), OwnerPtrDeleter<Derived>());
    }
    bool WriteBytes(std::vector<char>& bytes) const final { return Encode().AppendBytesTo(bytes); }
    std::wstring ToText() const final { return Encode().Text(); }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
    GeometryEncoder Encode() const {
        GeometryEncoder e(Kind);
        Self().AddFields(e);
        return e;
    }
};

}  // namespace zarn::detail
