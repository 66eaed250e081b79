/*
 * Covers both outcomes of ShowNotification: inside the container fixture the error becomes an
 * ExceptionData in the group, and in a plain test header and message are joined into one logged
 * error.
 */
#include "core/errors/exception_data.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane::Core {
namespace {

using ExceptionUtilTest = Testing::ContainerTest;

TEST_F(ExceptionUtilTest, DefinesTheErrorInTheStaticGroup) {
    // The two numbers differ, so mixing them up would show.
    ExceptionUtil::ShowNotification("Header", "Message", 1, 2);
    const auto data = group->Cast<ExceptionData>();
    EXPECT_EQ(data->ErrorHeader, "Header");
    EXPECT_EQ(data->ErrorMessageLocalizationId, 2);
}

TEST(ExceptionUtil, LogsWhenThereIsNoGroupToShowIt) {
    const Testing::ExpectedLog expected(LogLevel::Error, "Header: Message");
    ExceptionUtil::ShowNotification("Header", "Message");
}

} // namespace
} // namespace Orvane::Core
