/*
 * Gives the root database object its class type, its schema and its default behaviour. The root
 * schema is registered during static initialisation and kept in one shared slot, from which
 * GetClassSchema answers later. QueryObject identifies a class by the address of its class type
 * string, and a container passes what it does not recognise on to the root.
 */
#include "platform/Database/NdbObject.h"

#include "platform/Database/NdbClassMacros.h"
#include "platform/Database/NdbClassSchema.h"
#include "platform/DevService/UniqueString.h"

namespace zarn {

namespace {
// The platform's own module identity for the root schema.
constexpr _GUID kDatabaseModuleGuid = {0x6A0C2E51, 0x93B4, 0x4D27, {0xA1, 0x58, 0x2F, 0x7E, 0x0B, 0xC4, 0x91, 0x3D}};

// Returned by reference so that the registration can assign through it. The slot holds null until
// then, which is what GetClassSchema answers if it is called earlier during load.
NdbClassSchema*& ObjectSchema() {
    static NdbClassSchema* schema = nullptr;
    return schema;
}

// Registered before the schematic below, so that the root comes first.
struct RegisterRootSchema {
    RegisterRootSchema() {
        ObjectSchema() = NdbClassSchemaLibraryOfCode::GetInstance()->CreateClassSchema(
            ClassId(), NdbObject::GetClassId(), L"", L"NdbObject", nullptr, kDatabaseModuleGuid, L"ZarnDatabase");
    }
};
// Namespace-scope objects of one source file are constructed in the order they are written, so the
// position of this line is what puts the root first.
const RegisterRootSchema s_registerRootSchema;
}  // namespace

ZARN_NDB_CLASS_IMPL(zarn::NdbObjectSchematic, NdbObject, L"zarn::NdbObject", NdbObjectSchematic,
                    L"9D41F6B0 - 27A3 - 4C85 - B0E9 - 6F12A4D7C358", &detail::MakePlatformObject<NdbObjectSchematic>)

const char* NdbObject::ClassType() {
    static const char* const type = UniqueString::Find("zarn::NdbObject", true)->GetChars();
    return type;
}

const ClassId& NdbObject::GetClassId() {
    static const ClassId id(L"3B0E7A52 - 1C4D - 4F8E - 9A61 - 5D2C7B8E0F13");
    return id;
}

void* NdbObject::QueryObject(const char* classType) const {
    // Compares addresses, not text: a separate buffer that also spells "zarn::NdbObject" gets
    // null. Callers must pass the pointer that ClassType() returned.
    if (classType && classType == NdbObject::ClassType())
        return const_cast<NdbObject*>(this);
    return nullptr;
}

const NdbObject* NdbObject::GetTopOwnerObject() const { return this; }
// A derived class that does not override this, such as NdbObjectContainer, answers the root's
// schema; CopyObject returns empty for such an object.
const NdbClassSchema* NdbObject::GetClassSchema() const { return ObjectSchema(); }
bool NdbObject::CheckClassInheritanceRelationship() const { return true; }
bool NdbObject::IsComplete() const { return m_isComplete; }
void NdbObject::SetIsComplete(bool complete) { m_isComplete = complete; }
const void* NdbObject::GetContaineeData() const { return nullptr; }
NdbObject::~NdbObject() = default;
void NdbObject::OnCloned(const NdbObject* /*source*/) {}
void NdbObject::OnUnserialized() {}

NdbObjectSchematic::~NdbObjectSchematic() = default;
void NdbObjectSchematic::OnCloned(const NdbObject* source) { NdbObject::OnCloned(source); }
void NdbObjectSchematic::OnUnserialized() { NdbObject::OnUnserialized(); }

const char* NdbObjectContainer::ClassType() {
    static const char* const type = UniqueString::Find("zarn::NdbObjectContainer", true)->GetChars();
    return type;
}

void* NdbObjectContainer::QueryObject(const char* classType) const {
    if (classType && classType == NdbObjectContainer::ClassType())
        return const_cast<NdbObjectContainer*>(this);
    return NdbObject::QueryObject(classType);
}

}  // namespace zarn
