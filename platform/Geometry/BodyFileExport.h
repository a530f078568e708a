#pragma once
// Writes bodies to exchange files for the host program. Paths are UTF-8 file
// names chosen by the host; an existing file is overwritten.
#include <string>
#include <vector>

#include "platform/Geometry/IBody.h"

namespace zarn {

// What a STEP file says about itself besides its shapes. Texts are UTF-8;
// an empty one is written empty.
struct StepFileDescription {
    std::string productName;        // the name and id of the file's one product
    std::string originatingSystem;  // the program that made the file, with its version
    std::string author;
    std::string organization;
};

class BodyFileExport {
public:
    // All bodies as one product into one STEP (AP214) file. Its header names
    // the file by its name without folder and holds the time of writing (UTC,
    // ISO 8601): two writes of the same bodies and description differ only
    // there. False for an empty list, a null body, or a failure to write.
    static bool WriteStep(const std::vector<const IBody*>& bodies, const std::string& path,
                          const StepFileDescription& description);
    // All bodies, meshed with the given chord deviation (model units), into
    // one binary STL file. The bodies themselves are not changed. False as
    // for WriteStep or for a deflection not greater than 0.
    // Meshes the faces in parallel.
    static bool WriteStl(const std::vector<const IBody*>& bodies, const std::string& path, double deflection = 0.5);
    // A chord deviation for WriteStl in proportion to the bodies' size (a
    // ten-thousandth of their box's diagonal), never finer than 0.5: a long
    // stair is not meshed finer than it can be seen. 0.5 for no body or an
    // empty box.
    static double DeflectionFor(const std::vector<const IBody*>& bodies);
};

}  // namespace zarn
