#pragma once
// A family document for stair forms: the family manager in the stairs
// category with the six stair parameters, filled with a buildable single
// flight stair.
#include <gtest/gtest.h>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/FamilyService/FamilyService.h"
#include "platform/Model/Transaction.h"
#include "src/Stair/TqStairFamilyForm.h"
#include "src/TqFamilyParameterDefinitions.h"
#include "tests/src/Stair/StairContourFixtures.h"

namespace stairformtest {

inline const zarn::UniIdentity& StairsCategory() {
    static const zarn::UniIdentity category(_GUID{0x57A125, 0x1, 0x2, {3, 4, 5, 6, 7, 8, 9, 10}}, L"Stairs");
    return category;
}

// The six definitions in the order the stair reads them.
inline std::vector<const zarn::IParameterDefinition*> StairDefinitions() {
    return {::GetParamDef_TqStairLandingThicknessBuiltInParameter(),
            ::GetParamDef_TqStairFlightsThicknessBuiltInParameter(),
            ::GetParamDef_TqStairRiserHeightBuiltInParameter(),
            ::GetParamDef_TqStairMaxStepNumberBuiltInParameter(),
            ::GetParamDef_TqStairPedalExtendBuiltInParameter(),
            ::GetParamDef_TqStairContourBuiltInParameter()};
}

// The stair the fixture builds. The six parameters hold six different
// values, so a form that hands one parameter to another's setter builds
// another stair.
struct StairValues {
    double landingThickness = 200;
    double flightsThickness = 120;
    double riserHeight = 150;
    int maxStepNumber = 3;
    double pedalExtend = 30;
};

// Gives the family manager's six stair parameters the values, with the
// reference flight as contour.
inline void SetStairParameters(zarn::IDocument* document, tolv::FamFamilyManager* manager,
                               const StairValues& values = StairValues()) {
    const auto parameter = [&](int index) {
        return manager->GetFamilyParameterFW(zarn::IParameterDefinitionLibrary::Get(document)->FindIdByIdentity(
            StairDefinitions()[static_cast<std::size_t>(index)]->GetIdentity()));
    };
    parameter(0)->SetDouble(values.landingThickness);
    parameter(1)->SetDouble(values.flightsThickness);
    parameter(2)->SetDouble(values.riserHeight);
    parameter(3)->SetInt(values.maxStepNumber);
    parameter(4)->SetDouble(values.pedalExtend);
    parameter(5)->SetCustomData(stairtest::SingleFlightContour());
}

class StairFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
        m_document = tolv::FamilyDocumentUtils::CreateFamilyDocument(StairsCategory(), StairDefinitions());
        ASSERT_TRUE(m_document);
        m_manager = tolv::FamFamilyManager::GetFamilyManagerFW(m_document.get());
        ASSERT_NE(m_manager, nullptr);
        SetStairParameters(m_document.get(), m_manager);
    }

    int IdOf(int index) {
        return zarn::IParameterDefinitionLibrary::Get(m_document.get())
            ->FindIdByIdentity(StairDefinitions()[static_cast<std::size_t>(index)]->GetIdentity());
    }
    zarn::Parameter* Parameter(int index) { return m_manager->GetFamilyParameterFW(IdOf(index)); }
    void SetDouble(int index, double value) { Parameter(index)->SetDouble(value); }

    std::size_t Warnings(const std::wstring& message) const {
        return zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(message);
    }

    zarn::OwnerPtr<zarn::IDocument> m_document;
    tolv::FamFamilyManager* m_manager = nullptr;
};

}  // namespace stairformtest
