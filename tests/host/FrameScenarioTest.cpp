/*
 * Checks how host::ReadFrameScenario reads a frame scenario and how host::MakeFrameSvg draws one.
 * The reader tests work in a temporary folder that the fixture fills with one usable family file
 * and two unusable entries. They vary a small valid scenario built by Frame and Instance, and
 * expect either the values read or a refusal that names the field. The drawing tests need no
 * files: they parse the SVG text and compare its elements and attributes.
 */
#include "host/FrameScenario.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/FrameSvg.h"
#include "platform/Model/Family.h"
#include "tests/host/SvgDocument.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Gives each test a folder of its own and removes it with everything in it afterwards.
class FrameScenarioTest : public testing::Test {
protected:
    void SetUp() override {
        // Tests of one run share the seed, so the test's name is what keeps their folders apart.
        m_folder = fs::temp_directory_path() /
                   ("dorvane-frame-scenario-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder / "blocks");
        std::wstring error;
        ASSERT_TRUE(zarn::FamilyUtils::WriteFamilyFile(
            (m_folder / "blocks" / "title.zfam").wstring(),
            {{L"T", zarn::Box3d(zarn::Vector3d(-180, 0, 0), zarn::Vector3d(0, 56, 0))}}, error));
        // Valid JSON that names another format, so it is refused for what it says and not because
        // it can't be parsed.
        std::ofstream(m_folder / "blocks" / "other.zfam") << R"({"format": "something else"})";
        // A folder with a family file's extension: the path exists but is no file.
        fs::create_directories(m_folder / "blocks" / "folder.zfam");
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Expects the scenario to be refused and returns the error for closer checks. If it is
    // accepted, the failure prints the scenario.
    host::ScenarioError Refusal(const Json& top) {
        host::ScenarioError error;
        EXPECT_FALSE(host::scenario::ReadChecked([&] { host::ReadFrameScenario(top, m_folder); }, error))
            << top.dump();
        return error;
    }

    fs::path m_folder;
};

// A scenario that is valid as it stands. With the default null the "instances" key is left out
// altogether, which is not the same as an empty list.
Json Frame(Json instances = nullptr) {
    Json top = {{"kind", "frame"}, {"name", "sheet"}, {"frameType", 1}, {"wideCode", 3}, {"lengthen", 2}};
    if (!instances.is_null())
        top["instances"] = std::move(instances);
    return top;
}

Json Instance(const std::string& path, const std::string& name = "block") {
    return {{"familyFile", path}, {"name", name}};
}

TEST_F(FrameScenarioTest, ReadsTheCodesAsGivenAndResolvesFamilyFilesInTheScenarioFolder) {
    Json top = Frame(Json::array({Instance("blocks/title.zfam", "title <A>"), Instance("./blocks/title.zfam")}));
    top["wideCode"] = 7;
    // The lowest int32. It is written as a difference because 2147483648 doesn't fit an int, so
    // its negation wouldn't be one either.
    top["frameType"] = -2147483647 - 1;
    host::FrameScenario scenario;
    host::ScenarioError error;
    ASSERT_TRUE(host::scenario::ReadChecked([&] { scenario = host::ReadFrameScenario(top, m_folder); }, error))
        << error.ToString();
    EXPECT_EQ(scenario.name, "sheet");
    EXPECT_EQ(scenario.frameType, INT32_MIN);
    EXPECT_EQ(scenario.wideCode, 7) << "any int32 reaches the frame";
    EXPECT_EQ(scenario.lengthen, 2);
    ASSERT_EQ(scenario.instances.size(), 2u);
    EXPECT_EQ(scenario.instances[0].familyFile, m_folder / "blocks" / "title.zfam");
    EXPECT_EQ(scenario.instances[0].name, "title <A>");
    // Compared through the file system, so it doesn't matter whether the leading "./" is kept in
    // the path. It also shows that one file may serve two instances.
    EXPECT_TRUE(fs::equivalent(scenario.instances[1].familyFile, m_folder / "blocks" / "title.zfam"));

    // The instances may be missing, unlike the codes.
    host::FrameScenario bare;
    ASSERT_TRUE(host::scenario::ReadChecked([&] { bare = host::ReadFrameScenario(Frame(), m_folder); }, error));
    EXPECT_TRUE(bare.instances.empty());
}

TEST_F(FrameScenarioTest, RefusalsNameTheField) {
    Json noCode = Frame();
    noCode.erase("wideCode");
    Json wideNumber = Frame();
    // 2^32 is a whole number, so only its range is wrong. Cut down to 32 bits it would be 0 and
    // pass for a valid code.
    wideNumber["lengthen"] = 4294967296.0;
    Json fraction = Frame();
    // Rounded towards zero this would be 0, so a reader that merely converts would accept it.
    fraction["frameType"] = 0.5;
    Json extraKey = Frame(Json::array({Instance("blocks/title.zfam")}));
    extraKey["instances"][0]["scale"] = 2;
    Json noName = Frame(Json::array({Instance("blocks/title.zfam")}));
    noName["instances"][0].erase("name");
    // Each row breaks one rule. Two instances are accepted in the test above, so three are one too
    // many. The absolute path is refused although it leads to the usable file inside the folder.
    // In "missing file" the first instance is good, so the field must carry index 1 and not simply
    // 0.
    const struct {
        const char* why;
        Json top;
        const char* field;
    } cases[] = {
        {"missing code", noCode, "wideCode"},
        {"code out of range", wideNumber, "lengthen"},
        {"code not an integer", fraction, "frameType"},
        {"instances not a list", Frame(Json::object()), "instances"},
        {"three instances",
         Frame(Json::array({Instance("blocks/title.zfam"), Instance("blocks/title.zfam"), Instance("blocks/title.zfam")})),
         "instances"},
        {"unknown instance field", extraKey, "instances[0].scale"},
        {"instance without name", noName, "instances[0].name"},
        {"empty path", Frame(Json::array({Instance("")})), "instances[0].familyFile"},
        {"absolute path", Frame(Json::array({Instance((m_folder / "blocks" / "title.zfam").string())})),
         "instances[0].familyFile"},
        {"leaves the folder", Frame(Json::array({Instance("blocks/../../title.zfam")})), "instances[0].familyFile"},
        {"missing file", Frame(Json::array({Instance("blocks/title.zfam"), Instance("blocks/absent.zfam")})),
         "instances[1].familyFile"},
        {"not a family", Frame(Json::array({Instance("blocks/other.zfam")})), "instances[0].familyFile"},
        {"a folder", Frame(Json::array({Instance("blocks/folder.zfam")})), "instances[0].familyFile"},
        {"no extension added", Frame(Json::array({Instance("blocks/title")})), "instances[0].familyFile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Refusal(c.top).field, c.field);
    }
}

TEST_F(FrameScenarioTest, AnUnusableFamilyFileIsNamedWithTheReason) {
    const host::ScenarioError missing = Refusal(Frame(Json::array({Instance("blocks/absent.zfam")})));
    // The message gives the full path in the scenario's folder, not just the relative one that was
    // written.
    EXPECT_NE(missing.message.find((m_folder / "blocks" / "absent.zfam").string()), std::string::npos)
        << missing.message;
    const host::ScenarioError other = Refusal(Frame(Json::array({Instance("blocks/other.zfam")})));
    EXPECT_NE(other.message.find((m_folder / "blocks" / "other.zfam").string()), std::string::npos) << other.message;
    // A file that exists needs a reason as well, here that its content isn't marked as a family.
    EXPECT_NE(other.message.find("format mark"), std::string::npos) << other.message;
}

// The scenario folder is m_folder/scenario; beside it lies a usable family
// file that a path may reach only by leaving the folder.
TEST_F(FrameScenarioTest, NoPathLeavesTheFolderWhereverItsStepOutIs) {
    // One level below m_folder, so that the way out leads to a real, usable family file. A refusal
    // then can't be put down to a missing or unreadable file.
    const fs::path folder = m_folder / "scenario";
    fs::create_directories(folder / "sub");
    fs::copy_file(m_folder / "blocks" / "title.zfam", m_folder / "outside.zfam");
    fs::copy_file(m_folder / "blocks" / "title.zfam", folder / "sub" / "inside.zfam");
    // Two links lead out, one straight to the file and one to the parent folder, so
    // "up/outside.zfam" gets out without any "..". The third stays inside; its target is relative
    // to the folder the link lies in.
    fs::create_symlink(m_folder / "outside.zfam", folder / "link.zfam");
    fs::create_symlink(m_folder, folder / "up");
    fs::create_symlink("sub/inside.zfam", folder / "near.zfam");
    // Any opening of the outside file shows as an event.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The watch starts only now, because copying to outside.zfam opened that file, and a watch
    // can't be set on a path that doesn't exist yet.
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, (m_folder / "outside.zfam").c_str(), IN_OPEN), 0);
    // The first path enters sub, returns to scenario and only then steps out to m_folder, so
    // looking at the start of a path isn't enough. The last two hold no ".." and leave through
    // links.
    for (const char* path : {"sub/../../outside.zfam", "./../outside.zfam", "sub/./../../outside.zfam", "link.zfam",
                             "up/outside.zfam"}) {
        SCOPED_TRACE(path);
        host::ScenarioError error;
        EXPECT_FALSE(host::scenario::ReadChecked(
            [&] { host::ReadFrameScenario(Frame(Json::array({Instance(path)})), folder); }, error));
        EXPECT_EQ(error.field, "instances[0].familyFile");
        EXPECT_NE(error.message.find("may not leave the scenario's folder"), std::string::npos) << error.message;
        char event[sizeof(inotify_event) + 256];
        // With IN_NONBLOCK the read fails at once when no event waits; otherwise the test would
        // hang here. Reading after each path ties an opening to the path that caused it.
        EXPECT_LT(::read(watch, event, sizeof event), 0) << "the outside file was opened";
    }
    ::close(watch);
    // A link that stays inside is followed.
    host::ScenarioError error;
    // Shows that the refusals above are about where a link leads, not about links as such.
    host::FrameScenario scenario;
    EXPECT_TRUE(host::scenario::ReadChecked(
        [&] { scenario = host::ReadFrameScenario(Frame(Json::array({Instance("near.zfam")})), folder); }, error))
        << error.ToString();
}

// Names that cannot reach the file system as written are refused before any
// file is looked at; a second file of the same stem would pass for the first.
TEST_F(FrameScenarioTest, PathsTheFileSystemCannotTakeAndLookAlikeFamiliesAreRefused) {
    // The copy has the same content and file name, so only its place tells the two files apart.
    fs::create_directories(m_folder / "sub");
    fs::copy_file(m_folder / "blocks" / "title.zfam", m_folder / "sub" / "title.zfam");
    // The NUL row passes the length 20 (17 for the path, 1 for the NUL, 2 for "/x"), since a
    // string built from the bare literal would end at the NUL and name the good file. The long
    // name is 256 + 5 = 261 bytes. The long path is one byte over its limit and also a single
    // overlong name, so the row expects the path's length to be reported first.
    const struct {
        const char* why;
        Json top;
        const char* field;
        std::string says;
    } cases[] = {
        {"NUL", Frame(Json::array({Instance(std::string("blocks/title.zfam\0/x", 20))})), "instances[0].familyFile",
         "may not hold a NUL character"},
        {"long name", Frame(Json::array({Instance("blocks/" + std::string(256, 'a') + ".zfam")})),
         "instances[0].familyFile", "longer than 255 bytes"},
        {"long path", Frame(Json::array({Instance(std::string(4096, 'a'))})), "instances[0].familyFile",
         "longer than 4095 bytes"},
        {"same stem", Frame(Json::array({Instance("blocks/title.zfam"), Instance("sub/title.zfam")})),
         "instances[1].familyFile",
         (m_folder / "sub" / "title.zfam").string() + " and " + (m_folder / "blocks" / "title.zfam").string() +
             " (instances[0].familyFile) are different files of one family name \"title\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const host::ScenarioError error = Refusal(c.top);
        EXPECT_EQ(error.field, c.field);
        // Searched for as a part, so the message may say more around it.
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
    }
}

// Of three lines and two outlines, the line with a NaN coordinate and the outline with an empty
// box must not be drawn.
TEST(FrameSvg, IsWellFormedWithEscapedNamesAndOnlyFiniteShapes) {
    const double nan = std::nan("");
    const std::vector<host::SvgLine> lines = {
        {zarn::Vector3d(0, 0, 0), zarn::Vector3d(841, 0, 0), 0.35, "sheet-edge"},
        {zarn::Vector3d(25, -10, 0), zarn::Vector3d(831, -10, 0), 1.4, "inner-frame"},
        {zarn::Vector3d(nan, 0, 0), zarn::Vector3d(1, 0, 0), 1, "broken"},
    };
    // The first name holds the characters XML needs escaped, and a control character that XML 1.0
    // can't hold even when escaped. The title read back below has lost that one and kept the rest.
    const std::vector<host::SvgOutline> outlines = {
        {"a <b> & \"c\" 'd'\x01", zarn::Box3d(zarn::Vector3d(651, -584, 0), zarn::Vector3d(831, -528, 0))},
        {"nothing", zarn::Box3d()},
    };
    const svgtest::SvgDocument svg = svgtest::ParseSvg(host::MakeFrameSvg(lines, outlines));
    ASSERT_TRUE(svg.wellFormed) << svg.error;
    EXPECT_EQ(svg.root, "svg");
    const auto drawn = svg.All("line");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0]->attributes.at("stroke-width"), "0.35");
    EXPECT_EQ(drawn[1]->attributes.at("y1"), "10") << "y points up in the drawing, down in SVG";
    const auto rects = svg.All("rect", "instance");
    ASSERT_EQ(rects.size(), 1u);
    // The box spans y from -584 to -528. Turned over, it runs from 528 to 584, so its upper edge
    // is 528 and its height 56.
    EXPECT_EQ(rects[0]->attributes.at("y"), "528");
    EXPECT_EQ(rects[0]->attributes.at("height"), "56");
    const auto titles = svg.All("title");
    // The outline left out takes its title with it.
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0]->text, "a <b> & \"c\" 'd'");

    // With nothing to draw there are no extents to size the page by, yet the result must still
    // parse.
    EXPECT_TRUE(svgtest::ParseSvg(host::MakeFrameSvg({}, {})).wellFormed);
}

