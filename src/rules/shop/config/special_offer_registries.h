#pragma once

#include "configuration/core/availability_rules.h"
#include "configuration/registry/config_registry.h"

namespace Orvane::Rules {

// A special offer is a window of time in which some offers of the shop are on sale.
template <class TEntry>
struct AbstractShopSpecialOfferRegistry : Configuration::ConfigRegistry<Core::ShopSpecialOfferId, TEntry> {
    static constexpr const char* CategoryName = "shopspecialoffer";
};

enum class ShopSpecialOfferTriggerType { OnLocationEnter, OnLocationExit, OnGlobalMapEnter, OnRespawnOnHomeLocation };
ORVANE_ENUM(ShopSpecialOfferTriggerType, OnLocationEnter, OnLocationExit, OnGlobalMapEnter, OnRespawnOnHomeLocation)

struct SpecialOfferEntry {
    int DurationInSeconds = 0;

    ORVANE_FIELDS(DurationInSeconds)
};

// Without it a special offer is never activated.
struct SpecialOfferActivationAvailabilityEntry {
    int Priority = 0; // higher is tried first
    ShopSpecialOfferTriggerType Trigger{};
    Configuration::AvailabilityRules Rules;

    ORVANE_FIELDS(Priority, Trigger, Rules)
};

// On activation, the first of the offers that is available is shown.
struct SpecialOfferActivationPreviewEntry {
    int Priority = 0;
    std::vector<Core::ShopOfferConfigId> OfferIds;

    ORVANE_FIELDS(Priority, OfferIds)
};

// The offers whose purchase limits start afresh with every activation.
struct ShopSpecialOfferActivationLimitResetEntry {
    std::vector<Core::ShopOfferConfigId> ShopOfferIds;

    ORVANE_FIELDS(ShopOfferIds)
};

struct ShopSpecialOfferRegistry final : AbstractShopSpecialOfferRegistry<SpecialOfferEntry> {};
struct ShopSpecialOfferActivationAvailabilityRegistry final
    : AbstractShopSpecialOfferRegistry<SpecialOfferActivationAvailabilityEntry> {};
struct ShopSpecialOfferActivationPreviewRegistry final
    : AbstractShopSpecialOfferRegistry<SpecialOfferActivationPreviewEntry> {};
struct ShopSpecialOfferActivationLimitResetRegistry final
    : AbstractShopSpecialOfferRegistry<ShopSpecialOfferActivationLimitResetEntry> {};

} // namespace Orvane::Rules
