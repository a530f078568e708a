#pragma once
// The picture of a drawing frame: an SVG document, in millimetres, of the
// frame's lines seen from above (x to the right, y up) and the outlines of
// the instances placed on it. It opens in a browser.
#include <string>
#include <vector>

#include "platform/Math/Box2d.h"
#include "platform/Math/Vector3d.h"

namespace host {

struct SvgLine {
    zarn::Vector3d start;
    zarn::Vector3d end;
    double width = 0.0;  // stroke width in mm
    std::string role;    // becomes the line's class, e.g. "sheet-edge"
};

// An instance's box seen from above, labelled with its name.
struct SvgOutline {
    std::string name;
    zarn::Box3d box;
};

// A standalone SVG document; the view fits everything drawn with a 5 mm
// border. Names are escaped; non-finite coordinates are left out.
std::string MakeFrameSvg(const std::vector<SvgLine>& lines, const std::vector<SvgOutline>& outlines);

}  // namespace host
