#pragma once

#include <string>
#include <vector>

#include "platform/base/guid.h"
#include "platform/base/time/date_time.h"
#include "platform/base/types/fields.h"

namespace Orvane::Services {

struct AnalyticsProperty {
    std::string Name;
    std::string Value;

    ORVANE_FIELDS(Name, Value)
};

// It may reach the backend twice, which tells the copies by their id.
struct SelfAnalyticsEvent {
    SelfAnalyticsEvent() = default;
    explicit SelfAnalyticsEvent(std::string eventName)
        : EventUniqueId(Guid::New().ToString()), EventName(std::move(eventName)) {
        AddProperty("event_time_utc_ms", std::to_string(DateTime::UtcNow().ToUnixMilliseconds()));
    }

    // An event with two properties of one name cannot be sent.
    SelfAnalyticsEvent& AddProperty(std::string name, std::string value) {
        Properties.push_back({std::move(name), std::move(value)});
        return *this;
    }

    std::string EventUniqueId;
    std::string EventName;
    std::vector<AnalyticsProperty> Properties;

    ORVANE_FIELDS(EventUniqueId, EventName, Properties)
};

} // namespace Orvane::Services
