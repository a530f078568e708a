// dorvane-host: stands in for the host application. It loads the add-in with
// dlopen, calls its entry point, then runs one job.
#include <algorithm>
#include <cstring>
#include <map>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "host/AddinLoader.h"
#include "host/ParameterListing.h"
#include "host/RailingCommands.h"
#include "host/BuildJob.h"
#include "host/UnexpectedFailure.h"

namespace {

// Prints to the error stream and answers 2, so a caller can return it directly as the status of a
// wrongly written command.
int Usage() {
    std::cerr << "usage: dorvane-host [COMMAND ...]\n"
                 "  parameters          list the built-in parameter definitions the add-in registered\n"
                 "  build SCENARIO.json [--out DIR]   build the family of a scenario file into DIR (default out)\n"
                 "  demo [--out DIR] [--examples DIR] build every scenario of the examples folder into DIR\n"
                 "                      (default out; the default command)\n"
                 "  railing write --style N   print the text of a railing record holding style N\n"
                 "  railing read FILE         read a railing text and print the record\n";
    return 2;
}

// Splits the words after a command into options taking a value ("--out DIR")
// and positional words. False for an option without value or one not in
// `options`.
bool SplitArguments(const std::vector<std::string>& args, const std::vector<std::string>& options,
                    std::map<std::string, std::string>& values, std::vector<std::string>& positional) {
    // For example "a.json --out d" gives the positional word a.json and the value d under "--out".
    // The word after an option is taken as its value whatever it looks like, and an option given
    // twice keeps its last value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (args[i].rfind("--", 0) != 0) {
            positional.push_back(args[i]);
            continue;
        }
        if (std::find(options.begin(), options.end(), args[i]) == options.end() || i + 1 >= args.size())
            return false;
        values[args[i]] = args[i + 1];
        // Steps over the value, which would otherwise be read again as a positional word.
        ++i;
    }
    return true;
}

std::string ValueOr(const std::map<std::string, std::string>& values, const std::string& key, std::string fallback) {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

// The lookup holds a reference to the loader, so it must not outlive it. RunCommand keeps the
// loader on its stack until the job has returned.
host::AddinSymbolLookup EntryPoints(const host::AddinLoader& addin) {
    return [&addin](const char* name) { return addin.Symbol(name); };
}

int RunBuildCommand(const host::AddinLoader& addin, const std::vector<std::string>& args) {
    std::map<std::string, std::string> values;
    std::vector<std::string> positional;
    if (!SplitArguments(args, {"--out"}, values, positional) || positional.size() != 1)
        return Usage();
    return host::RunBuild(EntryPoints(addin), positional.front(), ValueOr(values, "--out", "out"), std::cout,
                          std::cerr)
        .status;
}

// The scenario files of the folder, in name order.
std::vector<std::filesystem::path> ListScenarios(const std::filesystem::path& folder, std::error_code& error) {
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json" && it->is_regular_file(error))
            files.push_back(it->path());
    // A directory iterator gives its entries in no particular order, so without the sort the build
    // order could differ between machines.
    std::sort(files.begin(), files.end());
    return files;
}

// Builds every shipped scenario; each must end with graphics. Also lists the
// registered parameter definitions into parameters.tsv.
int RunDemo(const host::AddinLoader& addin, const std::vector<std::string>& args) {
    std::map<std::string, std::string> values;
    std::vector<std::string> positional;
    if (!SplitArguments(args, {"--out", "--examples"}, values, positional) || !positional.empty())
        return Usage();
    const std::string out = ValueOr(values, "--out", "out");
    const std::string examples = ValueOr(values, "--examples", DORVANE_EXAMPLES_DIR);
    std::error_code error;
    // The result is not used because it is also false for a folder that already exists; only the
    // error code tells a failure.
    std::filesystem::create_directories(out, error);
    if (error) {
        std::cerr << "dorvane-host: cannot create " << out << ": " << error.message() << '\n';
        return 1;
    }
    const std::filesystem::path listing = std::filesystem::path(out) / "parameters.tsv";
    std::ofstream file(listing);
    host::ListParameters(file);
    // Closing writes out what is still buffered, so the test after it catches a failed open, a
    // failed write and a failed last flush alike.
    file.close();
    if (!file) {
        std::cerr << "dorvane-host: cannot write " << listing.string() << '\n';
        return 1;
    }
    std::cout << "wrote " << listing.string() << '\n';

    const std::vector<std::filesystem::path> scenarios = ListScenarios(examples, error);
    // An empty folder counts as a failure, since the loop below would otherwise build nothing and
    // still answer 0.
    if (error || scenarios.empty()) {
        std::cerr << "dorvane-host: no scenario files in " << examples << (error ? ": " + error.message() : "") << '\n';
        return 1;
    }
    int status = 0;
    for (const std::filesystem::path& scenario : scenarios) {
        const host::BuildOutcome outcome = host::RunBuild(EntryPoints(addin), scenario.string(), out, std::cout, std::cerr);
        // A build that succeeds without drawing a node fails the demo too. The loop goes on after
        // a failure, so one run reports on every scenario, and a single failure is enough for
        // status 1.
        if (outcome.status != 0 || outcome.drawnNodeCount == 0) {
            if (outcome.status == 0)
                std::cerr << "dorvane-host: " << scenario.string() << " drew nothing\n";
            status = 1;
        }
    }
    return status;
}

// Takes the words by value because the command is removed from them, leaving the handlers only
// what follows it. Without words the demo runs with its default folders.
int RunCommand(std::vector<std::string> args) {
    const std::string command = args.empty() ? "demo" : args.front();
    if (!args.empty())
        args.erase(args.begin());
    // Answered before the add-in is loaded, so help works without one. The comma drops the 2 that
    // Usage returns and answers 0.
    if (command == "-h" || command == "--help" || command == "help")
        return Usage(), 0;

    host::AddinLoader addin;
    std::string error;
    if (!addin.Load(error)) {
        std::cerr << "dorvane-host: " << error << '\n';
        return 1;
    }
    if (command == "parameters") {
        host::ListParameters(std::cout);
        return 0;
    }
    if (command == "demo")
        return RunDemo(addin, args);
    if (command == "build")
        return RunBuildCommand(addin, args);
    if (command == "railing")
        return host::RunRailingCommand(addin, args, std::cout, std::cerr);
    // An unknown command gets here only once the add-in has loaded; if loading fails, that is
    // reported instead, with status 1.
    return Usage();
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program's own name, so the first word is the command.
    const std::vector<std::string> args(argv + 1, argv + argc);
    return host::RunCatchingUnexpected([&] { return RunCommand(args); }, std::cerr);
}
