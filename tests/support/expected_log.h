#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "platform/base/log.h"

namespace Orvane::Testing {

// While it lives, log lines of this level that contain `fragment` are expected, and the test fails if none came.
// Any error that nothing expects fails the test as well.
//
//     const ExpectedLog expected(LogLevel::Error, "not found");
class ExpectedLog final : private LogSink {
public:
    ExpectedLog(LogLevel level, std::string fragment);
    ExpectedLog(const ExpectedLog&) = delete;
    ExpectedLog& operator=(const ExpectedLog&) = delete;
    ~ExpectedLog();

    // How many matching lines have come so far.
    int Count() const { return count; }

private:
    void Write(LogLevel level, std::string_view text) override;

    LogLevel expectedLevel;
    std::string fragment;
    std::atomic<int> count = 0;
    LogSink* outer;
};

} // namespace Orvane::Testing
