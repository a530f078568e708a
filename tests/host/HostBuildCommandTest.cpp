// The host program's build and demo jobs, run as a separate process the way
// a user runs them.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/host/SvgDocument.h"
#include "tests/support/StepRecords.h"
#include "tests/src/Stair/ReferenceFlight.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Reads in binary, so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string, not an error, so a caller that must tell a missing file from an empty one has to check
// for it first.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Each test gets a folder of its own, runs the host through Host() or MeasuredHost(), and then
// judges the exit status, the two captured streams and the files left under m_out. The host is a
// separate process, so a crash in it ends as a failed status, not as the end of the test program.
class HostBuildCommandTest : public testing::Test {
protected:
    void SetUp() override {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        // The test's name is the folder's name, and names are unique within the fixture, so two of
        // its tests running side by side do not share files.
        m_work = fs::path(DORVANE_TEST_WORK_DIR) / info->name();
        // Clearing at the start, not the end, leaves a failed run's files for inspection, and
        // keeps what an earlier run wrote from satisfying a check that a file exists.
        fs::remove_all(m_work);
        fs::create_directories(m_work);
        // Named here but not created. Tests of refused input can therefore check that the folder
        // itself is absent, and a test that plants a stale file in it has to create it first.
        m_out = m_work / "out";
    }

    // Runs the host with the words after the program name; answers its exit
    // status. Its output goes to m_stdout and m_stderr.
    int Host(const std::string& words) {
        // Both capture files are truncated by the next run, just as m_stdout and m_stderr are
        // replaced, so a test checks one run's output before it starts another.
        const fs::path out = m_work / "stdout.txt";
        const fs::path err = m_work / "stderr.txt";
        // A run that hangs fails its test (status 124) instead of the suite.
        const std::string guard = m_timeLimit > 0 ? "timeout -k 5 " + std::to_string(m_timeLimit) + " " : "";
        // The words reach the shell as they stand, so callers put single quotes around paths, and
        // a path may not hold a single quote itself. With m_timeLimit at 120 the command starts
        // with "timeout -k 5 120": a terminate signal after 120 seconds, and a kill 5 seconds
        // later if the host still runs.
        const std::string command = guard + "'" + DORVANE_HOST_PATH + "' " + words + " >'" + out.string() + "' 2>'" +
                                    err.string() + "'";
        // std::system returns after the shell has ended, so both capture files are complete when
        // they are read below.
        const int status = std::system(command.c_str());
        m_stdout = ReadText(out);
        m_stderr = ReadText(err);
        // The value from std::system is a wait status, in which exit code 1 is stored as 256, so
        // it has to be unpacked. A host ended by a signal shows as -1 or as the shell's 128 plus
        // the signal number, depending on whether the shell replaced itself with the host; neither
        // equals a status the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Runs the host with these words (no shell) and answers its exit status,
    // with its peak memory in KiB as the kernel counted it for that child
    // alone. Its output goes to m_stdout and m_stderr.
    int MeasuredHost(const std::vector<std::string>& words, long& peakKiB) {
        const fs::path out = m_work / "stdout.txt";
        const fs::path err = m_work / "stderr.txt";
        // This vector owns the characters that argv points into. It must be complete before the
        // pointers are taken, since a later insertion could move the strings and leave argv
        // dangling.
        std::vector<std::string> args = {DORVANE_HOST_PATH};
        args.insert(args.end(), words.begin(), words.end());
        std::vector<char*> argv;
        // The reference is not const because posix_spawn wants char* entries, and data() gives
        // those for a non-const string only.
        for (std::string& arg : args)
            argv.push_back(arg.data());
        // The null pointer marks the end of the argument list; without it the call would read past
        // the vector.
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // The actions run in the child before the program starts, opening the files as descriptors
        // 1 and 2. The test program's own output stays where it was.
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t child = 0;
        // The path is used as given, with no search along PATH. The call returns an error number,
        // not -1 with errno, hence the comparison with 0 below.
        const int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
        // Released before the result is looked at, so the early return does not leak the actions.
        posix_spawn_file_actions_destroy(&files);
        // On this return, and on the one after wait4, peakKiB and both output strings keep their
        // earlier values; the -1 is what tells the caller not to rely on them.
        if (spawned != 0)
            return -1;
        int status = 0;
        struct rusage usage {};
        // wait4 reports usage for the child it reaps. getrusage with RUSAGE_CHILDREN would give
        // the largest peak among all children waited for so far, so one large earlier run would
        // hide what this one used.
        if (::wait4(child, &status, 0, &usage) != child)
            return -1;
        // Linux counts ru_maxrss in KiB; the memory bounds in the tests are written in the same
        // unit.
        peakKiB = usage.ru_maxrss;
        m_stdout = ReadText(out);
        m_stderr = ReadText(err);
        // No shell stands between here, so a host ended by a signal gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The temporary stream closes at the end of its statement, so the file is complete before the
    // path is returned and a run can start. Writing the same name again replaces the file, which
    // the table-driven tests use for one row after another.
    fs::path WriteScenario(const std::string& fileName, const std::string& text) {
        const fs::path path = m_work / fileName;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path m_work;
    fs::path m_out;
    // Host() alone reads this. It is set before the runs it should cover and stays in force for
    // the rest of the test.
    int m_timeLimit = 0;  // seconds; 0: none
    std::string m_stdout;
    std::string m_stderr;
};

// The third riser gives its curve as "polyline" where the others have "line". Indices in messages
// count from 0 while "number" counts from 1, so the riser numbered 3 is reported as risers[2].
const char kBadRiserCurve[] = R"({"kind": "stair", "name": "bad", "contour": {"flights": [
  {"left": {"line": [[0, 1000], [900, 1000]]}, "right": {"line": [[0, 0], [900, 0]]},
   "risers": [{"curve": {"line": [[0, 0], [0, 1000]]}, "number": 1},
              {"curve": {"line": [[300, 0], [300, 1000]]}, "number": 2},
              {"curve": {"polyline": [[600, 0], [600, 1000]]}, "number": 3}]}]}})";

TEST_F(HostBuildCommandTest, ABrokenScenarioIsRefusedWithTheFieldNamedAndNothingWritten) {
    const fs::path scenario = WriteScenario("bad.json", kBadRiserCurve);
    EXPECT_EQ(Host("build '" + scenario.string() + "' --out '" + m_out.string() + "'"), 1);
    EXPECT_NE(m_stderr.find("contour.flights[0].risers[2].curve: expected \"line\" or \"arc\""), std::string::npos)
        << m_stderr;
    // Output files take their stem from the scenario's "name" field, not from the scenario file's
    // name; the two happen to agree here.
    EXPECT_FALSE(fs::exists(m_out / "bad.summary.json"));
    EXPECT_FALSE(fs::exists(m_out / "bad.step"));
}

TEST_F(HostBuildCommandTest, TextThatIsNoScenarioAndAMissingFileAreRefused) {
    const fs::path notJson = WriteScenario("truncated.json", R"({"kind": "stair", "name": )");
    EXPECT_EQ(Host("build '" + notJson.string() + "' --out '" + m_out.string() + "'"), 1);
    EXPECT_NE(m_stderr.find("not valid JSON"), std::string::npos) << m_stderr;

    // Joined to the output folder, this name would put the summary at out/../escape.summary.json,
    // which is escape.summary.json in m_work. That is the path checked below, as a look inside
    // m_out would miss it.
    const fs::path unsafeName = WriteScenario("escape.json", R"({"kind": "stair", "name": "../escape"})");
    EXPECT_EQ(Host("build '" + unsafeName.string() + "' --out '" + m_out.string() + "'"), 1);
    EXPECT_NE(m_stderr.find("name: may hold only"), std::string::npos) << m_stderr;
    EXPECT_FALSE(fs::exists(m_work / "escape.summary.json"));

    EXPECT_EQ(Host("build '" + (m_work / "absent.json").string() + "'"), 1);
    EXPECT_NE(m_stderr.find("cannot open"), std::string::npos) << m_stderr;

    // A folder opens like a file but cannot be read.
    EXPECT_EQ(Host("build '" + m_work.string() + "' --out '" + m_out.string() + "'"), 1);
    EXPECT_NE(m_stderr.find("cannot read"), std::string::npos) << m_stderr;
}

