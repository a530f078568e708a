// Reading family files. The path is opened exactly as given: no search path,
// no added extension. Paths are wide texts that carry a name's bytes
// whatever they are (FilePath), and messages show them as UTF-8 with other
// bytes escaped. The file is read whole if it is a
// regular file within a size bound, and parsed before anything is added to
// the document, so a bad file changes nothing.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/DevService/BoundedJson.h"
#include "platform/DevService/FilePath.h"
#include "platform/DevService/RegularFile.h"
#include "platform/DevService/StringUtil.h"
#include "platform/Model/Family.h"
#include "platform/Model/IDocument.h"

namespace zarn {

namespace {

// 4,194,304 bytes. The same constant sets the read limit, the parser's value bound and the size
// named in the too-large message, so they change together.
constexpr std::uintmax_t kMaxFamilyFileSize = 4u * 1024u * 1024u;
// A family file is 5 lists and objects deep (types[i].box.min). A deeper file
// is no family and is refused as the parser reaches the bound: parsed whole,
// 4 MiB of "[" would take some 340 MB. The file's size bounds its values.
constexpr JsonBounds kFamilyJsonBounds{8, kMaxFamilyFileSize};
// A placement moves and turns a type's box; coordinates beyond this bound
// would lose the box's size to rounding or overflow on the way.
constexpr double kMaxBoxCoordinate = 1e9;

// The reader and the writer both apply this test, so a written box is not refused for its size
// when read back. The bound itself passes: 1e9 and -1e9 fit, 1000000001 does not. A NaN coordinate
// fails, because its comparison is false.
bool FitsPlacement(const Vector3d& point) {
    return std::fabs(point.X()) <= kMaxBoxCoordinate && std::fabs(point.Y()) <= kMaxBoxCoordinate &&
           std::fabs(point.Z()) <= kMaxBoxCoordinate;
}

// Accepts exactly three numbers, integer or floating: [0, 0, 2100] is read, [0, 0] and [0, 0,
// "2100"] are refused. `point` is assigned only after all three pass, so a refusal leaves it as it
// was.
bool ReadPoint(const nlohmann::json& value, Vector3d& point) {
    if (!value.is_array() || value.size() != 3)
        return false;
    double c[3];
    for (int i = 0; i < 3; ++i) {
        if (!value[static_cast<std::size_t>(i)].is_number())
            return false;
        c[i] = value[static_cast<std::size_t>(i)].get<double>();
        // NaN must not get through: the min and max comparisons in ParseFamily are false for NaN
        // and would accept the box.
        if (!std::isfinite(c[i]))
            return false;
    }
    point = Vector3d(c[0], c[1], c[2]);
    return true;
}

// `shown`: the file's path for messages.
bool ParseFamily(const std::string& text, const std::wstring& shown, std::vector<FamilyTypeDescription>& types,
                 std::wstring& error) {
    // Types are appended as they pass, so a failure at the third entry leaves two in `types` for
    // the caller to clear.
    nlohmann::json root;
    std::string reason;
    if (ParseBoundedJson(text, kFamilyJsonBounds, root, reason) != JsonParseStatus::Parsed) {
        error = L"the family file " + shown + L" is not read: " + StringUtil::FromUtf8(reason);
        return false;
    }
    if (!root.is_object()) {
        error = L"the family file is not a JSON object";
        return false;
    }
    auto format = root.find("format");
    if (format == root.end() || !format->is_string() || format->get<std::string>() != "zarn-family") {
        error = L"the family file has no \"zarn-family\" format mark";
        return false;
    }
    auto version = root.find("version");
    // The number must be stored as an integer: 1 is accepted, while 1.0 is parsed as floating
    // point and refused.
    if (version == root.end() || !version->is_number_integer() || version->get<long long>() != 1) {
        error = L"the family file has an unsupported version";
        return false;
    }
    auto list = root.find("types");
    if (list == root.end() || !list->is_array()) {
        error = L"the family file has no type list";
        return false;
    }
    for (const nlohmann::json& entry : *list) {
        // find is called only on objects. For other entries both iterators become end(), and the
        // object test below stops before they are used.
        auto name = entry.is_object() ? entry.find("name") : entry.end();
        auto box = entry.is_object() ? entry.find("box") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            error = L"a family type has no name";
            return false;
        }
        Vector3d lo, hi;
        // contains comes before [] because indexing a const JSON object with a missing key is
        // undefined. Equal coordinates pass, so a flat box from (0, 0, 0) to (100, 50, 0) is read,
        // while a min X of 5 with a max X of 3 is refused.
        if (box == entry.end() || !box->is_object() || !box->contains("min") || !box->contains("max") ||
            !ReadPoint((*box)["min"], lo) || !ReadPoint((*box)["max"], hi) || lo.X() > hi.X() || lo.Y() > hi.Y() ||
            lo.Z() > hi.Z()) {
            error = L"a family type has no valid box";
            return false;
        }
        if (!FitsPlacement(lo) || !FitsPlacement(hi)) {
            error = L"the family type \"" + StringUtil::FromUtf8(name->get<std::string>()) + L"\" of " + shown +
                    L" has a box beyond \u00B11e9 mm";
            return false;
        }
        types.push_back(FamilyTypeDescription{StringUtil::FromUtf8(name->get<std::string>()), Box3d(lo, hi)});
    }
    return true;
}

bool ReadWholeFile(const FilePath& file, LinkRule links, const std::wstring& shown, std::string& text,
                   std::wstring& error) {
    switch (ReadRegularFile(file.GetPath().native(), kMaxFamilyFileSize, text, links)) {
    case RegularFileStatus::Read:
        return true;
    case RegularFileStatus::CannotOpen:
        error = L"cannot open the family file " + shown;
        return false;
    case RegularFileStatus::NotRegular:
        error = L"the family file " + shown + L" is not a regular file";
        return false;
    case RegularFileStatus::TooLarge:
        error = L"the family file " + shown + L" is larger than the " +
                StringUtil::FromUtf8(DescribeByteCount(kMaxFamilyFileSize)) + L" limit";
        return false;
    case RegularFileStatus::CannotRead:
        break;
    }
    error = L"cannot read the family file " + shown;
    return false;
}

// Gives the three-element form in X, Y, Z order that ReadPoint expects.
nlohmann::json PointToJson(const Vector3d& point) { return nlohmann::json::array({point.X(), point.Y(), point.Z()}); }

}  // namespace

