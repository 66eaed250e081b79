/*
 * Lays out the configured data of the shop's catalogue as plain records, each with its field list,
 * and binds the keyed ones to an id type through the registries near the end. Sections, schedules
 * and currency entries refer to offers by id and hold no offer themselves. Smaller records, such
 * as AmountToOffers and CountryCodeToTime, have no registry here and are nested in a larger entry.
 */
#pragma once

#include "configuration/core/availability_rules.h"
#include "configuration/core/currency_item.h"
#include "configuration/registry/config_registry.h"
#include "platform/base/math/color.h"
#include "platform/base/math/vector.h"
#include "platform/base/time/date_time.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

struct ShopSectionEntry {
    int OrderIndex = 0; // lower stands first
    Core::UILocalizationId TitleId;
    AssetReference Icon;
    std::vector<Core::ShopOfferConfigId> Offers;

    ORVANE_FIELDS(OrderIndex, TitleId, Icon, Offers)
};

// The template of a tile.
struct ShopOfferViewEntry {
    std::string Description; // for editors
    AssetReference View;
    Vector2 ElementSize{};

    ORVANE_FIELDS(Description, View, ElementSize)
};

// Like the template of a tile, but without an element size to configure.
struct ShopOfferNotificationViewEntry {
    std::string Description;
    AssetReference View;

    ORVANE_FIELDS(Description, View)
};

struct ShopLabelVisualEntry {
    // Qualified because the field is itself called Color, which hides the type's name inside this
    // struct.
    Orvane::Color Color;
    AssetReference Background;
    Core::UILocalizationId TitleId;

    ORVANE_FIELDS(Color, Background, TitleId)
};

// With a MaxValue of 100 on one offer and 500 on another, a shortfall of 300 is beyond the first
// and within the second.
struct AmountToOffers {
    Core::ShopOfferConfigId OfferId;
    std::uint32_t MaxValue = 0; // the largest shortfall that the offer is meant to cover

    ORVANE_FIELDS(OfferId, MaxValue)
};

// One set of rules stands over the whole list, so offers that need different rules go into
// separate elements of ShopPurchaseCurrencyEntry::Offers.
struct OfferWithRules {
    Configuration::AvailabilityRules Rules;
    std::vector<AmountToOffers> Offers;

    ORVANE_FIELDS(Rules, Offers)
};

// What is proposed to a player who lacks a currency.
struct ShopPurchaseCurrencyEntry {
    Core::ItemId CurrencyId;
    std::vector<OfferWithRules> Offers;

    ORVANE_FIELDS(CurrencyId, Offers)
};

// Both ends are included.
struct CountryCodeToTime {
    std::string IsoCode;
    DateTime StartDate;
    // As the end counts too, a period whose two dates are equal still holds that one instant.
    DateTime EndDate;

    ORVANE_FIELDS(IsoCode, StartDate, EndDate)
};

// The two lists work together: with a sale offer in the first and its regular twin in the second,
// the sale offer replaces the twin while the schedule runs, and the twin returns afterwards.
struct ShopScheduleEntry {
    std::vector<Core::ShopOfferConfigId> ActiveOfferIds;   // shown only while a schedule that lists them runs
    std::vector<Core::ShopOfferConfigId> InactiveOfferIds; // hidden while it runs
    std::vector<CountryCodeToTime> CodeToTimes;
    // The same type as the elements above, so it has an IsoCode field as well, although it stands
    // for the countries that none of them names.
    CountryCodeToTime Fallback; // for every other country

    ORVANE_FIELDS(ActiveOfferIds, InactiveOfferIds, CodeToTimes, Fallback)
};

struct PlayerNameChangePriceEntry {
    Configuration::CurrencyItem ChangeNamePrice;

    ORVANE_FIELDS(ChangeNamePrice)
};

// These types add nothing to ConfigRegistry; they give each registry a name to register it by, and
// inherit the Entry name that the lines at the end use.
struct ShopSectionsRegistry final : Configuration::ConfigRegistry<Core::ConfigId, ShopSectionEntry> {};
struct ShopOfferViewRegistry final : Configuration::ConfigRegistry<Core::ShopOfferViewConfigId, ShopOfferViewEntry> {};
struct ShopOfferNotificationViewRegistry final
    : Configuration::ConfigRegistry<Core::ShopOfferNotificationViewConfigId, ShopOfferNotificationViewEntry> {};
struct ShopLabelsVisualRegistry final : Configuration::ConfigRegistry<Core::ShopLabelConfigId, ShopLabelVisualEntry> {};
struct ShopPurchaseCurrencyRegistry final : Configuration::ConfigRegistry<Core::ConfigId, ShopPurchaseCurrencyEntry> {};
struct ShopScheduleRegistry final : Configuration::ConfigRegistry<Core::ConfigId, ShopScheduleEntry> {};
struct PlayerNameChangePriceRegistry final : Configuration::ConfigRegistry<Core::ConfigId, PlayerNameChangePriceEntry> {
};

} // namespace Orvane::Rules

// Each line here has its ORVANE_DESCRIBE_HERE in rules/shop/config/module.cpp, so a registry added
// above needs a line in both places.
ORVANE_DESCRIBED_ONCE(Orvane::Rules::PlayerNameChangePriceRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ShopLabelsVisualRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ShopOfferNotificationViewRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ShopOfferViewRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ShopPurchaseCurrencyRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ShopScheduleRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::ShopSectionsRegistry::Entry)
