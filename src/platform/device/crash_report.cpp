#include "platform/device/crash_report.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/base/collections/ordered_map.h"
#include "platform/base/process_state.h"

namespace Orvane::CrashReport {

namespace {

// Stands in front of the previous handler for as long as there is something to report.
struct Report {
    Report() : PreviousHandler(std::set_terminate(&PrintAndTerminate)) {}
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    ~Report() { std::set_terminate(PreviousHandler); }

    [[noreturn]] static void PrintAndTerminate() {
        std::fputs(DescribeUserMetadata().c_str(), stderr);
        ProcessState::Get<Report>().PreviousHandler();
        std::abort();
    }

    std::terminate_handler PreviousHandler;
    OrderedMap<std::string, std::string> Metadata;
};

} // namespace

void SetUserMetadata(const std::string& key, std::string value) {
    ProcessState::Get<Report>().Metadata[key] = std::move(value);
}

std::string DescribeUserMetadata() {
    std::string text;
    for (const auto& [key, value] : ProcessState::Get<Report>().Metadata) {
        text += key + ": " + value + "\n";
    }
    return text;
}

} // namespace Orvane::CrashReport
