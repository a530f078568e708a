#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "BodyFixtures.h"
#include "platform/Geometry/BodyFileExport.h"

using namespace zarn;

// The STEP writer's one-time static set-up (its controller's tables and the
// default placement axis) stays allocated until exit. The kernel is built
// without frame pointers, so the stack is taken the slow way to let the
// suppressions see those frames (this executable only).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:STEPControl_Controller::Init\n"
           "leak:STEPConstruct_ContextTool::GetDefaultAxis\n";
}
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TempPath(const char* name) { return (std::filesystem::path(::testing::TempDir()) / name).string(); }

}  // namespace

TEST(BodyFileExport, WritesStepAndStlOfSeveralBodies) {
    auto a = MakeBox(0, 0, 0, 10, 10, 10);
    auto b = MakeBox(20, 0, 0, 30, 10, 10);
    const std::vector<const IBody*> bodies{a.get(), b.get()};

    std::string step = TempPath("bodies.step");
    ASSERT_TRUE(BodyFileExport::WriteStep(bodies, step));
    std::string text = ReadAll(step);
    EXPECT_EQ(text.rfind("ISO-10303-21;", 0), 0u);
    EXPECT_NE(text.find("MANIFOLD_SOLID_BREP"), std::string::npos);

    std::string stl = TempPath("bodies.stl");
    ASSERT_TRUE(BodyFileExport::WriteStl(bodies, stl, 0.5));
    std::string mesh = ReadAll(stl);
    ASSERT_GE(mesh.size(), 84u);
    std::uint32_t triangles = 0;
    std::memcpy(&triangles, mesh.data() + 80, 4);
    EXPECT_EQ(triangles, 24u) << "two boxes, two triangles per face";
    EXPECT_EQ(mesh.size(), 84u + 50u * triangles);
    EXPECT_EQ(a->GetFaceCount(), 6) << "the bodies are not changed";
}

TEST(BodyFileExport, RefusesWhatItCannotWrite) {
    auto a = MakeBox(0, 0, 0, 1, 1, 1);
    EXPECT_FALSE(BodyFileExport::WriteStep({}, TempPath("none.step")));
    EXPECT_FALSE(BodyFileExport::WriteStep({a.get(), nullptr}, TempPath("null.step")));
    EXPECT_FALSE(BodyFileExport::WriteStep({a.get()}, ""));
    EXPECT_FALSE(BodyFileExport::WriteStep({a.get()}, "/nonexistent-dir/x.step"));
    EXPECT_FALSE(BodyFileExport::WriteStl({}, TempPath("none.stl")));
    EXPECT_FALSE(BodyFileExport::WriteStl({a.get()}, TempPath("flat.stl"), 0.0));
    EXPECT_FALSE(BodyFileExport::WriteStl({a.get()}, "/nonexistent-dir/x.stl"));
}

TEST(BodyFileExport, DeflectionGrowsWithTheBodiesButNeverBelowHalfAMillimetre) {
    auto small = MakeBox(0, 0, 0, 1000, 1000, 1000);
    auto longBar = MakeBox(0, 0, 0, 300000, 1000, 2000);
    auto farBox = MakeBox(600000, 0, 0, 600010, 10, 10);
    struct Case {
        const char* what;
        std::vector<const zarn::IBody*> bodies;
        double deflection;
    };
    const double barDiagonal = std::sqrt(300000.0 * 300000 + 1000.0 * 1000 + 2000.0 * 2000);
    const Case cases[] = {
        {"no body", {}, 0.5},
        {"null body only", {nullptr}, 0.5},
        {"a one-metre box", {small.get()}, 0.5},
        {"a 300 m bar", {longBar.get()}, barDiagonal * 1e-4},
        {"two bodies 600 m apart span their common box", {small.get(), farBox.get()},
         std::sqrt(600010.0 * 600010 + 1000.0 * 1000 + 1000.0 * 1000) * 1e-4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(zarn::BodyFileExport::DeflectionFor(c.bodies), c.deflection, 1e-6) << c.what;
}
