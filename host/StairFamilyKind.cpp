/*
 * Ties a checked stair scenario to the platform contour made from it and offers both to the
 * form-building base class as family parameters. ReadStairKind reads the scenario, then converts
 * its contour, then builds the kind, so a bad field ends the job before a kind exists. The kind
 * owns both values until the contour's setter gives the contour away.
 */
#include "host/StairFamilyKind.h"

#include <utility>

#include "host/AddinFormKind.h"
#include "host/StairContourFactory.h"
#include "host/StairScenario.h"
#include "platform/Model/Parameter.h"

namespace host {

namespace {

class StairKind final : public AddinFormKind {
public:
    StairKind(StairScenario scenario, zarn::OwnerPtr<tq::StairCustomData> contour, const KindContext& context)
        : AddinFormKind(context, "TqStairHost_CreateForm", "stair form"),
          m_scenario(std::move(scenario)),
          m_contour(std::move(contour)) {}

    std::string Name() const override { return m_scenario.name; }
    const wchar_t* CategoryGuid() const override { return L"8312A0C2-AAB3-4A9E-B46E-F993F1001737"; }
    const wchar_t* CategoryName() const override { return L"Stairs"; }

    // The contour setter gives up m_contour, so it can deliver the value once. It also captures
    // this, so the list must not be used after the kind is gone.
    std::vector<FamilyParameterValue> Parameters() override {
        const StairParameters& values = m_scenario.parameters;
        return {
            NumberParameter("parameters.landingThickness", L"F8972231-5D8B-41CE-BCCC-E1AAFFE89212",
                            values.landingThickness),
            NumberParameter("parameters.flightsThickness", L"5CF8A54D-3D2E-49FA-B715-DB3AF6757A23",
                            values.flightsThickness),
            NumberParameter("parameters.riserHeight", L"A4F5A935-9430-48BF-A43F-31C68E872587", values.riserHeight),
            IntegerParameter("parameters.maxStepNumber", L"B25D45D9-DC7A-46E3-A44C-F902D19638BD", values.maxStepNumber),
            NumberParameter("parameters.pedalExtend", L"3E715352-D675-4710-9888-812DFBC569C0", values.pedalExtend),
            {"contour", L"276D72B7-F4BF-43C7-8187-DD8C80FEAFF1", m_scenario.contour.has_value(),
             [this](zarn::Parameter& p) { p.SetCustomData(std::move(m_contour)); }},
        };
    }

private:
    StairScenario m_scenario;
    // Null when the scenario has no contour; Parameters then passes false from has_value() beside
    // the setter.
    zarn::OwnerPtr<tq::StairCustomData> m_contour;
};

}  // namespace

std::unique_ptr<FamilyKind> ReadStairKind(const nlohmann::json& top, const KindContext& context) {
    StairScenario scenario = ReadStairScenario(top);
    zarn::OwnerPtr<tq::StairCustomData> contour;
    ScenarioError error;
    // A refused contour leaves as the same exception type that ReadStairScenario throws.
    if (scenario.contour && !MakeStairContour(*scenario.contour, contour, error))
        throw ScenarioFieldError{error};
    return std::make_unique<StairKind>(std::move(scenario), std::move(contour), context);
}

}  // namespace host
