/*
 * Joins the ramp scenario to the shared add-in form build. ReadRampKind reads the scenario, makes
 * the contour value while a refusal can still name its field, and hands both to a RampKind, which
 * owns them until the build asks for its parameters.
 */
#include "host/RampFamilyKind.h"

#include <utility>

#include "host/AddinFormKind.h"
#include "host/RampContourFactory.h"
#include "host/RampScenario.h"
#include "platform/Model/Parameter.h"

namespace host {

namespace {

class RampKind final : public AddinFormKind {
public:
    RampKind(RampScenario scenario, zarn::OwnerPtr<zarn::IParameterCustomData> contour, const KindContext& context)
        : AddinFormKind(context, "TqRampHost_CreateForm", "ramp form"),
          m_scenario(std::move(scenario)),
          m_contour(std::move(contour)) {}

    std::string Name() const override { return m_scenario.name; }
    const wchar_t* CategoryGuid() const override { return L"C5F3A9E1-6B2D-4F8A-9E47-2D1B8C6A0F35"; }
    const wchar_t* CategoryName() const override { return L"Ramps"; }

    // The contour's setter moves m_contour out, so it can deliver the value only once. It also
    // captures `this`, so the kind must outlive the list returned here.
    std::vector<FamilyParameterValue> Parameters() override {
        const RampParameters& values = m_scenario.parameters;
        return {
            NumberParameter("parameters.landingThickness", L"17A869F2-229B-440C-B7AE-837A87CC5552",
                            values.landingThickness),
            NumberParameter("parameters.segmentThickness", L"4785F09B-2E25-485B-8925-E0D1C864A613",
                            values.segmentThickness),
            {"contour", L"5EB46306-9565-4FD9-A739-B139FB9E1D0B", m_scenario.contour.has_value(),
             [this](zarn::Parameter& p) { p.SetCustomData(std::move(m_contour)); }},
        };
    }

private:
    RampScenario m_scenario;
    zarn::OwnerPtr<zarn::IParameterCustomData> m_contour;
};

}  // namespace

std::unique_ptr<FamilyKind> ReadRampKind(const nlohmann::json& top, const KindContext& context) {
    RampScenario scenario = ReadRampScenario(top);
    zarn::OwnerPtr<zarn::IParameterCustomData> contour;
    ScenarioError error;
    // Without a contour the factory is not called and the pointer stays null, matching the
    // has_value() flag in Parameters. A false answer becomes an exception again, the way field
    // errors are reported here.
    if (scenario.contour && !MakeRampContour(*scenario.contour, contour, error))
        throw ScenarioFieldError{error};
    // The scenario is moved last, since the contour is made from it above.
    return std::make_unique<RampKind>(std::move(scenario), std::move(contour), context);
}

}  // namespace host
