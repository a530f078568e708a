#pragma once
// The glue that makes a library class persistent: an interned class type, a
// class id, a class schema registered under the library's module identity
// with a factory, one property schema per persisted field, and accessors that
// announce every change of a persisted field.
//
// A persistent class states only its values:
//
//   // header, inside the class body (any access section; it ends private):
//   TQ_PERSISTENT_CLASS(tq::RampPositionLine, zarn::NdbObjectSchematic)
//   TQ_PERSISTENT_PROPERTY(zarn::OwnerPtr<zarn::ICurve2d>, Curve, L"zarn::OwnerPtr<zarn::ICurve2d>")
//   TQ_PERSISTENT_PROPERTY(double, SlopeAngle, L"double")
//   TQ_PERSISTENT_LIST_PROPERTY(RampLandingProfile, LandingProfiles, L"zarn::OwnerPtr<RampLandingProfile>")
//
//   // implementation file:
//   TQ_PERSISTENT_CLASS_IMPL(tq::RampPositionLine, zarn::NdbObjectSchematic,
//                            L"7A52977B - 5646 - 47BD - BC67 - 656981EF618F")
//   TQ_PERSISTENT_CLASS_REGISTER(tq::RampPositionLine, DORVANE_LOAD_RAMP_CONTOUR_SCHEMAS)
//
// The first name is the class's full name (it becomes the class type and,
// without namespace, the schema name), the second the schema parent's full
// name (it also answers QueryObject for class types this class does not own).
// Properties are registered in declaration order: each adder registers its
// field and calls the adder of the next one.
//
// Every persisted field has an in-class initialiser: the factory zero-fills
// the storage before it constructs the object, but the compiler may drop that
// fill as a dead store, so the initialiser is what actually guarantees a
// factory-made object starts at zero, empty owner pointers and empty lists.
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Database/NdbClassSchema.h"
#include "platform/Database/NdbDataChangeUtils.h"
#include "platform/Database/NdbObject.h"
#include "platform/Database/NdbVector.h"
#include "platform/DevService/UniqueString.h"
#include "platform/Foundation/Guid.h"
#include "platform/Foundation/OwnerPtr.h"
#include "platform/Model/ElementComponents.h"
#include "src/DorvaneExport.h"
#include "src/TqModule.h"

namespace tq {

namespace detail {

template <int I>
struct PropertyIndex {};

// Compares "class " + declaredName with the run-time name of the type in the
// form a correctly declared class has on this compiler, and raises the
// platform assertion on a mismatch. Registration goes on either way.
DORVANE_EXPORT bool CheckDeclaredFullName(const std::type_info& type, const char* declaredName, const char* file,
                                          int line, const char* function);
// The function named is className::adder.
DORVANE_EXPORT void RaiseRawPointerAssertion(const char* file, int line, const char* className, const char* adder);
// The schema name: the full name without its namespace.
DORVANE_EXPORT std::wstring SchemaNameOf(const char* fullName);
DORVANE_EXPORT std::wstring Widen(const char* text);

inline void AnnounceBefore(const zarn::NdbObject* object) {
    zarn::NdbDataChangeUtils::ValidatePropertyChange(object);
    zarn::NdbDataChangeUtils::NotifyElementPreChange(object);
}
inline void AnnounceAfter(const zarn::NdbObject* object) { zarn::NdbDataChangeUtils::NotifyElementPostChange(object); }

template <class X>
zarn::OwnerPtr<zarn::NdbObject> CreateZeroFilled() {
    void* storage = ::operator new(sizeof(X));
    std::memset(storage, 0, sizeof(X));
    X* object = nullptr;
    try {
        object = new (storage) X();
    } catch (...) {
        ::operator delete(storage);
        throw;
    }
    return zarn::OwnerPtr<zarn::NdbObject>(object, zarn::OwnerPtrDeleter<X>());
}

}  // namespace detail
}  // namespace tq

#define TQ_PERSISTENT_CLASS(Class, Parent)                                                  \
public:                                                                                     \
    static const char* ClassType();                                                         \
    static const ::zarn::ClassId& GetClassId();                                             \
    static void AddNdbSchema();                                                             \
    static ::zarn::OwnerPtr<::zarn::NdbObject> CreateNdbObject();                           \
    static ::zarn::NdbClassSchema* GetStaticClassSchema();                                  \
    static ::zarn::NdbClassSchema* ms_pNdbClassSchema;                                      \
    void* QueryObject(const char* classType) const override;                                \
    const ::zarn::NdbClassSchema* GetClassSchema() const override;                          \
    bool CheckClassInheritanceRelationship() const override;                                \
                                                                                            \
