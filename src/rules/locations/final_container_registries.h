/*
 * Describes how final containers are configured: the ways to open one, their prices, the
 * container's slots and the limits of energy keys. A location refers to a config group, the group
 * picks a config by tier, and that config holds the price parameters. Ways to open are bits of one
 * mask, so a single config can allow several.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/registry/config_registry.h"
#include "core/numbers/flags_helper.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

// The final container is the chest that each player gets when a location is complete.

enum class FinalContainerOpenSourceType : std::uint32_t {
    // Each value must be a bit of its own, since they are combined: KeysDefault with Ads is 9.
    KeysDefault = 1,
    KeysPremium = 2,
    CurrencyPremium = 4,
    Ads = 8
};
ORVANE_FLAGS(FinalContainerOpenSourceType, KeysDefault, KeysPremium, CurrencyPremium, Ads)

struct FinalContainerPriceParameters {
    // Empty by default, so a config that sets no ways opens in none.
    FinalContainerOpenSourceType OpenSourceTypes{};
    // A price of 0 does not close a way to open: IsAvailable looks at the mask alone.
    int PriceKeyDefault = 0;
    int PriceKeyPremium = 0;
    Configuration::CurrencyItem PriceCurrencyPremium;

    ORVANE_FIELDS(OpenSourceTypes, PriceKeyDefault, PriceKeyPremium, PriceCurrencyPremium)

    // Whether it opens in at least one of these ways.
    bool IsAvailable(FinalContainerOpenSourceType source) const {
        // With a mask of 9, asking for KeysPremium or Ads (10) gives true, because bit 8 is
        // shared.
        return Core::FlagsHelper::IsSet(OpenSourceTypes, source);
    }

    bool operator==(const FinalContainerPriceParameters&) const = default;
};

struct FinalContainerGradeEntry {
    Core::ContainerSlotsConfigId Slots;

    ORVANE_FIELDS(Slots)
};

struct FinalContainerGradeRegistry final
    : Configuration::ConfigRegistry<Core::FinalContainerGradeId, FinalContainerGradeEntry> {};

struct EnergyKeysEntry {
    int MaxKeys = 0;
    float SecondsToRestoreKey = 0;

    ORVANE_FIELDS(MaxKeys, SecondsToRestoreKey)
};

struct EnergyKeysRegistry final : Configuration::ConfigRegistry<Core::ConfigId, EnergyKeysEntry> {};

struct ContainerEnergyConfigEntry {
    // Which bonuses the screen of the container shows.
    bool IsPreviewWeaponBonusActive = false;
    bool IsPreviewTicketBonusActive = false;
    FinalContainerPriceParameters PriceParameters;

    ORVANE_FIELDS(IsPreviewWeaponBonusActive, IsPreviewTicketBonusActive, PriceParameters)
};

struct ContainerEnergyConfigRegistry final
    : Configuration::ConfigRegistry<Core::EnergyConfigId, ContainerEnergyConfigEntry> {};

struct ContainerEnergyConfigGroupEntry {
    // With three elements, tier 1 takes the second and tier 5 the third. An empty list leaves the
    // container without a config.
    std::vector<Core::EnergyConfigId> TierToEnergyConfig; // the last serves all higher tiers

    ORVANE_FIELDS(TierToEnergyConfig)
};

struct ContainerEnergyConfigGroupRegistry final
    : Configuration::ConfigRegistry<Core::EnergyConfigGroupId, ContainerEnergyConfigGroupEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ContainerEnergyConfigGroupRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ContainerEnergyConfigRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::EnergyKeysRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::FinalContainerGradeRegistry::Entry)
