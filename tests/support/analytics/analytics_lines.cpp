/*
 * Records what is sent in two parallel forms: text lines for all three kinds of call, and name
 * with typed parameters for events alone. Of searches the first and Last the second, so Last finds
 * nothing for level-ups or ad revenue.
 */
#include "support/analytics/analytics_lines.h"

namespace Orvane::Testing {

void AnalyticsLines::SendEvent(const std::string& name, const Model::AnalyticsParameterMap& parameters) {
    std::string line = name;
    for (const auto& [key, value] : parameters) {
        line += " " + key + "=" + Model::AnalyticsValueText(value);
    }
    lines.push_back(std::move(line));
    events.emplace_back(name, parameters);
}

void AnalyticsLines::SendLevelUp(Core::ClassId, int level, const OrderedMap<std::string, std::int64_t>&) {
    lines.push_back("level " + std::to_string(level));
}

void AnalyticsLines::SendAdRevenueEvent(const Model::AdRevenueInfo& info) {
    lines.push_back("ad " + info.AdFormat);
}

std::vector<std::string> AnalyticsLines::Of(std::string_view group) const {
    // The space ends the group's name: "item " does not match a line that starts with "item_break
    // ".
    const std::string prefix = std::string(group) + " ";
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.starts_with(prefix)) {
            found.push_back(line);
        }
    }
    return found;
}

Model::AnalyticsValue AnalyticsLines::Last(std::string_view group, std::string_view key) const {
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (event->first == group) {
            const Model::AnalyticsValue* value = event->second.Find(std::string(key));
            // The newest event of the group decides: if it lacks the key, the answer is an empty
            // value, and older events are not searched.
            return value ? *value : Model::AnalyticsValue();
        }
    }
    return {};
}

} // namespace Orvane::Testing
