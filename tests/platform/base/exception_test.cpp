#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "support/expected_log.h"

namespace Orvane {
namespace {

template <typename First, typename Second>
struct Pair {
    struct Inner {};
};

TEST(Exception, FormatsOnlyWhenGivenArguments) {
    EXPECT_STREQ(KeyNotFoundException("Item {1} not found in {0}", "bag", 7).what(), "Item 7 not found in bag");
    EXPECT_STREQ(KeyNotFoundException("{0} stays").what(), "{0} stays");
}

TEST(Exception, IsDescribedWithItsCauses) {
    const auto cause = std::make_exception_ptr(std::runtime_error("disk full"));
    const auto error = std::make_exception_ptr(IOException("Cannot save", cause));
    EXPECT_EQ(Describe(error), "IOException: Cannot save\n  caused by runtime_error: disk full");
}

TEST(Exception, ReadableTypeNamesHaveNoScopes) {
    EXPECT_EQ(ReadableTypeName(typeid(Pair<Exception, int>)), "Pair<Exception, int>");
    EXPECT_EQ(ReadableTypeName(typeid(Pair<Exception, int>::Inner)), "Inner");
}

TEST(Log, GuardedWorkIsLoggedInsteadOfThrown) {
    const Testing::ExpectedLog expected(LogLevel::Error, "TimeoutException: late");
    EXPECT_FALSE(Log::Guarded([] { throw TimeoutException("late"); }));
}

// An error that is handed on, from the load that failed to the task that throws it on and the service that shows it,
// is written the first time only; another error with the same words is written as well.
TEST(Log, AnErrorHandedOnIsWrittenOnce) {
    const Testing::ExpectedLog expected(LogLevel::Error, "IOException: no disk");
    const auto error = std::make_exception_ptr(IOException("no disk"));
    Log::Exception(error);
    try {
        std::rethrow_exception(error);
    } catch (...) {
        Log::CurrentException();
    }
    Log::Exception(error);
    EXPECT_EQ(expected.Count(), 1);

    Log::Exception(std::make_exception_ptr(IOException("no disk")));
    EXPECT_EQ(expected.Count(), 2);
}

TEST(Log, AnUnexpectedErrorFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(Log::Error("code {0}", 5), "code 5");
}

} // namespace
} // namespace Orvane