// Both arguments are pasted into the JSON text unescaped: the name must need no escaping, and the
// parameters must be members separated by commas with none at the end. The contour is a flight 900
// long and 1000 wide with risers at x = 0, 300 and 600.
std::string ReferenceFlight(const std::string& name, const std::string& parameters) {
    return R"({"kind": "stair", "name": ")" + name + R"(", "parameters": {)" + parameters + R"(},
      "contour": {"flights": [{"left": {"line": [[0, 1000], [900, 1000]]}, "right": {"line": [[0, 0], [900, 0]]},
        "risers": [{"curve": {"line": [[0, 0], [0, 1000]]}, "number": 1},
                   {"curve": {"line": [[300, 0], [300, 1000]]}, "number": 2},
                   {"curve": {"line": [[600, 0], [600, 1000]]}, "number": 3}]}]}})";
}

// Json::parse throws on a missing or malformed summary, and GoogleTest reports that as a failure
// of the running test, so callers need no check of their own before reading.
Json ReadSummary(const fs::path& path) {
    std::ifstream file(path);
    return Json::parse(file);
}

// The summary's one transaction error is the form's refusal (type 3) with this text.
testing::AssertionResult OnlyFormRefusal(const Json& summary, const std::string& text) {
    // Indexing a const Json does not add a missing key, so the summary must already hold this one,
    // if only as an empty array.
    const Json& errors = summary["transactionErrors"];
    // The count is checked first because errors[0] below needs an entry. It also refuses a summary
    // that reports the same refusal twice.
    if (errors.size() != 1)
        return testing::AssertionFailure() << errors.size() << " transaction errors: " << errors.dump();
    if (errors[0]["type"] != 3 || errors[0]["text"] != text)
        return testing::AssertionFailure() << "the transaction error is " << errors[0].dump();
    return testing::AssertionSuccess();
}

// The node's body has faces and edges, and every one carries a topology id.
testing::AssertionResult AllIdsSet(const Json& node) {
    // An empty or absent list fails at once; a loop over no entries would otherwise pass as if the
    // ids were all set. An id of 0 counts as set, a negative one does not.
    for (const char* list : {"faces", "edges"}) {
        if (!node.contains(list) || !node[list].is_array() || node[list].empty())
            return testing::AssertionFailure() << "the node lists no " << list;
        for (const Json& item : node[list])
            if (item["id"].get<int>() < 0)
                return testing::AssertionFailure() << "an entry of " << list << " has no id: " << item.dump();
    }
    return testing::AssertionSuccess();
}

TEST_F(HostBuildCommandTest, TheReferenceFlightBuildsOneNodeWithItsVolume) {
    const fs::path scenario = fs::path(DORVANE_EXAMPLES_DIR) / "straight-flight.json";
    ASSERT_EQ(Host("build '" + scenario.string() + "' --out '" + m_out.string() + "'"), 0) << m_stderr;

    ASSERT_TRUE(fs::exists(m_out / "straight-flight.step"));
    // rfind with start position 0 can match only at the very beginning, so this asks whether the
    // text starts with the STEP header.
    EXPECT_EQ(ReadText(m_out / "straight-flight.step").rfind("ISO-10303-21;", 0), 0u);
    // Binary STL: 80-byte header, a 4-byte count, 50 bytes per triangle.
    const auto stlSize = fs::file_size(m_out / "straight-flight.stl");
    // A header and count with no triangle make exactly 84 bytes, so the file must be longer.
    // Twelve triangles, for example, make 84 + 12 * 50 = 684 bytes, and 600 leaves no remainder in
    // the next check.
    EXPECT_GT(stlSize, 84u);
    EXPECT_EQ((stlSize - 84) % 50, 0u);

    const Json summary = ReadSummary(m_out / "straight-flight.summary.json");
    // An assertion that stops the test, because nodes[0] below must exist.
    ASSERT_EQ(summary["nodes"].size(), 1u) << summary.dump(1);
    const Json& node = summary["nodes"][0];
    EXPECT_EQ(node["id"], 0);
    EXPECT_EQ(node["valid"], true);
    // The tolerance is relative, one millionth of the volume, while the box corners below are held
    // to absolute distances.
    EXPECT_NEAR(node["volume"].get<double>(), stairtest::kReferenceFlightVolume,
                stairtest::kReferenceFlightVolume * 1e-6);
    EXPECT_NEAR(node["box"]["max"][0].get<double>(), stairtest::kReferenceFlightEndX, 1e-3);
    EXPECT_NEAR(node["box"]["max"][1].get<double>(), stairtest::kReferenceFlightWidth, 1e-6);
    EXPECT_NEAR(node["box"]["max"][2].get<double>(), stairtest::kReferenceFlightTopZ, 1e-6);
    EXPECT_TRUE(AllIdsSet(node));
    EXPECT_EQ(summary["shape"]["elementId"], summary["elementId"]);
    EXPECT_GE(summary["shape"]["graphicsStyleId"].get<std::int64_t>(), 0);
    EXPECT_TRUE(summary["transactionErrors"].empty());
    EXPECT_TRUE(summary["warnings"].empty()) << summary["warnings"].dump(1);
    EXPECT_EQ(summary["files"],
              Json::array({"straight-flight.step", "straight-flight.stl", "straight-flight.summary.json"}));
}

// Sizes in mm. For the lengthened sheet the long side is 420 * 1.5 = 630.
struct SheetSize {
    double width;
    double height;
};

// The shipped frames' sheets, in mm as drawn: A1 landscape, and A3
// (297 x 420) with its long side lengthened by half, portrait.
const std::map<std::string, SheetSize> kSheetSizes = {
    {"a1-landscape-frame", {841, 594}},
    {"a3-portrait-frame", {297, 630}},
};

