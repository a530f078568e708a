// The host program's build and demo jobs, run as a separate process the way
// a user runs them.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class HostBuildCommandTest : public testing::Test {
protected:
    void SetUp() override {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        m_work = fs::path(DORVANE_TEST_WORK_DIR) / info->name();
        fs::remove_all(m_work);
        fs::create_directories(m_work);
        m_out = m_work / "out";
    }

    // Runs the host with the words after the program name; answers its exit
    // status. Its output goes to m_stdout and m_stderr.
    int Host(const std::string& words) {
        const fs::path out = m_work / "stdout.txt";
        const fs::path err = m_work / "stderr.txt";
        const std::string command =
            std::string("'") + DORVANE_HOST_PATH + "' " + words + " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        m_stdout = ReadText(out);
        m_stderr = ReadText(err);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path WriteScenario(const std::string& fileName, const std::string& text) {
        const fs::path path = m_work / fileName;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path m_work;
    fs::path m_out;
    std::string m_stdout;
    std::string m_stderr;
};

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
    EXPECT_FALSE(fs::exists(m_out / "bad.summary.json"));
    EXPECT_FALSE(fs::exists(m_out / "bad.step"));
}

TEST_F(HostBuildCommandTest, TextThatIsNoScenarioAndAMissingFileAreRefused) {
    const fs::path notJson = WriteScenario("truncated.json", R"({"kind": "stair", "name": )");
    EXPECT_EQ(Host("build '" + notJson.string() + "' --out '" + m_out.string() + "'"), 1);
    EXPECT_NE(m_stderr.find("not valid JSON"), std::string::npos) << m_stderr;

    const fs::path unsafeName = WriteScenario("escape.json", R"({"kind": "stair", "name": "../escape"})");
    EXPECT_EQ(Host("build '" + unsafeName.string() + "' --out '" + m_out.string() + "'"), 1);
    EXPECT_NE(m_stderr.find("name: may hold only"), std::string::npos) << m_stderr;
    EXPECT_FALSE(fs::exists(m_work / "escape.summary.json"));

    EXPECT_EQ(Host("build '" + (m_work / "absent.json").string() + "'"), 1);
    EXPECT_NE(m_stderr.find("cannot open"), std::string::npos) << m_stderr;
}

TEST_F(HostBuildCommandTest, WrongWordsAreAUsageError) {
    EXPECT_EQ(Host("build"), 2);
    EXPECT_EQ(Host("build a.json b.json"), 2);
    EXPECT_EQ(Host("build a.json --out"), 2);
    EXPECT_EQ(Host("build a.json --colour red"), 2);
    EXPECT_EQ(Host("demo extra"), 2);
}

}  // namespace
