#pragma once

#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

namespace Orvane {

// The base of every error that the client throws: a message, and perhaps the error that led to it.
class Exception : public std::exception {
public:
    // A text on its own is taken as it stands, braces included.
    explicit Exception(std::string message, std::exception_ptr cause = nullptr);

    template <typename First, typename... Rest>
        requires(!std::is_same_v<First, std::exception_ptr>)
    Exception(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : Exception(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}

    const char* what() const noexcept override;
    const std::string& Message() const { return message; }
    const std::exception_ptr& Cause() const { return cause; }

private:
    std::string message;
    std::exception_ptr cause;
};

// Declares an error that differs from its base only by its type.
#define ORVANE_EXCEPTION(Name, Base)                                                                                   \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    }

ORVANE_EXCEPTION(ArgumentException, Exception);
ORVANE_EXCEPTION(ArgumentNullException, ArgumentException);
ORVANE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
ORVANE_EXCEPTION(FormatException, Exception);
ORVANE_EXCEPTION(InvalidCastException, Exception);
ORVANE_EXCEPTION(InvalidOperationException, Exception);
ORVANE_EXCEPTION(IOException, Exception);
ORVANE_EXCEPTION(KeyNotFoundException, Exception);
ORVANE_EXCEPTION(NotSupportedException, Exception);
ORVANE_EXCEPTION(NullReferenceException, Exception);
ORVANE_EXCEPTION(OverflowException, Exception);
ORVANE_EXCEPTION(TimeoutException, Exception);

class OperationCanceledException : public Exception {
public:
    using Exception::Exception;
    OperationCanceledException();
};

// The name of a type as it is written in the source, with its namespaces.
std::string QualifiedTypeName(const std::type_info& type);

// The same without namespaces and enclosing classes, in template arguments too: "StateChanged<ScreenState>".
std::string ReadableTypeName(const std::type_info& type);

// The message of an error of any type.
std::string MessageOf(const std::exception_ptr& error);

// "Type: message", followed by a line for each cause.
std::string Describe(const std::exception_ptr& error);

} // namespace Orvane
