/*
 * Answers class queries on custom parameter values, passing types other than its own to the base
 * class.
 */
#include "platform/Model/IParameterCustomData.h"

#include "platform/DevService/UniqueString.h"

namespace zarn {

const char* IParameterCustomData::ClassType() {
    static const char* const type = UniqueString::Find("zarn::IParameterCustomData", true)->GetChars();
    return type;
}

void* IParameterCustomData::QueryObject(const char* classType) const {
    if (!classType)
        return nullptr;
    // Compares addresses, not text, so the caller must pass the interned pointer.
    if (classType == IParameterCustomData::ClassType())
        return const_cast<IParameterCustomData*>(this);
    return NdbObjectSchematic::QueryObject(classType);
}

}  // namespace zarn
