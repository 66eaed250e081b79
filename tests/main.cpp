#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/base/process_state.h"

namespace {

// The framework logs an exception and carries on, so an error in the log has to fail the test.
class FailOnError final : public Orvane::LogSink {
    void Write(Orvane::LogLevel level, std::string_view text) override {
        if (level == Orvane::LogLevel::Error) {
            ADD_FAILURE() << "Unexpected error in the log: " << text;
            return;
        }
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
};

class ResetAfterEachTest final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { Orvane::ProcessState::Reset(); }
};

// Narrows the run to the tests written in one file, or to one test of it. GoogleTest has no intersection of filters,
// so the others are excluded by name, which leaves a filter given by the user in force. False when there is no such
// test.
bool KeepOnly(std::string_view source, std::string_view name) {
    bool found = name.empty();
    std::string filter = GTEST_FLAG_GET(filter);
    filter += filter.find('-') == std::string::npos ? "-" : ":";

    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *all.GetTestSuite(suiteIndex);
        for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex) {
            const testing::TestInfo& test = *suite.GetTestInfo(testIndex);
            const std::string fullName = fmt::format("{}.{}", suite.name(), test.name());
            const bool inSource = std::string_view(test.file()).ends_with(source);
            if (!inSource || (!name.empty() && fullName != name)) {
                filter += fullName + ":";
            } else {
                found = true;
            }
        }
    }
    GTEST_FLAG_SET(filter, filter);
    return found;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // --source=FILE [--test=SUITE.NAME]: what one CTest entry runs.
    constexpr std::string_view sourceOption = "--source=";
    constexpr std::string_view testOption = "--test=";
    if (argc > 1 && std::string_view(argv[1]).starts_with(sourceOption)) {
        const bool oneTest = argc > 2 && std::string_view(argv[2]).starts_with(testOption);
        if (!KeepOnly(argv[1] + sourceOption.size(), oneTest ? argv[2] + testOption.size() : "")) {
            std::fprintf(stderr, "There is no test %s in %s\n", argv[2] + testOption.size(), argv[1]);
            return 1;
        }
    }

    testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest());
    FailOnError sink;
    Orvane::Log::SetSink(&sink);
    const int result = RUN_ALL_TESTS();
    Orvane::Log::SetSink(nullptr);
    return result;
}
