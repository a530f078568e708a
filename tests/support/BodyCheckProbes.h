#pragma once
// Test-only probes of what the geometry layer's body checks look at, to show
// them a body as another program would see it, or one that is broken on
// purpose. They reach into the layer's kernel shapes (SetEdgeTolerance
// changes shared shapes in place), so they live with the tests and never ship
// in zarn_geometry; link dorvane_body_check_probes to use them.
#include <string>

#include "platform/Foundation/OwnerPtr.h"

namespace zarn {
class IBody;
}

namespace zarn::detail {

struct StepFileChecks {
    bool read = false;        // the file was read and holds a shape
    bool shapeCheck = false;  // the kernel's shape check alone passes
    bool bodyChecks = false;  // and so does the booleans' argument check
};

// Reads the STEP file back with the kernel reader's defaults (as another
// program on this kernel would) and runs the checks on the shape it holds.
StepFileChecks CheckStepFile(const std::string& path);

// The largest distance between the 3D curve of the body's edge at index and
// its curves on its faces, as the booleans' argument check measures it;
// negative when there is no such edge or no distance.
double EdgeCurvesDistance(const IBody& body, int edgeIndex);

// Sets the tolerance of the body's edge at index, lower or higher than it
// is. Changes the shape in place, and with it every copy that shares it:
// for tests of the checks only. False when there is no such edge.
bool SetEdgeTolerance(const IBody& body, int edgeIndex, double tolerance);

// A box (0,0,0)-(10,10,10) whose first face has the curve on the face of one
// edge mirrored through the face's middle: the face's boundary is torn in its
// parameters, as when a curve on a face was fitted a period away, and the
// mesher cannot fill it.
OwnerPtr<IBody> BoxWithATornFace();

}  // namespace zarn::detail
