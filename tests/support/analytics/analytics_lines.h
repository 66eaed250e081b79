#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/analytics/analytics_interface.h"

namespace Orvane::Testing {

// An analytics sink that keeps all it is sent as lines of text, in the order it came:
//   an event:       "orvane_item_break_fix event_id=item_break game_type=solo ..."
//   a level-up:     "level 7"
//   an ad revenue:  "ad rewarded" (the ad's format)
class AnalyticsLines final : public Model::IAnalytics {
public:
    void SendEvent(const std::string& name, const Model::AnalyticsParameterMap& parameters) override;
    void SendLevelUp(Core::ClassId classId, int level, const OrderedMap<std::string, std::int64_t>& balance) override;
    void SendAdRevenueEvent(const Model::AdRevenueInfo& info) override;

    // The lines of the events of this group, or those of "level" or "ad".
    std::vector<std::string> Of(std::string_view group) const;

    // The value of a parameter of the last event of this group, as it was sent: of which kind, and what.
    Model::AnalyticsValue Last(std::string_view group, std::string_view key) const;

    std::vector<std::string> lines;

private:
    std::vector<std::pair<std::string, Model::AnalyticsParameterMap>> events;
};

} // namespace Orvane::Testing