// The SVG's page is the sheet: its size in mm, and a view that is the sheet
// edge's outline.
testing::AssertionResult PrintsAtItsSheetSize(const std::string& text, const SheetSize& sheet) {
    const svgtest::SvgDocument svg = svgtest::ParseSvg(text);
    if (!svg.wellFormed || svg.root != "svg")
        return testing::AssertionFailure() << "no SVG document: " << svg.error;
    // The root element comes first in the list, which makes elements[0] the page. Reading its
    // attributes with at() throws if one is absent, and that fails the test too.
    const auto& page = svg.elements[0].attributes;
    // The size is compared as text. A default stream prints 841.0 as "841", so the expected page
    // reads "841mm x 594mm"; the same size written as "841.0mm" would not match.
    std::ostringstream size;
    size << sheet.width << "mm x " << sheet.height << "mm";
    if (page.at("width") + " x " + page.at("height") != size.str())
        return testing::AssertionFailure() << "the page is " << page.at("width") << " x " << page.at("height");
    // Starting from infinities lets the first point set both bounds. If the picture holds no
    // sheet-edge line they stay infinite, and the comparison with the view below fails, so a
    // missing edge cannot pass.
    double edgeMin[2] = {HUGE_VAL, HUGE_VAL};
    double edgeMax[2] = {-HUGE_VAL, -HUGE_VAL};
    for (const svgtest::Element* line : svg.All("line", "sheet-edge")) {
        // The digit completes the attribute names, giving x1 and y1 for one end of the line and x2
        // and y2 for the other.
        for (const char* end : {"1", "2"}) {
            const double point[2] = {std::stod(line->attributes.at(std::string("x") + end)),
                                     std::stod(line->attributes.at(std::string("y") + end))};
            for (int axis = 0; axis < 2; ++axis) {
                edgeMin[axis] = std::min(edgeMin[axis], point[axis]);
                edgeMax[axis] = std::max(edgeMax[axis], point[axis]);
            }
        }
    }
    // The four numbers are expected with spaces between them. With commas the reading stops early
    // and the width stays 0, which the next test refuses.
    std::istringstream view(page.at("viewBox"));
    double x = 0, y = 0, width = 0, height = 0;
    view >> x >> y >> width >> height;
    // Compared without tolerance, as the sheet sizes are whole millimetres that doubles hold
    // exactly. The view must start at the edge's lowest corner, and both the view and the edge
    // must span the sheet.
    if (x != edgeMin[0] || y != edgeMin[1] || width != sheet.width || height != sheet.height ||
        edgeMax[0] - edgeMin[0] != sheet.width || edgeMax[1] - edgeMin[1] != sheet.height)
        return testing::AssertionFailure() << "the view " << page.at("viewBox") << " is not the sheet edge's outline "
                                           << edgeMin[0] << ' ' << edgeMin[1] << " to " << edgeMax[0] << ' '
                                           << edgeMax[1];
    return testing::AssertionSuccess();
}

TEST_F(HostBuildCommandTest, TheDemoBuildsEveryShippedExample) {
    ASSERT_EQ(Host("demo --out '" + m_out.string() + "'"), 0) << m_stderr;
    EXPECT_TRUE(fs::exists(m_out / "parameters.tsv"));
    // Without these counts an empty or wrong examples folder would pass, since the loop would have
    // nothing to check.
    int examples = 0;
    int frames = 0;
    // The order of directory entries is unspecified; the checks inside depend on one example at a
    // time.
    for (const fs::directory_entry& entry : fs::directory_iterator(DORVANE_EXAMPLES_DIR)) {
        // The family files that the frames place lie in the same folder and are no scenarios.
        if (entry.path().extension() != ".json")
            continue;
        ++examples;
        const Json scenario = Json::parse(ReadText(entry.path()));
        // The name gives the stem of the expected output files, so it is read from the scenario
        // and not from the entry's file name.
        const std::string name = scenario["name"];
        SCOPED_TRACE(name);
        if (scenario["kind"] == "frame") {
            // A frame draws lines, not bodies: its picture instead of STEP and STL.
            ++frames;
            // kSheetSizes.at throws for a name not in the table, so a newly shipped frame needs
            // its sheet size added there.
            EXPECT_TRUE(PrintsAtItsSheetSize(ReadText(m_out / (name + ".svg")), kSheetSizes.at(name)));
            EXPECT_FALSE(fs::exists(m_out / (name + ".step")));
            const Json summary = ReadSummary(m_out / (name + ".summary.json"));
            ASSERT_EQ(summary["nodes"].size(), 1u);
            // Eight children: four lines of the sheet's edge and four of the inner frame.
            EXPECT_EQ(summary["nodes"][0]["children"].size(), 8u);
            EXPECT_EQ(summary["instances"].size(), 2u);
            EXPECT_TRUE(summary["transactionErrors"].empty());
            EXPECT_TRUE(summary["warnings"].empty()) << summary["warnings"].dump(1);
            continue;
        }
        EXPECT_TRUE(fs::exists(m_out / (name + ".stl")));
        const auto step = steptest::ReadStepRecords(ReadText(m_out / (name + ".step")));
        const auto products = steptest::RecordsOfType(step, "PRODUCT");
        ASSERT_EQ(products.size(), 1u);
        // In a STEP PRODUCT record the first parameter is the id and the second the name, hence
        // index 1.
        EXPECT_EQ(steptest::Unquoted(products[0].parameters.at(1)), name) << "the product's name";
        const auto header = steptest::RecordsOfType(step, "FILE_NAME");
        ASSERT_EQ(header.size(), 1u);
        // FILE_NAME in a STEP header has seven parameters. Index 0 is the file's name and index 5
        // the originating system, where the host's name and version are expected.
        ASSERT_EQ(header[0].parameters.size(), 7u);
        EXPECT_EQ(steptest::Unquoted(header[0].parameters[0]), name + ".step");
        EXPECT_EQ(steptest::Unquoted(header[0].parameters[5]), std::string("dorvane-host ") + DORVANE_HOST_VERSION);
        const Json summary = ReadSummary(m_out / (name + ".summary.json"));
        ASSERT_FALSE(summary["nodes"].empty());
        for (const Json& node : summary["nodes"]) {
            EXPECT_EQ(node["valid"], true);
            EXPECT_GT(node["volume"].get<double>(), 0.0);
        }
        EXPECT_TRUE(summary["transactionErrors"].empty());
    }
    // A lower bound, so further examples can be shipped without touching this line. The count of
    // frames is exact and has to follow when one is added.
    EXPECT_GE(examples, 7);
    EXPECT_EQ(frames, 2);
    // The single flight is its side outline pushed 1200 across: ten steps of
    // 165 on 280, a soffit 160 thick square to the pitch line that meets the
    // 200 thick floor landing's underside 23.49 short of the boundary's end,
    // and meets the floor 313.49 past the first riser's foot.
    const Json single = ReadSummary(m_out / "single-flight-stair.summary.json");
    // The outline behind this volume has an area of 8.574583903289e8 / 1200, about 714548.66
    // square mm. The largest x follows from ten treads of 280: 2800 less 23.49 is about 2776.51.
    ASSERT_EQ(single["nodes"].size(), 1u);
    EXPECT_NEAR(single["nodes"][0]["volume"].get<double>(), 8.574583903289e8, 8.574583903289e8 * 1e-6);
    EXPECT_NEAR(single["nodes"][0]["box"]["max"][0].get<double>(), 2776.5125, 1e-3);
    EXPECT_TRUE(AllIdsSet(single["nodes"][0]));
    // Flights, landings and the beam end as one solid.
    const Json twoFlights = ReadSummary(m_out / "two-flight-stair.summary.json");
    ASSERT_EQ(twoFlights["nodes"].size(), 1u);
    const Json& box = twoFlights["nodes"][0]["box"];
    // Exact comparison: these corners must come out of the summary as whole numbers, with no
    // rounding left from joining the solids.
    EXPECT_EQ(box["min"], Json::array({-1200.0, 0.0, 0.0}));
    EXPECT_EQ(box["max"], Json::array({3600.0, 2100.0, 2400.0}));
}

