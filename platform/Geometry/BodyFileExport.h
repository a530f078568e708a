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
    static bool WriteStl(const std::vector<const IBody*>& bodies, const std::string& path, double deflection = 0.5);
};

}  // namespace zarn
