// One regeneration of a stair family document: parameter reads, contour
// clone, body build and shape installation.
#include <benchmark/benchmark.h>

#include "platform/FamilyService/FamilyService.h"
#include "src/Stair/TqStairFamilyForm.h"
#include "src/TqFamilyParameterDefinitions.h"
#include "tests/src/Stair/StairContourFixtures.h"

namespace {

// The argument is the riser count of one flight; the family is given twice that in total, so
// argument 8 makes a stair of 16 steps.
void BM_StairRegeneration(benchmark::State& state) {
    const int risersPerFlight = static_cast<int>(state.range(0));
    // Order matters here: the lambda below addresses parameters by their position in this list, so
    // reordering it would send values to the wrong parameters.
    std::vector<const zarn::IParameterDefinition*> definitions = {
        GetParamDef_TqStairLandingThicknessBuiltInParameter(), GetParamDef_TqStairFlightsThicknessBuiltInParameter(),
        GetParamDef_TqStairRiserHeightBuiltInParameter(),      GetParamDef_TqStairMaxStepNumberBuiltInParameter(),
        GetParamDef_TqStairPedalExtendBuiltInParameter(),      GetParamDef_TqStairContourBuiltInParameter()};
    zarn::OwnerPtr<zarn::IDocument> document =
        tolv::FamilyDocumentUtils::CreateFamilyDocument(zarn::UniIdentity(), definitions);
    tolv::FamFamilyManager* manager = tolv::FamFamilyManager::GetFamilyManagerFW(document.get());
    // Goes from list position to definition identity, then to the document's own id for it, and
    // from there to the family parameter.
    auto parameter = [&](int i) {
        return manager->GetFamilyParameterFW(zarn::IParameterDefinitionLibrary::Get(document.get())
                                                 ->FindIdByIdentity(definitions[static_cast<std::size_t>(i)]->GetIdentity()));
    };
    parameter(0)->SetDouble(200);
    parameter(1)->SetDouble(150);
    parameter(2)->SetDouble(150);
    parameter(3)->SetInt(2 * risersPerFlight);
    parameter(4)->SetDouble(30);
    parameter(5)->SetCustomData(stairtest::TwoFlightContour(risersPerFlight));
    tq::StairFamilyForm* form = tq::StairFamilyForm::Create(document.get());
    // Document creation, parameter values and form creation stay outside the loop, so only
    // Regenerate is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(document->Regenerate());
    // A regeneration that builds nothing would look fast, so a missing shape turns the result into
    // an error.
    if (!form->GetElementModelShape()->GetShape())
        state.SkipWithError("no shape was built");
}
BENCHMARK(BM_StairRegeneration)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