TEST_F(HostBuildCommandTest, RejectedParametersEndInATransactionErrorWithoutBodies) {
    // An older run's files must not pass for this run's.
    fs::create_directories(m_out);
    // Written before the run under the very name this scenario would use, so the check at the end
    // proves that the host removed it.
    std::ofstream(m_out / "rejected.step") << "stale";
    // The contour from ReferenceFlight holds three risers, while maxStepNumber allows 2.
    const fs::path scenario = WriteScenario("rejected.json", ReferenceFlight("rejected", R"(
        "landingThickness": 200, "flightsThickness": 200, "riserHeight": 150, "maxStepNumber": 2, "pedalExtend": 0)"));
    // Status 0 although nothing is built: the scenario was readable and the refusal is a result,
    // recorded in the summary. Status 1 is for scenarios the host cannot accept at all.
    ASSERT_EQ(Host("build '" + scenario.string() + "' --out '" + m_out.string() + "'"), 0) << m_stderr;

    const Json summary = ReadSummary(m_out / "rejected.summary.json");
    EXPECT_TRUE(OnlyFormRefusal(summary, "楼梯参数不合法"));
    EXPECT_TRUE(summary["shape"].is_null());
    EXPECT_TRUE(summary["nodes"].empty());
    EXPECT_FALSE(fs::exists(m_out / "rejected.step"));
    EXPECT_FALSE(fs::exists(m_out / "rejected.stl"));
}

TEST_F(HostBuildCommandTest, ALeftOutParameterLeavesTheElementWithoutGraphics) {
    // riserHeight is the parameter left out. Unlike the rejected values in the test above, its
    // absence is expected to show as a warning and not as a transaction error.
    const fs::path scenario = WriteScenario("no-riser-height.json", ReferenceFlight("no-riser-height", R"(
        "landingThickness": 200, "flightsThickness": 200, "maxStepNumber": 6, "pedalExtend": 0)"));
    ASSERT_EQ(Host("build '" + scenario.string() + "' --out '" + m_out.string() + "'"), 0) << m_stderr;

    const Json summary = ReadSummary(m_out / "no-riser-height.summary.json");
    EXPECT_TRUE(summary["transactionErrors"].empty());
    EXPECT_TRUE(summary["nodes"].empty());
    // back() on an empty array is undefined, so this check must stop the test. Earlier warnings
    // are allowed; just the last one is compared.
    ASSERT_FALSE(summary["warnings"].empty());
    EXPECT_EQ(summary["warnings"].back()["message"], "获取参数失败");
    EXPECT_EQ(summary["warnings"].back()["function"], "tq::StairFamilyForm::ComputeGRep");
}

// Each shipped ramp ends as one solid whose volume is its slabs' plan areas
// times their vertical depths: a segment's thickness over the cosine of its
// slope, a landing's thickness; segments and landings meet without overlap.
TEST_F(HostBuildCommandTest, TheShippedRampsBuildOneSolidWithTheirVolume) {
    const double pi = std::acos(-1.0);
    // The radii are 3000 + 600 and 3000 - 600, so this is 12960000 - 5760000 = 7200000; times pi
    // it is the full ring's area.
    const double ring = 3600.0 * 3600.0 - 2400.0 * 2400.0;  // a ring 1200 wide about the centre line r = 3000
    // Each spiral segment rises 300 over a quarter turn of the centre line, about 4712.39 long,
    // which gives an angle of about 0.0636.
    const double spiralSlope = std::atan(300.0 / (3000.0 * pi / 2));
    // The straight slab is 150 / cos(atan(1/12)), about 150.52, deep measured vertically, so its
    // volume is 7200000 * 150.52, about 1.0837e9. The landing adds 1200 * 1500 * 150 = 2.7e8. The
    // spiral ramp has two quarter-ring segments, hence 2 * pi/4, and a landing of an eighth of a
    // ring, hence pi/8.
    const struct {
        const char* name;
        double volume;
        double tolerance;  // relative; the kernel fits a spiral slab's faces
        // The lowest z is the slab's vertical depth below the start. The straight ramp rises 6000
        // / 12 = 500 and is 6000 + 1500 = 7500 long. The spiral rises 2 * 300 = 600 and turns 90 +
        // 90 + 45 = 225 degrees, which carries its outer edge to y = -3600 * sin(45 degrees),
        // about -2545.58.
        Json box;
    } rows[] = {
        {"straight-ramp", 1200.0 * 6000.0 * 150.0 / std::cos(std::atan(1.0 / 12)) + 1200.0 * 1500.0 * 150.0, 1e-9,
         {{"min", {-600.0, 0.0, -150.0 / std::cos(std::atan(1.0 / 12))}}, {"max", {600.0, 7500.0, 500.0}}}},
        {"spiral-ramp", 2 * (pi / 4 * ring) * 150.0 / std::cos(spiralSlope) + pi / 8 * ring * 150.0, 1e-6,
         {{"min", {-3600.0, -3600.0 * std::sin(pi / 4), -150.0 / std::cos(spiralSlope)}},
          {"max", {3600.0, 3600.0, 600.0}}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path scenario = fs::path(DORVANE_EXAMPLES_DIR) / (std::string(row.name) + ".json");
        ASSERT_EQ(Host("build '" + scenario.string() + "' --out '" + m_out.string() + "'"), 0) << m_stderr;
        EXPECT_TRUE(fs::exists(m_out / (std::string(row.name) + ".step")));
        EXPECT_TRUE(fs::exists(m_out / (std::string(row.name) + ".stl")));
        const Json summary = ReadSummary(m_out / (std::string(row.name) + ".summary.json"));
        ASSERT_EQ(summary["nodes"].size(), 1u) << summary.dump(1);
        const Json& node = summary["nodes"][0];
        EXPECT_EQ(node["valid"], true);
        // The row's relative tolerance is scaled by its volume, so the straight ramp is held a
        // thousand times tighter than the spiral one.
        EXPECT_NEAR(node["volume"].get<double>(), row.volume, row.volume * row.tolerance);
        for (const char* corner : {"min", "max"})
            for (std::size_t axis = 0; axis < 3; ++axis)
                EXPECT_NEAR(node["box"][corner][axis].get<double>(), row.box[corner][axis].get<double>(), 1e-3)
                    << corner << axis;
        EXPECT_TRUE(AllIdsSet(node));
        EXPECT_EQ(summary["calculators"], Json::array({"RampFamilyFormGRepCalculator"}));
        EXPECT_EQ(summary["shape"]["elementId"], summary["elementId"]);
        EXPECT_TRUE(summary["transactionErrors"].empty());
        EXPECT_TRUE(summary["notifications"].empty());
        EXPECT_TRUE(summary["warnings"].empty()) << summary["warnings"].dump(1);
    }
}

// Both arguments are pasted in as raw JSON, so a test can hand over null, a wrong type or an
// unknown field. The scenario's name is fixed, which makes "one-segment" the stem of its output
// whatever the scenario file is called.
std::string RampSegment(const std::string& section, const std::string& positionLine) {
    return R"({"kind": "ramp", "name": "one-segment", "parameters": {"landingThickness": 150, "segmentThickness": 150},
      "contour": {"segments": [{"section": )" + section + R"(, "positionLine": )" + positionLine + "}]}}";
}

// A rectangle 1200 wide and 3000 long, centred on the y axis. Listing its four corners is enough;
// the first one is not repeated to close the loop.
const char kFootprint[] = R"({"loops": [{"points": [[-600, 0], [600, 0], [600, 3000], [-600, 3000]]}], "width": 1200})";
// Runs along x = 0, the middle of the footprint, over its whole length.
const char kCentreLine[] = R"({"curve": {"line": [[0, 0], [0, 3000]]}, "slopeAngle": 0.05, "startHeight": 0})";

TEST_F(HostBuildCommandTest, BrokenRampScenariosAreRefusedWithTheFieldNamed) {
    // The expected messages spell the path from the scenario's root down to the field. The row
    // with "slope" also lacks "slopeAngle", and what it expects is the complaint about the unknown
    // name. The loop of two lines ends at (600, 3000) without returning to (-600, 0), so it counts
    // as open.
    const struct {
        std::string text;
        const char* message;
    } rows[] = {
        {RampSegment(kFootprint, R"({"curve": null, "slopeAngle": 0.05, "startHeight": 0})"),
         "contour.segments[0].positionLine.curve: expected \"line\" or \"arc\""},
        {RampSegment(R"({"loops": [{"points": [[-600, 0], [600, 0], [600, 3000]]}], "width": 0})", kCentreLine),
         "contour.segments[0].section.width: must be greater than 0"},
        {RampSegment(R"({"loops": [[{"line": [[-600, 0], [600, 0]]}, {"line": [[600, 0], [600, 3000]]}]],
                         "width": 1200})", kCentreLine),
         "contour.segments[0].section.loops[0]: the loop is not closed"},
        {RampSegment(kFootprint, R"({"curve": {"line": [[0, 0], [0, 3000]]}, "slope": 0.05, "startHeight": 0})"),
         "contour.segments[0].positionLine.slope: unknown field"},
        {RampSegment(kFootprint, R"({"curve": {"line": [[0, 0], [0, 3000]]}, "slopeAngle": "steep",
                                     "startHeight": 0})"),
         "contour.segments[0].positionLine.slopeAngle: expected a number"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        const fs::path scenario = WriteScenario("broken-ramp.json", row.text);
        EXPECT_EQ(Host("build '" + scenario.string() + "' --out '" + m_out.string() + "'"), 1);
        EXPECT_NE(m_stderr.find(row.message), std::string::npos) << m_stderr;
        EXPECT_FALSE(fs::exists(m_out / "one-segment.summary.json"));
    }
}

TEST_F(HostBuildCommandTest, AZeroRampThicknessEndsInTheFormsErrorWithoutBodies) {
    std::string text = RampSegment(kFootprint, kCentreLine);
    // The search text must match the spelling in RampSegment exactly. If the two drift apart, find
    // gives npos and replace throws, so the test fails instead of running with the thickness
    // unchanged.
    text.replace(text.find("\"segmentThickness\": 150"), std::strlen("\"segmentThickness\": 150"),
                 "\"segmentThickness\": 0");
    const fs::path scenario = WriteScenario("thin-ramp.json", text);
    // A thickness of 0 gets past the reading of the scenario and is refused by the form, with
    // status 0. A section width of 0, in the test above, already stops the reading with status 1.
    ASSERT_EQ(Host("build '" + scenario.string() + "' --out '" + m_out.string() + "'"), 0) << m_stderr;

    const Json summary = ReadSummary(m_out / "one-segment.summary.json");
    EXPECT_TRUE(OnlyFormRefusal(summary, "楼梯参数不合法"));
    EXPECT_TRUE(summary["nodes"].empty());
    EXPECT_TRUE(summary["warnings"].empty()) << summary["warnings"].dump(1);
    EXPECT_FALSE(fs::exists(m_out / "one-segment.step"));
}

// A newline at the end of the text adds no empty last line: "a\nb\n" gives two lines, and an empty
// text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// One tab-separated line per registered definition, in registration order.
Json Plan(const Json& point) { return Json::array({point[0], point[1]}); }

TEST_F(HostBuildCommandTest, TheLandscapeFrameDrawsItsEightLinesAndPlacesBothInstances) {
    const fs::path scenario = fs::path(DORVANE_EXAMPLES_DIR) / "a1-landscape-frame.json";
    ASSERT_EQ(Host("build '" + scenario.string() + "' --out '" + m_out.string() + "'"), 0) << m_stderr;
    const Json summary = ReadSummary(m_out / "a1-landscape-frame.summary.json");
    // Array comparison includes the order, and the exact list also shows that a frame leaves no
    // STEP or STL file.
    EXPECT_EQ(summary["files"], Json::array({"a1-landscape-frame.svg", "a1-landscape-frame.summary.json"}));
    EXPECT_EQ(summary["calculators"], Json::array({"DrawingFrameFamilyGRepCalculator"}));
    const Json& frame = summary["frame"];
    // The origin is the sheet's top-left corner and y runs downward into negative values. The
    // margin is 25 on the left and 10 on the other sides: 841 - 10 = 831, and 594 - 10 = 584.
    EXPECT_EQ(frame["leftTop"], Json::array({25.0, -10.0}));
    EXPECT_EQ(frame["rightTop"], Json::array({831.0, -10.0}));
    EXPECT_EQ(frame["rightBottom"], Json::array({831.0, -584.0}));
    EXPECT_EQ(frame["wideLineStyle"]["width"], 0.35);
    EXPECT_EQ(frame["frameLineStyle"]["width"], 1.4);

    // Sheet edge then inner frame, each drawn top, right, bottom, left.
    const Json expected[8][2] = {
        {{0, 0}, {841, 0}},     {{841, 0}, {841, -594}},    {{841, -594}, {0, -594}},   {{0, -594}, {0, 0}},
        {{25, -10}, {831, -10}}, {{831, -10}, {831, -584}}, {{831, -584}, {25, -584}}, {{25, -584}, {25, -10}},
    };
    ASSERT_EQ(summary["nodes"].size(), 1u);
    const Json& lines = summary["nodes"][0]["children"];
    ASSERT_EQ(lines.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]["kind"], "line");
        // Plan keeps x and y, so the table needs no third number and z is checked separately. The
        // table holds integers and the summary doubles; the JSON library compares numbers by value
        // across the two.
        EXPECT_EQ(Plan(lines[i]["start"]), expected[i][0]);
        EXPECT_EQ(Plan(lines[i]["end"]), expected[i][1]);
        EXPECT_EQ(lines[i]["start"][2], 0.0);
        EXPECT_EQ(lines[i]["styleId"], i < 4 ? frame["wideLineStyle"]["id"] : frame["frameLineStyle"]["id"]);
    }

    // The title block (180 x 56) inside the bottom-right corner; the
    // countersign strip (100 x 20) turned into the binding margin, hanging
    // from the top-left corner.
    const Json& instances = summary["instances"];
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_EQ(instances[0]["name"], "title block");
    // From the frame's corner (831, -584): 831 - 180 = 651 and -584 + 56 = -528.
    EXPECT_EQ(Plan(instances[0]["box"]["min"]), Json::array({651.0, -584.0}));
    EXPECT_EQ(Plan(instances[0]["box"]["max"]), Json::array({831.0, -528.0}));
    EXPECT_EQ(instances[1]["name"], "countersign");
    // Turned upright, the strip is 20 wide and 100 high: x from 25 - 20 = 5 to 25, y from -10 -
    // 100 = -110 to -10. A small tolerance allows for rounding in the turn, which the unturned
    // title block does not need.
    EXPECT_NEAR(instances[1]["box"]["min"][0].get<double>(), 5.0, 1e-9);
    EXPECT_NEAR(instances[1]["box"]["min"][1].get<double>(), -110.0, 1e-9);
    EXPECT_NEAR(instances[1]["box"]["max"][0].get<double>(), 25.0, 1e-9);
    EXPECT_NEAR(instances[1]["box"]["max"][1].get<double>(), -10.0, 1e-9);

    const svgtest::SvgDocument svg = svgtest::ParseSvg(ReadText(m_out / "a1-landscape-frame.svg"));
    ASSERT_TRUE(svg.wellFormed) << svg.error;
    EXPECT_EQ(svg.root, "svg");
    // Eight lines in total, and four of each role below, leave no room for a line with another
    // role.
    ASSERT_EQ(svg.All("line").size(), 8u);
    // The first pair spells out its type so that the list's element type can be deduced; the
    // second takes it over. The widths are strings because they are compared with the attribute's
    // text.
    for (const auto& [role, width] : {std::pair<std::string, std::string>{"sheet-edge", "0.35"}, {"inner-frame", "1.4"}}) {
        SCOPED_TRACE(role);
        const auto drawn = svg.All("line", role);
        ASSERT_EQ(drawn.size(), 4u);
        for (const svgtest::Element* line : drawn)
            EXPECT_EQ(line->attributes.at("stroke-width"), width);
    }
    EXPECT_EQ(svg.All("rect", "instance").size(), 2u);
}

