/*
 * Builds, replaces and deep-copies the pieces of a stair flight. Curves and entries arrive by
 * value and are moved into their holders, so each piece has one owner. Copying runs top down: the
 * flight clones its boundaries and risers, and these clone their curves, with two null-tolerant
 * helpers at the steps between.
 */
#include "platform/FamilyCustomData/StairFlightsProfile.h"

#include <utility>

namespace tq {

namespace {

// An empty owner gives an empty result, since calling through it would dereference null.
zarn::OwnerPtr<zarn::ICurve2d> CloneCurve(const zarn::OwnerPtr<zarn::ICurve2d>& opCurve) {
    return opCurve ? opCurve->CloneCurve() : zarn::OwnerPtr<zarn::ICurve2d>();
}

template <class T>
zarn::OwnerPtr<T> CloneEntry(const zarn::OwnerPtr<T>& opEntry) {
    return opEntry ? opEntry->Clone() : zarn::OwnerPtr<T>();
}

}  // namespace

StairFlightsBoundingCurve::StairFlightsBoundingCurve(zarn::OwnerPtr<zarn::ICurve2d> opCurve)
    : m_opCurve(std::move(opCurve)) {}

// The previous curve is destroyed here, so pointers taken earlier from GetCurve dangle.
void StairFlightsBoundingCurve::SetCurve(zarn::OwnerPtr<zarn::ICurve2d> opCurve) { m_opCurve = std::move(opCurve); }

zarn::OwnerPtr<StairFlightsBoundingCurve> StairFlightsBoundingCurve::Clone() const {
    return zarn::MakeOwner<StairFlightsBoundingCurve>(CloneCurve(m_opCurve));
}

StairFlightsRiserCurve::StairFlightsRiserCurve(zarn::OwnerPtr<zarn::ICurve2d> opCurve, int number)
    : m_opCurve(std::move(opCurve)), m_number(number) {}

void StairFlightsRiserCurve::SetCurve(zarn::OwnerPtr<zarn::ICurve2d> opCurve) { m_opCurve = std::move(opCurve); }

zarn::OwnerPtr<StairFlightsRiserCurve> StairFlightsRiserCurve::Clone() const {
    return zarn::MakeOwner<StairFlightsRiserCurve>(CloneCurve(m_opCurve), m_number);
}

void StairFlightsProfile::SetLeftBounding(zarn::OwnerPtr<StairFlightsBoundingCurve> opLeft) {
    m_opLeft = std::move(opLeft);
}

void StairFlightsProfile::SetRightBounding(zarn::OwnerPtr<StairFlightsBoundingCurve> opRight) {
    m_opRight = std::move(opRight);
}

void StairFlightsProfile::AddRiserCurve(zarn::OwnerPtr<StairFlightsRiserCurve> opRiser) {
    m_riserCurves.push_back(std::move(opRiser));
}

zarn::OwnerPtr<StairFlightsProfile> StairFlightsProfile::Clone() const {
    zarn::OwnerPtr<StairFlightsProfile> opCopy = zarn::MakeOwner<StairFlightsProfile>();
    opCopy->m_opLeft = CloneEntry(m_opLeft);
    opCopy->m_opRight = CloneEntry(m_opRight);
    opCopy->m_riserCurves.reserve(m_riserCurves.size());
    // Empty entries are copied as empty ones, not skipped: risers {A, empty, B} stay three long,
    // with B still at index 2.
    for (const zarn::OwnerPtr<StairFlightsRiserCurve>& opRiser : m_riserCurves)
        opCopy->m_riserCurves.push_back(CloneEntry(opRiser));
    // The copy starts from defaults, so a new field must be assigned here too or clones lose its
    // value.
    opCopy->m_isEndWithRiser = m_isEndWithRiser;
    opCopy->m_firstRiserExtendHeight = m_firstRiserExtendHeight;
    return opCopy;
}

}  // namespace tq
