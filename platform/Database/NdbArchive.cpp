/*
 * Turns a tree of objects into bytes and back, guided by the class schemas. After a magic and a
 * version comes the root: a presence byte, the class GUID, a property count, and for each property
 * its name, kind, payload length and payload. Field operations call the services here, which call
 * the writer or reader again, so owned objects nest by recursion. Objects outside the schema
 * system go through codecs registered by type, which must be in place before such an object is
 * written or read. The reader's first failure is final, and the entry point then answers null.
 */
#include "platform/Database/NdbArchive.h"

#include <cstring>
#include <map>
#include <mutex>
#include <typeindex>

#include "platform/Database/NdbClassSchema.h"

namespace zarn {

namespace {

const char kMagic[4] = {'Z', 'N', 'D', 'B'};
// The reader accepts only an equal version, so raising this turns away archives written before.
constexpr std::uint32_t kVersion = 1;
// Deeper trees than this are taken for corrupt data rather than risk the stack.
constexpr int kMaxDepth = 200;

struct ForeignCodecs {
    std::mutex mutex;
    std::map<std::type_index, NdbForeignCodec> codecs;
};
// Made on first use, so static initialisers elsewhere can register codecs in any order. It is
// never deleted, so it stays usable while other statics are destroyed.
ForeignCodecs& Codecs() {
    static ForeignCodecs* const codecs = new ForeignCodecs();
    return *codecs;
}
// Hands out a copy, so the lock is released before the codec runs. A codec that itself looks up
// another one would otherwise block on the mutex.
bool FindCodec(const std::type_info& type, NdbForeignCodec& codec) {
    ForeignCodecs& all = Codecs();
    std::lock_guard<std::mutex> lock(all.mutex);
    auto found = all.codecs.find(std::type_index(type));
    if (found == all.codecs.end())
        return false;
    codec = found->second;
    return true;
}

}  // namespace

void RegisterNdbForeignCodec(const std::type_info& declaredType, NdbForeignCodec codec) {
    ForeignCodecs& all = Codecs();
    std::lock_guard<std::mutex> lock(all.mutex);
    // A second registration for the same type replaces the first.
    all.codecs[std::type_index(declaredType)] = std::move(codec);
}

// --- field services -------------------------------------------------------

void NdbWriteOwnedObject(NdbArchiveWriter& writer, const NdbObject* object) { writer.WriteObject(object); }
bool NdbReadOwnedObject(NdbArchiveReader& reader, OwnerPtr<NdbObject>& object) { return reader.ReadObject(object); }
void NdbWriteInt32(NdbArchiveWriter& writer, std::int32_t value) { writer.WriteUInt32(static_cast<std::uint32_t>(value)); }
void NdbWriteInt64(NdbArchiveWriter& writer, std::int64_t value) { writer.WriteInt64(value); }
void NdbWriteDouble(NdbArchiveWriter& writer, double value) { writer.WriteDouble(value); }
bool NdbReadInt32(NdbArchiveReader& reader, std::int32_t& value) {
    std::uint32_t raw = 0;
    if (!reader.ReadUInt32(raw))
        return false;
    value = static_cast<std::int32_t>(raw);
    return true;
}
bool NdbReadInt64(NdbArchiveReader& reader, std::int64_t& value) { return reader.ReadInt64(value); }
bool NdbReadDouble(NdbArchiveReader& reader, double& value) { return reader.ReadDouble(value); }

// The codec fills a buffer of its own first, so its size is known and a failed write can still be
// recorded as absent before anything reaches the archive.
void NdbWriteForeignObject(NdbArchiveWriter& writer, const std::type_info& type, const void* object) {
    std::vector<char> bytes;
    NdbForeignCodec codec;
    // An object without a codec is stored as absent: the archive stays readable.
    bool present = object && FindCodec(type, codec) && codec.write && codec.write(object, bytes);
    writer.WriteUInt8(present ? 1 : 0);
    if (!present)
        return;
    writer.WriteUInt32(static_cast<std::uint32_t>(bytes.size()));
    writer.WriteBytes(bytes.data(), bytes.size());
}

// True with a null object means that an absent one was stored; false means failure. Callers have
// to look at both.
bool NdbReadForeignObject(NdbArchiveReader& reader, const std::type_info& type, void*& object) {
    object = nullptr;
    std::uint8_t present = 0;
    if (!reader.ReadUInt8(present))
        return false;
    if (present == 0)
        return true;
    std::uint32_t size = 0;
    // The size is checked against the bytes left before the buffer is allocated, so a corrupt size
    // cannot demand up to 4 GB.
    if (!reader.ReadUInt32(size) || size > reader.Remaining())
        return reader.Fail(L"truncated owned object");
    std::vector<char> bytes(size);
    if (!reader.ReadBytes(bytes.data(), size))
        return false;
    NdbForeignCodec codec;
    if (!FindCodec(type, codec) || !codec.read)
        return reader.Fail(L"no codec for an owned object");
    object = codec.read(bytes);
    return object ? true : reader.Fail(L"owned object could not be read");
}

// --- writer ---------------------------------------------------------------

void NdbArchiveWriter::WriteBytes(const void* data, std::size_t size) {
    const char* begin = static_cast<const char*>(data);
    m_bytes.insert(m_bytes.end(), begin, begin + size);
}

// Stores the lowest byte first whatever the machine's byte order: 0x01020304 becomes 04 03 02 01.
// ReadUInt32 relies on this order.
void NdbArchiveWriter::WriteUInt32(std::uint32_t value) {
    unsigned char b[4];
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<unsigned char>(value >> (8 * i));
    WriteBytes(b, 4);
}

void NdbArchiveWriter::WriteInt64(std::int64_t value) {
    std::uint64_t raw = static_cast<std::uint64_t>(value);
    unsigned char b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<unsigned char>(raw >> (8 * i));
    WriteBytes(b, 8);
}

// Stores the bit pattern rather than a text or rounded form, so the value comes back exactly,
// negative zero included.
void NdbArchiveWriter::WriteDouble(double value) {
    std::int64_t raw = 0;
    std::memcpy(&raw, &value, sizeof(raw));
    WriteInt64(raw);
}

// The count is in characters, and each takes four bytes whatever the width of wchar_t: a text of
// two characters fills 4 + 8 = 12 bytes.
void NdbArchiveWriter::WriteString(const std::wstring& text) {
    WriteUInt32(static_cast<std::uint32_t>(text.size()));
    for (wchar_t c : text)
        WriteUInt32(static_cast<std::uint32_t>(c));
}

// Reserves four bytes for a length not yet known. The answer is an offset, not a pointer, because
// m_bytes may move as it grows.
std::size_t NdbArchiveWriter::BeginLength() {
    std::size_t at = m_bytes.size();
    WriteUInt32(0);
    return at;
}

void NdbArchiveWriter::PatchLength(std::size_t at) {
    // The 4 is the length field itself. With the field at 10 and 12 bytes of payload the size is
    // 26, and 26 - 10 - 4 gives 12.
    std::uint32_t length = static_cast<std::uint32_t>(m_bytes.size() - at - 4);
    for (int i = 0; i < 4; ++i)
        m_bytes[at + i] = static_cast<char>(static_cast<unsigned char>(length >> (8 * i)));
}

// An object without a schema is stored like a null one. The properties of all schema levels are
// gathered first because their number stands before them in the archive.
void NdbArchiveWriter::WriteObject(const NdbObject* object) {
    const NdbClassSchema* schema = object ? object->GetClassSchema() : nullptr;
    if (!schema) {
        WriteAbsentObject();
        return;
    }
    std::vector<const NdbPropertySchema*> properties;
    for (const NdbClassSchema* level : NdbClassSchemaLibraryOfCode::GetInstance()->GetSchemaChain(schema))
        for (const NdbPropertySchema& property : level->GetProperties())
            properties.push_back(&property);
    BeginObject(schema->GetClassId(), static_cast<std::uint32_t>(properties.size()));
    for (const NdbPropertySchema* property : properties) {
        std::size_t at = BeginProperty(property->name, property->field.GetOps().kind);
        property->field.GetOps().write(property->field.Locate(object), *this);
        EndProperty(at);
    }
}

void NdbArchiveWriter::BeginObject(const ClassId& classId, std::uint32_t propertyCount) {
    WriteUInt8(1);
    // The GUID is stored as its memory image and ReadObject copies it back the same way, so the
    // layout of _GUID is part of the format.
    WriteBytes(&classId.GetGuid(), sizeof(_GUID));
    WriteUInt32(propertyCount);
}

// The answer must go to EndProperty once the payload is written; until then the stored length is
// 0. ReadProperties reads name, kind and length in this same order.
std::size_t NdbArchiveWriter::BeginProperty(const std::wstring& name, NdbFieldKind kind) {
    WriteString(name);
    WriteUInt8(static_cast<std::uint8_t>(kind));
    return BeginLength();
}

// --- reader ---------------------------------------------------------------

bool NdbArchiveReader::Fail(const std::wstring& reason) {
    // Keeps the first reason, so the inner cause survives the wider messages added on the way out:
    // a number cut short reports the end of data, not the malformed property around it.
    if (m_error.empty())
        m_error = reason;
    return false;
}

bool NdbArchiveReader::ReadBytes(void* data, std::size_t size) {
    if (HasFailed())
        return false;
    // Subtracting cannot wrap, as adding a huge size to m_position could. While a property is
    // read, m_end is the end of its payload, so a field cannot run into the next one.
    if (size > m_end - m_position)
        return Fail(L"unexpected end of data");
    // An empty vector may hand over a null pointer, which memcpy must not get even for zero bytes.
    if (size)
        std::memcpy(data, m_bytes.data() + m_position, size);
    m_position += size;
    return true;
}

bool NdbArchiveReader::ReadUInt32(std::uint32_t& value) {
    unsigned char b[4];
    if (!ReadBytes(b, 4))
        return false;
    value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(b[i]) << (8 * i);
    return true;
}

bool NdbArchiveReader::ReadInt64(std::int64_t& value) {
    unsigned char b[8];
    if (!ReadBytes(b, 8))
        return false;
    std::uint64_t raw = 0;
    for (int i = 0; i < 8; ++i)
        raw |= static_cast<std::uint64_t>(b[i]) << (8 * i);
    value = static_cast<std::int64_t>(raw);
    return true;
}

bool NdbArchiveReader::ReadDouble(double& value) {
    std::int64_t raw = 0;
    if (!ReadInt64(raw))
        return false;
    std::memcpy(&value, &raw, sizeof(value));
    return true;
}

bool NdbArchiveReader::ReadString(std::wstring& text) {
    std::uint32_t count = 0;
    if (!ReadUInt32(count))
        return false;
    // Each character takes four bytes, so 10 remaining bytes allow at most 2. Checking first keeps
    // a corrupt count away from reserve.
    if (count > Remaining() / 4)
        return Fail(L"text longer than the data");
    text.clear();
    text.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t c = 0;
        if (!ReadUInt32(c))
            return false;
        text.push_back(static_cast<wchar_t>(c));
    }
    return true;
}