TEST_F(HostBuildCommandTest, TheShippedFamilyFilesAreWhatTheGeneratorWrites) {
    const fs::path regenerated = m_work / "families";
    fs::create_directories(regenerated);
    // Standard output is discarded, while messages on standard error still show in the test's log.
    const std::string command = std::string("'") + DORVANE_EXAMPLE_FAMILIES_PATH + "' '" + regenerated.string() +
                                "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(regenerated)) {
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        // Compared byte for byte, so a change to the generator has to come with freshly written
        // example files. A generated file with no shipped counterpart is compared with an empty
        // string.
        EXPECT_EQ(ReadText(entry.path()), ReadText(fs::path(DORVANE_EXAMPLES_DIR) / entry.path().filename()));
    }
    // Guards the loop above, which would pass without a check if the generator wrote nothing.
    EXPECT_EQ(files, 2);
}

TEST_F(HostBuildCommandTest, AnUnknownSheetCodeEndsInATransactionErrorWithoutPicture) {
    const fs::path scenario =
        WriteScenario("odd.json", R"({"kind": "frame", "name": "odd", "frameType": 0, "wideCode": 7, "lengthen": 0})");
    fs::create_directories(m_out);
    // A picture from an earlier run under this scenario's name; the host must remove it although
    // it draws none itself.
    std::ofstream(m_out / "odd.svg") << "stale";
    ASSERT_EQ(Host("build '" + scenario.string() + "' --out '" + m_out.string() + "'"), 0) << m_stderr;
    const Json summary = ReadSummary(m_out / "odd.summary.json");
    EXPECT_TRUE(summary["shape"].is_null());
    EXPECT_TRUE(OnlyFormRefusal(summary, "输入数据非法，造型可能会有问题"));
    EXPECT_EQ(summary["warnings"].size(), 2u);
    EXPECT_FALSE(fs::exists(m_out / "odd.svg"));
    // The summary lists itself as the one file written, so the stale picture may not appear in the
    // list either.
    EXPECT_EQ(summary["files"], Json::array({"odd.summary.json"}));
}