// The sheet edge drawn top, right, bottom, left from (x0, y0) to (x1, y1).
std::vector<host::SvgLine> SheetEdge(double x0, double y0, double x1, double y1) {
    // Pass y1 below y0, as in (0, 0) to (841, -594), since y points up and the sheet hangs down
    // from its top edge.
    const zarn::Vector3d a(x0, y0, 0), b(x1, y0, 0), c(x1, y1, 0), d(x0, y1, 0);
    return {{a, b, 0.35, "sheet-edge"}, {b, c, 0.35, "sheet-edge"}, {c, d, 0.35, "sheet-edge"},
            {d, a, 0.35, "sheet-edge"}};
}

TEST(FrameSvg, ThePageIsTheSheetEvenWhereSomethingIsDrawnBeyondIt) {
    struct Case {
        const char* what;
        std::vector<host::SvgLine> lines;
        std::vector<host::SvgOutline> outlines;
        std::string width, height, viewBox;
    };
    std::vector<host::SvgLine> a1 = SheetEdge(0, 0, 841, -594);
    a1.push_back({zarn::Vector3d(25, -10, 0), zarn::Vector3d(831, -10, 0), 1.4, "inner-frame"});
    // Sticks out 40 on the left and 59 on the right; the page must stay 841 wide all the same.
    a1.push_back({zarn::Vector3d(-40, -10, 0), zarn::Vector3d(900, -10, 0), 0.25, "line"});
    std::vector<host::SvgLine> portrait = SheetEdge(-297, 0, 0, -630);
    // Marked as a sheet edge but with a NaN start. If its finite end at x = 1000 counted, the page
    // would be 1297 wide instead of 297.
    portrait.push_back({zarn::Vector3d(std::nan(""), 0, 0), zarn::Vector3d(1000, 0, 0), 0.35, "sheet-edge"});
    // The last row has no sheet edge, so the page is fitted to what is drawn: x from 10 to 110
    // gives width 100, and y from -20 down to -70 gives height 50 starting at 20. The line's width
    // of 1.4 adds nothing.
    const Case cases[] = {
        {"an A1 sheet with a line and an instance sticking out", a1,
         {{"wide", zarn::Box3d(zarn::Vector3d(800, -700, 0), zarn::Vector3d(1000, -500, 0))}}, "841mm", "594mm",
         "0 0 841 594"},
        {"an A3 sheet lengthened by half, drawn portrait left of x = 0, with a broken edge", portrait, {}, "297mm",
         "630mm", "-297 0 297 630"},
        {"nothing is the sheet's edge: everything drawn, without border",
         {{zarn::Vector3d(10, -20, 0), zarn::Vector3d(110, -20, 0), 1.4, "inner-frame"}},
         {{"block", zarn::Box3d(zarn::Vector3d(50, -70, 0), zarn::Vector3d(60, -60, 0))}}, "100mm", "50mm",
         "10 20 100 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const svgtest::SvgDocument svg = svgtest::ParseSvg(host::MakeFrameSvg(c.lines, c.outlines));
        // Asserted first, because at(0) below throws if parsing gave no elements.
        ASSERT_TRUE(svg.wellFormed) << svg.error;
        const auto& root = svg.elements.at(0).attributes;
        EXPECT_EQ(root.at("width"), c.width);
        EXPECT_EQ(root.at("height"), c.height);
        EXPECT_EQ(root.at("viewBox"), c.viewBox);
    }
}

}  // namespace
