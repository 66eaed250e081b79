#pragma once

#include <exception>
#include <string_view>

#include <fmt/format.h>

namespace Orvane {

enum class LogLevel { Info, Warning, Error };

// Takes the log over from the standard error stream while it is installed. Calls are serialised.
class LogSink {
public:
    virtual void Write(LogLevel level, std::string_view text) = 0;

protected:
    ~LogSink() = default;
};

// The log of the process, usable from any thread. A text without arguments is written as it stands.
namespace Log {

void Write(LogLevel level, std::string_view text);
void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments);

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

template <typename First, typename... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Write(LogLevel::Info, format, fmt::make_format_args(first, rest...));
}

template <typename First, typename... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Write(LogLevel::Warning, format, fmt::make_format_args(first, rest...));
}

template <typename First, typename... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Write(LogLevel::Error, format, fmt::make_format_args(first, rest...));
}

// Logs an error with its type and causes.
void Exception(const std::exception_ptr& error);

// Logs the error being handled; for use inside a catch block.
void CurrentException();

// Runs `work` and logs what it throws. False if it threw.
template <typename Work>
bool Guarded(Work&& work) noexcept {
    try {
        work();
        return true;
    } catch (...) {
        CurrentException();
        return false;
    }
}

// Installs a sink, or the standard error stream for null, and returns the one it replaces.
LogSink* SetSink(LogSink* sink);

} // namespace Log

} // namespace Orvane