TEST_F(HostBuildCommandTest, AFamilyFileThatCannotBeUsedIsNamedAndNothingIsBuilt) {
    std::ofstream(m_work / "broken.zfam") << "not a family";
    // Each refusal is expected with status 1 and a message holding both the field's path and the
    // detail in "named". The relative names are taken from the scenario's own folder, here m_work.
    const struct {
        const char* why;
        const char* path;
        const char* named;  // what the message names besides the field
    } cases[] = {
        {"missing", "absent.zfam", "absent.zfam"},
        {"not a family", "broken.zfam", "broken.zfam"},
        {"outside the folder", "../broken.zfam", "may not leave"},
        {"absolute", "/etc/hostname", "must be relative"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The first literal is wrapped in std::string because two character pointers cannot be
        // added together.
        const fs::path scenario = WriteScenario(
            "placed.json", std::string(R"({"kind": "frame", "name": "placed", "frameType": 0, "wideCode": 1,
              "lengthen": 0, "instances": [{"familyFile": ")") + c.path + R"(", "name": "x"}]})");
        EXPECT_EQ(Host("build '" + scenario.string() + "' --out '" + m_out.string() + "'"), 1);
        EXPECT_NE(m_stderr.find("instances[0].familyFile"), std::string::npos) << m_stderr;
        EXPECT_NE(m_stderr.find(c.named), std::string::npos) << m_stderr;
        EXPECT_FALSE(fs::exists(m_out / "placed.summary.json"));
    }
}

// The instances are pasted in as the text of a JSON array, brackets included, and the name
// unescaped. The sheet settings are fixed, so a test's outcome turns on the instances.
std::string FrameOf(const std::string& name, const std::string& instances) {
    return R"({"kind": "frame", "name": ")" + name + R"(", "frameType": 0, "wideCode": 1, "lengthen": 0,
      "instances": )" + instances + "}";
}

// Each corner is passed as the text "x, y, z", not as numbers, so extreme values reach the host
// exactly as the test wrote them. The type is called "Far", a name the expected messages quote.
std::string BoxFamily(const std::string& lo, const std::string& hi) {
    return R"({"format": "zarn-family", "version": 1, "types": [{"name": "Far", "box": {"min": [)" + lo +
           R"(], "max": [)" + hi + "]}}]}";
}

// Takes the summary by value, so erasing the key leaves the caller's copy whole. Erasing a key
// that is absent does nothing.
Json Without(Json summary, const char* key) {
    summary.erase(key);
    return summary;
}

// Users keep projects in folders named in their own script, or in folders
// made under another locale whose names are no UTF-8 (Latin-1 "caf\xE9"): a
// name is bytes, the build does not depend on the process locale (the tests
// run under "C"), and messages and the summary show such bytes escaped.
TEST_F(HostBuildCommandTest, TheShippedFrameBuildsAlikeFromFoldersAndFilesNamedInAnyScript) {
    const fs::path examples(DORVANE_EXAMPLES_DIR);
    ASSERT_EQ(Host("build '" + (examples / "a1-landscape-frame.json").string() + "' --out '" + m_out.string() + "'"),
              0)
        << m_stderr;
    // The summary from the shipped folder is the yardstick for each run below.
    const Json shipped = ReadSummary(m_out / "a1-landscape-frame.summary.json");
    // The u8 literals initialise plain char pointers, which holds up to C++17; from C++20 on they
    // have the type char8_t and would not convert.
    const struct {
        const char* folderName;
        const char* printed;  // as messages and the summary show it
    } folders[] = {{u8"楼梯", u8"楼梯"}, {u8"é", u8"é"}, {"caf\xe9", "caf\\xE9"}, {"\xff\xfe", "\\xFF\\xFE"}};
    for (const auto& named : folders) {
        SCOPED_TRACE(named.printed);
        const fs::path folder = m_work / named.folderName;
        // This path is for comparing with output and is not opened: for the last two folders the
        // escaped spelling names no real folder.
        const std::string printedFolder = (m_work / named.printed).string();
        fs::create_directories(folder);
        // The family files are copied along because a scenario names them relative to its own
        // folder.
        for (const char* file : {"a1-landscape-frame.json", "title-block.zfam", "countersign-strip.zfam"})
            fs::copy_file(examples / file, folder / file);
        // The title block once more under a Chinese name.
        fs::copy_file(examples / "title-block.zfam", folder / u8"标题栏.zfam");
        std::string renamed = ReadText(folder / "a1-landscape-frame.json");
        // The quotes are part of the search text, so the whole JSON string is replaced and not a
        // part of some longer name.
        renamed.replace(renamed.find("\"title-block.zfam\""), std::strlen("\"title-block.zfam\""), u8"\"标题栏.zfam\"");
        std::ofstream(folder / u8"图框.json", std::ios::binary) << renamed;
        for (const char* scenarioName : {"a1-landscape-frame.json", u8"图框.json"}) {
            SCOPED_TRACE(scenarioName);
            const fs::path scenario = folder / scenarioName;
            // Placing the output inside the oddly named folder sends its bytes through the writing
            // side as well as the reading side.
            const fs::path out = folder / "out";
            ASSERT_EQ(Host("build '" + scenario.string() + "' --out '" + out.string() + "'"), 0) << m_stderr;
            const Json summary = ReadSummary(out / "a1-landscape-frame.summary.json");
            // A JSON text must be valid UTF-8, and the parser throws on a bare 0xE9 byte, so the
            // escaped form is what lets this summary be read at all.
            EXPECT_EQ(summary["scenario"], printedFolder + "/" + scenarioName);
            // The scenario's path is the one permitted difference. The second scenario places its
            // title block from a renamed file, so the summary may not depend on that file's name.
            EXPECT_EQ(Without(summary, "scenario"), Without(shipped, "scenario"));
            EXPECT_NE(m_stdout.find(printedFolder + "/out/a1-landscape-frame.svg"), std::string::npos) << m_stdout;
        }
        // A family file that is not there is named as the folder is printed.
        std::ofstream(folder / "absent.json") << FrameOf("absent", R"([{"familyFile": "absent.zfam", "name": "x"}])");
        EXPECT_EQ(Host("build '" + (folder / "absent.json").string() + "' --out '" + m_out.string() + "'"), 1);
        EXPECT_NE(m_stderr.find("dorvane-host: " + printedFolder + "/absent.json: instances[0].familyFile: " +
                                printedFolder + "/absent.zfam is no family file we can use: cannot open the family "
                                "file " + printedFolder + "/absent.zfam"),
                  std::string::npos)
            << m_stderr;
    }
}

