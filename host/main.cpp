// dorvane-host: stands in for the host application. It loads the add-in with
// dlopen, calls its entry point, then runs one job.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "host/AddinLoader.h"
#include "host/ParameterListing.h"
#include "host/RailingCommands.h"

namespace {

int Usage() {
    std::cerr << "usage: dorvane-host [COMMAND ...]\n"
                 "  parameters          list the built-in parameter definitions the add-in registered\n"
                 "  demo --out DIR      run the demo job and write its files into DIR (the default command)\n"
                 "  railing write --style N   print the text of a railing record holding style N\n"
                 "  railing read FILE         read a railing text and print the record\n";
    return 2;
}

// Reads "--out DIR" from the arguments; empty when absent.
std::string OutputFolder(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--out")
            return args[i + 1];
    return std::string();
}

int RunDemo(const std::vector<std::string>& args) {
    std::string out = OutputFolder(args);
    if (out.empty())
        out = "out";
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::cerr << "dorvane-host: cannot create " << out << ": " << error.message() << '\n';
        return 1;
    }
    const std::filesystem::path listing = std::filesystem::path(out) / "parameters.tsv";
    std::ofstream file(listing);
    host::ListParameters(file);
    if (!file) {
        std::cerr << "dorvane-host: cannot write " << listing.string() << '\n';
        return 1;
    }
    std::cout << "wrote " << listing.string() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string command = args.empty() ? "demo" : args.front();
    if (!args.empty())
        args.erase(args.begin());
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
        return RunDemo(args);
    if (command == "railing")
        return host::RunRailingCommand(addin, args, std::cout, std::cerr);
    return Usage();
}
