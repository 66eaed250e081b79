/*
 * Defines what each kind of goods pack reward looks like in the configuration and gives each kind
 * its own registry. The registries are all keyed by the goods pack id, so one pack can have
 * entries in several of them, and each unpacking component looks up only its own kind. The default
 * values of the entries stand for no reward, which lets components read a missing entry through
 * GetOrDefault and simply skip it.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/registry/config_registry.h"
#include "rules/goods_packs/config/grants.h"
#include "rules/items/equipment_item_registry.h"
#include "state/items/item.h"

namespace Orvane::Rules {

// A goods pack is a bundle of rewards. It holds whatever the registries of this section hold under its id.
template <class TEntry>
struct AbstractGoodsPackConfigRegistry : Configuration::ConfigRegistry<Core::GoodsPackConfigId, TEntry> {
    // Shared by every goods pack registry, and passed as the category when they are registered.
    static constexpr const char* CategoryName = "goodspack";
};

// The texts of the pack itself. It grants nothing; rewards come from the other entries under the
// same id.
struct GoodsPackConfig {
    Core::UILocalizationId TitleId;
    Core::UILocalizationId DescriptionId;

    ORVANE_FIELDS(TitleId, DescriptionId)
};

// Read through TryGet, so a pack without items has no entry instead of a default one.
struct UnpackingInventoryItemsConfig {
    State::ItemList Items; // raw: the item creation service finishes them

    ORVANE_FIELDS(Items)
};

// The same currency may be listed more than once; unpacking adds the counts together.
struct UnpackingCurrencyEntry {
    std::vector<Configuration::CurrencyItem> Currency;

    ORVANE_FIELDS(Currency)
};

struct UnpackingClassEntry {
    bool Unlock = false; // without it the entry grants nothing
    // Each element opens one class and may add levels to it.
    std::vector<ClassUnlockParameters> UnlockParameters;

    ORVANE_FIELDS(Unlock, UnlockParameters)
};

struct UnpackingClassExperiencePremiumConfig {
    // Zero means no premium. Minutes of several packs are added together before the premium is
    // extended.
    int Minutes = 0;

    ORVANE_FIELDS(Minutes)
};

// Level experience for the current class.
struct UnpackingExperienceConfig {
    // Zero means no experience. The values of several packs are summed and given as one amount.
    int Value = 0;

    ORVANE_FIELDS(Value)
};

struct UnpackingCustomizationConfig {
    std::vector<Core::UnitCustomizationId> CustomizationIds;

    ORVANE_FIELDS(CustomizationIds)
};

// Creates the listed diaries. It has the same shape as the premium entry below but its own type,
// so a pack can create a diary with or without the premium.
struct UnpackingDiaryCreateConfig {
    std::vector<Core::DiaryId> DiaryIds;

    ORVANE_FIELDS(DiaryIds)
};

struct UnpackingDiaryPremiumConfig {
    std::vector<Core::DiaryId> DiaryIds;

    ORVANE_FIELDS(DiaryIds)
};

struct UnpackingEquipmentUpgradeConfig {
    // Each upgrade names an equipment and the tier to set, not a number of tiers to add.
    std::vector<EquipmentUpgradeConfig> Upgrades;

    ORVANE_FIELDS(Upgrades)
};

struct UnpackingGlobalMapNodeTierEntry {
    // Lists from several packs are not merged: with tiers in packs A and B, gathered in that
    // order, only those of B remain.
    std::vector<NodeTierConfig> NodeTiers;

    ORVANE_FIELDS(NodeTiers)
};

// Wraps a single id, so a location is an object in the configuration and not a bare value.
struct LocationConfig {
    Core::LocationId LocationId;

    ORVANE_FIELDS(LocationId)
};

struct LocationsConfig {
    std::vector<LocationConfig> Locations;

    ORVANE_FIELDS(Locations)
};

struct UnpackingNpcShopConfigEntry {
    std::vector<NpcShopUpgrade> Upgrades;

    ORVANE_FIELDS(Upgrades)
};

struct UnpackingRecipesConfig {
    // A recipe listed by several packs is reported once.
    std::vector<Core::RecipeId> Recipes;

    ORVANE_FIELDS(Recipes)
};

// One resurrection token.
struct UnpackingRespawnConfig {};

// Each registry is a separate type, because both registration and the Need members of the
// components select a registry by its type.
struct GoodsPackConfigRegistry final : AbstractGoodsPackConfigRegistry<GoodsPackConfig> {};
struct UnpackingInventoryItemsConfigRegistry final : AbstractGoodsPackConfigRegistry<UnpackingInventoryItemsConfig> {};
struct UnpackingCurrencyConfigRegistry final : AbstractGoodsPackConfigRegistry<UnpackingCurrencyEntry> {};
struct UnpackingClassConfigRegistry final : AbstractGoodsPackConfigRegistry<UnpackingClassEntry> {};
struct UnpackingClassExperiencePremiumConfigRegistry final
    : AbstractGoodsPackConfigRegistry<UnpackingClassExperiencePremiumConfig> {};
struct UnpackingExperienceConfigRegistry final : AbstractGoodsPackConfigRegistry<UnpackingExperienceConfig> {};
struct UnpackingCustomizationConfigRegistry final : AbstractGoodsPackConfigRegistry<UnpackingCustomizationConfig> {};
struct UnpackingDiaryCreateConfigRegistry final : AbstractGoodsPackConfigRegistry<UnpackingDiaryCreateConfig> {};
struct UnpackingDiaryPremiumConfigRegistry final : AbstractGoodsPackConfigRegistry<UnpackingDiaryPremiumConfig> {};
struct UnpackingEquipmentUpgradeConfigRegistry final
    : AbstractGoodsPackConfigRegistry<UnpackingEquipmentUpgradeConfig> {};
struct UnpackingGlobalMapNodeTierRegistry final : AbstractGoodsPackConfigRegistry<UnpackingGlobalMapNodeTierEntry> {};
struct UnpackingLocationsConfigRegistry final : AbstractGoodsPackConfigRegistry<LocationsConfig> {};
struct UnpackingNpcShopConfigRegistry final : AbstractGoodsPackConfigRegistry<UnpackingNpcShopConfigEntry> {};
struct UnpackingRecipesConfigRegistry final : AbstractGoodsPackConfigRegistry<UnpackingRecipesConfig> {};
struct UnpackingRespawnConfigRegistry final : AbstractGoodsPackConfigRegistry<UnpackingRespawnConfig> {};

} // namespace Orvane::Rules
