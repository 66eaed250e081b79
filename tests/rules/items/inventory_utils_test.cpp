/*
 * Checks how worn items become the weapon, armour, backpack and accessory presets, which slots
 * suit an item, and how armour sets and equipment tiers are looked up. The fixture holds one
 * inventory state and small registries whose keys match its item ids. Wear places an item into the
 * preset, and the functions under test read that state with the registries. The last two tests
 * need no inventory and bring their own configuration.
 */
#include <gtest/gtest.h>

#include "rules/classes/class_config_registry.h"
#include "rules/items/equipment_item_registry.h"
#include "rules/items/inventory_utils.h"
#include "rules/items/item_modifier_utils.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_presentation_state.h"
#include "support/configuration/registries.h"

namespace Orvane::Rules {
namespace {

using namespace InventoryUtils;
using Core::ItemId;
using State::PresetSlot;
using Testing::MakeRegistry;

struct InventoryRules : testing::Test {
    static constexpr ItemId Sword{1}, Mail{2}, Bag{3}, Ring{4}, Potion{5}, Sash{6};

    void Wear(PresetSlot slot, const State::Item& item) {
        // Resizing to the full slot count first makes the index valid on an empty preset and keeps
        // what earlier calls put on.
        inventory->Preset.Items.resize(State::PlayerInventoryConfig::PresetSlotsCount);
        inventory->Preset.Items[SlotIdOf(slot)] = item;
    }

