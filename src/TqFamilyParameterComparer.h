#pragma once
// Sameness and order of geometry members of custom family parameter data.
// Sameness is decided on the geometries' text forms, order on their byte
// forms; neither is derived from the other. Either geometry may be null.
#include "src/DorvaneExport.h"

namespace zarn {
class IGeometry;
}

namespace tq {

class DORVANE_EXPORT FamilyParameterComparer {
public:
    FamilyParameterComparer() {}
    ~FamilyParameterComparer() {}
    FamilyParameterComparer& operator=(const FamilyParameterComparer&) { return *this; }

    // Both null, or identical text forms (no tolerance). A geometry without a
    // written form (an empty text) is the same as nothing, itself included.
    bool HasSameValue(const zarn::IGeometry* a, const zarn::IGeometry* b);
    // Null first; otherwise byte forms in lexicographic order, each byte read
    // as a signed 8-bit value, a proper prefix before its extensions. A
    // geometry without a byte form comes last.
    bool IsLessThan(const zarn::IGeometry* a, const zarn::IGeometry* b);
};

}  // namespace tq
