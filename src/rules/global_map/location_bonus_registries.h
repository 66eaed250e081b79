/*
 * Configuration that tells the interface how to present a location's bonuses. A LocationBonusEntry
 * carries three formats for one bonus, and GetFormat picks one by where the value is shown.
 * Presets don't embed those entries: they group bonuses by LocationBonusId, so each id has to be
 * resolved through LocationBonusRegistry.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/registry/config_registry.h"
#include "core/ids/rarity_type.h"
#include "core/numbers/numbers_utils.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"

namespace Orvane::Rules {

// The enumerators are repeated in ORVANE_ENUM in the same order; a change to one list has to be
// made in the other.
enum class LocationBonusType { UnitLevel, Experience, ItemDrop, RarityDrop, BonusParts, HardMode };
ORVANE_ENUM(LocationBonusType, UnitLevel, Experience, ItemDrop, RarityDrop, BonusParts, HardMode)

struct LocationBonusCustomPreview {
    AssetReference Icon;
    std::uint16_t Rank = 0;
    int Tier = 0;
    Core::RarityType RarityType{};

    ORVANE_FIELDS(Icon, Rank, Tier, RarityType)
};

// CustomPreview is held by value, so it exists with its defaults even when IsCustomPreview is
// false; the flag is what tells the two cases apart.
struct LocationBonusPreviewFormat {
    Color IconColor;
    Color BackgroundColor;
    Core::UILocalizationId LabelId;
    Core::UILocalizationId ValueMaskId;
    Core::NumberFormatType ValueFormat{};
    bool IsPreviewValuesInProgress = false;
    bool IsCustomPreview = false;
    LocationBonusCustomPreview CustomPreview;

    ORVANE_FIELDS(IconColor, BackgroundColor, LabelId, ValueMaskId, ValueFormat, IsPreviewValuesInProgress,
                  IsCustomPreview, CustomPreview)
};

enum class LocationBonusFormatSource { Delta, Current, Tooltip };
ORVANE_ENUM(LocationBonusFormatSource, Delta, Current, Tooltip)

// How one kind of bonus of a location is shown.
struct LocationBonusEntry {
    // The reference points into this entry and is valid only as long as the entry is. Any source
    // other than Delta and Current gets Tooltip, so a new enumerator would silently fall there
    // too.
    const LocationBonusPreviewFormat& GetFormat(LocationBonusFormatSource source) const {
        if (source == LocationBonusFormatSource::Delta) {
            return Delta;
        }
        return source == LocationBonusFormatSource::Current ? Current : Tooltip;
    }

    // Left unset, this is UnitLevel, the enumerator with value zero, so a missing type can't be
    // told from a real one.
    LocationBonusType Type{};
    Core::ItemId ReferenceItemId;  // of an item bonus
    Core::RarityType RarityType{}; // of a rarity bonus
    AssetReference Icon;
    LocationBonusPreviewFormat Delta; // the change from one rank to another
    LocationBonusPreviewFormat Current;
    LocationBonusPreviewFormat Tooltip;
    Core::UILocalizationId TooltipHeaderId;
    Core::UILocalizationId TooltipDescriptionId;

    ORVANE_FIELDS(Type, ReferenceItemId, RarityType, Icon, Delta, Current, Tooltip, TooltipHeaderId,
                  TooltipDescriptionId)
};

struct LocationBonusRegistry final : Configuration::ConfigRegistry<Core::LocationBonusId, LocationBonusEntry> {};

// One paid container on offer, with its price beside what is displayed for it.
struct LocationPaidContainerPreview {
    Configuration::ItemPrice CostItem;
    AssetReference Illustration;
    Core::UILocalizationId LabelId;
    // Shown when the player can afford none of the containers.
    Core::UILocalizationId WarningMessageId;

    ORVANE_FIELDS(CostItem, Illustration, LabelId, WarningMessageId)
};

// Ties a bonus to the hidden reward that previews it; both are ids, not the entries themselves.
struct LocationDropPreview {
    Core::LocationBonusId BonusId;
    Core::HiddenRewardId RewardPreviewId;

    ORVANE_FIELDS(BonusId, RewardPreviewId)
};

// The bonuses, paid containers and rewards that a tier of a location presents.
struct LocationBonusesPreviewPresetEntry {
    // The lists are independent of each other: nothing here stops an id from standing in several
    // of them, and an empty list is valid.
    std::vector<Core::LocationBonusId> KeyBonusesPreview;
    std::vector<Core::LocationBonusId> OtherBonusesPreview;
    std::vector<Core::LocationBonusId> UpgradeBonusesPriority;
    std::vector<Core::LocationBonusId> FinalContainerBonusPreview;
    std::vector<Core::LocationBonusId> FinalContainerEnergyBonusPreview;
    std::vector<Core::LocationBonusId> FinalContainerAdsBonusPreview;
    std::vector<LocationPaidContainerPreview> PaidContainersPreview;
    std::vector<LocationDropPreview> DropPreviews;

    ORVANE_FIELDS(KeyBonusesPreview, OtherBonusesPreview, UpgradeBonusesPriority, FinalContainerBonusPreview,
                  FinalContainerEnergyBonusPreview, FinalContainerAdsBonusPreview, PaidContainersPreview, DropPreviews)
};

struct LocationBonusesPreviewPresetRegistry final
    : Configuration::ConfigRegistry<Core::LocationBonusPreviewPresetId, LocationBonusesPreviewPresetEntry> {};

} // namespace Orvane::Rules

// The matching ORVANE_DESCRIBE_HERE lines are in module.cpp; keep the two places in step when an
// entry type is added or removed.
ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationBonusRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationBonusesPreviewPresetRegistry::Entry)
