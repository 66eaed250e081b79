#pragma once

#include "configuration/registry/config_registry.h"

namespace Orvane::Rules {

// Each kind of rule has a registry of its own in one section.
template <class TEntry>
struct AbstractAvailabilityRegistry : Configuration::ConfigRegistry<Core::AvailabilityId, TEntry> {
    static constexpr const char* CategoryName = "availability";
};

// Holds while the special offer is active.
struct AvailabilityByShopSpecialOfferActivityEntry {
    Core::ShopSpecialOfferId SpecialOfferId;

    ORVANE_FIELDS(SpecialOfferId)
};

struct AvailabilityByShopSpecialOfferActivityRegistry final
    : AbstractAvailabilityRegistry<AvailabilityByShopSpecialOfferActivityEntry> {};

} // namespace Orvane::Rules
