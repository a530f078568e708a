#pragma once
// Writes bodies to exchange files for the host program. Paths are UTF-8 file
// names chosen by the host; an existing file is overwritten.
#include <string>
#include <vector>

#include "platform/Geometry/IBody.h"

namespace zarn {

class BodyFileExport {
public:
    // All bodies into one STEP (AP214) file. False for an empty list, a null
    // body, or a failure to write.
    static bool WriteStep(const std::vector<const IBody*>& bodies, const std::string& path);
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
