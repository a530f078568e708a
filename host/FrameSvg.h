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

// The role of the lines along the sheet's edge.
inline constexpr const char* kSheetEdgeRole = "sheet-edge";

// A standalone SVG document whose page is the sheet: width, height (in mm)
// and view are the outline of the sheet-edge lines, so that it prints at
// 100 % on paper of the sheet's size; without sheet-edge lines, the outline
// of everything drawn. Half the width of a line on the page's edge lies
// outside the page and is clipped. Names are escaped; non-finite
// coordinates are left out.
std::string MakeFrameSvg(const std::vector<SvgLine>& lines, const std::vector<SvgOutline>& outlines);

}  // namespace host
