#pragma once
// The "build" job: builds the family a scenario file describes and writes
// NAME.step, NAME.stl and NAME.summary.json into the output folder.
//
// The family is made the way the family editor makes it: a family document
// with its family manager and the registered built-in family parameters
// (less the stair parameters the scenario leaves out), the scenario's values
// and contour set on those parameters, a stair form created by the add-in,
// and the document's regeneration.
#include <ostream>
#include <string>

namespace zarn {
class IDocument;
class IElement;
}  // namespace zarn

namespace host {

// The add-in's stair-form entry point (TqStairHost_CreateForm); null when
// the add-in exports none.
using CreateStairFormFn = zarn::IElement* (*)(zarn::IDocument*);

struct BuildOutcome {
    // 0 when the job ran through and wrote its files; 1 for a scenario that
    // is not accepted, a family that cannot be set up, or a file that cannot
    // be written.
    int status = 1;
    // Bodies exported; 0 when the element ended without graphics (the
    // summary says why), and then no STEP or STL file is left behind.
    int bodyCount = 0;
};

BuildOutcome RunBuild(CreateStairFormFn createForm, const std::string& scenarioPath, const std::string& outFolder,
                      std::ostream& out, std::ostream& err);

}  // namespace host
