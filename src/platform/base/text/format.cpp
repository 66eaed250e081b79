/*
 * Builds a text by copying what stands outside the braces of a format and replacing each
 * placeholder with its argument. FormatTextWith walks the format once from left to right and hands
 * the inside of a placeholder to Fill, which picks the argument, has FormatArgument::ToString
 * write it and pads the outcome. Filled text goes straight to the result and is not scanned for
 * braces.
 */
#include "platform/base/text/format.h"

#include <algorithm>
#include <utility>

#include "platform/base/exception.h"
#include "platform/base/text/strings.h"
#include "platform/base/text/unicode.h"

namespace Orvane {
namespace {

std::pair<std::string_view, std::optional<std::string_view>> SplitOnce(std::string_view text, char separator) {
    const std::size_t found = text.find(separator);
    return {text.substr(0, found), found == text.npos ? std::nullopt : std::optional(text.substr(found + 1))};
}

// Takes what stands between the braces.
std::string Fill(std::string_view placeholder, std::span<const FormatArgument> arguments, std::string_view format) {
    // The colon is split off first because a pattern may hold commas: "0,8:#,0" gives index 0,
    // width 8 and pattern "#,0".
    const auto [head, pattern] = SplitOnce(placeholder, ':');
    const auto [indexText, widthText] = SplitOnce(head, ',');
    const auto index = TryParseNumber<std::size_t>(indexText);
    // Sixteen bits keep a format from asking for more than 32768 spaces.
    const auto width = TryParseNumber<std::int16_t>(widthText.value_or("0"));
    if (!index || !width) {
        throw FormatException("The placeholder '{0}' is malformed in \"{1}\"", placeholder, format);
    }
    if (*index >= arguments.size()) {
        throw FormatException("There is no argument {0} for \"{1}\"", *index, format);
    }
    const std::string text = arguments[*index].ToString(pattern.value_or(""));
    // The width is a minimum, counted in UTF-16 units rather than bytes; longer text is kept
    // whole.
    const std::string padding(static_cast<std::size_t>(std::max(std::abs(*width) - Utf16Length(text), 0)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatArgument::ToString(std::string_view pattern) const {
    const auto* number = std::get_if<AnyNumber>(&value);
    return number ? FormatNumber(*number, pattern) : std::get<std::string>(value);
}

std::string FormatTextWith(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    std::string_view rest = format;
    for (auto brace = rest.find_first_of("{}"); brace != rest.npos; brace = rest.find_first_of("{}")) {
        result += rest.substr(0, brace);
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t close = rest.find('}');
        // A close of 0 is a lone '}', and npos is a '{' that never ends. The first '}' ends a
        // placeholder, so a pattern cannot contain one.
        if (close == 0 || close == rest.npos) {
            throw FormatException("A brace has no partner in \"{0}\"", format);
        }
        result += Fill(rest.substr(1, close - 1), arguments, format);
        rest.remove_prefix(close + 1);
    }
    return result.append(rest);
}

} // namespace Orvane
