// Every face and edge id of built stairs and ramps, through the host program,
// against ids kept from the chain of two-body unions: the first body with the
// last, then with the new last, and so on. References to faces and edges hold
// these ids, so a change of union that moves any of them is a fault even when
// the solid stays the same.
//
// Each file in data/chain-ids holds, per body node, every face as [id, area,
// centroid x, y, z] and every edge as [id, length, midpoint x, y, z], in the
// body's face and edge order.
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

Json ReadJson(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    return Json::parse(file, nullptr, /*allow_exceptions=*/false);
}

// One face or edge: its id, its area or length, and its centroid or midpoint.
struct Item {
    int id = -1;
    double measure = 0.0;
    double at[3] = {0.0, 0.0, 0.0};
};

Item ItemOf(const Json& face, const char* measure, const char* point) {
    Item item;
    item.id = face.at("id").get<int>();
    item.measure = face.at(measure).get<double>();
    for (int k = 0; k < 3; ++k)
        item.at[k] = face.at(point).at(k).get<double>();
    return item;
}

Item ItemOf(const Json& row) {
    Item item;
    item.id = row.at(0).get<int>();
    item.measure = row.at(1).get<double>();
    for (int k = 0; k < 3; ++k)
        item.at[k] = row.at(2 + k).get<double>();
    return item;
}

// How far a measure or place may move and still name the same item. An
// edge's length and midpoint come from its 3D curve, which nothing changes.
// A face's area and centroid are integrated over the curves of its edges on
// the face, which the mending of tolerances may fit anew: on a helical ramp
// face the area moves by up to 4e-7 of itself and the centroid by 4e-4 mm.
struct Slack {
    double absolute;
    double relative;
};
constexpr Slack kEdgeSlack{1e-6, 1e-9};
constexpr Slack kFaceSlack{1e-3, 1e-6};

bool Near(double expected, double actual, Slack slack) {
    return std::fabs(expected - actual) <= slack.absolute + slack.relative * std::fabs(expected);
}

std::string Describe(const Item& item) {
    std::ostringstream text;
    text << "id " << item.id << ", " << item.measure << " at (" << item.at[0] << ", " << item.at[1] << ", "
         << item.at[2] << ")";
    return text.str();
}

// Every item, in order, with the same id, measure and place.
testing::AssertionResult SameItems(const char* what, const Json& expected, const std::vector<Item>& actual,
                                   Slack slack) {
    if (expected.size() != actual.size())
        return testing::AssertionFailure() << expected.size() << " " << what << " expected, " << actual.size()
                                           << " built";
    std::ostringstream wrong;
    int differing = 0;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const Item e = ItemOf(expected[i]);
        const Item& a = actual[i];
        if (e.id == a.id && Near(e.measure, a.measure, slack) && Near(e.at[0], a.at[0], slack) &&
            Near(e.at[1], a.at[1], slack) && Near(e.at[2], a.at[2], slack))
            continue;
        if (++differing <= 5)
            wrong << "\n  " << what << " " << i << ": " << Describe(a) << ", expected " << Describe(e);
    }
    if (differing == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " of " << actual.size() << " " << what << " differ"
                                       << wrong.str();
}

struct Scenario {
    std::string name;
    fs::path file;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

std::vector<Scenario> Scenarios() {
    const fs::path examples = DORVANE_EXAMPLES_DIR;
    const fs::path data = DORVANE_TEST_DATA_DIR;
    std::vector<Scenario> scenarios;
    for (const char* name :
         {"straight-flight", "single-flight-stair", "two-flight-stair", "straight-ramp", "spiral-ramp"})
        scenarios.push_back({name, examples / (std::string(name) + ".json")});
    // Three storeys of flights and landings; and two flat segments and a
    // landing that overlap, so that a later union removes edges an earlier
    // one made.
    for (const char* name : {"tower-3", "overlapping-ramp"})
        scenarios.push_back({name, data / (std::string(name) + ".json")});
    return scenarios;
}

class ChainIds : public testing::TestWithParam<Scenario> {};

TEST_P(ChainIds, EveryFaceAndEdgeIdIsTheChainsOwn) {
    const Scenario& scenario = GetParam();
    const fs::path out = fs::path(DORVANE_TEST_WORK_DIR) / "chain-ids" / scenario.name;
    fs::remove_all(out);
    const std::string command = std::string("'") + DORVANE_HOST_PATH + "' build '" + scenario.file.string() +
                                "' --out '" + out.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

    const Json summary = ReadJson(out / (scenario.name + ".summary.json"));
    const Json expected = ReadJson(fs::path(DORVANE_TEST_DATA_DIR) / "chain-ids" / (scenario.name + ".json"));
    ASSERT_TRUE(summary.is_object() && expected.is_object());

    std::vector<const Json*> bodies;
    for (const Json& node : summary.at("nodes"))
        if (node.at("kind") == "body")
            bodies.push_back(&node);
    const Json& expectedBodies = expected.at("bodies");
    ASSERT_EQ(bodies.size(), expectedBodies.size());
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        const Json& body = *bodies[b];
        EXPECT_EQ(body.at("id"), expectedBodies[b].at("node"));
        std::vector<Item> faces, edges;
        for (const Json& face : body.at("faces"))
            faces.push_back(ItemOf(face, "area", "centroid"));
        for (const Json& edge : body.at("edges"))
            edges.push_back(ItemOf(edge, "length", "midpoint"));
        EXPECT_TRUE(SameItems("faces", expectedBodies[b].at("faces"), faces, kFaceSlack)) << "body " << b;
        EXPECT_TRUE(SameItems("edges", expectedBodies[b].at("edges"), edges, kEdgeSlack)) << "body " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ChainIds, testing::ValuesIn(Scenarios()),
                         [](const testing::TestParamInfo<Scenario>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