// The caller's pointer is cleared first and set only at the very end, so after a failure it is
// null and the half-read object is destroyed.
bool NdbArchiveReader::ReadObject(OwnerPtr<NdbObject>& object) {
    object.reset();
    std::uint8_t present = 0;
    if (!ReadUInt8(present))
        return false;
    if (present == 0)
        return true;
    if (present != 1)
        return Fail(L"bad object tag");
    _GUID guid{};
    if (!ReadBytes(&guid, sizeof(guid)))
        return false;
    const NdbClassSchema* schema = NdbClassSchemaLibraryOfCode::GetInstance()->FindSchema(ClassId(guid));
    if (!schema)
        return Fail(L"unknown class id " + ClassId(guid).ToString());
    OwnerPtr<NdbObject> made = schema->CreateObject();
    // ReadProperties finds the fields through the object's own schema, so an object of another
    // class would be filled by the wrong layout.
    if (!made || made->GetClassSchema() != schema)
        return Fail(L"class " + schema->GetName() + L" cannot be created");
    // Counts this object and those around it: 200 levels pass and the 201st fails.
    if (++m_depth > kMaxDepth)
        return Fail(L"objects nested too deeply");
    bool ok = ReadProperties(*made);
    --m_depth;
    if (!ok)
        return false;
    // Runs once the object's own properties are read. Objects it owns were finished inside
    // ReadProperties, so they get this call before their owner.
    made->OnUnserialized();
    object = std::move(made);
    return true;
}

