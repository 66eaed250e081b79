#pragma once

#include <array>
#include <span>

#include "platform/base/text/number_format.h"
#include "platform/base/text/printable.h"

namespace Orvane {

// One value for FormatText: a number, or the text of anything else.
class FormatArgument {
public:
    FormatArgument() = default;
    FormatArgument(bool flag) : value(flag ? "True" : "False") {}
    FormatArgument(char character) : value(std::string(1, character)) {}

    template <class T>
    FormatArgument(const T& argument) {
        if constexpr (std::is_arithmetic_v<T>) {
            value = ToAnyNumber(argument);
        } else {
            static_assert(
                std::is_enum_v<T> || fmt::is_formattable<T>::value || requires { argument.ToString(); },
                "give the type a ToString() or a fmt::formatter");
            value = ToPrintable(argument);
        }
    }

    // The pattern applies to numbers only.
    std::string ToString(std::string_view pattern = {}) const;

    bool operator==(const FormatArgument&) const = default;

private:
    std::variant<std::string, AnyNumber> value;
};

// Fills a format that is known only at run time, such as a translation or a mask from a blueprint.
// A placeholder is {index}, {index:pattern} or {index,width:pattern}, with the patterns of FormatNumber and a negative
// width to align left; {{ and }} are braces. A malformed format or a missing argument throws FormatException.
// The arguments are never read as formats, so they may come from another player.
std::string FormatTextWith(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string FormatText(std::string_view format, const Arguments&... arguments) {
    return FormatTextWith(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

} // namespace Orvane
