#include "src/TqFamilyParameterComparer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Geometry/IGeometry.h"

namespace tq {

bool FamilyParameterComparer::HasSameValue(const zarn::IGeometry* a, const zarn::IGeometry* b) {
    if (!a || !b)
        return !a && !b;
    std::wstring textB = b->ToText();
    std::wstring textA = a->ToText();
    // An empty text is a geometry without a written form: it equals nothing.
    return !textA.empty() && textA == textB;
}

bool FamilyParameterComparer::IsLessThan(const zarn::IGeometry* a, const zarn::IGeometry* b) {
    if (!a)
        return b != nullptr;
    if (!b)
        return false;
    std::vector<char> bytesA;
    std::vector<char> bytesB;
    const bool writtenA = a->WriteBytes(bytesA);
    const bool writtenB = b->WriteBytes(bytesB);
    if (!writtenA || !writtenB)
        return writtenA;  // a geometry without a byte form comes after every one with it
    // Signed bytes whatever the platform's char is, so the order is the same everywhere.
    const size_t common = bytesA.size() < bytesB.size() ? bytesA.size() : bytesB.size();
    for (size_t i = 0; i < common; ++i) {
        auto x = static_cast<std::int8_t>(static_cast<unsigned char>(bytesA[i]));
        auto y = static_cast<std::int8_t>(static_cast<unsigned char>(bytesB[i]));
        if (x != y)
            return x < y;
    }
    return bytesA.size() < bytesB.size();
}

}  // namespace tq
