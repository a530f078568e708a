/*
 * Writes small bodies to STEP and STL files in the test's temporary folder, then reads the files
 * back and checks their contents. STEP output is examined as text or as parsed records, STL output
 * through its binary triangle count. Other tests cover refused input, the choice of mesh
 * deflection and the warning for a face that cannot be meshed. Warnings go through a message
 * manager shared by the whole process, so a test that counts them has to clear it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "BodyFixtures.h"
#include "platform/Geometry/BodyFileExport.h"
#include "tests/support/StepRecords.h"
#include "tests/support/BodyCheckProbes.h"
#include "platform/DevService/DebugMessageMgr.h"

using namespace zarn;
using steptest::RecordsOfType;
using steptest::StepRecord;
using steptest::Unquoted;

// The STEP writer's one-time static set-up (its controller's tables and the
// default placement axis) stays allocated until exit. The kernel is built
// without frame pointers, so the stack is taken the slow way to let the
// suppressions see those frames (this executable only).
extern "C" const char* __lsan_default_suppressions() {
    // Each entry needs its own line break, since adjacent literals join into one string. The part
    // after "leak:" is matched against the functions in an allocation's stack.
    return "leak:STEPControl_Controller::Init\n"
           "leak:STEPConstruct_ContextTool::GetDefaultAxis\n";
}
// The sanitizer runtime finds this function and the one above by their exact names, hence the C
// linkage. Without the sanitizers nothing calls them.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

namespace {

std::string ReadAll(const std::string& path) {
    // Binary mode keeps the bytes as written, which the STL size checks depend on. A file that
    // cannot be opened reads as an empty string, so callers check the size before taking bytes at
    // fixed offsets.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TempPath(const char* name) { return (std::filesystem::path(::testing::TempDir()) / name).string(); }

// The fields are, in order, product name, writing program, author and organisation; the last two
// are left empty here.
const StepFileDescription kDescription{"two-flight-stair", "dorvane-host 0.1", "", ""};

}  // namespace

TEST(BodyFileExport, WritesStepAndStlOfSeveralBodies) {
    auto a = MakeBox(0, 0, 0, 10, 10, 10);
    auto b = MakeBox(20, 0, 0, 30, 10, 10);
    // The list only borrows the bodies; a and b must outlive the calls that use it.
    const std::vector<const IBody*> bodies{a.get(), b.get()};

    std::string step = TempPath("bodies.step");
    ASSERT_TRUE(BodyFileExport::WriteStep(bodies, step, kDescription));
    std::string text = ReadAll(step);
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test.
    EXPECT_EQ(text.rfind("ISO-10303-21;", 0), 0u);
    EXPECT_NE(text.find("MANIFOLD_SOLID_BREP"), std::string::npos);

    std::string stl = TempPath("bodies.stl");
    ASSERT_TRUE(BodyFileExport::WriteStl(bodies, stl, 0.5));
    std::string mesh = ReadAll(stl);
    // A binary STL has an 80-byte header, a 4-byte triangle count and 50 bytes per triangle. Two
    // boxes of 6 faces with 2 triangles each give 24, so the file is 84 + 50 * 24 = 1284 bytes.
    ASSERT_GE(mesh.size(), 84u);
    std::uint32_t triangles = 0;
    std::memcpy(&triangles, mesh.data() + 80, 4);
    EXPECT_EQ(triangles, 24u) << "two boxes, two triangles per face";
    EXPECT_EQ(mesh.size(), 84u + 50u * triangles);
    EXPECT_EQ(a->GetFaceCount(), 6) << "the bodies are not changed";
}

TEST(BodyFileExport, AStepFileNamesItsOneProductAndItsMakerAsDescribed) {
    auto a = MakeBox(0, 0, 0, 10, 10, 10);
    auto b = MakeBox(20, 0, 0, 30, 10, 10);
    const std::string path = TempPath("named.step");
    // STEP encloses strings in apostrophes and doubles one that occurs inside, so the name
    // "it's-a-stair" also tests the escaping.
    ASSERT_TRUE(BodyFileExport::WriteStep({a.get(), b.get()}, path,
                                          {"it's-a-stair", "dorvane-host 0.1", "Jo Builder", "Works & Co"}));
    const std::vector<StepRecord> records = steptest::ReadStepRecords(ReadAll(path));

    const std::vector<StepRecord> products = RecordsOfType(records, "PRODUCT");
    ASSERT_EQ(products.size(), 1u) << "both bodies are one product";
    EXPECT_EQ(Unquoted(products[0].parameters.at(0)), "it's-a-stair") << "id";
    EXPECT_EQ(Unquoted(products[0].parameters.at(1)), "it's-a-stair") << "name";
    EXPECT_EQ(RecordsOfType(records, "MANIFOLD_SOLID_BREP").size(), 2u);

    const std::vector<StepRecord> fileName = RecordsOfType(records, "FILE_NAME");
    ASSERT_EQ(fileName.size(), 1u);
    const std::vector<std::string>& header = fileName[0].parameters;
    // The fixed indexes below rely on this count. Entry 4, the preprocessor version, is left
    // unchecked.
    ASSERT_EQ(header.size(), 7u);
    EXPECT_EQ(Unquoted(header[0]), "named.step") << "the file's own name, without folder";
    EXPECT_TRUE(std::regex_match(Unquoted(header[1]), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")))
        << header[1];
    EXPECT_EQ(Unquoted(header[2]), "Jo Builder");
    EXPECT_EQ(Unquoted(header[3]), "Works & Co");
    EXPECT_EQ(Unquoted(header[5]), "dorvane-host 0.1");
    EXPECT_EQ(Unquoted(header[6]), "") << "nobody authorised the file";
}

TEST(BodyFileExport, TwoStepWritesOfTheSameBodiesDifferOnlyInTheirTimeStamp) {
    auto a = MakeBox(0, 0, 0, 10, 10, 10);
    // The files share a name and differ only in folder, because the header records the name
    // without its folder. Two different names would make the texts differ.
    const std::string first = TempPath("first/same.step");
    const std::string second = TempPath("second/same.step");
    std::filesystem::create_directories(std::filesystem::path(first).parent_path());
    std::filesystem::create_directories(std::filesystem::path(second).parent_path());
    // In between, another file is written, as the demo writes one per scenario.
    ASSERT_TRUE(BodyFileExport::WriteStep({a.get()}, first, kDescription));
    // If the writer carried a product name or a running number over from one file to the next, the
    // second copy would show it.
    ASSERT_TRUE(BodyFileExport::WriteStep({a.get()}, TempPath("other.step"), {"other", "", "", ""}));
    ASSERT_TRUE(BodyFileExport::WriteStep({a.get()}, second, kDescription));

    const std::regex timeStamp(R"('\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ')");
    const std::string firstText = ReadAll(first);
    // A stamp in any other form would escape the replacement below, and the comparison would then
    // depend on the clock.
    ASSERT_TRUE(std::regex_search(firstText, timeStamp));
    EXPECT_EQ(std::regex_replace(firstText, timeStamp, "'T'"), std::regex_replace(ReadAll(second), timeStamp, "'T'"));
}

TEST(BodyFileExport, RefusesWhatItCannotWrite) {
    auto a = MakeBox(0, 0, 0, 1, 1, 1);
    EXPECT_FALSE(BodyFileExport::WriteStep({}, TempPath("none.step"), kDescription));
    // One null among valid bodies refuses the whole export; it is not skipped.
    EXPECT_FALSE(BodyFileExport::WriteStep({a.get(), nullptr}, TempPath("null.step"), kDescription));
    EXPECT_FALSE(BodyFileExport::WriteStep({a.get()}, "", kDescription));
    EXPECT_FALSE(BodyFileExport::WriteStep({a.get()}, "/nonexistent-dir/x.step", kDescription));
    EXPECT_FALSE(BodyFileExport::WriteStl({}, TempPath("none.stl")));
    // A deflection of zero would ask for a mesh without any deviation, so it is refused.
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
    // The expected rule is a ten-thousandth of the diagonal of the common bounding box, but at
    // least 0.5. The one-metre box has a diagonal of about 1732, giving 0.17, so the floor
    // applies; the bar gives about 30. The two distant boxes would each get 0.5 alone, but
    // together they give about 60.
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

// The kernel's messages never reach standard output (the host's): a face the
// mesher cannot fill is left out of the file and warned about once.
TEST(BodyFileExport, AFaceTheMesherCannotFillIsWarnedAboutAndNothingReachesStandardOutput) {
    const OwnerPtr<IBody> body = detail::BoxWithATornFace();
    ASSERT_TRUE(body);
    // Messages left by earlier tests would upset the count of one below.
    DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    testing::internal::CaptureStdout();
    const std::string stl = TempPath("torn.stl");
    // A face left out does not make the export fail: the result is still true, and the warning is
    // the only sign.
    EXPECT_TRUE(BodyFileExport::WriteStl({body.get()}, stl, 0.5));
    EXPECT_TRUE(BodyFileExport::WriteStep({body.get()}, TempPath("torn.step"), kDescription));
    // This call also ends the capture, so later output is printed again.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    const std::vector<DebugMessage> warnings = DebugMessageMgr::GetDebugMessageMgr()->GetMessages();
    // Both writes come before this count, so it also shows that the STEP export adds no warning of
    // its own.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.front().function, "zarn::BodyFileExport::WriteStl");
    EXPECT_EQ(warnings.front().message,
              L"1 of the 6 faces of body 0 could not be meshed; the STL file leaves them out");
    // Five faces of two triangles each remain.
    const std::string bytes = ReadAll(stl);
    ASSERT_GE(bytes.size(), 84u);
    std::uint32_t triangles = 0;
    std::memcpy(&triangles, bytes.data() + 80, sizeof triangles);
    EXPECT_EQ(triangles, 10u);
}
