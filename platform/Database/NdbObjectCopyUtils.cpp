/*
 * Makes a deep copy by walking the schemas of the source's class. The schema's factory makes the
 * target, each property's copy operation fills one field, and OnCloned runs last. Owned database
 * objects come back through NdbCopyOwnedObject, so the copy recurses down the ownership tree.
 */
#include "platform/Database/NdbObjectCopyUtils.h"

#include "platform/Database/NdbClassSchema.h"
#include "platform/DevService/DebugMessageMgr.h"

#include <typeinfo>

namespace zarn {

OwnerPtr<NdbObject> NdbCopyOwnedObject(const NdbObject* source) { return NdbObjectCopyUtils::CopyObject(source); }

OwnerPtr<NdbObject> NdbObjectCopyUtils::CopyObject(const NdbObject* source) {
    if (!source)
        return OwnerPtr<NdbObject>();
    const NdbClassSchema* schema = source->GetClassSchema();
    OwnerPtr<NdbObject> copy = schema ? schema->CreateObject() : OwnerPtr<NdbObject>();
    if (!copy) {
        DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(
            "NdbObjectCopyUtils.cpp", __LINE__, "zarn::NdbObjectCopyUtils::CopyObject",
            L"the object's class has no registered schema with a factory", L"zarn", L"");
        return copy;
    }
    // A class that answers an ancestor's schema would be copied as that
    // ancestor, losing its own part.
    const NdbObject& made = *copy;
    // On references to a polymorphic class, typeid gives the dynamic type, so this compares the
    // real classes of the two objects.
    if (typeid(made) != typeid(*source)) {
        DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(
            "NdbObjectCopyUtils.cpp", __LINE__, "zarn::NdbObjectCopyUtils::CopyObject",
            L"the object's class has no registered schema of its own", L"zarn", L"");
        return OwnerPtr<NdbObject>();
    }
    // The chain supplies the fields declared by ancestors too. A nested object that cannot be
    // copied gives an empty field and does not stop this loop.
    for (const NdbClassSchema* level : NdbClassSchemaLibraryOfCode::GetInstance()->GetSchemaChain(schema))
        for (const NdbPropertySchema& property : level->GetProperties())
            property.field.GetOps().copy(property.field.Locate(source), property.field.Locate(copy.get()));
    copy->OnCloned(source);
    return copy;
}

}  // namespace zarn