bool FamilyUtils::WriteFamilyFile(const std::wstring& path, const std::vector<FamilyTypeDescription>& types,
                                  std::wstring& error) {
    error.clear();
    nlohmann::json list = nlohmann::json::array();
    // Every type is checked before the file is opened, so a refused list leaves an existing file
    // as it was.
    for (const FamilyTypeDescription& type : types) {
        if (type.name.empty()) {
            error = L"a family type has no name";
            return false;
        }
        if (type.box.IsEmpty() || !type.box.GetMinPoint().IsFinite() || !type.box.GetMaxPoint().IsFinite() ||
            !FitsPlacement(type.box.GetMinPoint()) || !FitsPlacement(type.box.GetMaxPoint())) {
            error = L"a family type has no valid box";
            return false;
        }
        // In the JSON library a braced list whose items are all pairs starting with a string
        // becomes an object, here one with the keys min and max.
        nlohmann::json box = {{"min", PointToJson(type.box.GetMinPoint())}, {"max", PointToJson(type.box.GetMaxPoint())}};
        list.push_back({{"name", StringUtil::ToUtf8(type.name)}, {"box", box}});
    }
    // The format mark and version must stay equal to what ParseFamily tests, or written files
    // cannot be read back.
    const nlohmann::json root = {{"format", "zarn-family"}, {"version", 1}, {"types", list}};
    const FilePath file(path);
    // Opening truncates an existing file. Binary mode keeps the line ends as written on every
    // platform.
    std::ofstream stream(file.GetPath(), std::ios::binary | std::ios::trunc);
    if (stream)
        stream << root.dump(2) << '\n';
    if (!stream) {
        error = L"cannot write the family file " + StringUtil::FromUtf8(file.GetPrintablePath());
        return false;
    }
    return true;
}

bool FamilyUtils::ReadFamilyFile(const std::wstring& path, LinkRule links, std::vector<FamilyTypeDescription>& types,
                                 std::wstring& error) {
    error.clear();
    types.clear();
    const FilePath file(path);
    const std::wstring shown = StringUtil::FromUtf8(file.GetPrintablePath());
    std::string text;
    if (ReadWholeFile(file, links, shown, text, error) && ParseFamily(text, shown, types, error))
        return true;
    // Drops the types read before a bad entry, so the caller gets either the whole list or an
    // empty one.
    types.clear();
    return false;
}

IFamily* FamilyUtils::AddFamily(IDocument* document, const std::wstring& name,
                                const std::vector<FamilyTypeDescription>& types) {
    if (!document || name.empty())
        return nullptr;
    // An existing family of this name is answered as it is; `types` is neither compared with it
    // nor merged into it.
    if (IFamily* added = IFamily::GetFamilyByName(document, name))
        return added;
    Family* family = DocUtil::CreateElement<Family>(document, ElementCreationOptions::Normal, nullptr, UniIdentity());
    if (!family)
        return nullptr;
    family->SetName(name);
    family->GetBasicInformation()->SetName(name);
    for (const FamilyTypeDescription& description : types) {
        FamilyType* type =
            DocUtil::CreateElement<FamilyType>(document, ElementCreationOptions::Normal, nullptr, UniIdentity());
        // A type that cannot be created is left out, and the family is still returned with the
        // others.
        if (!type)
            continue;
        // The link goes both ways: the type is given the family's id and the family the type's id,
        // so both elements must be in the document before they are joined.
        type->Set(family->GetElementId(), description.box);
        type->GetBasicInformation()->SetName(description.name);
        family->AddType(type->GetElementId());
    }
    return family;
}

IFamily* FamilyUtils::LoadFamily(IDocument* document, const std::wstring& path, std::wstring& error,
                                 const IFamilyLoadOptions* /*options*/) {
    error.clear();
    if (!document) {
        error = L"no document";
        return nullptr;
    }
    if (path.empty()) {
        error = L"no family file path";
        return nullptr;
    }
    // The file's name without its extension becomes the family's name, and a family already in the
    // document under that name is answered before the file is opened. Two files called Door in
    // different folders therefore give the same family.
    const std::wstring name = FilePath(path).GetFileNameWithoutExtension();
    if (IFamily* loaded = IFamily::GetFamilyByName(document, name))
        return loaded;
    std::vector<FamilyTypeDescription> types;
    if (!ReadFamilyFile(path, LinkRule::Follow, types, error))
        return nullptr;
    IFamily* family = AddFamily(document, name, types);
    if (!family)
        error = L"the family could not be created";
    return family;
}

}  // namespace zarn
