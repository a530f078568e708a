/*
 * Leaves parsing, checking and printing of a class id to GuidUtils, which works on the wrapped
 * GUID.
 */
#include "platform/Database/ClassId.h"

#include "platform/DevService/GuidUtils.h"

namespace zarn {

ClassId::ClassId(const std::wstring& text) { GuidUtils::FromString(text, m_guid); }

bool ClassId::IsValid() const { return GuidUtils::IsValid(m_guid); }

std::wstring ClassId::ToString() const { return GuidUtils::ToString(m_guid); }

}  // namespace zarn
