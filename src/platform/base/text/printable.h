#pragma once

#include <string>
#include <type_traits>

#include <fmt/format.h>

namespace Orvane {

// The best text that generic code can find for a value it must name in a message.
template <class T>
std::string ToPrintable(const T& value) {
    if constexpr (std::is_enum_v<T> && !fmt::has_formatter<T, fmt::format_context>::value) {
        return fmt::format("{}", +static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (requires { std::string(value.ToString()); }) {
        return std::string(value.ToString());
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        return "?";
    }
}

} // namespace Orvane
