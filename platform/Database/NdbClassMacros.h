#pragma once
// Declaration helpers for the platform's own schema-described classes (element
// bases, component bases, family service classes). They have no persisted
// fields; each gets an interned class type, a class id and a registered schema
// so that derived classes can name them as schema parents.
#include "platform/Database/NdbClassSchema.h"
#include "platform/Database/NdbObject.h"
#include "platform/DevService/UniqueString.h"

#define ZARN_NDB_CLASS(Class)                                        \
public:                                                              \
    static const char* ClassType();                                  \
    static const ::zarn::ClassId& GetClassId();                      \
    static ::zarn::NdbClassSchema* GetStaticClassSchema();           \
    void* QueryObject(const char* classType) const override;         \
    const ::zarn::NdbClassSchema* GetClassSchema() const override;

namespace zarn::detail {
// The platform modules' identity for the schemas they register.
inline constexpr _GUID kPlatformModuleGuid = {
    0x6A0C2E51, 0x93B4, 0x4D27, {0xA1, 0x58, 0x2F, 0x7E, 0x0B, 0xC4, 0x91, 0x3E}};

template <class X>
OwnerPtr<NdbObject> MakePlatformObject() {
    return OwnerPtr<NdbObject>(new X(), OwnerPtrDeleter<X>());
}
}  // namespace zarn::detail

// Factory is an expression giving an NdbClassSchema::Factory, or nullptr for
// classes that are only bases. QueryObject answers the object for its own
// class type and otherwise what Parent answers.
#define ZARN_NDB_CLASS_IMPL(Class, Parent, ParentName, SchemaName, ClassIdText, Factory)                   \
    namespace {                                                                                            \
    ::zarn::NdbClassSchema*& SchemaSlotOf##SchemaName() {                                                  \
        static ::zarn::NdbClassSchema* schema = nullptr;                                                   \
        return schema;                                                                                     \
    }                                                                                                      \
    struct RegisterSchema##SchemaName {                                                                    \
        RegisterSchema##SchemaName() {                                                                     \
            SchemaSlotOf##SchemaName() = ::zarn::NdbClassSchemaLibraryOfCode::GetInstance()->CreateClassSchema( \
                Parent::GetClassId(), Class::GetClassId(), ParentName, L## #SchemaName, Factory,           \
                ::zarn::detail::kPlatformModuleGuid, L"Zarn");                                             \
        }                                                                                                  \
    };                                                                                                     \
    const RegisterSchema##SchemaName s_registerSchema##SchemaName;                                         \
    }                                                                                                      \
    const char* Class::ClassType() {                                                                       \
        static const char* const type = ::zarn::UniqueString::Find(#Class, true)->GetChars();              \
        return type;                                                                                       \
    }                                                                                                      \
    const ::zarn::ClassId& Class::GetClassId() {                                                           \
        static const ::zarn::ClassId id{std::wstring(ClassIdText)};                                        \
        return id;                                                                                         \
    }                                                                                                      \
    ::zarn::NdbClassSchema* Class::GetStaticClassSchema() { return SchemaSlotOf##SchemaName(); }           \
    const ::zarn::NdbClassSchema* Class::GetClassSchema() const { return SchemaSlotOf##SchemaName(); }     \
    void* Class::QueryObject(const char* classType) const {                                                \
        if (!classType)                                                                                    \
            return nullptr;                                                                                \
        if (classType == Class::ClassType())                                                               \
            return const_cast<Class*>(this);                                                               \
        return Parent::QueryObject(classType);                                                             \
    }
