#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "core/ids/ids.h"
#include "model/analytics/ad_revenue_info.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/object.h"

namespace Orvane::Model {

// A parameter value of an analytics event, of exactly these kinds; monostate is a parameter without value.
using AnalyticsValue =
    std::variant<std::monostate, std::string, std::int32_t, std::uint32_t, std::uint16_t, std::int64_t, double, bool>;
// In the order the parameters were set: the sinks send them so.
using AnalyticsParameterMap = OrderedMap<std::string, AnalyticsValue>;

// Where analytics events go.
class IAnalytics : public virtual Object {
public:
    // The sink reads the parameters during the call and keeps nothing of them.
    virtual void SendEvent(const std::string& name, const AnalyticsParameterMap& parameters) = 0;
    // The class reached a level; the balance maps currency names to what the player holds.
    virtual void SendLevelUp(Core::ClassId classId, int level,
                             const OrderedMap<std::string, std::int64_t>& balance) = 0;
    virtual void SendAdRevenueEvent(const AdRevenueInfo& adRevenueInfo) = 0;
};

// The text form of a parameter value, as sinks of texts send it: empty for none.
std::string AnalyticsValueText(const AnalyticsValue& value);

} // namespace Orvane::Model
