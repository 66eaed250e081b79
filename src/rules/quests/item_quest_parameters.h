/*
 * Describes the conditions of item and crafting quests as plain data, with each parameter struct
 * tied to its QuestType through the template argument of its base. Structs that derive from
 * LocatedQuestParameters also turn their own location fields into a LocationRestriction, so
 * location checks can treat them alike without knowing the concrete type. Code that does need the
 * concrete struct asks for it with Parameters.As, as GlobalMapQuestTargetUtils does for equipment
 * upgrades.
 */
#pragma once

#include "configuration/core/currency_item.h"
#include "configuration/core/item_registry.h"
#include "core/ids/rarity_type.h"
#include "rules/quests/quest_parameters.h"

// The quests that count what the player does with items and crafting stations.
namespace Orvane::Rules {

enum class ExchangeQuestMode { SpendItems, ObtainItems };
ORVANE_ENUM(ExchangeQuestMode, SpendItems, ObtainItems)

enum class PresetItemsType : std::uint16_t { Armor = 1, Weapon = 2, ArmorAndWeapon = Armor | Weapon };
// The values are bits: Armor | Weapon is 1 | 2 = 3, so ArmorAndWeapon contains both of the others.
// A further kind would need a bit of its own, starting at 4.
ORVANE_FLAGS(PresetItemsType, Armor, Weapon, ArmorAndWeapon)

struct ItemRarityRestriction {
    Core::RarityType RarityType = Core::RarityType::Common;

    ORVANE_FIELDS(RarityType)

    bool operator==(const ItemRarityRestriction&) const = default;
};

// Tier and rarity are optional, which keeps an unset one apart from tier 0 or from Common, the
// default inside ItemRarityRestriction.
struct ItemRankRestriction {
    int RequiredMinRank = 0;
    OptionalParameter<int> RequiredItemTier;
    OptionalParameter<ItemRarityRestriction> RequiredRarity;

    ORVANE_FIELDS(RequiredMinRank, RequiredItemTier, RequiredRarity)
};

struct CollectItemParameters final : LocatedQuestParameters<QuestType::Collect> {
    std::vector<Core::ItemId> Items;
    std::vector<Core::LocationId> Locations;
    std::vector<int> LocationTiers;

    ORVANE_FIELDS(Items, Locations, LocationTiers)

    LocationRestriction GetLocationRestriction() const override {
        // The only restriction in these structs that carries tiers besides the locations.
        return {.LocationIds = Locations, .LocationTiers = LocationTiers};
    }
};

// An unset location becomes a default LocationId in the restriction. The value is passed by
// position, so it depends on the single location staying the first member of LocationRestriction.
struct UseItemQuestParameters final : LocatedQuestParameters<QuestType::UseItem> {
    OptionalParameter<Core::LocationId> LocationId;
    std::vector<Core::ItemId> ItemIds;

    ORVANE_FIELDS(LocationId, ItemIds)

    LocationRestriction GetLocationRestriction() const override { return {LocationId.value_or(Core::LocationId())}; }
};

// The location is not optional here and goes into the restriction as it is, while the NPC takes no
// part in it.
struct SpendItemsQuestParameters final : LocatedQuestParameters<QuestType::SpendItems> {
    std::vector<Configuration::ItemPrice> ItemsToSpend;
    Core::NpcId NpcId;
    Core::LocationId LocationId;

    ORVANE_FIELDS(ItemsToSpend, NpcId, LocationId)

    LocationRestriction GetLocationRestriction() const override { return {LocationId}; }
};

// Currencies are named by item ids.
struct SpendCurrencyQuestParameters final : QuestParameters<QuestType::SpendCurrency> {
    std::vector<Core::ItemId> Items;

    ORVANE_FIELDS(Items)
};

// Has no fields, as the quest type alone says what is counted.
struct SpendEnergyKeysQuestParameters final : QuestParameters<QuestType::SpendEnergyKeys> {};

struct SpendRepairEnergyQuestParameters final : QuestParameters<QuestType::SpendRepairEnergy> {};

struct CraftFromInventoryQuestParameters final : LocatedQuestParameters<QuestType::CraftFromInventory> {
    std::vector<Core::LocationId> Locations;
    std::vector<Core::ItemId> Items;
    std::vector<Configuration::ItemType> ItemTypes;

    ORVANE_FIELDS(Locations, Items, ItemTypes)

    LocationRestriction GetLocationRestriction() const override { return {.LocationIds = Locations}; }
};

// Has the same fields as CraftFromInventoryQuestParameters but must be a separate struct, because
// the base ties each struct to one quest type. Only the locations enter the restriction; items and
// item types have to be checked apart from it.
struct CraftFromEquipmentQuestParameters final : LocatedQuestParameters<QuestType::CraftFromEquipment> {
    std::vector<Core::LocationId> Locations;
    std::vector<Core::ItemId> Items;
    std::vector<Configuration::ItemType> ItemTypes;

