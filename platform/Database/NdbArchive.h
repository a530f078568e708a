#pragma once
// The archive: how a document persists its database objects. An object tree
// is written to bytes through the class schemas (class id, then every
// persisted field by name and kind) and read back through the schemas'
// factories. Reading checks every length and count against the bytes it is
// given: malformed or truncated data gives null and an error text, never a
// crash. Fields stored under a name the class no longer has are skipped, and
// fields the data lacks keep what the factory gave them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Database/ClassId.h"
#include "platform/Database/NdbObject.h"
#include "platform/Database/NdbPropertySchema.h"
#include "platform/Foundation/OwnerPtr.h"

namespace zarn {

class NdbArchiveWriter;

class NdbArchive {
public:
    static std::vector<char> Write(const NdbObject* root);
    // An archive whose root object the caller writes through the writer's
    // object parts: how a program that knows a class only by its class id
    // and property names stores an object of it (reading it back makes the
    // object with the factory the class registered).
    static std::vector<char> Write(const std::function<void(NdbArchiveWriter&)>& writeRoot);
    // Null with the reason in error (when given) for data that is not an
    // archive of known classes.
    static OwnerPtr<NdbObject> Read(const std::vector<char>& bytes, std::wstring* error);
};

// Codec of an owned object that is no database object (geometry), registered
// for the field's declared type (for example the type of OwnerPtr<IPolygon>'s
// IPolygon). read answers a new object of that declared type, or null.
struct NdbForeignCodec {
    std::function<bool(const void* object, std::vector<char>& bytes)> write;
    std::function<void*(const std::vector<char>& bytes)> read;
};
void RegisterNdbForeignCodec(const std::type_info& declaredType, NdbForeignCodec codec);

class NdbArchiveWriter {
public:
    void WriteBytes(const void* data, std::size_t size);
    void WriteUInt8(std::uint8_t value) { WriteBytes(&value, 1); }
    void WriteUInt32(std::uint32_t value);
    void WriteInt64(std::int64_t value);
    void WriteDouble(double value);
    void WriteString(const std::wstring& text);
    void WriteObject(const NdbObject* object);
    // An object written in parts: BeginObject with its class id and the
    // number of properties that follow, then for each property BeginProperty,
    // its payload as the property's kind writes it, and EndProperty with what
    // BeginProperty answered. An empty entry is WriteAbsentObject.
    void BeginObject(const ClassId& classId, std::uint32_t propertyCount);
    void WriteAbsentObject() { WriteUInt8(0); }
    std::size_t BeginProperty(const std::wstring& name, NdbFieldKind kind);
    void EndProperty(std::size_t at) { PatchLength(at); }
    // Leaves room for a length and answers where; PatchLength fills it with
    // the number of bytes written since.
    std::size_t BeginLength();
    void PatchLength(std::size_t at);
    const std::vector<char>& GetBytes() const { return m_bytes; }

private:
    std::vector<char> m_bytes;
};

class NdbArchiveReader {
public:
    explicit NdbArchiveReader(const std::vector<char>& bytes) : m_bytes(bytes), m_end(bytes.size()) {}

    bool ReadBytes(void* data, std::size_t size);
    bool ReadUInt8(std::uint8_t& value) { return ReadBytes(&value, 1); }
    bool ReadUInt32(std::uint32_t& value);
    bool ReadInt64(std::int64_t& value);
    bool ReadDouble(double& value);
    bool ReadString(std::wstring& text);
    // A null object is a valid answer (an empty entry); false on bad data.
    bool ReadObject(OwnerPtr<NdbObject>& object);

    bool Fail(const std::wstring& reason);
    bool HasFailed() const { return !m_error.empty(); }
    const std::wstring& GetError() const { return m_error; }
    std::size_t Remaining() const { return m_end - m_position; }

private:
    bool ReadProperties(NdbObject& object);

    const std::vector<char>& m_bytes;
    std::size_t m_position = 0;
    std::size_t m_end;
    int m_depth = 0;
    std::wstring m_error;
};

}  // namespace zarn
