// A kernel failure turned into a null result leaves a warning that names the
// operation and carries the kernel's own message.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BodyFixtures.h"
#include "platform/DevService/DebugMessageMgr.h"
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"

using namespace zarn;

namespace {

struct KernelFailureCase {
    const char* name;
    std::function<OwnerPtr<IBody>()> run;
    const char* function;
    // The warning starts with it and goes on with the kernel's text.
    const wchar_t* start;
};

void PrintTo(const KernelFailureCase& c, std::ostream* os) { *os << c.name; }

OwnerPtr<IBody> UniteBoxesOfSize(double size) {
    OwnerPtr<IBody> a = MakeBox(0, 0, 0, size, size, size);
    OwnerPtr<IBody> b = MakeBox(size / 2, size / 2, size / 2, 1.5 * size, 1.5 * size, 1.5 * size);
    if (!a || !b)
        return nullptr;
    DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    std::vector<BoolResultFaceSourceData> faces;
    std::vector<BoolResultEdgeSourceData> edges;
    return AlgorithmBodyTopologyOperate::BoolOperate(a.get(), b.get(), BodyBooleanOperation::Unite, faces, edges, 0.1);
}

class KernelFailure : public testing::TestWithParam<KernelFailureCase> {};

TEST_P(KernelFailure, IsWarnedWithTheOperationAndTheKernelsMessage) {
    const KernelFailureCase& c = GetParam();
    DebugMessageMgr* messages = DebugMessageMgr::GetDebugMessageMgr();
    messages->ClearMessages();
    EXPECT_FALSE(c.run());
    const std::vector<DebugMessage> warnings = messages->GetMessages();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].function, c.function);
    const std::wstring start = c.start;
    EXPECT_EQ(warnings[0].message.rfind(start, 0), 0u) << std::string(warnings[0].message.begin(), warnings[0].message.end());
    EXPECT_GT(warnings[0].message.size(), start.size() + 2) << "the kernel's own text is missing";
    EXPECT_EQ(warnings[0].message.find(L'\n'), std::wstring::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KernelFailure,
    testing::Values(
        // The kernel throws while it builds the sweep's edges: their parameters overflow.
        KernelFailureCase{"extrusionTheKernelThrowsOn", [] { return MakeBox(0, 0, 0, 1e150, 1e150, 1e150); },
                          "zarn::KyBodyBuilder::CreateExtrudeBody", L"kernel exception: Standard_"},
        // The boolean's builder gives up on operands this large and files an alert instead of throwing.
        KernelFailureCase{"booleanTheKernelRefuses", [] { return UniteBoxesOfSize(1e20); },
                          "zarn::AlgorithmBodyTopologyOperate::BoolOperate", L"kernel error: BOPAlgo_Alert"}),
    [](const testing::TestParamInfo<KernelFailureCase>& info) { return info.param.name; });

}  // namespace
