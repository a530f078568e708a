// dorvane-host: stands in for the host application. It loads the add-in,
// then runs one job.
#include <iostream>
#include <string>

#include "host/AddinLoader.h"
#include "host/ParameterListing.h"

namespace {

int Usage() {
    std::cerr << "usage: dorvane-host [parameters]\n"
                 "  parameters   list the built-in parameter definitions the add-in registered\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "parameters";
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
    return Usage();
}
