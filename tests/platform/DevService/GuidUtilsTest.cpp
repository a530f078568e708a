/*
 * Checks which text forms GuidUtils::FromString accepts, that a failed parse leaves the output
 * alone, and that ToString gives back the text that was parsed.
 */
#include "platform/DevService/GuidUtils.h"

#include <gtest/gtest.h>

namespace {

struct GuidCase {
    const wchar_t* text;
    bool ok;
};

class GuidParsing : public testing::TestWithParam<GuidCase> {};

TEST_P(GuidParsing, AcceptsTheRegistryFormsOnly) {
    // Starts from the invalid GUID, so that a write by a failed parse could show up in the IsValid
    // check below.
    _GUID guid = zarn::GuidUtils::GetInvalid();
    EXPECT_EQ(zarn::GuidUtils::FromString(GetParam().text, guid), GetParam().ok) << "text: " << GetParam().text;
    if (GetParam().ok) {
        EXPECT_EQ(guid.Data1, 0x81F10506u);
        EXPECT_EQ(guid.Data2, 0xFCB7);
        EXPECT_EQ(guid.Data3, 0x478A);
        // Data4 holds the last two groups, BC1D and A7DD66C53334, byte by byte in reading order,
        // so it begins with BC and ends with 34.
        EXPECT_EQ(guid.Data4[0], 0xBC);
        EXPECT_EQ(guid.Data4[7], 0x34);
    } else {
        EXPECT_FALSE(zarn::GuidUtils::IsValid(guid)) << "a failed parse must leave the GUID alone";
    }
}

// The refused texts are empty, one digit short, one digit long, with a misplaced dash, and with a
// G.
INSTANTIATE_TEST_SUITE_P(
    Forms, GuidParsing,
    testing::Values(GuidCase{L"81F10506-FCB7-478A-BC1D-A7DD66C53334", true},
                    GuidCase{L"81F10506 - FCB7 - 478A - BC1D - A7DD66C53334", true},
                    GuidCase{L"{81f10506-fcb7-478a-bc1d-a7dd66c53334}", true},
                    GuidCase{L"", false}, GuidCase{L"81F10506-FCB7-478A-BC1D-A7DD66C5333", false},
                    GuidCase{L"81F10506-FCB7-478A-BC1D-A7DD66C533340", false},
                    GuidCase{L"81F10506-FCB7-478A-BC1DA-7DD66C53334", false},
                    GuidCase{L"81F10506-FCB7-478A-BC1D-A7DD66C5333G", false}));

TEST(GuidUtils, ToStringRoundTripsAndInvalidIsZero) {
    _GUID guid{};
    ASSERT_TRUE(zarn::GuidUtils::FromString(L"051EE94D-DEBF-43AA-9FAF-7FB2C2B12504", guid));
    EXPECT_EQ(zarn::GuidUtils::ToString(guid), L"051EE94D-DEBF-43AA-9FAF-7FB2C2B12504");
    EXPECT_FALSE(zarn::GuidUtils::IsValid(zarn::GuidUtils::GetInvalid()));
    EXPECT_TRUE(zarn::GuidUtils::IsValid(guid));
}

}  // namespace
