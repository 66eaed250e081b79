/*
 * Describes the conditions as plain config entries and gives each kind its own registry type,
 * keyed by AvailabilityId. An id takes on a condition by having an entry in that kind's registry,
 * and conditions of different kinds combine by sharing the id. Entries that bound a number inherit
 * the range and its test, while the others carry just the ids, flags or positions that their check
 * compares.
 */
#pragma once

#include "configuration/registry/config_registry.h"

// The conditions that an AvailabilityId can stand for. An id with several entries has to meet them all.
namespace Orvane::Rules {

template <class TEntry>
struct AbstractAvailabilityRegistry : Configuration::ConfigRegistry<Core::AvailabilityId, TEntry> {
    // Shared by all the registries below, so the category does not tell them apart; their types
    // do.
    static constexpr const char* CategoryName = "availability";
};

// Both bounds are included, and the value is compared as a double, so fractions are not cut off:
// with Min 1 and Max 5, 5 passes and 5.5 does not. Untouched defaults accept 0 alone, and a Min
// above Max accepts nothing.
struct AvailabilityRangeEntry {
    int Min = 0;
    int Max = 0;

    ORVANE_FIELDS(Min, Max)

    bool Includes(double value) const { return Min <= value && value <= Max; }
};

struct AvailabilityByClassClosedEntry {
    Core::ClassId ClassId;

    ORVANE_FIELDS(ClassId)
};

struct AvailabilityByClassOpenedEntry {
    Core::ClassId ClassId;

    ORVANE_FIELDS(ClassId)
};

struct AvailabilityByClassSelectedEntry {
    Core::ClassId ClassId;

    ORVANE_FIELDS(ClassId)
};

struct AvailabilityByDiaryPremiumActivityEntry {
    Core::DiaryId DiaryId;
    // The state that is asked for, so the default false requires that the diary has no premium.
    bool IsActive = false;

    ORVANE_FIELDS(DiaryId, IsActive)
};

// The range bounds how many diary premiums the player's state holds.
struct AvailabilityByDiaryPremiumCountEntry : AvailabilityRangeEntry {};

// The player is past this quest.
struct AvailabilityByDiaryProgressEntry {
    Core::DiaryId DiaryId;
    // The three indexes form one position and are compared together, not one by one.
    int StageIndex = 0;
    int QuestChainIndex = 0;
    int QuestIndex = 0;

    ORVANE_FIELDS(DiaryId, StageIndex, QuestChainIndex, QuestIndex)
};

// None of the other stats of the current class is higher.
struct AvailabilityByDominantClassStatEntry {
    Core::StatId TargetStatId;
    // A listed stat that ties with the target does not break the condition.
    std::vector<Core::StatId> StatToCompareIds;

    ORVANE_FIELDS(TargetStatId, StatToCompareIds)
};

struct AvailabilityByGeoRestrictionEntry {
    std::vector<std::string> DisableCountryCodes;

    ORVANE_FIELDS(DisableCountryCodes)
};

// Of the highest tier that is open to the player.
struct AvailabilityByLocationTierEntry : AvailabilityRangeEntry {};

struct AvailabilityByLocationTierVisitEntry : AvailabilityRangeEntry {
    // Picks the tier whose visits are counted; Min and Max bound the number of visits, not the
    // tier.
    std::uint16_t TargetTier = 0;

    ORVANE_FIELDS(TargetTier)
};

// Bounds the visits to one location, whatever its tier.
struct AvailabilityByLocationVisitTimesEntry : AvailabilityRangeEntry {
    Core::LocationId LocationId;

    ORVANE_FIELDS(LocationId)
};

// The bounds are whole dollars, held against the player's total spending across the shop.
struct AvailabilityByMoneySpendEntry : AvailabilityRangeEntry {};

// Asks whether the node is enabled; its fog flag is not read.
struct AvailabilityByNodeFogDisabledEntry {
    Core::GlobalMapNodeId GlobalMapNodeId;

    ORVANE_FIELDS(GlobalMapNodeId)
};

// Fewer than Max purchases since the last reset.
struct AvailabilityByShopOfferLimitPurchaseCountEntry {
    Core::ShopOfferConfigId ShopOfferConfigId;
    // Exclusive, unlike the Max of a range entry, so the default 0 is not met even before the
    // first purchase.
    int Max = 0;

    ORVANE_FIELDS(ShopOfferConfigId, Max)
};

// Counts purchases in total rather than since a reset. A range of 0 to 0 asks that the offer was
// never bought.
struct AvailabilityByShopOfferTotalPurchasedCountEntry : AvailabilityRangeEntry {
    Core::ShopOfferConfigId ShopOfferConfigId;

    ORVANE_FIELDS(ShopOfferConfigId)
};

// Bounds how many times the offer has been activated, whether or not it is active now.
struct AvailabilityByShopSpecialOfferActivationTimesEntry : AvailabilityRangeEntry {
    Core::ShopSpecialOfferId SpecialOfferId;