    ORVANE_FIELDS(Locations, Items, ItemTypes)

    LocationRestriction GetLocationRestriction() const override { return {.LocationIds = Locations}; }
};

struct UseEquipmentParameters final : QuestParameters<QuestType::UseEquipment> {
    Core::EquipmentId EquipmentId;

    ORVANE_FIELDS(EquipmentId)
};

// Carries no location restriction. GlobalMapQuestTargetUtils recognises this struct by its type
// and leads the quest to the home node, whatever EquipmentId says.
struct UpgradeEquipmentParameters final : QuestParameters<QuestType::UpgradeEquipment> {
    Core::EquipmentId EquipmentId;

    ORVANE_FIELDS(EquipmentId)
};

struct RepairEquipmentQuestParameters final : LocatedQuestParameters<QuestType::RepairEquipment> {
    OptionalParameter<Core::LocationId> LocationId;
    OptionalParameter<Core::EquipmentId> EquipmentId;
    std::vector<int> ExcludedInstanceIds;

    ORVANE_FIELDS(LocationId, EquipmentId, ExcludedInstanceIds)

    LocationRestriction GetLocationRestriction() const override { return {LocationId.value_or(Core::LocationId())}; }
};

struct AddElementalQuestParameters final : QuestParameters<QuestType::AddElementalEffect> {
    std::vector<Core::ElementalId> ElementalIds;
    OptionalParameter<int> RequiredItemTier;

    ORVANE_FIELDS(ElementalIds, RequiredItemTier)
};

// One quest type serves both directions of an exchange, told apart by Mode, which is SpendItems
// unless set.
struct ExchangeItemsQuestParameters final : QuestParameters<QuestType::ExchangeItems> {
    ExchangeQuestMode Mode = ExchangeQuestMode::SpendItems;
    std::vector<Core::NpcShopId> NpcShopIds;
    std::vector<Core::ItemId> ItemIds;

    ORVANE_FIELDS(Mode, NpcShopIds, ItemIds)
};

struct FuseRecipeQuestParameters final : QuestParameters<QuestType::FuseRecipe> {
    OptionalParameter<Core::NpcShopId> NpcShopId;
    std::vector<Core::RecipeId> RecipeIds;

    ORVANE_FIELDS(NpcShopId, RecipeIds)
};

struct GainItemLevelQuestParameters final : LocatedQuestParameters<QuestType::GainItemLevel> {
    OptionalParameter<Core::LocationId> LocationId;

    ORVANE_FIELDS(LocationId)

    LocationRestriction GetLocationRestriction() const override { return {LocationId.value_or(Core::LocationId())}; }
};

struct GainItemExperienceQuestParameters final : QuestParameters<QuestType::GainItemExperience> {};

struct ItemTypedLevelUpgradeQuestParameters final : QuestParameters<QuestType::ItemTypedLevelUpgrade> {
    bool OnlyMaxLevels = false;
    std::vector<int> UpgradedLevels;
    std::vector<Core::NpcShopId> NpcShops;
    std::vector<Core::ItemId> Items;
    std::vector<Core::FractionId> ItemFractions;
    std::vector<Configuration::ItemType> ItemTypes;
    std::vector<Core::ItemCategoryId> ItemCategories;
    std::vector<int> ItemTiers;

    ORVANE_FIELDS(OnlyMaxLevels, UpgradedLevels, NpcShops, Items, ItemFractions, ItemTypes, ItemCategories, ItemTiers)
};

// Source and result items are listed apart, since an upgrade of tier turns one item id into
// another. SourceItemTier is a list like the rest, despite its singular name.
struct ItemTierUpgradeQuestParameters final : QuestParameters<QuestType::ItemTierUpgrade> {
    std::vector<Core::NpcShopId> NpcShops;
    std::vector<Core::ItemId> SourceItemIds;
    std::vector<Core::ItemId> ResultItemIds;
    std::vector<Core::FractionId> ItemFractions;
    std::vector<Configuration::ItemType> ItemTypes;
    std::vector<Core::ItemCategoryId> ItemCategories;
    std::vector<int> SourceItemTier;

    ORVANE_FIELDS(NpcShops, SourceItemIds, ResultItemIds, ItemFractions, ItemTypes, ItemCategories, SourceItemTier)
};

struct WearPresetItemsWithRankQuestParameters final : LocatedQuestParameters<QuestType::WearItemsWithRank> {
    PresetItemsType Type = PresetItemsType::ArmorAndWeapon;
    std::vector<ItemRankRestriction> RankRestrictions;
    // These defaults apply when the quest sets no place of its own, so GetLocationRestriction then
    // still names a location, unlike in the structs where LocationId is optional.
    Core::LocationId LocationId{1351835204};
    Core::NpcId NpcId{-1411921418};

    ORVANE_FIELDS(Type, RankRestrictions, LocationId, NpcId)

    LocationRestriction GetLocationRestriction() const override { return {LocationId}; }
};

} // namespace Orvane::Rules
