#pragma once
// Class schemas: the database's knowledge of a persistent class (its id, its
// parent, its factory, the module it belongs to) and of its persisted fields.
// Schemas are registered while the modules are loaded and stay registered for
// the life of the process.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Database/ClassId.h"
#include "platform/Database/NdbPropertySchema.h"
#include "platform/Foundation/Guid.h"
#include "platform/Foundation/OwnerPtr.h"

namespace zarn {

class NdbClassSchema {
public:
    using Factory = std::function<OwnerPtr<NdbObject>()>;

    NdbClassSchema(const ClassId& parentId, const ClassId& id, const std::wstring& parentName,
                   const std::wstring& name, Factory factory, const _GUID& moduleGuid, const std::wstring& moduleName);

    const ClassId& GetClassId() const { return m_id; }
    const ClassId& GetParentClassId() const { return m_parentId; }
    const std::wstring& GetName() const { return m_name; }
    const std::wstring& GetParentName() const { return m_parentName; }
    const _GUID& GetModuleGuid() const { return m_moduleGuid; }
    const std::wstring& GetModuleName() const { return m_moduleName; }
    const Factory& GetFactory() const { return m_factory; }
    // A new object from the factory; empty when the schema has none.
    OwnerPtr<NdbObject> CreateObject() const;

    // The schema's own properties in registration order (not the parent's).
    const std::vector<NdbPropertySchema>& GetProperties() const { return m_properties; }
    const NdbPropertySchema* FindProperty(const std::wstring& name) const;

    // Registers one property. The three codes and the width must be those of
    // the field's kind (double 1,2,0,8; 32-bit enumeration 1,9,1,4; Vector3d
    // 1,9,1,24; ElementId 2,10,1,8; owner pointer 8,0,0,16; list of owner
    // pointers 10,0,0,32); other codes are refused with KindMismatch.
    static NdbAddPropertyResult AddPropertySchema(NdbPropertySchemaType type, IntOrFloatType intOrFloat,
                                                  IntBaseType intBase, int width, NdbClassSchema* schema,
                                                  const std::wstring& name, const std::wstring& typeString,
                                                  const NdbFieldOffset& offset, int flags);

private:
    ClassId m_parentId;
    ClassId m_id;
    std::wstring m_parentName;
    std::wstring m_name;
    Factory m_factory;
    _GUID m_moduleGuid{};
    std::wstring m_moduleName;
    std::vector<NdbPropertySchema> m_properties;
};

class NdbClassSchemaLibraryOfCode {
public:
    // Usable during static initialisation; never destroyed.
    static NdbClassSchemaLibraryOfCode* GetInstance();

    // Registers a schema and answers it. A second registration of the same
    // class id answers the first schema unchanged (with a warning); an invalid
    // class id is refused (null, with a warning).
    NdbClassSchema* CreateClassSchema(const ClassId& parentId, const ClassId& id, const std::wstring& parentName,
                                      const std::wstring& name, NdbClassSchema::Factory factory,
                                      const _GUID& moduleGuid, const std::wstring& moduleName);

    const NdbClassSchema* FindSchema(const ClassId& id) const;
    // The schema's chain from the topmost registered ancestor down to the
    // schema itself: the order in which fields are copied and archived.
    std::vector<const NdbClassSchema*> GetSchemaChain(const NdbClassSchema* schema) const;
    // Every schema, in the order the classes were registered.
    std::vector<const NdbClassSchema*> GetSchemas() const;

private:
    NdbClassSchemaLibraryOfCode() = default;
    mutable std::mutex m_mutex;
    std::map<ClassId, std::unique_ptr<NdbClassSchema>> m_schemas;
    std::vector<const NdbClassSchema*> m_registrationOrder;
};

namespace detail {
struct KindCodes {
    NdbPropertySchemaType type;
    IntOrFloatType intOrFloat;
    IntBaseType intBase;
    int width;
};
// The codes a registration passes for a field kind.
KindCodes CodesOfKind(NdbFieldKind kind);
void WarnNullClassSchema();
void WarnTypeMismatch(const std::wstring& name);
void WarnOwnerVectorAssignment();
}  // namespace detail

// Registers a field of one of the five typed kinds: a null pointer of the
// field's type selects the codes. With a null schema it warns
// "pClassSchema是空？" and answers NotAdded; a raw pointer field answers
// RawPointer; a field type other than the pointer's answers TypeMismatch.
template <class F>
NdbAddPropertyResult InferTypeAndAddPropertySchema(const F* /*selectsKind*/, NdbClassSchema* schema,
                                                   const std::wstring& name, const std::wstring& typeString,
                                                   const NdbFieldOffset& offset, int flags) {
    if (!schema) {
        detail::WarnNullClassSchema();
        return NdbAddPropertyResult::NotAdded;
    }
    if constexpr (std::is_pointer<F>::value) {
        return NdbAddPropertyResult::RawPointer;
    } else {
        constexpr NdbFieldKind kind = detail::KindOf<F>();
        static_assert(kind != NdbFieldKind::Unsupported && kind != NdbFieldKind::OwnedObjectList,
                      "typed registration covers double, 32-bit enumerations, Vector3d, ElementId and OwnerPtr");
        if (!offset.IsValid() || *offset.GetOps().fieldType != typeid(F)) {
            detail::WarnTypeMismatch(name);
            return NdbAddPropertyResult::TypeMismatch;
        }
        detail::KindCodes codes = detail::CodesOfKind(kind);
        return NdbClassSchema::AddPropertySchema(codes.type, codes.intOrFloat, codes.intBase, codes.width, schema,
                                                 name, typeString, offset, flags);
    }
}

// The assignment of a generated list setter: a list of owner pointers cannot
// be assigned (it would empty the source), so this only warns
// "包含zarn::OwnerPtr的vector不支持直接赋值" and leaves target unchanged.
template <class T>
void AssignValue_DONT_USE(std::vector<OwnerPtr<T>>& /*target*/, const std::vector<OwnerPtr<T>>& /*value*/) {
    detail::WarnOwnerVectorAssignment();
}
template <class T>
void AssignValue_DONT_USE(NdbVector<OwnerPtr<T>>& /*target*/, const std::vector<OwnerPtr<T>>& /*value*/) {
    detail::WarnOwnerVectorAssignment();
}

}  // namespace zarn
