#pragma once
// What the database knows of one persisted field: its kind codes, width, name,
// type string and where it lives in the object.
//
// The field's place is given as an NdbFieldOffset made from a member pointer
// (&X::m_width). A member pointer works for every class layout, where offsetof
// is only defined for standard-layout classes, and it carries the field's C++
// type, so that a registration naming the wrong field type is refused instead
// of reading the wrong bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Database/NdbObject.h"
#include "platform/Database/NdbVector.h"
#include "platform/Foundation/ElementId.h"
#include "platform/Foundation/OwnerPtr.h"
#include "platform/Math/Vector3d.h"

namespace zarn {

class NdbArchiveWriter;
class NdbArchiveReader;

// Codes passed by the registrations; see NdbFieldKind for what each kind holds.
enum class NdbPropertySchemaType : int {
    Invalid = 0,
    Value = 1,           // a plain value: double, 32-bit enumeration, Vector3d
    ElementIdValue = 2,  // an ElementId
    OwnedObject = 8,     // an OwnerPtr<T>
    OwnedObjectList = 10,
};
enum class IntOrFloatType : std::uint8_t {
    None = 0,
    Float = 2,
    Compound = 9,  // enumerations and vectors
    Identifier = 10,
};
enum class IntBaseType : std::uint8_t {
    None = 0,
    Integer = 1,
};

// What a registration answers. RawPointer (7) is a raw pointer field, which
// the archive cannot follow.
enum class NdbAddPropertyResult : int {
    NotAdded = 0,       // no schema
    Added = 1,
    DuplicateName = 2,  // the schema already has a property of that name
    KindMismatch = 3,   // the codes do not describe the field's type
    TypeMismatch = 4,   // the typed registration names another type than the field's
    RawPointer = 7,
};

enum class NdbFieldKind { Double, Enum32, Vector3d, ElementId, OwnedObject, OwnedObjectList, Unsupported };

// Type-erased operations on one field type: copy (deep for owned objects),
// archive write and read.
struct NdbFieldOps {
    NdbFieldKind kind = NdbFieldKind::Unsupported;
    const std::type_info* fieldType = nullptr;
    std::size_t size = 0;
    void (*copy)(const void* source, void* target) = nullptr;
    void (*write)(const void* field, NdbArchiveWriter& writer) = nullptr;
    bool (*read)(void* field, NdbArchiveReader& reader) = nullptr;
};

// Services the field operations call; defined with the copy and the archive.
OwnerPtr<NdbObject> NdbCopyOwnedObject(const NdbObject* source);
void NdbWriteOwnedObject(NdbArchiveWriter& writer, const NdbObject* object);
bool NdbReadOwnedObject(NdbArchiveReader& reader, OwnerPtr<NdbObject>& object);
// Owned objects that are no database objects (geometry) are archived through a
// codec registered for their declared type (see NdbArchive.h).
void NdbWriteForeignObject(NdbArchiveWriter& writer, const std::type_info& type, const void* object);
bool NdbReadForeignObject(NdbArchiveReader& reader, const std::type_info& type, void*& object);
void NdbWriteInt32(NdbArchiveWriter& writer, std::int32_t value);
void NdbWriteInt64(NdbArchiveWriter& writer, std::int64_t value);
void NdbWriteDouble(NdbArchiveWriter& writer, double value);
bool NdbReadInt32(NdbArchiveReader& reader, std::int32_t& value);
bool NdbReadInt64(NdbArchiveReader& reader, std::int64_t& value);
bool NdbReadDouble(NdbArchiveReader& reader, double& value);

namespace detail {

template <class T>
struct OwnedElement {
    using type = void;
};
template <class T>
struct OwnedElement<OwnerPtr<T>> {
    using type = T;
};
template <class T>
struct OwnedListElement {
    using type = void;
};
template <class T>
struct OwnedListElement<NdbVector<OwnerPtr<T>>> {
    using type = T;
};

template <class T, class = void>
struct HasClone : std::false_type {};
template <class T>
struct HasClone<T, std::void_t<decltype(std::declval<const T&>().Clone())>> : std::true_type {};

template <class F>
constexpr NdbFieldKind KindOf() {
    if constexpr (std::is_same<F, double>::value)
        return NdbFieldKind::Double;
    else if constexpr (std::is_enum<F>::value && sizeof(F) == 4)
        return NdbFieldKind::Enum32;
    else if constexpr (std::is_same<F, Vector3d>::value)
        return NdbFieldKind::Vector3d;
    else if constexpr (std::is_same<F, ElementId>::value)
        return NdbFieldKind::ElementId;
    else if constexpr (!std::is_void<typename OwnedElement<F>::type>::value)
        return NdbFieldKind::OwnedObject;
    else if constexpr (!std::is_void<typename OwnedListElement<F>::type>::value)
        return NdbFieldKind::OwnedObjectList;
    else
        return NdbFieldKind::Unsupported;
}

// A deep copy of one owned object: database objects through their schemas,
// other objects (geometry) through their own Clone.
template <class T>
OwnerPtr<T> CopyOwned(const OwnerPtr<T>& source) {
    if (!source)
        return OwnerPtr<T>();
    if constexpr (std::is_base_of<NdbObject, T>::value) {
        return OwnerPtrCast<T>(NdbCopyOwnedObject(source.get()));
    } else {
        static_assert(HasClone<T>::value, "an owned object that is no database object must offer Clone()");
        return OwnerPtrCast<T>(source->Clone());
    }
}

template <class T>
void WriteOwned(NdbArchiveWriter& writer, const OwnerPtr<T>& field) {
    if constexpr (std::is_base_of<NdbObject, T>::value)
        NdbWriteOwnedObject(writer, field.get());
    else
        NdbWriteForeignObject(writer, typeid(T), field.get());
}

template <class T>
bool ReadOwned(NdbArchiveReader& reader, OwnerPtr<T>& field) {
    if constexpr (std::is_base_of<NdbObject, T>::value) {
        OwnerPtr<NdbObject> object;
        if (!NdbReadOwnedObject(reader, object))
            return false;
        bool wasPresent = static_cast<bool>(object);
        field = OwnerPtrCast<T>(std::move(object));
        return !wasPresent || static_cast<bool>(field);  // an object of a foreign class is malformed data
    } else {
        void* object = nullptr;
        bool ok = NdbReadForeignObject(reader, typeid(T), object);
        field = OwnerPtr<T>(static_cast<T*>(object));
        return ok;
    }
}

template <class F>
const NdbFieldOps& FieldOpsOf() {
    static const NdbFieldOps ops = [] {
        NdbFieldOps o;
        o.kind = KindOf<F>();
        o.fieldType = &typeid(F);
        o.size = sizeof(F);
        if constexpr (KindOf<F>() == NdbFieldKind::Double) {
            o.copy = [](const void* s, void* t) { *static_cast<F*>(t) = *static_cast<const F*>(s); };
            o.write = [](const void* f, NdbArchiveWriter& w) { NdbWriteDouble(w, *static_cast<const F*>(f)); };
            o.read = [](void* f, NdbArchiveReader& r) { return NdbReadDouble(r, *static_cast<F*>(f)); };
        } else if constexpr (KindOf<F>() == NdbFieldKind::Enum32) {
            o.copy = [](const void* s, void* t) { *static_cast<F*>(t) = *static_cast<const F*>(s); };
            o.write = [](const void* f, NdbArchiveWriter& w) {
                NdbWriteInt32(w, static_cast<std::int32_t>(*static_cast<const F*>(f)));
            };
            o.read = [](void* f, NdbArchiveReader& r) {
                std::int32_t v = 0;
                if (!NdbReadInt32(r, v))
                    return false;
                *static_cast<F*>(f) = static_cast<F>(v);
                return true;
            };
        } else if constexpr (KindOf<F>() == NdbFieldKind::Vector3d) {
            o.copy = [](const void* s, void* t) { *static_cast<F*>(t) = *static_cast<const F*>(s); };
            o.write = [](const void* f, NdbArchiveWriter& w) {
                const Vector3d& v = *static_cast<const F*>(f);
                NdbWriteDouble(w, v.X());
                NdbWriteDouble(w, v.Y());
                NdbWriteDouble(w, v.Z());
            };
            o.read = [](void* f, NdbArchiveReader& r) {
                double x = 0, y = 0, z = 0;
                if (!NdbReadDouble(r, x) || !NdbReadDouble(r, y) || !NdbReadDouble(r, z))
                    return false;
                *static_cast<F*>(f) = Vector3d(x, y, z);
                return true;
            };
        } else if constexpr (KindOf<F>() == NdbFieldKind::ElementId) {
            o.copy = [](const void* s, void* t) { *static_cast<F*>(t) = *static_cast<const F*>(s); };
            o.write = [](const void* f, NdbArchiveWriter& w) { NdbWriteInt64(w, static_cast<const F*>(f)->AsInt64()); };
            o.read = [](void* f, NdbArchiveReader& r) {
                std::int64_t v = 0;
                if (!NdbReadInt64(r, v))
                    return false;
                *static_cast<F*>(f) = ElementId(v);
                return true;
            };
        } else if constexpr (KindOf<F>() == NdbFieldKind::OwnedObject) {
            o.copy = [](const void* s, void* t) { *static_cast<F*>(t) = CopyOwned(*static_cast<const F*>(s)); };
            o.write = [](const void* f, NdbArchiveWriter& w) { WriteOwned(w, *static_cast<const F*>(f)); };
            o.read = [](void* f, NdbArchiveReader& r) { return ReadOwned(r, *static_cast<F*>(f)); };
        } else if constexpr (KindOf<F>() == NdbFieldKind::OwnedObjectList) {
            using T = typename OwnedListElement<F>::type;
            // Entries are copied one by one; empty entries stay empty entries.
            o.copy = [](const void* s, void* t) {
                const auto& source = static_cast<const F*>(s)->Items();
                std::vector<OwnerPtr<T>> copy;
                copy.reserve(source.size());
                for (const OwnerPtr<T>& entry : source)
                    copy.push_back(CopyOwned(entry));
                static_cast<F*>(t)->Items() = std::move(copy);
            };
            o.write = [](const void* f, NdbArchiveWriter& w) {
                const auto& items = static_cast<const F*>(f)->Items();
                NdbWriteInt32(w, static_cast<std::int32_t>(items.size()));
                for (const OwnerPtr<T>& entry : items)
                    WriteOwned(w, entry);
            };
            o.read = [](void* f, NdbArchiveReader& r) {
                std::int32_t count = 0;
                if (!NdbReadInt32(r, count) || count < 0)
                    return false;
                std::vector<OwnerPtr<T>> items;
                for (std::int32_t i = 0; i < count; ++i) {
                    OwnerPtr<T> entry;
                    if (!ReadOwned(r, entry))
                        return false;
                    items.push_back(std::move(entry));
                }
                static_cast<F*>(f)->Items() = std::move(items);
                return true;
            };
        }
        return o;
    }();
    return ops;
}

template <class X, class F>
std::ptrdiff_t MemberOffset(F X::*member) {
    // The Itanium C++ ABI (GCC, Clang) represents a data member pointer as the
    // member's byte offset within X.
    static_assert(sizeof(member) == sizeof(std::ptrdiff_t), "data member pointers are expected to be offsets");
    std::ptrdiff_t offset = 0;
    std::memcpy(&offset, &member, sizeof(offset));
    return offset;
}

}  // namespace detail

class NdbFieldOffset {
public:
    NdbFieldOffset() = default;
    template <class X, class F>
    NdbFieldOffset(F X::*member)  // NOLINT: implicit on purpose, registrations pass &X::m_field
        : m_ops(&detail::FieldOpsOf<F>()), m_byteOffset(detail::MemberOffset(member)),
          m_locate([member](NdbObject* object) -> void* { return &(static_cast<X*>(object)->*member); }),
          m_ownerType(&typeid(X)) {
        static_assert(std::is_base_of<NdbObject, X>::value, "persisted fields belong to database objects");
    }

    bool IsValid() const { return m_ops != nullptr; }
    const NdbFieldOps& GetOps() const { return *m_ops; }
    // Byte offset of the field within its declaring class.
    std::ptrdiff_t GetByteOffset() const { return m_byteOffset; }
    const std::type_info* GetOwnerType() const { return m_ownerType; }
    // The field inside object, which must be an object of the declaring class.
    void* Locate(NdbObject* object) const { return m_locate(object); }
    const void* Locate(const NdbObject* object) const { return m_locate(const_cast<NdbObject*>(object)); }

private:
    const NdbFieldOps* m_ops = nullptr;
    std::ptrdiff_t m_byteOffset = 0;
    std::function<void*(NdbObject*)> m_locate;
    const std::type_info* m_ownerType = nullptr;
};

struct NdbPropertySchema {
    NdbPropertySchemaType type = NdbPropertySchemaType::Invalid;
    IntOrFloatType intOrFloat = IntOrFloatType::None;
    IntBaseType intBase = IntBaseType::None;
    int width = 0;
    std::wstring name;
    std::wstring typeString;
    std::ptrdiff_t byteOffset = 0;
    int flags = 0;
    int position = 0;  // registration order within the schema, from 0
    NdbFieldOffset field;
};

}  // namespace zarn
