#pragma once
// The "build" job: builds the family a scenario file describes and writes
// NAME.step, NAME.stl and NAME.summary.json into the output folder, plus the
// files of the family's kind.
//
// The family is made the way the family editor makes it: a family document
// with its family manager and the registered built-in family parameters
// (less the kind's parameters the scenario leaves out), the scenario's values
// set on those parameters, a form created by the add-in, and the document's
// regeneration. The scenario's "kind" chooses the kind (host/FamilyKind.h).
#include <memory>
#include <ostream>
#include <string>

#include "host/FamilyKind.h"
#include "platform/Geometry/BodyFileExport.h"

namespace host {

struct BuildOutcome {
    // 0 when the job ran through and wrote its files; 1 for a scenario that
    // is not accepted, a family that cannot be set up, or a file that cannot
    // be written.
    int status = 1;
    // Bodies exported; 0 when the element ended without graphics (the
    // summary says why), and then no STEP or STL file is left behind.
    int bodyCount = 0;
    // Graphics nodes other than groups under the element's shape (bodies,
    // lines): what the demo requires of every example.
    int drawnNodeCount = 0;
};

// Reads and checks a scenario file completely and answers its kind, ready to
// build; null with the error naming the field otherwise.
std::unique_ptr<FamilyKind> ReadScenarioFile(const std::string& path, const AddinSymbolLookup& addin,
                                             ScenarioError& error);

// What the STEP file of the family built under this name says about itself:
// the name as its product's, this program and its version as the maker. Who
// runs the program is not known to it, so author and organisation are empty.
zarn::StepFileDescription StepDescription(const std::string& name);

BuildOutcome RunBuild(const AddinSymbolLookup& addin, const std::string& scenarioPath, const std::string& outFolder,
                      std::ostream& out, std::ostream& err);

}  // namespace host
