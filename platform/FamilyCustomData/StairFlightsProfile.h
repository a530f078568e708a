#pragma once
// The parts of one stair flight in plan: its two side boundaries and its riser
// lines. All objects own their geometry; Clone copies deeply.
#include <vector>

#include "platform/Foundation/OwnerPtr.h"
#include "platform/Geometry/ICurve2d.h"

namespace tq {

// One side boundary of a flight, running from the flight's lower end upwards.
class StairFlightsBoundingCurve {
public:
    StairFlightsBoundingCurve() = default;
    explicit StairFlightsBoundingCurve(zarn::OwnerPtr<zarn::ICurve2d> opCurve);

    // Null when no curve was given.
    const zarn::ICurve2d* GetCurve() const { return m_opCurve.get(); }
    void SetCurve(zarn::OwnerPtr<zarn::ICurve2d> opCurve);

    zarn::OwnerPtr<StairFlightsBoundingCurve> Clone() const;

private:
    zarn::OwnerPtr<zarn::ICurve2d> m_opCurve;
};

// The nosing line of one riser; one of its ends lies on the right boundary.
class StairFlightsRiserCurve {
public:
    StairFlightsRiserCurve() = default;
    StairFlightsRiserCurve(zarn::OwnerPtr<zarn::ICurve2d> opCurve, int number);

    // Null when no curve was given.
    const zarn::ICurve2d* GetCurve() const { return m_opCurve.get(); }
    void SetCurve(zarn::OwnerPtr<zarn::ICurve2d> opCurve);
    // Step number in the whole stair: the riser's top lies at number times
    // the riser height.
    int GetNumber() const { return m_number; }
    void SetNumber(int number) { m_number = number; }

    zarn::OwnerPtr<StairFlightsRiserCurve> Clone() const;

private:
    zarn::OwnerPtr<zarn::ICurve2d> m_opCurve;
    int m_number = 0;
};

class StairFlightsProfile {
public:
    StairFlightsProfile() = default;

    // Null when not set.
    const StairFlightsBoundingCurve* GetLeftBounding() const { return m_opLeft.get(); }
    const StairFlightsBoundingCurve* GetRightBounding() const { return m_opRight.get(); }
    void SetLeftBounding(zarn::OwnerPtr<StairFlightsBoundingCurve> opLeft);
    void SetRightBounding(zarn::OwnerPtr<StairFlightsBoundingCurve> opRight);

    // Risers in walking order, the last one the flight's top riser. Entries
    // may be empty.
    const std::vector<zarn::OwnerPtr<StairFlightsRiserCurve>>& GetRiserCurves() const { return m_riserCurves; }
    std::vector<zarn::OwnerPtr<StairFlightsRiserCurve>>& GetRiserCurvesFW() { return m_riserCurves; }
    // An empty entry is kept as it is.
    void AddRiserCurve(zarn::OwnerPtr<StairFlightsRiserCurve> opRiser);
    void ClearRiserCurves() { m_riserCurves.clear(); }

    // The flight's top ends with a riser where its right boundary ends.
    bool GetIsEndWithRiser() const { return m_isEndWithRiser; }
    void SetIsEndWithRiser(bool isEndWithRiser) { m_isEndWithRiser = isEndWithRiser; }
    // How far above the first riser's foot the soffit starts (mm); negative
    // values reach below it.
    double GetFirstRiserExtendHeight() const { return m_firstRiserExtendHeight; }
    void SetFirstRiserExtendHeight(double height) { m_firstRiserExtendHeight = height; }

    zarn::OwnerPtr<StairFlightsProfile> Clone() const;

private:
    zarn::OwnerPtr<StairFlightsBoundingCurve> m_opLeft;
    zarn::OwnerPtr<StairFlightsBoundingCurve> m_opRight;
    std::vector<zarn::OwnerPtr<StairFlightsRiserCurve>> m_riserCurves;
    bool m_isEndWithRiser = false;
    double m_firstRiserExtendHeight = 0.0;
};

}  // namespace tq
