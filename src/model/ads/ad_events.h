/*
 * Defines the events that follow an ad from its start through success or failure to its revenue.
 * The start event holds its placement as text, whereas the two outcome events hold the enum value.
 */
#pragma once

#include "core/container/data.h"
#include "model/ads/ads_provider_interface.h"
#include "model/analytics/ad_revenue_info.h"
#include "rules/shop/config/ads_registries.h"

// What the ads service tells analytics.
namespace Orvane::Model {

struct AdShowInitiated : Event {
    std::string Placement;
    std::string NetworkName;
};

struct AdShowedWithSuccess : Event {
    Rules::AdsPlacementType Placement{};
    std::string NetworkName;
    double Revenue = 0;
};

struct AdFailedToBeShown : Event {
    Rules::AdsPlacementType Placement{};
    std::string NetworkName;
    AdFailReason FailReason{};
};

struct AdRevenueEvent : Event {
    Model::AdRevenueInfo AdRevenueInfo;
};

} // namespace Orvane::Model
