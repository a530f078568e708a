#pragma once
// Pieces shared by the regeneration tests of the stair, ramp and frame forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/FamilyService/FamilyService.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/Model/Calculator.h"
#include "platform/Model/IDocument.h"
#include "platform/Model/IParameterCustomData.h"

namespace testing_support {

// Custom data of a class no form builds from, to stand where a contour belongs.
class OtherCustomData : public zarn::IParameterCustomData {
public:
    std::wstring GetCustomDataId() const override { return L"Other"; }
    int GetVersion() const override { return 1; }
    zarn::OwnerPtr<zarn::IParameterCustomData> Clone() const override {
        return zarn::OwnerPtr<zarn::IParameterCustomData>(new OtherCustomData());
    }
    bool HasSameValue(const zarn::IParameterCustomData*) const override { return false; }
    bool IsLessThan(const zarn::IParameterCustomData*) const override { return false; }
};

// A calculator whose output names no element of its kind: it has no target,
// reports no input and says so once in each of its two entry points, named
// after calculatorClass ("tq::...GRepCalculator").
inline void ExpectCalculatorWithoutTarget(zarn::ICalculator& calculator, const std::string& calculatorClass) {
    zarn::DebugMessageMgr* messages = zarn::DebugMessageMgr::GetDebugMessageMgr();
    messages->ClearMessages();
    EXPECT_EQ(calculator.GetElement(), nullptr);
    std::vector<zarn::RegenDataId> ids;
    calculator.ReportInputDataIds(ids);
    calculator.Execute();
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(messages->CountMessages(L"目标为空", calculatorClass + "::ReportInputDataIds"), 1u);
    EXPECT_EQ(messages->CountMessages(L"目标为空", calculatorClass + "::Execute"), 1u);
    EXPECT_EQ(calculator.GetElement(), nullptr);
}

// A family document without a definition library reads no parameter: the
// form of class Form ("tq::...", formClass) warns as for a missing one and
// keeps the graphics it had.
template <class Form>
void ExpectDocumentWithoutDefinitionLibraryCountsAsMissingParameter(const std::string& formClass) {
    zarn::OwnerPtr<zarn::IDocument> bare = zarn::IDocument::Create(true, false);
    zarn::DocUtil::CreateElement<tolv::FamFamilyManager>(bare.get(), zarn::ElementCreationOptions(0), nullptr,
                                                         zarn::UniIdentity());
    Form* form = Form::Create(bare.get());
    ASSERT_NE(form, nullptr);
    form->GetElementModelShape()->SetShape(zarn::IGraphicsElementShape::Create(zarn::GraphicsRenderLayer::Model));
    const zarn::IGraphicsElementShape* previous = form->GetElementModelShape()->GetShape();
    ASSERT_NE(previous, nullptr);
    bare->Regenerate();
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(L"获取参数失败", formClass + "::ComputeGRep"),
              1u);
    EXPECT_EQ(form->GetElementModelShape()->GetShape(), previous);
    EXPECT_TRUE(bare->GetTransactionErrors().empty());
}

// A family document without family manager gives the form of class Form
// nothing to build from: its regeneration says so once.
template <class Form>
void ExpectNoFamilyManagerStopsTheBuild(const std::string& formClass) {
    zarn::OwnerPtr<zarn::IDocument> plain = zarn::IDocument::Create(true);
    Form::Create(plain.get());
    zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    plain->Regenerate();
    EXPECT_EQ(
        zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(L"pFamilyManager为空", formClass + "::ComputeGRep"),
        1u);
}

}  // namespace testing_support
