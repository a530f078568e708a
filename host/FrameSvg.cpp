/*
 * Settles the page rectangle first, with PageOf, and then writes the document in paint order:
 * white background, lines, instance outlines, so that later shapes lie over earlier ones.
 * Coordinates stay in the drawing's own units and only y changes sign, which makes the top of a
 * box its largest y. Coordinates and sizes go through Number and the names and roles through
 * Escaped. The same finiteness tests guard the measuring and the drawing, so a skipped shape
 * cannot stretch the page either.
 */
#include "host/FrameSvg.h"

#include <cmath>
#include <sstream>

namespace host {

namespace {

constexpr double kOutlineWidth = 0.25;

std::string Number(double value) {
    std::ostringstream text;
    // Twelve significant digits hide rounding noise: 0.1 + 0.2 is written as 0.3.
    text.precision(12);
    // SvgY turns a y of 0 into -0.0, which compares equal to 0.0 and is therefore replaced here.
    text << (value == 0.0 ? 0.0 : value);  // no "-0"
    return text.str();
}

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        // The cast below matters for UTF-8 names: where char is signed, bytes from 0x80 up are
        // negative and would be dropped as control characters.
        default:
            // Control characters other than tab and line breaks are not allowed in XML.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                escaped += c;
        }
    }
    return escaped;
}

bool IsFinite(const zarn::Box3d& box) {
    // An empty box answers false too, so the callers skip it before they use its corners.
    return !box.IsEmpty() && box.GetMinPoint().IsFinite() && box.GetMaxPoint().IsFinite();
}

// SVG's y axis points down; the drawing's points up.
double SvgY(double y) { return -y; }

// The sheet's outline, or everything drawn when no line is the sheet's edge.
zarn::Box3d PageOf(const std::vector<SvgLine>& lines, const std::vector<SvgOutline>& outlines) {
    zarn::Box3d sheet;
    zarn::Box3d everything;
    for (const SvgLine& line : lines) {
        if (!line.start.IsFinite() || !line.end.IsFinite())
            continue;
        everything.MergePoint(line.start);
        everything.MergePoint(line.end);
        if (line.role == kSheetEdgeRole) {
            sheet.MergePoint(line.start);
            sheet.MergePoint(line.end);
        }
    }
    // One finite sheet-edge line is enough to make the sheet the page; other lines and boxes then
    // no longer widen it.
    if (!sheet.IsEmpty())
        return sheet;
    for (const SvgOutline& outline : outlines)
        if (IsFinite(outline.box))
            everything.MergeBox(outline.box);
    // With nothing finite to draw, the page shrinks to the origin, so the caller still reads
    // corners from a box that holds a point.
    if (everything.IsEmpty())
        everything.MergePoint(zarn::Vector3d::Zero);
    return everything;
}

}  // namespace

std::string MakeFrameSvg(const std::vector<SvgLine>& lines, const std::vector<SvgOutline>& outlines) {
    const zarn::Box3d page = PageOf(lines, outlines);
    const double left = page.GetMinPoint().X();
    // The highest y becomes the top edge: a sheet from (0, 0) to (420, 297) gives top -297 and
    // height 297, so the view runs from -297 down to 0.
    const double top = SvgY(page.GetMaxPoint().Y());
    const double width = page.GetSize().X();
    const double height = page.GetSize().Y();

    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Number(width) << "mm\" height=\"" << Number(height)
        << "mm\" viewBox=\"" << Number(left) << ' ' << Number(top) << ' ' << Number(width) << ' ' << Number(height)
        << "\">\n"
        << "  <rect x=\"" << Number(left) << "\" y=\"" << Number(top) << "\" width=\"" << Number(width)
        << "\" height=\"" << Number(height) << "\" fill=\"white\"/>\n"
        << "  <g fill=\"none\" stroke=\"black\" stroke-linecap=\"square\">\n";
    for (const SvgLine& line : lines) {
        if (!line.start.IsFinite() || !line.end.IsFinite())
            continue;
        svg << "    <line class=\"" << Escaped(line.role) << "\" x1=\"" << Number(line.start.X()) << "\" y1=\""
            << Number(SvgY(line.start.Y())) << "\" x2=\"" << Number(line.end.X()) << "\" y2=\""
            << Number(SvgY(line.end.Y())) << "\" stroke-width=\"" << Number(line.width) << "\"/>\n";
    }
    svg << "  </g>\n"
        << "  <g fill=\"none\" stroke=\"#1f6fbf\" stroke-width=\"" << Number(kOutlineWidth) << "\">\n";
    for (const SvgOutline& outline : outlines) {
        if (!IsFinite(outline.box))
            continue;
        const zarn::Vector3d& lo = outline.box.GetMinPoint();
        const zarn::Vector3d& hi = outline.box.GetMaxPoint();
        // SVG places a rectangle by its top left corner, hence lo.X() with hi.Y(): a box from
        // (230, 10) to (410, 66) is written with y -66 and height 56.
        svg << "    <rect class=\"instance\" x=\"" << Number(lo.X()) << "\" y=\"" << Number(SvgY(hi.Y()))
            << "\" width=\"" << Number(hi.X() - lo.X()) << "\" height=\"" << Number(hi.Y() - lo.Y()) << "\"><title>"
            << Escaped(outline.name) << "</title></rect>\n";
    }
    svg << "  </g>\n</svg>\n";
    return svg.str();
}

}  // namespace host
