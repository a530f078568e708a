// The shared form steps name their caller's unit, line and function in every
// warning: a developer who reads the warning finds the call, not the step.
#include "src/TqFamilyFormSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/Model/Calculator.h"
#include "platform/Model/Element.h"
#include "platform/Model/ElementComponents.h"
#include "src/Stair/TqStairFamilyForm.h"

namespace {

// Both strings go into each warning site and are later compared with the message, so a helper that
// reported its own file or function name would fail the test.
constexpr const char* kUnit = "TqFamilyFormSupportTest";
constexpr const char* kFunction = "formsupporttest::Caller";

using tq::StairFamilyForm;

// Both overloads return null, so the helper under test meets a missing model shape whether it asks
// through a const or a non-const form.
class FormWithoutModelShape : public StairFamilyForm {
public:
    const zarn::IElementModelShape* GetElementModelShape() const override { return nullptr; }
    zarn::IElementModelShape* GetElementModelShape() override { return nullptr; }
};

// Fits the factory parameter of AddGRepCalculator. The shape is missing in that case, so no
// calculator may reach the collection, as the size check at the end confirms.
zarn::OwnerPtr<zarn::ICalculator> NoCalculator(zarn::IDocument*, const zarn::RegenDataId&) { return nullptr; }

struct HelperCase {
    const char* helper;
    // The complete warning text; it is compared for equality, not searched for as a part.
    std::wstring message;
    // Calls the helper so that it warns, from a site made on the line of the
    // call; answers that site.
    std::function<tq::WarningSite()> call;
};

// Sets up one failing condition per helper, then runs the cases through one loop. Each case must
// raise exactly one warning that carries the caller's site, whichever helper raised it.
TEST(FamilyFormSupport, EveryHelperWarnsWithItsCallersUnitLineAndFunction) {
    zarn::OwnerPtr<zarn::IDocument> plain = zarn::IDocument::Create(true);  // no family manager
    zarn::OwnerPtr<zarn::IDocument> family = tolv::FamilyDocumentUtils::CreateFamilyDocument(
        zarn::UniIdentity(_GUID{0x57A125, 0x1, 0x2, {3, 4, 5, 6, 7, 8, 9, 10}}, L"Stairs"), {});
    ASSERT_TRUE(family);
    const tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManager(family.get());
    ASSERT_NE(manager, nullptr);
    StairFamilyForm loose;  // in no document
    std::unique_ptr<StairFamilyForm> withoutImplementation;
    std::unique_ptr<StairFamilyForm> withoutInformation;
    {
        // A form built while this scope lives lacks the part whose absence InitializeFamilyForm
        // has to report. The braces end the scope at once, so the forms built further down are
        // complete again.
        zarn::ElementPartsScope scope(false, true);
        withoutImplementation = std::make_unique<StairFamilyForm>();
    }
    {
        // Leaves out a different part from the scope above: this form is the one whose missing
        // basic information InstallFormShape has to report.
        zarn::ElementPartsScope scope(true, true, false);
        withoutInformation = std::make_unique<StairFamilyForm>();
    }
    FormWithoutModelShape withoutModelShape;
    zarn::ElementParentReporter reporter;
    zarn::CalculatorCollection calculators;
    std::vector<zarn::RegenDataId> dataIds;

    // The lambdas capture the locals above by reference, so these must outlive the loop that calls
    // them. Nothing runs while the array is built.
    const HelperCase cases[] = {
        {"CreateFamilyForm", L"文档为空",
         [&] {
             // The site takes its line number from the place where the macro is written. It
             // therefore has to be written out in each lambda; a shared function making the site
             // would give all cases the same line.
             const tq::WarningSite site = TQ_WARNING_SITE(kUnit, kFunction);
             EXPECT_EQ(tq::CreateFamilyForm<StairFamilyForm>(site, nullptr, L"-"), nullptr);
             return site;
         }},
        {"AdoptFamilyCategory", L"pFamilyManager为空",
         [&] {
             const tq::WarningSite site = TQ_WARNING_SITE(kUnit, kFunction);
             EXPECT_FALSE(tq::AdoptFamilyCategory(site, *plain, loose, L"-"));
             return site;
         }},
        {"InitializeFamilyForm", L"GetElementImpl() 返回空指针",
         [&] {
             const tq::WarningSite site = TQ_WARNING_SITE(kUnit, kFunction);
             tq::InitializeFamilyForm<tolv::FamFormCopyStrategyComponent, tq::ParameterDrivenTransformationComponent,
                                      zarn::ElementRegenerationBehavior>(site, *withoutImplementation);
             return site;
         }},
        {"ReportFamilyManagerParent", L"无效参数",
         [&] {
             const tq::WarningSite site = TQ_WARNING_SITE(kUnit, kFunction);
             // The form belongs to no document, which is the invalid argument that this helper has
             // to report.
             EXPECT_FALSE(tq::ReportFamilyManagerParent(site, loose, reporter));
             return site;
         }},
        {"CheckCopiedOwnerIs", L"pDoc为空",
         [&] {
             const tq::WarningSite site = TQ_WARNING_SITE(kUnit, kFunction);
             tq::CheckCopiedOwnerIs<StairFamilyForm>(site, nullptr, zarn::ElementId());
             return site;
         }},
        {"AddGRepCalculator", L"pElementModelShape为空",
         [&] {
             const tq::WarningSite site = TQ_WARNING_SITE(kUnit, kFunction);
             tq::AddGRepCalculator(site, withoutModelShape, calculators, &NoCalculator);
             return site;
         }},
        {"ReportFamilyInputs", L"pFamilyManager为无效参数",
         [&] {
             const tq::WarningSite site = TQ_WARNING_SITE(kUnit, kFunction);
             // The plain document is valid but has no family manager, so the helper has to warn
             // and leave dataIds as it found it.
             tq::ReportFamilyInputs(site, plain.get(), L"-", tq::TypeNameInput::OnlyWithParameters, dataIds);
             return site;
         }},
        {"ReadFamilyParameter", L"获取参数失败",
         [&] {
             const tq::WarningSite site = TQ_WARNING_SITE(kUnit, kFunction);
             // Document and manager are valid here; only the last argument is null, so the warning
             // can come from nothing else.
             EXPECT_EQ(tq::ReadFamilyParameter(site, family.get(), *manager, nullptr), nullptr);
             return site;
         }},
        {"InstallFormShape", L"GetBasicInformation()为空",
         [&] {
             const tq::WarningSite site = TQ_WARNING_SITE(kUnit, kFunction);
             tq::InstallFormShape(site, *withoutInformation,
                                  zarn::IGraphicsElementShape::Create(zarn::GraphicsRenderLayer::Model));
             return site;
         }},
    };
    std::vector<int> lines;
    for (const HelperCase& c : cases) {
        SCOPED_TRACE(c.helper);
        // Earlier cases and the setup above may have left messages; without this the count of one
        // below would not speak for the current helper alone.
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
        const tq::WarningSite site = c.call();
        const std::vector<zarn::DebugMessage> messages = zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessages();
        // Stops the test when the count is wrong, since the lines below index the first message.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].message, c.message);
        EXPECT_EQ(messages[0].file, kUnit);
        EXPECT_EQ(messages[0].line, site.line);
        EXPECT_EQ(messages[0].function, kFunction);
        // Kept for the comparison after the loop. Matching each message with its own site would
        // still succeed if all sites carried one constant line; strictly rising lines rule that
        // out.
        lines.push_back(site.line);
    }
    // Each site is the line it was made on, so no two of them are alike.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_GT(lines[i], lines[i - 1]);
    // The failing helpers must not have added anything to the outputs they were given.
    EXPECT_TRUE(dataIds.empty());
    EXPECT_EQ(calculators.Size(), 0u);
}

}  // namespace
