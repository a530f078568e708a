/*
 * Runs one railing job through functions looked up by name in the add-in. RunRailingCommand fills
 * a RailingApi, matches the words and passes control to WriteStyle or ReadFile, which have the
 * add-in create the record and hold it in a RecordPtr. Both clear the shared debug message list
 * just before the add-in call that may fail, so that the warnings printed afterwards belong to
 * that call. Results go to `out`, complaints to `err`.
 */
#include "host/RailingCommands.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <memory>

#include "host/TextFile.h"
#include "platform/DevService/DebugMessageMgr.h"
#include "platform/DevService/FilePath.h"
#include "platform/DevService/StringUtil.h"
#include "src/DrawingRailing/TqRailingHostApi.h"

namespace host {

namespace {

using zarn::StringUtil;

// The add-in's railing entry points, looked up once per job.
struct RailingApi {
    tq::railing_host::CreateFn create = nullptr;
    tq::railing_host::DestroyFn destroy = nullptr;
    tq::railing_host::WriteFn write = nullptr;
    tq::railing_host::ReadFn read = nullptr;
    tq::railing_host::MeasureFn measure = nullptr;

    // Succeeds only when all five symbols are found, so the jobs call the pointers without testing
    // them. An add-in that lacks just the measure function is therefore refused for a write job
    // too.
    bool Load(const AddinLoader& addin) {
        // The cast checks nothing: the function types in TqRailingHostApi.h must match what the
        // add-in exports under these names.
        create = reinterpret_cast<tq::railing_host::CreateFn>(addin.Symbol("TqRailingHost_Create"));
        destroy = reinterpret_cast<tq::railing_host::DestroyFn>(addin.Symbol("TqRailingHost_Destroy"));
        write = reinterpret_cast<tq::railing_host::WriteFn>(addin.Symbol("TqRailingHost_Write"));
        read = reinterpret_cast<tq::railing_host::ReadFn>(addin.Symbol("TqRailingHost_Read"));
        measure = reinterpret_cast<tq::railing_host::MeasureFn>(addin.Symbol("TqRailingHost_Measure"));
        return create && destroy && write && read && measure;
    }
};

using RecordPtr = std::unique_ptr<tq::TqRailingData, tq::railing_host::DestroyFn>;

int RailingUsage(std::ostream& err) {
    err << "usage: dorvane-host railing write --style N\n"
           "       dorvane-host railing read FILE\n";
    return 2;
}

// Accepts a whole decimal number in the 32-bit range, negative ones included, and leaves `style`
// untouched on failure. The empty text is refused first because strtoll would stop at its
// terminator and the result would pass as 0.
bool ParseStyle(const std::string& text, std::int32_t& style) {
    if (text.empty())
        return false;
    // strtoll sets errno on overflow but does not reset it on success, so a value left by an
    // earlier call would refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The end test refuses trailing characters, as in "12x", and text without digits. The range is
    // tested before narrowing: 2147483648 fits a long long but not the 32-bit style.
    if (errno != 0 || *end != '\0' || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return false;
    style = static_cast<std::int32_t>(value);
    return true;
}

// Warnings the add-in recorded since the last clear, one per line.
void PrintWarnings(std::ostream& err) {
    for (const zarn::DebugMessage& message : zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessages())
        err << "dorvane-host: warning: " << message.function << ": " << StringUtil::ToUtf8(message.message) << '\n';
}

void PrintBalusters(std::ostream& out, const char* title, const std::vector<tq::TqRailingData::BalusterItem>& items) {
    // The count comes first, so an empty list still leaves a line, such as "posts 0".
    out << title << ' ' << items.size() << '\n';
    for (const tq::TqRailingData::BalusterItem& item : items) {
        out << "  offset " << item.m_offset << " distance " << item.m_distance << " baseOffset " << item.m_baseOffset
            << " topOffset " << item.m_topOffset << " name " << StringUtil::ToUtf8(item.m_name) << " profile "
            << item.m_profileType << " base " << StringUtil::ToUtf8(item.m_baseReference) << " top "
            << StringUtil::ToUtf8(item.m_topReference) << " element " << item.m_elementId.AsInt64() << '\n';
    }
}

void PrintRecord(std::ostream& out, const tq::TqRailingData& record, const TqRailingMeasures& measures) {
    out << "handrails " << record.m_handRails.size() << '\n';
    for (const tq::TqRailingData::HandRailItem& rail : record.m_handRails) {
        out << "  offset " << rail.m_offset << " height " << rail.m_height << " name " << StringUtil::ToUtf8(rail.m_name)
            << " profile " << rail.m_profileType << " element " << rail.m_elementId.AsInt64() << " option1 "
            << rail.m_option1 << " option2 " << rail.m_option2 << '\n';
    }
    PrintBalusters(out, "posts", record.m_posts);
    PrintBalusters(out, "pattern", record.m_balusterPattern);
    out << "setting1 " << record.m_setting1 << '\n'
        << "setting2 " << record.m_setting2 << '\n'
        << "setting6 " << record.m_setting6 << '\n'
        << "width " << measures.width << '\n'
        << "unit length " << measures.unitLength << '\n'
        << "top handrail height " << measures.topHandrailHeight << '\n';
}

int WriteStyle(const RailingApi& api, std::int32_t style, std::ostream& out, std::ostream& err) {
    // The add-in's own destroy function is the deleter, so the record goes back to the module that
    // made it on every return path.
    RecordPtr record(api.create(style), api.destroy);
    std::wstring text;
    zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    const bool readsBack = api.write(record.get(), &text);
    // Printed before the result is tested: when the text does not read back, it still appears on
    // `out` while the exit status is 1.
    out << StringUtil::ToUtf8(text) << '\n';
    if (!readsBack) {
        PrintWarnings(err);
        err << "dorvane-host: the text of style " << style << " does not read back into the same record\n";
        return 1;
    }
    return 0;
}

int ReadFile(const RailingApi& api, const std::string& path, std::ostream& out, std::ostream& err) {
    std::string bytes;
    std::string error;
    if (!ReadWholeFile(path, kMaxRailingTextBytes, bytes, error)) {
        err << "dorvane-host: " << error << '\n';
        return 1;
    }
    // A text file ends with a line break that is not part of the railing text.
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r'))
        bytes.pop_back();
    // Converted only after the trailing line breaks are gone; line breaks within the text stay.
    const std::wstring text = StringUtil::FromUtf8(bytes);

    // The read function needs an existing record to work on, so one is created with style 0 first.
    RecordPtr record(api.create(0), api.destroy);
    zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    if (!api.read(record.get(), &text)) {
        PrintWarnings(err);
        err << "dorvane-host: " << zarn::FilePath::Printable(path) << " holds no readable railing text\n";
        return 1;
    }
    // The braces initialise the structure, so no field holds an indeterminate value when the
    // add-in receives it.
    TqRailingMeasures measures{};
    api.measure(record.get(), &measures);
    PrintRecord(out, *record, measures);
    return 0;
}

}  // namespace

int RunRailingCommand(const AddinLoader& addin, const std::vector<std::string>& args, std::ostream& out,
                      std::ostream& err) {
    RailingApi api;
    // Comes before the words are examined, so a mistyped command answers 1, not 2, when the entry
    // points cannot be loaded.
    if (!api.Load(addin)) {
        err << "dorvane-host: the add-in exports no railing entry points\n";
        return 1;
    }
    // The size test stands first because the words after it are read by index. A "write" with a
    // missing or extra word matches neither job and ends in the usage text.
    if (args.size() == 3 && args[0] == "write" && args[1] == "--style") {
        std::int32_t style = 0;
        if (!ParseStyle(args[2], style))
            return RailingUsage(err);
        return WriteStyle(api, style, out, err);
    }
    if (args.size() == 2 && args[0] == "read")
        return ReadFile(api, args[1], out, err);
    return RailingUsage(err);
}

}  // namespace host
