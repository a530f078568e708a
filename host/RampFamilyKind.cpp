#include "host/RampFamilyKind.h"

#include <utility>

#include "host/RampContourFactory.h"
#include "host/RampScenario.h"
#include "platform/Model/Parameter.h"

namespace host {

namespace {

// The add-in's ramp-form entry point.
using CreateRampFormFn = zarn::IElement* (*)(zarn::IDocument*);

class RampKind final : public FamilyKind {
public:
    RampKind(RampScenario scenario, zarn::OwnerPtr<zarn::IParameterCustomData> contour, CreateRampFormFn createForm)
        : m_scenario(std::move(scenario)), m_contour(std::move(contour)), m_createForm(createForm) {}

    std::string Name() const override { return m_scenario.name; }
    const wchar_t* CategoryGuid() const override { return L"C5F3A9E1-6B2D-4F8A-9E47-2D1B8C6A0F35"; }
    const wchar_t* CategoryName() const override { return L"Ramps"; }

    std::vector<FamilyParameterValue> Parameters() override {
        const RampParameters& values = m_scenario.parameters;
        std::vector<FamilyParameterValue> parameters;
        auto number = [&](const char* field, const wchar_t* guid, const std::optional<double>& value) {
            parameters.push_back({field, guid, value.has_value(), [value](zarn::Parameter& p) { p.SetDouble(*value); }});
        };
        number("parameters.landingThickness", L"17A869F2-229B-440C-B7AE-837A87CC5552", values.landingThickness);
        number("parameters.segmentThickness", L"4785F09B-2E25-485B-8925-E0D1C864A613", values.segmentThickness);
        parameters.push_back({"contour", L"5EB46306-9565-4FD9-A739-B139FB9E1D0B", m_scenario.contour.has_value(),
                              [this](zarn::Parameter& p) { p.SetCustomData(std::move(m_contour)); }});
        return parameters;
    }

    zarn::IElement* CreateForm(zarn::IDocument& document, std::string& problem) override {
        if (!m_createForm) {
            problem = "the add-in exports no ramp form entry point (TqRampHost_CreateForm)";
            return nullptr;
        }
        zarn::IElement* form = m_createForm(&document);
        if (!form)
            problem = "the add-in made no ramp form";
        return form;
    }

private:
    RampScenario m_scenario;
    zarn::OwnerPtr<zarn::IParameterCustomData> m_contour;
    CreateRampFormFn m_createForm;
};

}  // namespace

std::unique_ptr<FamilyKind> ReadRampKind(const nlohmann::json& top, const KindContext& context) {
    RampScenario scenario = ReadRampScenario(top);
    zarn::OwnerPtr<zarn::IParameterCustomData> contour;
    ScenarioError error;
    if (scenario.contour && !MakeRampContour(*scenario.contour, contour, error))
        throw ScenarioFieldError{error};
    const auto createForm =
        reinterpret_cast<CreateRampFormFn>(context.addin ? context.addin("TqRampHost_CreateForm") : nullptr);
    return std::make_unique<RampKind>(std::move(scenario), std::move(contour), createForm);
}

}  // namespace host
