#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// These four cut ASCII white space.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
bool IsBlank(std::string_view text);

// Keeps empty pieces: "a,,b" has three. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Drops empty pieces. The pieces point into `text`.
std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

constexpr bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// The whole text as a decimal number that fits T. White space around it and a leading '+' are allowed.
template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

namespace Detail {
[[noreturn]] void ThrowNotANumber(std::string_view text);
}

// Throws FormatException where TryParseNumber gives nothing.
template <class T>
T ParseNumber(std::string_view text) {
    const auto value = TryParseNumber<T>(text);
    if (!value) {
        Detail::ThrowNotANumber(text);
    }
    return *value;
}

} // namespace Orvane