// Inputs a user may hand the host by mistake or on purpose, each with its
// exit status and message; nothing waits on a device or pipe, and inputs
// beyond the host's limits are refused before anything is built.
TEST_F(HostBuildCommandTest, AwkwardInputsEndWithTheirStatusAndMessage) {
    const fs::path folder = m_work / "in";
    fs::create_directories(folder / "sub");
    fs::copy_file(fs::path(DORVANE_EXAMPLES_DIR) / "title-block.zfam", folder / "title-block.zfam");
    // The same stem as the file one folder up but with another box, for the row about two
    // different files of one family name.
    std::ofstream(folder / "sub" / "title-block.zfam") << BoxFamily("-500, 0, 0", "0, 300, 0");
    // Each corner is a finite double, but the width, 1e308 - (-1e308), overflows to infinity,
    // since the largest double is about 1.8e308. The next file does the same with the largest
    // double itself.
    std::ofstream(folder / "wide.zfam") << BoxFamily("-1e308, -1e308, 0", "1e308, 1e308, 0");
    std::ofstream(folder / "max.zfam") << BoxFamily("-1.7976931348623157e308, 0, 0", "1.7976931348623157e308, 1, 0");
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does here. A host that simply opened it would hang until the time limit.
    ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder / "pipe.zfam").c_str(), 0600), 0);
    // resize_file needs an existing file, so an empty one is created first. The new size is
    // 4194304 + 1 bytes, one past the limit.
    std::ofstream(folder / "huge.json").close();
    fs::resize_file(folder / "huge.json", 4u * 1024u * 1024u + 1u);  // sparse: nothing is written

    // 6000 points around a 1200 x 3000 footprint, 3000 along each long side.
    std::string footprint;
    for (int i = 0; i < 6000; ++i) {
        const bool near = i < 3000;
        // The near side runs from x = 600 down to 600 - 0.4 * 2999 = -599.6 at y = 0. The far side
        // then starts at -600 and runs up to 599.6 at y = 3000, so the points go round the
        // rectangle once without crossing.
        const double x = near ? 600 - 0.4 * i : -600 + 0.4 * (i - 3000);
        // The first entry gets no comma: the text starts "[600.000000, 0], [599.600000, 0]".
        footprint += (i ? ", [" : "[") + std::to_string(x) + (near ? ", 0]" : ", 3000]");
    }
    std::string copies;
    for (int i = 0; i < 1000; ++i)
        copies += std::string(i ? ", " : "") + R"({"section": )" + kFootprint + R"(, "positionLine": )" + kCentreLine +
                  "}";
    // This copy keeps the shipped scenario's name, so its output files are called straight-ramp.
    std::string thick = ReadText(fs::path(DORVANE_EXAMPLES_DIR) / "straight-ramp.json");
    thick.replace(thick.find("\"landingThickness\": 150"), std::strlen("\"landingThickness\": 150"),
                  "\"landingThickness\": 1e17");

    // The thick landing must stay the last row. It is the one that builds something, and the
    // checks after the loop read the messages, the scenario file and the output folder it leaves
    // behind.
    const struct {
        const char* why;
        std::string scenario;  // a path, or the text of in/NAME.json
        int status;
        // Points at the fixture's own string, which each run refills, so it yields the text of the
        // row just run and not of the moment the table was built.
        const std::string* stream;
        std::string says;
    } rows[] = {
        {"device as scenario", "/dev/zero", 1, &m_stderr, "cannot read /dev/zero: not a regular file"},
        {"FIFO as scenario", (folder / "pipe.json").string(), 1, &m_stderr, "pipe.json: not a regular file"},
        {"file beyond 4 MiB", (folder / "huge.json").string(), 1, &m_stderr,
         "huge.json: larger than the 4 MiB limit of such a file"},
        {"FIFO as family file", FrameOf("fifo", R"([{"familyFile": "pipe.zfam", "name": "x"}])"), 1, &m_stderr,
         "instances[0].familyFile: " + (folder / "pipe.zfam").string() + " is no family file we can use: the family "
         "file " + (folder / "pipe.zfam").string() + " is not a regular file"},
        {"same stem, other file",
         FrameOf("pair", R"([{"familyFile": "title-block.zfam", "name": "a"},
                             {"familyFile": "sub/title-block.zfam", "name": "b"}])"), 1, &m_stderr,
         "instances[1].familyFile: " + (folder / "sub" / "title-block.zfam").string() + " and " +
             (folder / "title-block.zfam").string() + " (instances[0].familyFile) are different files of one family "
             "name \"title-block\""},
        {"NUL in the path", FrameOf("nul", R"([{"familyFile": "title-block.zfam\u0000/not-a-file", "name": "x"}])"), 1,
         &m_stderr, "instances[0].familyFile: may not hold a NUL character"},
        {"box of ±1e308", FrameOf("wide", R"([{"familyFile": "wide.zfam", "name": "x"}])"), 1, &m_stderr,
         "the family type \"Far\" of " + (folder / "wide.zfam").string() + u8" has a box beyond ±1e9 mm"},
        {"box of ±DBL_MAX", FrameOf("max", R"([{"familyFile": "max.zfam", "name": "x"}])"), 1, &m_stderr,
         "the family type \"Far\" of " + (folder / "max.zfam").string() + u8" has a box beyond ±1e9 mm"},
        {"6000-point footprint",
         RampSegment(R"({"loops": [{"points": [)" + footprint + R"(]}], "width": 1200})", kCentreLine), 1, &m_stderr,
         "contour.segments[0].section.loops[0].points: 6000 points; a loop may have at most 150"},
        {"1000 overlapping copies",
         R"({"kind": "ramp", "name": "copies", "contour": {"segments": [)" + copies + "]}}", 1, &m_stderr,
         "contour: holds 1000 segments and landings; a contour may have at most 250"},
        // Past what doubles resolve at the booleans' tolerance: the body is no solid the checks pass.
        {"landing 1e17 thick", thick, 0, &m_stdout, "straight-ramp: 1 body, 1 not valid, 0 transaction error(s)"},
    };
    m_timeLimit = 120;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        // A JSON text starts with a brace and an absolute path with a slash, so the first
        // character tells them apart. This needs the test's work folder to be an absolute path.
        const bool isPath = row.scenario.front() == '/';
        // Written inside "in", next to the family files, so that their relative names in the
        // scenario resolve there.
        const fs::path scenario = isPath ? fs::path(row.scenario) : folder / "scenario.json";
        if (!isPath)
            std::ofstream(scenario, std::ios::binary) << row.scenario;
        EXPECT_EQ(Host("build '" + scenario.string() + "' --out '" + m_out.string() + "'"), row.status) << m_stderr;
        EXPECT_NE(row.stream->find(row.says), std::string::npos) << *row.stream;
    }
    // The body is written and warned about, on the command line and in the summary.
    EXPECT_NE(m_stderr.find("dorvane-host: warning: " + (folder / "scenario.json").string() + ": 1 body, 1 not valid"),
              std::string::npos)
        << m_stderr;
    const Json summary = ReadSummary(m_out / "straight-ramp.summary.json");
    ASSERT_FALSE(summary["warnings"].empty());
    // The host's own warning must come last, whatever warnings the build itself added before it.
    EXPECT_EQ(summary["warnings"].back(), Json({{"function", "dorvane-host"}, {"message", "1 body, 1 not valid"}}));
    EXPECT_EQ(summary["nodes"][0]["valid"], false);
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_out))
        found.push_back(entry.path().filename().string());
    // Directory entries come in no fixed order, so they are sorted before the comparison with a
    // sorted list.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"straight-ramp.step", "straight-ramp.stl", "straight-ramp.summary.json"}))
        << "no refused input left a file";
}

