/*
 * Puts itself in front of the current log sink for its lifetime: matching lines are counted and
 * swallowed, and the rest go on to the sink that was there before.
 */
#include "support/expected_log.h"

#include <utility>

#include <gtest/gtest.h>

namespace Orvane::Testing {

ExpectedLog::ExpectedLog(LogLevel level, std::string fragment)
    : expectedLevel(level), fragment(std::move(fragment)), outer(Log::SetSink(this)) {}

ExpectedLog::~ExpectedLog() {
    // Nested instances must end in the reverse order of their creation, since each puts back the
    // sink it found.
    Log::SetSink(outer);
    EXPECT_GT(count, 0) << "Nothing in the log contained: " << fragment;
}

void ExpectedLog::Write(LogLevel level, std::string_view text) {
    if (level == expectedLevel && text.find(fragment) != std::string_view::npos) {
        ++count;
    } else if (outer) {
        outer->Write(level, text);
    }
}

} // namespace Orvane::Testing
