#pragma once
// The structured value of a custom-data family parameter (a contour, for
// example). The platform asks the value for its identity and version, copies
// it and compares two values; a caller finds the concrete class by asking
// QueryObject for that class's interned class type.
#include <string>

#include "platform/Database/NdbObject.h"
#include "platform/Foundation/OwnerPtr.h"

namespace zarn {

class IParameterCustomData : public NdbObjectSchematic {
public:
    static const char* ClassType();

    // Null for null, this object for ClassType(), else NdbObjectSchematic's answer.
    void* QueryObject(const char* classType) const override;

    virtual std::wstring GetCustomDataId() const = 0;
    virtual int GetVersion() const = 0;
    // A deep copy: changing it leaves this value as it was.
    virtual OwnerPtr<IParameterCustomData> Clone() const = 0;
    // Both false for a null other or a value of another class.
    virtual bool HasSameValue(const IParameterCustomData* other) const = 0;
    virtual bool IsLessThan(const IParameterCustomData* other) const = 0;
};

}  // namespace zarn