    Ref<Configuration::ItemRegistry> items = MakeRegistry<Configuration::ItemRegistry>(R"({
        "1": {"Type": "Weapon", "IsDurable": true, "MaxDurability": 10},
        "2": {"Type": "Armor", "IsDurable": true, "MaxDurability": 10},
        "3": {"Type": "Backpack", "IsDurable": true, "MaxDurability": 10},
        "4": {"Type": "Ring", "IsDurable": true, "MaxDurability": 10},
        "5": {"Type": "Consumable"}, "6": {"Type": "Belt"}})");
    Ref<ArmorRegistry> armors = MakeRegistry<ArmorRegistry>(R"({"2": {"Slot": "Body"}})");
    Ref<ItemModifierElementalRegistry> elementals =
        MakeRegistry<ItemModifierElementalRegistry>(R"({"9": {"ElementalId": 3}})");
    Ref<State::PlayerInventoryState> inventory = MakeRef<State::PlayerInventoryState>();
};

TEST_F(InventoryRules, MissingAndBrokenWeaponsAreEmptyHands) {
    EXPECT_EQ(GetWeaponPreset(*inventory, *items, *elementals), WeaponIdUtils::EmptyHandsWeaponPreset);
    // An item with default values counts as no weapon, and so does a sword at durability 0.
    Wear(PresetSlot::Weapon, {});
    Wear(PresetSlot::Weapon2, {.Id = Sword, .Durability = 0});
    EXPECT_EQ(GetWeaponPreset(*inventory, *items, *elementals), WeaponIdUtils::EmptyHandsWeaponPreset);

    // Modifier 8 has no elemental entry, so the element comes from 9, the second in the list. The
    // preset still carries both modifiers.
    const State::Modifiers fire{{Core::ItemModifierId(8)}, {Core::ItemModifierId(9)}};
    Wear(PresetSlot::Weapon, {.Id = Sword, .Rank = 4, .Durability = 1});
    Wear(PresetSlot::Weapon2, {.Id = Sword, .Rarity = 100, .Durability = 1, .Modifiers = fire});
    EXPECT_EQ(GetWeaponPreset(*inventory, *items, *elementals),
              (WeaponPreset{{Core::WeaponId(1), 4, 0, ItemModifierUtils::ElementalIdNone},
                            {Core::WeaponId(1), 0, 100, Core::ElementalId(3), fire}}));
}

TEST_F(InventoryRules, OnlyAccessoriesCountWhenBroken) {
    const ArmorSetEntry naked{Core::ArmorId(21), Core::ArmorId(22), Core::ArmorId(23), Core::ArmorId(24)};
    const auto presentation = MakeRef<State::PlayerPresentationState>();
    // The flag is reported beside a working bag, but for a broken one a default preset is expected
    // below.
    presentation->IsBackpackHidden = true;
    const auto wearAll = [&](float durability) {
        Wear(PresetSlot::Body, {.Id = Mail, .Rank = 2, .Durability = durability});
        Wear(PresetSlot::Backpack, {.Id = Bag, .Durability = durability});
        Wear(PresetSlot::Ring2, {.Id = Ring, .Durability = durability});
    };

    wearAll(0.5f);
    // Mail is the one armour piece worn, so the other three fall back to the naked ids.
    EXPECT_EQ(GetPreset(*inventory, naked, *items),
              (ArmorPreset{{naked.Helmet}, {naked.Boots}, {naked.Pants}, {Core::ArmorId(2), 2}}));
    EXPECT_EQ(GetBackpackPreset(*inventory, *presentation, *items), (BackpackPreset{true, {Bag}}));

    wearAll(0);
    EXPECT_EQ(GetPreset(*inventory, naked, *items).Body, ArmorSlot{naked.Body});
    EXPECT_EQ(GetBackpackPreset(*inventory, *presentation, *items), BackpackPreset{});
    // The ring counts at durability 0, where the mail and the bag do not.
    EXPECT_EQ(GetAccessoryPreset(*inventory), AccessoryPreset{.Ring2 = {Ring}});
}

TEST_F(InventoryRules, EachKindHasItsSlots) {
    // A ring gets a first slot, Ring1, from the lookup by entry but -1 from the lookup of a slot
    // id. The potion has no place in either, though it suits the quick slot Pocket4.
    const std::tuple<ItemId, std::optional<PresetSlot>, int> cases[]{
        {Sword, PresetSlot::Weapon, 4}, {Mail, PresetSlot::Body, 3},   {Bag, PresetSlot::Backpack, 6},
        {Sash, PresetSlot::Belt, 7},    {Ring, PresetSlot::Ring1, -1}, {Potion, std::nullopt, -1}};
    for (const auto& [id, firstSlot, slotId] : cases) {
        EXPECT_EQ(TryGetSuitablePresetSlotId(id, items->Get(id), *armors), firstSlot) << id.Value;
        EXPECT_EQ(GetPresetSlotIdForItemId(*items, id, *armors), slotId) << id.Value;
        EXPECT_EQ(IsSuitableSlotForPreset(PresetSlot::Pocket4, id, *items, *armors), id == Potion);
    }
}

TEST_F(InventoryRules, AQuickSlotNeedsTheClassAndTheBelt) {
    const auto classes = MakeRegistry<ClassConfigRegistry>(R"({"0": {"StartPresetSlots": ["Pocket3", "Ring1"]}})");
    const auto state = MakeRef<State::PlayerClassState>();
    // Pocket3 needs a belt size of at least 3. Pocket1 fits that belt but the class does not list
    // it, and Ring1 is listed and needs no belt.
    EXPECT_FALSE(IsPresetSlotAvailable(PresetSlot::Pocket3, 2, *state, *classes));
    EXPECT_TRUE(IsPresetSlotAvailable(PresetSlot::Pocket3, 3, *state, *classes));
    EXPECT_FALSE(IsPresetSlotAvailable(PresetSlot::Pocket1, 3, *state, *classes));
    EXPECT_TRUE(IsPresetSlotAvailable(PresetSlot::Ring1, 0, *state, *classes));
}

TEST(ArmorSets, GiveItemsForAllButTheNakedPieces) {
    const auto sets = MakeRegistry<ArmorSetRegistry>(
        R"({"559359695": {"Helmet": 21, "Boots": 22}, "1": {"Helmet": 1, "Boots": 22, "Body": 4}})");
    // Boots 22 appear in both sets and are left out, and the missing pants add nothing, so set 1
    // gives helmet 1 and body 4.
    EXPECT_EQ(ArmorSetUtility::GetItems(*sets, Core::ArmorSetId(1)),
              (State::ItemList{{.Id = ItemId(1), .Count = 1, .Durability = 1},
                               {.Id = ItemId(4), .Count = 1, .Durability = 1}}));
    EXPECT_TRUE(ArmorSetUtility::GetItems(*sets, ArmorSetUtility::NakedSetId).empty());
}

TEST(EquipmentTiers, OfferAndSpeedUpARecipeFromTheLowestThatNamesIt) {
    using namespace EquipmentItemRegistryUtils;
    const auto station = Testing::ReadEntry<EquipmentItemEntry>(R"({"TierConfigs": [{},
        {"CraftConfig": {"CraftRecipes": [{"RecipeId": 5, "CraftTime": 60}]}},
        {"CraftConfig": {"CraftRecipes": [{"RecipeId": 5}]}, "SpeedUpConfig": {"SpeedUpRecipes": [5]}}]})");
    const Core::RecipeId recipe(5);
    // Tiers 1 and 2 both name recipe 5, and the lower index wins.
    EXPECT_EQ(TryGetRecipeConfig(station, recipe).value().Tier, 1);
    EXPECT_FALSE(TryGetRecipeConfig(station, Core::RecipeId(6)));
    // The speed-up begins at tier 2 and holds above it, even for 9, which is beyond the last
    // config. Tier -1 leaves the craft time as it is.
    for (const auto& [tier, multiplier] : {std::pair(-1, 1.0f), {1, 1}, {2, 0.5f}, {9, 0.5f}}) {
        EXPECT_EQ(GetCraftTimeMultiplier(station, recipe, tier), multiplier) << tier;
    }
}

} // namespace
} // namespace Orvane::Rules