bool NdbArchiveReader::ReadProperties(NdbObject& object) {
    const NdbClassSchema* schema = object.GetClassSchema();
    std::vector<const NdbClassSchema*> chain = NdbClassSchemaLibraryOfCode::GetInstance()->GetSchemaChain(schema);
    std::uint32_t count = 0;
    if (!ReadUInt32(count))
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::wstring name;
        std::uint8_t kind = 0;
        std::uint32_t length = 0;
        if (!ReadString(name) || !ReadUInt8(kind) || !ReadUInt32(length))
            return false;
        if (length > Remaining())
            return Fail(L"property " + name + L" longer than the data");
        std::size_t payloadEnd = m_position + length;
        const NdbPropertySchema* property = nullptr;
        // Searches from the end of the chain, so if two levels declare the same name, the later
        // level gets the value.
        for (auto level = chain.rbegin(); level != chain.rend() && !property; ++level)
            property = (*level)->FindProperty(name);
        // A property that is unknown, or stored with another kind, is skipped, and the field keeps
        // what CreateObject gave it. The kind is compared by number, so renumbering NdbFieldKind
        // would make stored values be skipped or misread.
        if (property && static_cast<std::uint8_t>(property->field.GetOps().kind) == kind) {
            std::size_t outerEnd = m_end;
            // Narrows the reader to this payload and widens it again before the result is looked
            // at. Nested objects narrow it further, each restoring the end it found.
            m_end = payloadEnd;
            bool ok = property->field.GetOps().read(property->field.Locate(&object), *this);
            m_end = outerEnd;
            if (!ok)
                return Fail(L"property " + name + L" is malformed");
            if (m_position != payloadEnd)
                return Fail(L"property " + name + L" has trailing data");
        }
        // Passes over the payload of a skipped property; after one that was read, the position is
        // already here.
        m_position = payloadEnd;
    }
    return true;
}

