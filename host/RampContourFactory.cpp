/*
 * Builds a ramp contour by writing an archive in memory and reading it back. MakeRampContour
 * writes the outer object, WriteList its two lists, and the functions for segments and landings
 * the nested objects, with geometry made by PlanGeometry. The order of calls is the archive's
 * layout: an object is begun before its properties, and each property is closed after its payload.
 * A path travels along with the data, so that a refused curve can be named.
 */
#include "host/RampContourFactory.h"

#include <string>
#include <utility>
#include <vector>

#include "host/PlanGeometry.h"
#include "platform/Database/NdbArchive.h"
#include "platform/DevService/StringUtil.h"

namespace host {

namespace {

using scenario::Item;

// The class ids under which the add-in registers the contour classes.
const zarn::ClassId& ContourClass() {
    // Made on the first call and kept, so the reference returned stays valid. The id has to equal
    // the one the add-in registers, as do those below.
    static const zarn::ClassId id(L"764B985C-C596-4253-B061-73652A63391B");
    return id;
}
const zarn::ClassId& SegmentDescriptionClass() {
    static const zarn::ClassId id(L"C3A89D99-F788-4ABA-94E0-1ECC1433BE4C");
    return id;
}
const zarn::ClassId& SegmentSectionClass() {
    static const zarn::ClassId id(L"30F86E23-4200-42B1-AD10-ACE4A761C294");
    return id;
}
const zarn::ClassId& PositionLineClass() {
    static const zarn::ClassId id(L"7A52977B-5646-47BD-BC67-656981EF618F");
    return id;
}
const zarn::ClassId& LandingProfileClass() {
    static const zarn::ClassId id(L"202AFD5E-3E0F-49D6-9E03-E7DB2D4830B5");
    return id;
}

// Writes one property: its name and kind, then what `payload` writes.
template <class Payload>
void WriteProperty(zarn::NdbArchiveWriter& writer, const wchar_t* name, zarn::NdbFieldKind kind, Payload payload) {
    // BeginProperty answers a position that EndProperty needs back, so the payload has to be
    // written between the two. Properties nest this way: a section is written while the segment's
    // "Section" property is still open.
    const std::size_t at = writer.BeginProperty(name, kind);
    payload();
    writer.EndProperty(at);
}

void WriteDouble(zarn::NdbArchiveWriter& writer, const wchar_t* name, double value) {
    WriteProperty(writer, name, zarn::NdbFieldKind::Double, [&] { writer.WriteDouble(value); });
}

template <class Geometry>
void WriteGeometry(zarn::NdbArchiveWriter& writer, const wchar_t* name, const Geometry* geometry) {
    // typeid names the template argument, here IPolygon or ICurve2d, and not the concrete class
    // behind the pointer. Passing a pointer to a more derived type would change the type the
    // object is written under.
    WriteProperty(writer, name, zarn::NdbFieldKind::OwnedObject,
                  [&] { zarn::NdbWriteForeignObject(writer, typeid(Geometry), geometry); });
}

void WriteSection(zarn::NdbArchiveWriter& writer, const RampSectionInput& input, const std::string& path) {
    const zarn::OwnerPtr<zarn::IPolygon> footprint = MakePlanPolygon(input.loops, path + ".loops");
    writer.BeginObject(SegmentSectionClass(), 2);
    WriteGeometry(writer, L"Section", footprint.get());
    WriteDouble(writer, L"Width", input.width);
}

void WritePositionLine(zarn::NdbArchiveWriter& writer, const RampPositionLineInput& input, const std::string& path) {
    const zarn::OwnerPtr<zarn::ICurve2d> curve = MakePlanCurve(input.curve, path + ".curve");
    // In the objects written here, the number given to BeginObject equals the count of properties
    // that follow: 3 for Curve, SlopeAngle and StartHeight. Adding or removing a property means
    // changing both.
    writer.BeginObject(PositionLineClass(), 3);
    WriteGeometry(writer, L"Curve", curve.get());
    WriteDouble(writer, L"SlopeAngle", input.slopeAngle);
    WriteDouble(writer, L"StartHeight", input.startHeight);
}

void WriteSegment(zarn::NdbArchiveWriter& writer, const std::optional<RampSegmentInput>& input,
                  const std::string& path) {
    // A null entry is written as an absent object and not left out, because the list's count
    // includes it: of three segments with the second null, three entries are written and the third
    // keeps its place.
    if (!input) {
        writer.WriteAbsentObject();
        return;
    }
    writer.BeginObject(SegmentDescriptionClass(), 2);
    WriteProperty(writer, L"Section", zarn::NdbFieldKind::OwnedObject,
                  [&] { WriteSection(writer, input->section, path + ".section"); });
    WriteProperty(writer, L"PositionLine", zarn::NdbFieldKind::OwnedObject,
                  [&] { WritePositionLine(writer, input->positionLine, path + ".positionLine"); });
}

void WriteLanding(zarn::NdbArchiveWriter& writer, const std::optional<RampLandingInput>& input,
                  const std::string& path) {
    if (!input) {
        writer.WriteAbsentObject();
        return;
    }
    // The polygon is made before the object is begun, so a refused curve throws while no landing
    // object is open.
    const zarn::OwnerPtr<zarn::IPolygon> profile = MakePlanPolygon(input->loops, path + ".loops");
    writer.BeginObject(LandingProfileClass(), 2);
    WriteGeometry(writer, L"Profile", profile.get());
    WriteDouble(writer, L"RelativeHeight", input->relativeHeight);
}

template <class Entry, class WriteEntry>
void WriteList(zarn::NdbArchiveWriter& writer, const wchar_t* name, const std::vector<Entry>& entries,
               const std::string& path, WriteEntry writeEntry) {
    WriteProperty(writer, name, zarn::NdbFieldKind::OwnedObjectList, [&] {
        // The count precedes the entries and must match the number written after it. The scenario
        // reader limits segments and landings to 250 pieces, so the cast loses nothing.
        writer.WriteUInt32(static_cast<std::uint32_t>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i)
            writeEntry(writer, entries[i], Item(path, i));
    });
}

}  // namespace

bool MakeRampContour(const RampContourInput& input, zarn::OwnerPtr<zarn::IParameterCustomData>& contour,
                     ScenarioError& error) {
    std::vector<char> archive;
    // Only a refused field is turned into an error answer; any other exception passes through to
    // the caller. The half-written archive is dropped in both cases.
    try {
        archive = zarn::NdbArchive::Write([&](zarn::NdbArchiveWriter& writer) {
            writer.BeginObject(ContourClass(), 2);
            WriteList(writer, L"SegmentProfiles", input.segments, "contour.segments", WriteSegment);
            WriteList(writer, L"LandingProfiles", input.landings, "contour.landings", WriteLanding);
        });
    } catch (const ScenarioFieldError& refusal) {
        error = refusal.error;
        return false;
    }
    std::wstring reason;
    zarn::OwnerPtr<zarn::IParameterCustomData> restored =
        zarn::OwnerPtrCast<zarn::IParameterCustomData>(zarn::NdbArchive::Read(archive, &reason));
    // The null test must come first, as it also covers a failed read or cast. The id test then
    // refuses custom data of another kind.
    if (!restored || restored->GetCustomDataId() != L"RampContourId") {
        // The reason is added in brackets only when the reader gave one.
        error = {"contour", "the add-in cannot make a ramp contour" +
                                (reason.empty() ? std::string() : " (" + zarn::StringUtil::ToUtf8(reason) + ")")};
        return false;
    }
    // Set only after both tests, so the caller's contour is unchanged whenever the answer is
    // false.
    contour = std::move(restored);
    return true;
}

}  // namespace host
