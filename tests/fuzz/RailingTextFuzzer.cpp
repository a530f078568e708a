// Feeds arbitrary text (read as UTF-8) to the railing text reader. Besides
// the sanitizers' findings it checks the reader's contract:
// - a rejected text leaves the record as it was;
// - an accepted text, written again without a warning, reads back and
//   writes the very same text (writing is a fixed point after one read).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/DevService/StringUtil.h"
#include "src/DrawingRailing/TqRailingData.h"

namespace {

std::wstring TextOf(const tq::TqRailingData& record) {
    std::wstring text;
    record.WriteRailingDataToString(text);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tq::TqRailingData reference;
    static const std::wstring referenceText = TextOf(reference);

    const std::wstring text = zarn::StringUtil::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    tq::TqRailingData record = reference;
    const bool accepted = record.ReadRailingDataFromString(text);
    if (!accepted) {
        if (TextOf(record) != referenceText || record.m_typeName != reference.m_typeName)
            std::abort();
    } else {
        std::wstring written;
        if (record.WriteRailingDataToString(written)) {
            tq::TqRailingData again = reference;
            if (!again.ReadRailingDataFromString(written) || TextOf(again) != written)
                std::abort();
        }
    }
    // Warnings are recorded; keep the record from growing over millions of runs.
    zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    return 0;
}