    ORVANE_FIELDS(SpecialOfferId)
};

struct AvailabilityByShopSpecialOfferActivityEntry {
    Core::ShopSpecialOfferId SpecialOfferId;

    ORVANE_FIELDS(SpecialOfferId)
};

struct AvailabilityByShopSpecialOfferCooldownEndedEntry {
    Core::ShopSpecialOfferId SpecialOfferId;
    // Belongs to the condition and is handed to the cooldown check with the offer's id.
    int CooldownSeconds = 0;

    ORVANE_FIELDS(SpecialOfferId, CooldownSeconds)
};

// A kind of its own instead of a flag on the activity entry, so an id can ask for either through
// its own registry.
struct AvailabilityByShopSpecialOfferInactivityEntry {
    Core::ShopSpecialOfferId SpecialOfferId;

    ORVANE_FIELDS(SpecialOfferId)
};

// Bounds the highest rank among the player's classes, not that of the current class. No ranks at
// all count as 0, so a Min of 0 is still met.
struct AvailabilityByUserClassesMaxRankEntry : AvailabilityRangeEntry {};

// Asks for the location where the player is now; past visits do not matter.
struct AvailabilityByUserLocationEntry {
    Core::LocationId LocationId;

    ORVANE_FIELDS(LocationId)
};

// Each registry is a distinct type, because the filters name the one they read by its type.
struct AvailabilityByClassClosedRegistry final : AbstractAvailabilityRegistry<AvailabilityByClassClosedEntry> {};
struct AvailabilityByClassOpenedRegistry final : AbstractAvailabilityRegistry<AvailabilityByClassOpenedEntry> {};
struct AvailabilityByClassSelectedRegistry final : AbstractAvailabilityRegistry<AvailabilityByClassSelectedEntry> {};
struct AvailabilityByDiaryPremiumActivityRegistry final
    : AbstractAvailabilityRegistry<AvailabilityByDiaryPremiumActivityEntry> {};
struct AvailabilityByDiaryPremiumCountRegistry final
    : AbstractAvailabilityRegistry<AvailabilityByDiaryPremiumCountEntry> {};
struct AvailabilityByDiaryProgressRegistry final : AbstractAvailabilityRegistry<AvailabilityByDiaryProgressEntry> {};
struct AvailabilityByDominantClassStatRegistry final
    : AbstractAvailabilityRegistry<AvailabilityByDominantClassStatEntry> {};
struct AvailabilityByGeoRestrictionRegistry final : AbstractAvailabilityRegistry<AvailabilityByGeoRestrictionEntry> {};
// Read by a filter class of its own, as is the dominant stat registry; a single state cannot
// decide either.
struct AvailabilityByLocationTierRegistry final : AbstractAvailabilityRegistry<AvailabilityByLocationTierEntry> {};
struct AvailabilityByLocationTierVisitRegistry final
    : AbstractAvailabilityRegistry<AvailabilityByLocationTierVisitEntry> {};
struct AvailabilityByLocationVisitTimesRegistry final
    : AbstractAvailabilityRegistry<AvailabilityByLocationVisitTimesEntry> {};
struct AvailabilityByMoneySpendRegistry final : AbstractAvailabilityRegistry<AvailabilityByMoneySpendEntry> {};
struct AvailabilityByNodeFogDisabledRegistry final : AbstractAvailabilityRegistry<AvailabilityByNodeFogDisabledEntry> {
};
struct AvailabilityByShopOfferLimitPurchaseCountRegistry final
    : AbstractAvailabilityRegistry<AvailabilityByShopOfferLimitPurchaseCountEntry> {};
struct AvailabilityByShopOfferTotalPurchasedCountRegistry final
    : AbstractAvailabilityRegistry<AvailabilityByShopOfferTotalPurchasedCountEntry> {};
struct AvailabilityByShopSpecialOfferActivationTimesRegistry final
    : AbstractAvailabilityRegistry<AvailabilityByShopSpecialOfferActivationTimesEntry> {};
struct AvailabilityByShopSpecialOfferActivityRegistry final
    : AbstractAvailabilityRegistry<AvailabilityByShopSpecialOfferActivityEntry> {};
struct AvailabilityByShopSpecialOfferCooldownEndedRegistry final
    : AbstractAvailabilityRegistry<AvailabilityByShopSpecialOfferCooldownEndedEntry> {};
struct AvailabilityByShopSpecialOfferInactivityRegistry final
    : AbstractAvailabilityRegistry<AvailabilityByShopSpecialOfferInactivityEntry> {};
struct AvailabilityByUserClassesMaxRankRegistry final
    : AbstractAvailabilityRegistry<AvailabilityByUserClassesMaxRankEntry> {};
struct AvailabilityByUserLocationRegistry final : AbstractAvailabilityRegistry<AvailabilityByUserLocationEntry> {};

} // namespace Orvane::Rules