private:                                                                                    \
    using NdbThisClass = Class;                                                             \
    static constexpr const char* NdbClassName = #Class;                                     \
    static constexpr int NdbPropertyCounterBase = __COUNTER__;                              \
    template <int I>                                                                        \
    static void NdbAddPropertyAt(::tq::detail::PropertyIndex<I>) {}

// A property's place in the registration chain: its index (counted from the
// class macro) and the chain link that calls its adder. Ends private.
#define TQ_PERSISTENT_PROPERTY_SLOT(Name)                                                                    \
private:                                                                                                     \
    static constexpr int NdbIndexOf##Name = __COUNTER__ - NdbPropertyCounterBase;                            \
    static void NdbAddPropertyAt(::tq::detail::PropertyIndex<NdbIndexOf##Name>) { AddNdb##Name##Property(); }

#define TQ_PERSISTENT_PROPERTY(Type, Name, TypeString)                                                       \
public:                                                                                                      \
    using NdbTypeOf##Name = Type;                                                                            \
                                                                                                             \
protected:                                                                                                   \
    const NdbTypeOf##Name& Get##Name##__() const { return m_##Name; }                                                   \
    NdbTypeOf##Name& Get##Name##FW__() {                                                                                \
        ::tq::detail::AnnounceBefore(this);                                                                  \
        return m_##Name;                                                                                     \
    }                                                                                                        \
    void Set##Name##__(const NdbTypeOf##Name& value) {                                                                  \
        ::tq::detail::AnnounceBefore(this);                                                                  \
        m_##Name = value;                                                                                    \
        ::tq::detail::AnnounceAfter(this);                                                                   \
    }                                                                                                        \
                                                                                                             \
    TQ_PERSISTENT_PROPERTY_SLOT(Name)                                                                        \
    static void AddNdb##Name##Property() {                                                                   \
        if (::zarn::InferTypeAndAddPropertySchema(static_cast<NdbTypeOf##Name*>(nullptr), ms_pNdbClassSchema, L## #Name, \
                                                  TypeString, &NdbThisClass::m_##Name, 273) ==               \
            ::zarn::NdbAddPropertyResult::RawPointer)                                                        \
            ::tq::detail::RaiseRawPointerAssertion(__FILE__, __LINE__, NdbClassName, "AddNdb" #Name "Property"); \
        NdbAddPropertyAt(::tq::detail::PropertyIndex<NdbIndexOf##Name + 1>());                               \
    }                                                                                                        \
    NdbTypeOf##Name m_##Name{};

#define TQ_PERSISTENT_LIST_PROPERTY(Element, Name, ElementTypeString)                                        \
protected:                                                                                                   \
    const std::vector<::zarn::OwnerPtr<Element>>& Get##Name##__() const { return m_##Name.Items(); }         \
    const ::zarn::NdbVector<::zarn::OwnerPtr<Element>>& Get##Name##AsNdbVector__() const { return m_##Name; } \
    std::vector<::zarn::OwnerPtr<Element>>& Get##Name##FW__() {                                              \
        ::tq::detail::AnnounceBefore(this);                                                                  \
        return m_##Name.Items();                                                                             \
    }                                                                                                        \
    void Set##Name##__(const std::vector<::zarn::OwnerPtr<Element>>& value) {                                \
        ::tq::detail::AnnounceBefore(this);                                                                  \
        ::zarn::AssignValue_DONT_USE(m_##Name, value);                                                       \
        ::tq::detail::AnnounceAfter(this);                                                                   \
    }                                                                                                        \
                                                                                                             \
    TQ_PERSISTENT_PROPERTY_SLOT(Name)                                                                        \
    static void AddNdb##Name##Property() {                                                                   \
        ::zarn::NdbClassSchema::AddPropertySchema(                                                           \
            ::zarn::NdbPropertySchemaType(10), ::zarn::IntOrFloatType(0), ::zarn::IntBaseType(0), 32,        \
            ms_pNdbClassSchema, L## #Name, std::wstring(L"zarn::NdbVector<") + ElementTypeString + L">",     \
            &NdbThisClass::m_##Name, 273);                                                                   \
        NdbAddPropertyAt(::tq::detail::PropertyIndex<NdbIndexOf##Name + 1>());                               \
    }                                                                                                        \
    ::zarn::NdbVector<::zarn::OwnerPtr<Element>> m_##Name;

#define TQ_PERSISTENT_CLASS_IMPL(Class, Parent, ClassIdText)                                                 \
    ::zarn::NdbClassSchema* Class::ms_pNdbClassSchema = nullptr;                                             \
    const char* Class::ClassType() {                                                                         \
        static const char* const s_classType = ::zarn::UniqueString::Find(#Class, true)->GetChars();         \
        return s_classType;                                                                                  \
    }                                                                                                        \
    const ::zarn::ClassId& Class::GetClassId() {                                                             \
        static const ::zarn::ClassId s_classId{std::wstring(ClassIdText)};                                   \
        return s_classId;                                                                                    \
    }                                                                                                        \
    ::zarn::OwnerPtr<::zarn::NdbObject> Class::CreateNdbObject() {                                           \
        return ::tq::detail::CreateZeroFilled<Class>();                                                      \
    }                                                                                                        \
    ::zarn::NdbClassSchema* Class::GetStaticClassSchema() { return ms_pNdbClassSchema; }                     \
    const ::zarn::NdbClassSchema* Class::GetClassSchema() const { return ms_pNdbClassSchema; }               \
    bool Class::CheckClassInheritanceRelationship() const { return true; }                                   \
    void* Class::QueryObject(const char* classType) const {                                                  \
        if (!classType)                                                                                      \
            return nullptr;                                                                                  \
        if (classType == Class::ClassType())                                                                 \
            return const_cast<Class*>(this);                                                                 \
        return Parent::QueryObject(classType);                                                               \
    }                                                                                                        \
    void Class::AddNdbSchema() {                                                                             \
        ::tq::detail::CheckDeclaredFullName(typeid(Class), #Class, __FILE__, __LINE__, #Class "::AddNdbSchema"); \
        ::tq::detail::CheckDeclaredFullName(typeid(Parent), #Parent, __FILE__, __LINE__,                     \
                                            #Class "::AddNdbSchema");                                        \
        std::function<::zarn::OwnerPtr<::zarn::NdbObject>()> factory = &Class::CreateNdbObject;              \
        ms_pNdbClassSchema = ::zarn::NdbClassSchemaLibraryOfCode::GetInstance()->CreateClassSchema(          \
            Parent::GetClassId(), Class::GetClassId(), ::tq::detail::Widen(#Parent),                         \
            ::tq::detail::SchemaNameOf(#Class), factory, ::tq::kModuleGuid, ::tq::s_moduleName);             \
        NdbAddPropertyAt(::tq::detail::PropertyIndex<1>());                                                  \
    }

// The three object-identity operations of a component class (one derived from
// a platform component base), answered by the platform for this component.
#define TQ_PERSISTENT_COMPONENT_IDENTITY()                                                                   \
public:                                                                                                      \
    _GUID GetClassGuid() override {                                                                          \
        return ::zarn::DbObjectUtils::GetClassGuidThroughBuiltInMethod(static_cast<const ::zarn::IObject*>(this)); \
    }                                                                                                        \
    ::zarn::ISerializationBehavior* GetSerializationBehavior() const override {                              \
        return ::zarn::DbObjectUtils::GetBuiltInSerializationBehavior(static_cast<const ::zarn::IObject*>(this)); \
    }                                                                                                        \
    ::zarn::ICloneBehavior* GetCloneBehavior() const override {                                              \
        return ::zarn::DbObjectUtils::GetBuiltInCloneBehavior(static_cast<const ::zarn::IObject*>(this));    \
    }                                                                                                        \
                                                                                                             \
private:

#define TQ_PERSISTENT_CONCAT_INNER(a, b) a##b
#define TQ_PERSISTENT_CONCAT(a, b) TQ_PERSISTENT_CONCAT_INNER(a, b)

// One registration object per class; within a file they run in the order
// written, across files in the order of their load steps (src/LoadOrder.h).
#define TQ_PERSISTENT_CLASS_REGISTER(Class, Step)                                                            \
    namespace {                                                                                              \
    struct TQ_PERSISTENT_CONCAT(NdbSchemaRegistration, __LINE__) {                                           \
        TQ_PERSISTENT_CONCAT(NdbSchemaRegistration, __LINE__)() { Class::AddNdbSchema(); }                   \
    };                                                                                                       \
    __attribute__((init_priority(Step))) const TQ_PERSISTENT_CONCAT(NdbSchemaRegistration, __LINE__)         \
        TQ_PERSISTENT_CONCAT(s_ndbSchemaRegistration, __LINE__);                                             \
    }