// --- entry points ---------------------------------------------------------

std::vector<char> NdbArchive::Write(const NdbObject* root) {
    return Write([root](NdbArchiveWriter& writer) { writer.WriteObject(root); });
}

// The callback has to write exactly one object, since Read expects one and refuses bytes after it.
// An empty callback gives an archive with an absent root.
std::vector<char> NdbArchive::Write(const std::function<void(NdbArchiveWriter&)>& writeRoot) {
    NdbArchiveWriter writer;
    writer.WriteBytes(kMagic, sizeof(kMagic));
    writer.WriteUInt32(kVersion);
    if (writeRoot)
        writeRoot(writer);
    else
        writer.WriteAbsentObject();
    return writer.GetBytes();
}

// A null result can also be a stored null root. Only the error text tells the two apart: it is
// cleared on success and filled on failure.
OwnerPtr<NdbObject> NdbArchive::Read(const std::vector<char>& bytes, std::wstring* error) {
    NdbArchiveReader reader(bytes);
    char magic[4] = {};
    std::uint32_t version = 0;
    OwnerPtr<NdbObject> root;
    if (!reader.ReadBytes(magic, sizeof(magic)) || std::memcmp(magic, kMagic, sizeof(magic)) != 0)
        reader.Fail(L"not an object archive");
    else if (!reader.ReadUInt32(version) || version != kVersion)
        reader.Fail(L"unsupported archive version");
    else if (reader.ReadObject(root) && reader.Remaining() != 0)
        reader.Fail(L"trailing data after the archive");
    // Trailing data is noticed only after the root has been read, so root may hold an object here;
    // it is dropped and null is returned.
    if (reader.HasFailed()) {
        if (error)
            *error = reader.GetError();
        return OwnerPtr<NdbObject>();
    }
    if (error)
        error->clear();
    return root;
}

}  // namespace zarn
