/*
 * Turns an analytics value into text, with a branch for each kind that needs its own form; the
 * numbers share the last.
 */
#include "model/analytics/analytics_interface.h"

#include <fmt/format.h>

namespace Orvane::Model {

std::string AnalyticsValueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Without this branch fmt would write true and false in lower case.
                return held ? "True" : "False";
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

} // namespace Orvane::Model
