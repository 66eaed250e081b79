#include "platform/base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/base/exception.h"

namespace Orvane::Log {

namespace {

// Recursive, because a sink may itself log.
std::recursive_mutex mutex;
LogSink* installedSink = nullptr;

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
