#pragma once
// Small value types and codes of the modelling platform.
#include <cstdint>
#include <functional>

#include "platform/Foundation/ElementId.h"

namespace zarn {

enum class ElementCreationOptions : int { Normal = 0, Transient = 1 };
enum class CollaborationScope : int { Local = 0, Shared = 1 };
enum class TransactionErrorType : int { Warning = 1, Error = 2, General = 3 };
enum class NotificationTypes : int { Info = 0, Warning = 1, Error = 2 };

// Identifies one piece of regeneration data: which element it belongs to and
// which of the element's data it is. Calculators name their output by one and
// report their inputs as a list of them.
class RegenDataId {
public:
    enum DataKind : int {
        None = 0,
        GraphicsShape = 1,     // the element's graphics shape (model shape)
        Parameters = 2,        // the element's parameters
        CurrentTypeName = 3,   // the family's current type name
    };

    RegenDataId() = default;
    RegenDataId(ElementId objectId, int dataKind) : m_objectId(objectId), m_dataKind(dataKind) {}

    ElementId GetObjectId() const { return m_objectId; }
    int GetDataKind() const { return m_dataKind; }
    bool IsValid() const { return m_objectId.IsValid() && m_dataKind != None; }

    friend bool operator==(const RegenDataId& a, const RegenDataId& b) {
        return a.m_objectId == b.m_objectId && a.m_dataKind == b.m_dataKind;
    }
    friend bool operator!=(const RegenDataId& a, const RegenDataId& b) { return !(a == b); }
    friend bool operator<(const RegenDataId& a, const RegenDataId& b) {
        return a.m_objectId != b.m_objectId ? a.m_objectId < b.m_objectId : a.m_dataKind < b.m_dataKind;
    }

private:
    ElementId m_objectId;
    int m_dataKind = None;
};

}  // namespace zarn
