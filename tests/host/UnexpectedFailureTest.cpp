/*
 * Checks that host::RunCatchingUnexpected turns an exception into status 1 with a message on the
 * given stream, and otherwise returns the job's own status.
 */
#include "host/UnexpectedFailure.h"

#include <filesystem>
#include <sstream>
#include <system_error>

#include <gtest/gtest.h>

namespace {

TEST(UnexpectedFailure, AnythingAJobThrowsEndsInStatusOneWithAMessage) {
    std::ostringstream err;
    // The lambda only throws, so its int return type has to be spelled out; it would be deduced as
    // void.
    EXPECT_EQ(host::RunCatchingUnexpected([]() -> int {
        throw std::filesystem::filesystem_error("cannot convert", std::filesystem::path("/x"),
                                                std::make_error_code(std::errc::illegal_byte_sequence));
    }, err), 1);
    EXPECT_NE(err.str().find("dorvane-host: unexpected failure: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("cannot convert"), std::string::npos) << err.str();

    std::ostringstream unknown;
    // An int has no what() to quote, so the whole fixed message is compared.
    EXPECT_EQ(host::RunCatchingUnexpected([]() -> int { throw 7; }, unknown), 1);
    EXPECT_EQ(unknown.str(), "dorvane-host: unexpected failure of an unknown kind\n");

    std::ostringstream quiet;
    EXPECT_EQ(host::RunCatchingUnexpected([] { return 2; }, quiet), 2) << "a job's own status passes through";
    EXPECT_TRUE(quiet.str().empty());
}

}  // namespace
