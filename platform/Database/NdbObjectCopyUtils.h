#pragma once
// Deep copies driven by the class schemas: a copy is made by the class's
// factory and receives a copy of every persisted field of the schema chain.
// Owned database objects are copied the same way, owned geometry through its
// Clone, lists entry by entry (empty entries stay empty). Fields that are not
// persisted keep what the factory gave them. The source is never changed.
#include "platform/Database/NdbObject.h"
#include "platform/Foundation/OwnerPtr.h"

namespace zarn {

class NdbObjectCopyUtils {
public:
    // Empty for a null source, and (with a warning) for an object whose class
    // has no registered schema of its own or no factory.
    static OwnerPtr<NdbObject> CopyObject(const NdbObject* source);

    // The copy as T, keeping ownership; empty when the copy is no T.
    template <class T>
    static OwnerPtr<T> CopyObjectAs(const NdbObject* source) {
        return OwnerPtrCast<T>(CopyObject(source));
    }
};

}  // namespace zarn
