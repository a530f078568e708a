#pragma once
// Plan geometry for ramp tests and benchmarks: rectangular footprints,
// annular-sector footprints of arc segments, and a centre line that is
// neither a line nor an arc. Lengths in mm, angles in radians.
#include <cmath>
#include <string>
#include <vector>

#include "platform/Foundation/Constants.h"
#include "platform/Geometry/IArc2d.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Geometry/IPolyCurve.h"
#include "platform/Geometry/IPolygon.h"

namespace ramptest {

inline zarn::OwnerPtr<zarn::IPolygon> Rectangle(double x0, double y0, double x1, double y1) {
    zarn::OwnerPtr<zarn::IPolygon> opPolygon = zarn::IPolygon::Create();
    opPolygon->AddPolyCurve(zarn::IPolyCurve::Create({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}}));
    return opPolygon;
}

inline zarn::Vector2d Polar(const zarn::Vector2d& centre, double radius, double angle) {
    return centre + zarn::Vector2d(std::cos(angle), std::sin(angle)) * radius;
}

// The plan footprint of an arc segment: the ring sector between the inner
// and outer radius from the start to the end angle (either direction), as
// one loop of outer arc, radial line, inner arc, radial line.
inline zarn::OwnerPtr<zarn::IPolygon> RingSector(const zarn::Vector2d& centre, double inner, double outer,
                                                 double startAngle, double endAngle) {
    const bool anticlockwise = endAngle > startAngle;
    zarn::OwnerPtr<zarn::IPolyCurve> opLoop = zarn::IPolyCurve::Create();
    opLoop->AddCurve(zarn::IArc2d::Create(centre, outer, startAngle, endAngle, anticlockwise));
    opLoop->AddCurve(zarn::ILine2d::Create(Polar(centre, outer, endAngle), Polar(centre, inner, endAngle)));
    opLoop->AddCurve(zarn::IArc2d::Create(centre, inner, endAngle, startAngle, !anticlockwise));
    opLoop->AddCurve(zarn::ILine2d::Create(Polar(centre, inner, startAngle), Polar(centre, outer, startAngle)));
    zarn::OwnerPtr<zarn::IPolygon> opPolygon = zarn::IPolygon::Create();
    opPolygon->AddPolyCurve(std::move(opLoop));
    return opPolygon;
}

// A straight centre line that is not a zarn::ILine2d (nor an arc): a curve
// kind the ramp does not know. Everything is answered by a real line.
class OtherCurve final : public zarn::ICurve2d {
public:
    OtherCurve(const zarn::Vector2d& start, const zarn::Vector2d& end) : m_line(zarn::ILine2d::Create(start, end)) {}

    zarn::Vector2d GetStartPoint() const override { return m_line->GetStartPoint(); }
    zarn::Vector2d GetEndPoint() const override { return m_line->GetEndPoint(); }
    zarn::Vector2d GetStartTangent() const override { return m_line->GetStartTangent(); }
    zarn::Vector2d GetEndTangent() const override { return m_line->GetEndTangent(); }
    zarn::Vector2d GetPoint(double parameter) const override { return m_line->GetPoint(parameter); }
    zarn::Vector2d GetTangent(double parameter) const override { return m_line->GetTangent(parameter); }
    zarn::Vector2d GetMiddlePoint() const override { return m_line->GetMiddlePoint(); }
    double GetLength() const override { return m_line->GetLength(); }
    zarn::Intervald GetRange() const override { return m_line->GetRange(); }
    bool IsPointOnCurve(const zarn::Vector2d& point, double tolerance, double& parameter,
                        bool& isEndPoint) const override {
        return m_line->IsPointOnCurve(point, tolerance, parameter, isEndPoint);
    }
    void Reverse() override { m_line->Reverse(); }
    zarn::GeometryType GetType() const override { return zarn::GeometryType::Line2d; }
    zarn::OwnerPtr<zarn::IGeometry> Clone() const override {
        return zarn::OwnerPtr<zarn::IGeometry>(new OtherCurve(GetStartPoint(), GetEndPoint()));
    }
    bool Transform(const zarn::Matrix4d& matrix) override { return m_line->Transform(matrix); }
    void WriteBytes(std::vector<char>& bytes) const override { m_line->WriteBytes(bytes); }
    std::wstring ToText() const override { return L"Other" + m_line->ToText(); }

private:
    zarn::OwnerPtr<zarn::ILine2d> m_line;
};

}  // namespace ramptest
