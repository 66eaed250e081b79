#pragma once

#include <string_view>

#include <fmt/format.h>

namespace Orvane {

// Prints a value through its ToString():  template <> struct fmt::formatter<Guid> : ToStringFormatter {};
struct ToStringFormatter : fmt::formatter<std::string_view> {
    auto format(const auto& value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(value.ToString(), context);
    }
};

} // namespace Orvane
