#include "platform/base/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/base/async/main_thread_dispatcher.h"
#include "platform/base/exception.h"
#include "platform/base/process_state.h"

namespace Orvane::Log {

namespace {

// Recursive, because a sink may itself log.
std::recursive_mutex mutex;
LogSink* installedSink = nullptr;

// The errors written last. One error travels: a load that fails writes it, its awaiter throws it on, and the task
// that nobody awaits or the exception service at the end of its way would write it again. Each is held, so that no
// other error takes its address, until more errors have come or the process is reset.
std::array<std::exception_ptr, 16> writtenErrors;
std::size_t nextWrittenError = 0;
bool isForgettingAtReset = false;

void ForgetWrittenErrors() {
    const std::lock_guard lock(mutex);
    writtenErrors = {};
    nextWrittenError = 0;
    isForgettingAtReset = false;
}

// False when the error was written already. The reset that forgets them is asked for on the main thread only.
bool RememberWritten(const std::exception_ptr& error) {
    const std::lock_guard lock(mutex);
    if (std::ranges::find(writtenErrors, error) != writtenErrors.end()) {
        return false;
    }
    writtenErrors[nextWrittenError] = error;
    nextWrittenError = (nextWrittenError + 1) % writtenErrors.size();
    if (!isForgettingAtReset && MainThreadDispatcher::IsMainThread()) {
        isForgettingAtReset = true;
        ProcessState::AtReset(&ForgetWrittenErrors);
    }
    return true;
}

const char* Label(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        break;
    }
    return "error";
}

} // namespace

void Write(LogLevel level, std::string_view text) {
    const std::lock_guard lock(mutex);
    if (installedSink) {
        installedSink->Write(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", Label(level), static_cast<int>(text.size()), text.data());
}

void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    Write(level, fmt::vformat(format, arguments));
}

void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Exception(const std::exception_ptr& error) {
    if (error && !RememberWritten(error)) {
        return;
    }
    Error(Describe(error));
}

void CurrentException() {
    Exception(std::current_exception());
}

LogSink* SetSink(LogSink* sink) {
    const std::lock_guard lock(mutex);
    return std::exchange(installedSink, sink);
}

} // namespace Orvane::Log
