/*
 * Holds a stair contour as lists of flight, landing and beam profiles plus the relations between
 * flights and landings, and gives it copying, equality and ordering. Equality and ordering both
 * compare the bytes from Encode, so a value that Encode does not write has no influence on either.
 * Anything added to the contour has to be added to CloneContour and Encode alike. The lists may
 * hold null entries, which copying and encoding keep in their places.
 */
#include "platform/FamilyCustomData/StairCustomData.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/DevService/UniqueString.h"

namespace tq {

namespace {

// A null entry stays null, so a copied list keeps its length and the position of each entry.
template <class T>
zarn::OwnerPtr<T> CloneEntry(const zarn::OwnerPtr<T>& opEntry) {
    return opEntry ? opEntry->Clone() : zarn::OwnerPtr<T>();
}

template <class T>
std::vector<zarn::OwnerPtr<T>> CloneList(const std::vector<zarn::OwnerPtr<T>>& list) {
    std::vector<zarn::OwnerPtr<T>> copy;
    copy.reserve(list.size());
    for (const zarn::OwnerPtr<T>& opEntry : list)
        copy.push_back(CloneEntry(opEntry));
    return copy;
}

// Byte form of a contour: every value in a fixed order, a presence byte
// before each optional part.
class ContourEncoder {
public:
    // Copies the object's memory as it stands, so T must be a plain type without pointers or
    // padding. The bytes follow the machine's byte order, and doubles compare by bit pattern: 0.0
    // and -0.0 differ.
    template <class T>
    void Value(const T& value) {
        const char* bytes = reinterpret_cast<const char*>(&value);
        m_bytes.insert(m_bytes.end(), bytes, bytes + sizeof(T));
    }
    void Geometry(const zarn::IGeometry* pGeometry) {
        Value<char>(pGeometry ? 1 : 0);
        if (!pGeometry)
            return;
        std::vector<char> bytes;
        // One geometry without bytes spoils the whole result: encoding runs on to the end, but the
        // flag is never set back.
        if (!pGeometry->WriteBytes(bytes))
            m_complete = false;
        // The length keeps neighbouring geometries apart; without it, parts of 2 and 1 bytes could
        // encode like parts of 1 and 2.
        Value<std::uint64_t>(bytes.size());
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    }
    // Writes the marker and answers the test in one call, so a caller cannot skip an absent part
    // without leaving a trace of it.
    bool Present(const void* pPart) {
        Value<char>(pPart ? 1 : 0);
        return pPart != nullptr;
    }
    // Empty when a geometry had no byte form.
    std::vector<char> Take() { return m_complete ? std::move(m_bytes) : std::vector<char>(); }

private:
    std::vector<char> m_bytes;
    bool m_complete = true;
};

void EncodeFlight(ContourEncoder& out, const StairFlightsProfile& flight) {
    // Left always comes before right, and an absent one still writes 0, so a flight with only a
    // left bounding encodes differently from one with only a right.
    for (const StairFlightsBoundingCurve* pBounding : {flight.GetLeftBounding(), flight.GetRightBounding()})
        if (out.Present(pBounding))
            out.Geometry(pBounding->GetCurve());
    // The count goes first so that the end of the list cannot be confused with the values after
    // it.
    out.Value<std::uint64_t>(flight.GetRiserCurves().size());
    for (const zarn::OwnerPtr<StairFlightsRiserCurve>& opRiser : flight.GetRiserCurves()) {
        if (!out.Present(opRiser.get()))
            continue;
        out.Geometry(opRiser->GetCurve());
        out.Value<int>(opRiser->GetNumber());
    }
    out.Value<char>(flight.GetIsEndWithRiser() ? 1 : 0);
    out.Value<double>(flight.GetFirstRiserExtendHeight());
}

// Null for a null object or one of another type. The cast from void* is sound because QueryObject
// returns a StairCustomData pointer for this class type.
const StairCustomData* AsContour(const zarn::IParameterCustomData* pOther) {
    return pOther ? static_cast<const StairCustomData*>(pOther->QueryObject(StairCustomData::ClassType())) : nullptr;
}

}  // namespace

StairCustomData::~StairCustomData() = default;

const char* StairCustomData::ClassType() {
    // Interned because class types are compared by pointer; the static limits the table lookup and
    // its lock to the first call.
    static const char* const classType = zarn::UniqueString::Find("tq::StairCustomData", true)->GetChars();
    return classType;
}

void* StairCustomData::QueryObject(const char* classType) const {
    // Compares addresses, not characters: an equal text stored elsewhere does not match here.
    // Other types are left to the base class.
    if (classType && classType == ClassType())
        return const_cast<StairCustomData*>(this);
    return zarn::IParameterCustomData::QueryObject(classType);
}

// Takes ownership and appends without a null check; the order of calls fixes the position of each
// profile.
void StairCustomData::AddFlightsProfile(zarn::OwnerPtr<StairFlightsProfile> opProfile) {
    m_flightsProfiles.push_back(std::move(opProfile));
}

void StairCustomData::AddLandingProfile(zarn::OwnerPtr<StairLandingProfile> opProfile) {
    m_landingProfiles.push_back(std::move(opProfile));
}

void StairCustomData::AddBeamProfile(zarn::OwnerPtr<StairBeamProfile> opProfile) {
    m_beamProfiles.push_back(std::move(opProfile));
}

void StairCustomData::AddRelation(const FlightsLandingRelation& relation) { m_relations.push_back(relation); }

// Builds a deep copy: the profiles are cloned one by one, so the two contours share none of them.
// The relations name flights and landings by number and are copied as values, which fit the copy
// because its lists keep the same order.
zarn::OwnerPtr<StairCustomData> StairCustomData::CloneContour() const {
    zarn::OwnerPtr<StairCustomData> opCopy = zarn::MakeOwner<StairCustomData>();
    opCopy->m_flightsProfiles = CloneList(m_flightsProfiles);
    opCopy->m_landingProfiles = CloneList(m_landingProfiles);
    opCopy->m_beamProfiles = CloneList(m_beamProfiles);
    opCopy->m_relations = m_relations;
    return opCopy;
}

std::wstring StairCustomData::GetCustomDataId() const { return L"StairCustomDataId"; }

int StairCustomData::GetVersion() const { return 1; }

zarn::OwnerPtr<zarn::IParameterCustomData> StairCustomData::Clone() const { return CloneContour(); }

// Even a contour with nothing in it encodes to four zero counts of 8 bytes, 32 in all, so an empty
// result can only mean that a geometry had no byte form.
std::vector<char> StairCustomData::Encode() const {
    ContourEncoder out;
    out.Value<std::uint64_t>(m_flightsProfiles.size());
    for (const zarn::OwnerPtr<StairFlightsProfile>& opFlight : m_flightsProfiles)
        if (out.Present(opFlight.get()))
            EncodeFlight(out, *opFlight);
    out.Value<std::uint64_t>(m_landingProfiles.size());
    for (const zarn::OwnerPtr<StairLandingProfile>& opLanding : m_landingProfiles) {
        if (!out.Present(opLanding.get()))
            continue;
        out.Geometry(opLanding->GetProfile());
        out.Value<int>(opLanding->GetLandingAlignStepNumber());
    }
    out.Value<std::uint64_t>(m_beamProfiles.size());
    for (const zarn::OwnerPtr<StairBeamProfile>& opBeam : m_beamProfiles)
        if (out.Present(opBeam.get()))
            out.Geometry(opBeam->GetBody());
    out.Value<std::uint64_t>(m_relations.size());
    for (const FlightsLandingRelation& relation : m_relations) {
        out.Value<int>(relation.GetFlightIndex());
        out.Value<int>(relation.GetLandingIndex());
        out.Value<int>(relation.GetRelationType());
    }
    return out.Take();
}

bool StairCustomData::HasSameValue(const zarn::IParameterCustomData* pOther) const {
    const StairCustomData* pContour = AsContour(pOther);
    if (!pContour)
        return false;
    // Must come before the encoding: a contour equals itself even when one of its geometries has
    // no byte form.
    if (pContour == this)
        return true;
    // Without a byte form (an empty encoding) a contour equals no other.
    const std::vector<char> mine = Encode();
    // Testing one side is enough, since an empty encoding on the other cannot equal a non-empty
    // one.
    return !mine.empty() && pContour->Encode() == mine;
}

// Orders by encoded bytes, which says nothing about the size of a stair: on a little-endian
// machine a count of 256 (00 01 ...) sorts before a count of 1 (01 00 ...). Null or an object of
// another type gives false.
bool StairCustomData::IsLessThan(const zarn::IParameterCustomData* pOther) const {
    const StairCustomData* pContour = AsContour(pOther);
    if (!pContour)
        return false;
    const std::vector<char> mine = Encode();
    const std::vector<char> theirs = pContour->Encode();
    return std::lexicographical_compare(mine.begin(), mine.end(), theirs.begin(), theirs.end());
}

}  // namespace tq