// Files made to cost memory while they are parsed are refused, naming the
// reason, within a bound on the host's peak memory: far past the scenario
// file's size bound (refused unread), just under it (refused as the parser
// reaches its bounds), and as a family file of a frame.
TEST_F(HostBuildCommandTest, ParseBombsAreRefusedCheaplyWithTheReasonNamed) {
    const std::size_t kMiB = 1024 * 1024;
    // Appends whole units while they still fit, so the file does not pass the given size. With 4
    // MiB of "[" it has exactly 4194304 bytes, which is at the size limit and not beyond it, so
    // the refusal has to come from the nesting. The list of zeros reaches 1 + 2097151 = 2097152
    // values at that size, far more than 50000. No list is closed.
    auto write = [&](const std::string& name, std::size_t bytes, const std::string& head, const std::string& unit) {
        std::string text = head;
        while (text.size() + unit.size() <= bytes)
            text += unit;
        std::ofstream(m_work / name, std::ios::binary) << text;
        return (m_work / name).string();
    };
    // Written outside the table because the host does not get this file as a scenario; it reaches
    // it through the frame that places it.
    write("bomb.zfam", 4 * kMiB, "", "[");
    std::ofstream(m_work / "frame.json") << FrameOf("bombed", R"([{"familyFile": "bomb.zfam", "name": "x"}])");
    const struct {
        const char* why;
        std::string scenario;
        std::string says;
    } rows[] = {
        {"64 MiB of [", write("brackets.json", 64 * kMiB, "", "["), "larger than the 4 MiB limit of such a file"},
        {"a list of zeros of 60 MiB", write("zeros.json", 60 * kMiB, "[0", ",0"),
         "larger than the 4 MiB limit of such a file"},
        {"4 MiB of [", write("brackets-4.json", 4 * kMiB, "", "["),
         "not read: nested deeper than 16 lists and objects, which no scenario needs"},
        {"a list of zeros of 4 MiB", write("zeros-4.json", 4 * kMiB, "[0", ",0"),
         "not read: more than 50000 values, which no scenario needs"},
        {"a family file of 4 MiB of [", (m_work / "frame.json").string(),
         "instances[0].familyFile: " + (m_work / "bomb.zfam").string() + " is no family file we can use: the family "
         "file " + (m_work / "bomb.zfam").string() + " is not read: nested deeper than 8 lists and objects"},
    };
#if defined(__SANITIZE_ADDRESS__)
    const long boundKiB = 600 * 1024;  // the sanitizer's shadow memory and quarantine come on top
#else
    // 307200 KiB, compared directly with the peak that MeasuredHost reports.
    const long boundKiB = 300 * 1024;
#endif
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        // If the host could not be started this stays 0 and would pass the bound, but the status
        // is then -1 and fails the check below.
        long peakKiB = 0;
        EXPECT_EQ(MeasuredHost({"build", row.scenario, "--out", m_out.string()}, peakKiB), 1) << m_stderr;
        EXPECT_NE(m_stderr.find(row.says), std::string::npos) << m_stderr;
        EXPECT_LT(peakKiB, boundKiB);
        // Not even the folder may exist. SetUp leaves it uncreated and no row builds anything, so
        // a folder here would mean the host prepared its output before judging the input.
        EXPECT_FALSE(fs::exists(m_out));
    }
    fs::remove_all(m_work);  // 130 MB
}

TEST_F(HostBuildCommandTest, ParametersListsTheRegisteredDefinitions) {
    ASSERT_EQ(Host("parameters"), 0) << m_stderr;
    const std::vector<std::string> lines = Lines(m_stdout);
    ASSERT_EQ(lines.size(), 38u) << m_stdout;
    // The index counts from 0 and the number printed in the line from 1, so index 22 holds the
    // line that starts with 23.
    const std::pair<std::size_t, const char*> samples[] = {
        {0, "1\tF8972231-5D8B-41CE-BCCC-E1AAFFE89212\tStair Landing Thickness\t5\tUnit Length\tParameter Type Length"},
        {3, "4\t276D72B7-F4BF-43C7-8187-DD8C80FEAFF1\tStair Contour\t2\tUnit None\tParameter Type None"},
        {5, "6\tE727FB7E-3A19-4245-B5CA-0A4E92065DE8\tPedal Kick Join Type\t4\tUnit None\tParameter Type ValueList"},
        {22, "23\t4DB74169-1ECB-4C9A-86F6-27502B0BB833\tPD - Extend Under Riser Bottom\t3\tUnit None\t"
             "Parameter Type YesNo"},
        {35, "36\t17A869F2-229B-440C-B7AE-837A87CC5552\tRamp Landing Thickness\t5\tunit 4\tdisplay 4"},
        {37, "38\t5EB46306-9565-4FD9-A739-B139FB9E1D0B\tRamp Contour\t2\tunit 1\tdisplay 2"},
    };
    for (const auto& [index, line] : samples)
        EXPECT_EQ(lines[index], line);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The tab belongs to the searched prefix; without it, the number 1 would also accept a
        // line starting with 10.
        EXPECT_EQ(lines[i].rfind(std::to_string(i + 1) + "\t", 0), 0u) << lines[i];
        // Five tabs separate six columns, so a definition's name may not contain a tab.
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 5) << lines[i];
    }
}

// Wrong words give status 2, apart from the 1 of a refused scenario. No a.json is created here, so
// the 2 also shows that the words are judged before a file is opened.
TEST_F(HostBuildCommandTest, WrongWordsAreAUsageError) {
    EXPECT_EQ(Host("build"), 2);
    EXPECT_EQ(Host("build a.json b.json"), 2);
    EXPECT_EQ(Host("build a.json --out"), 2);
    EXPECT_EQ(Host("build a.json --colour red"), 2);
    EXPECT_EQ(Host("demo extra"), 2);
}

}  // namespace
