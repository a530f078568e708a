#pragma once
// Identifies a face or an edge while a body builder creates it, so that a
// node-id asker can hand out an id for it.
//
// The encoding data set is never empty when a builder makes it. Its first
// value tells the kind: 0 for a face, 1 for an edge. The following values say
// which one (see KyBodyBuilder for the values of each builder).
#include <cstdint>
#include <utility>
#include <vector>

namespace zarn {

class KyTopoTrackingObject {
public:
    static constexpr std::int32_t FaceKind = 0;
    static constexpr std::int32_t EdgeKind = 1;

    KyTopoTrackingObject() = default;
    explicit KyTopoTrackingObject(std::vector<std::int32_t> encodingData) : m_encodingData(std::move(encodingData)) {}

    const std::vector<std::int32_t>& GetEncodingDataSet() const { return m_encodingData; }

    // Lexicographic order of the encoding data: a strict weak order, so the
    // objects can key a std::map.
    friend bool operator<(const KyTopoTrackingObject& a, const KyTopoTrackingObject& b) {
        return a.m_encodingData < b.m_encodingData;
    }
    friend bool operator==(const KyTopoTrackingObject& a, const KyTopoTrackingObject& b) {
        return a.m_encodingData == b.m_encodingData;
    }
    friend bool operator!=(const KyTopoTrackingObject& a, const KyTopoTrackingObject& b) { return !(a == b); }

private:
    std::vector<std::int32_t> m_encodingData;
};

}  // namespace zarn
