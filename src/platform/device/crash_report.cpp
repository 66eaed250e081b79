/*
 * Gives a dying process its last words, in two separate ways. For std::terminate, a Report prints
 * the metadata and passes on to the handler before it; the first use of the metadata creates it.
 * For fatal signals, SayWhyOnFatalSignals installs SayAndEnd, which writes one fixed line and
 * gives the signal back to the earlier action.
 */
#include "platform/device/crash_report.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>

#include <signal.h>
#include <unistd.h>

#include "platform/base/collections/ordered_map.h"
#include "platform/base/process_state.h"

namespace Orvane::CrashReport {

namespace {

// Stands in front of the previous handler for as long as there is something to report.
struct Report {
    Report() : PreviousHandler(std::set_terminate(&PrintAndTerminate)) {}
    // A copy's destructor would put the previous handler back while the first Report still lives.
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    ~Report() { std::set_terminate(PreviousHandler); }

    [[noreturn]] static void PrintAndTerminate() {
        std::fputs(DescribeUserMetadata().c_str(), stderr);
        ProcessState::Get<Report>().PreviousHandler();
        // Reached only if the previous handler returns, which a terminate handler must not do.
        std::abort();
    }

    std::terminate_handler PreviousHandler;
    OrderedMap<std::string, std::string> Metadata;
};

struct FatalSignal {
    int Number;
    const char* Line;
};

// Whole lines, so that the handler writes with nothing but write(2).
constexpr FatalSignal FatalSignals[] = {
    {SIGSEGV, "[Error] The client ends: a fault in memory (SIGSEGV)\n"},
    {SIGBUS, "[Error] The client ends: a fault on the bus (SIGBUS)\n"},
    {SIGFPE, "[Error] The client ends: a fault in arithmetic (SIGFPE)\n"},
    {SIGILL, "[Error] The client ends: an illegal instruction (SIGILL)\n"},
    {SIGABRT, "[Error] The client ends: aborted (SIGABRT)\n"},
    {SIGPIPE, "[Error] The client ends: a write to a closed pipe or socket (SIGPIPE)\n"},
    {SIGHUP, "[Error] The client ends: its terminal hung up (SIGHUP)\n"},
};

// Entry for entry beside FatalSignals: the same index gives a signal and the action it had before.
struct sigaction PreviousActions[std::size(FatalSignals)];

// A plain loop, so that the signal handler calls no library function for it.
std::size_t LengthOf(const char* text) {
    std::size_t length = 0;
    while (text[length] != '\0') {
        ++length;
    }
    return length;
}

void SayAndEnd(int number, siginfo_t* info, void* /*context*/) {
    for (std::size_t index = 0; index < std::size(FatalSignals); ++index) {
        if (FatalSignals[index].Number != number) {
            continue;
        }
        const char* line = FatalSignals[index].Line;
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, LengthOf(line));
        // Restored before the signal comes again; otherwise it would land in SayAndEnd once more,
        // without end.
        sigaction(number, &PreviousActions[index], nullptr);
        break;
    }
    // A fault of the program's own comes back when the instruction runs again, now to the handler before; a signal
    // that was sent is sent again.
    const bool isOwnFault = info && info->si_code > 0 && number != SIGABRT && number != SIGPIPE && number != SIGHUP;
    // A bad memory access has a positive si_code, so returning is enough to run it again. A
    // SIGSEGV sent with kill has si_code 0 and must be raised. The raised signal is blocked while
    // this handler runs and arrives when it returns.
    if (!isOwnFault) {
        raise(number);
    }
}

} // namespace

// To be called once: a second call would save SayAndEnd as its own previous action.
void SayWhyOnFatalSignals() {
    for (std::size_t index = 0; index < std::size(FatalSignals); ++index) {
        struct sigaction action{};
        action.sa_sigaction = &SayAndEnd;
        // SA_SIGINFO passes the si_code that SayAndEnd needs. SA_ONSTACK uses the alternate stack
        // where the thread has set one, which a fault from stack overflow needs.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(FatalSignals[index].Number, &action, &PreviousActions[index]);
    }
}

void SetUserMetadata(const std::string& key, std::string value) {
    ProcessState::Get<Report>().Metadata[key] = std::move(value);
}

std::string DescribeUserMetadata() {
    std::string text;
    for (const auto& [key, value] : ProcessState::Get<Report>().Metadata) {
        text.append(key).append(": ").append(value).append("\n");
    }
    return text;
}

} // namespace Orvane::CrashReport
