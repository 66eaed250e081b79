/*
 * Checks the rows that shops build for display: the weapons a smith can enchant, the two sides of
 * an exchange, and whether the player's reputation is enough. Smith rows join the player's items
 * with the shop's recipes, the item registry and the registry of elemental modifiers. Exchange
 * rows need just a section and the item registry. Items are put into pockets or the weapon preset
 * first, since the rows are taken from the player's items when asked for.
 */
#include "rules/diaries/diary_registry.h"
#include "rules/exchange/npc_shop_rows.h"
#include "support/player_items/test_player.h"

namespace Orvane {
namespace {

using namespace Rules;
using namespace Testing;

struct ShopRows : PlayerItemsTest {
    ShopRows() {
        // Club and bow differ in tier alone, so the club shows that tier 0 is left out although
        // the smith has a recipe for it.
        AddEntries(*player.Items, R"({"club": {"Type": "Weapon", "Tier": 0, "StackSize": 1, "Fraction": 7},
                                     "bow": {"Type": "Weapon", "Tier": 1, "StackSize": 1, "Fraction": 7}})");
    }

    NpcShopBlacksmithEntry Smith() const {
        NpcShopBlacksmithEntry smith{.ElementalModifierId = Core::ItemModifierId(9)};
        // Wood is listed on purpose among the recipes: having one is not enough, the item must be
        // a weapon too.
        for (const char* name : {"sword", "axe", "club", "wood", "bow"}) {
            smith.Items.push_back({.BaseItemId = ItemIdOf(name), .Price = 5});
        }
        return smith;
    }

    std::vector<BlacksmithRecipeItem> Forgeable() {
        return NpcBlacksmithUtil::FetchSuitableItemsFromSources(playerItems, Smith(), *player.Items, *elementals);
    }

    // Modifiers 8 and 9 are elemental by being in this registry. Modifier 5, used below, is not,
    // and so it must be left in place.
    Ref<ItemModifierElementalRegistry> elementals =
        MakeRegistry<ItemModifierElementalRegistry>(R"({"9": {}, "8": {}})");
};

TEST_F(ShopRows, TheSmithListsWeaponsOfATierWithARecipeEquippedFirstAndWithItsElementInPlace) {
    State::Item enchanted = ItemOf("sword");
    enchanted.Modifiers[0].Id = Core::ItemModifierId(5);
    enchanted.Modifiers[1].Id = Core::ItemModifierId(8);
    enchanted.Modifiers[2].Id = Core::ItemModifierId(8);
    player.Put(InPocket(0), enchanted);
    player.Put(InPocket(1), ItemOf("club"));
    player.Put(InPocket(2), ItemOf("wood", 5));
    player.Put(InPocket(3), ItemOf("axe"));
    player.Put(InPocket(4), ItemOf("axe"));
    player.Put(InPocket(5), ItemOf("great_sword")); // no recipe
    player.Put(InPreset(State::PresetSlot::Weapon), ItemOf("bow"));

    const std::vector<BlacksmithRecipeItem> rows = Forgeable();
    // Bow, sword and two axes remain. The club has tier 0, wood is no weapon and the great sword
    // has no recipe. Equal axes in two pockets keep a row each, told apart by their slot
    // reference.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].IsEquipped());
    EXPECT_EQ(rows[0].SourceItem.Id, ItemIdOf("bow"));
    EXPECT_EQ(rows[0].FractionId, Core::FractionId(7));
    std::vector<State::SlotReference> rest;
    for (std::size_t index = 1; index < rows.size(); ++index) {
        EXPECT_FALSE(rows[index].IsEquipped());
        rest.push_back(rows[index].Reference);
    }
    // The equipped row has to be first, but the order of the others is left open.
    EXPECT_THAT(rest, testing::UnorderedElementsAre(InPocket(0), InPocket(3), InPocket(4)));
    const auto sword = std::ranges::find(rows, InPocket(0), &BlacksmithRecipeItem::Reference);
    // The row carries the item as it lies in the pocket next to the changed one, so building the
    // result must not touch the source.
    EXPECT_EQ(sword->SourceItem, enchanted);
    EXPECT_EQ(sword->RecipeConfig.BaseItemId, ItemIdOf("sword"));
    // The first elemental gives way to the shop's, and the second goes.
    EXPECT_EQ(sword->ResultItem.Modifiers[0].Id, Core::ItemModifierId(5));
    // The new element takes the place of the first elemental modifier instead of being appended:
    // 5, 8, 8 becomes 5, 9 and an empty place with id 0.
    EXPECT_EQ(sword->ResultItem.Modifiers[1].Id, Core::ItemModifierId(9));
    EXPECT_EQ(sword->ResultItem.Modifiers[2].Id.Value, 0);
}

TEST_F(ShopRows, AWeaponWithNoRoomForTheElementIsLeftOutAndTheRestStayListed) {
    State::Item full = ItemOf("sword");
    // No place is empty and none holds an elemental modifier that could give way. Such a weapon
    // drops out by itself, without an error that would cost the axe its row.
    for (int index = 0; index < State::MaxModifiers; ++index) {
        full.Modifiers[index].Id = Core::ItemModifierId(5);
    }
    player.Put(InPocket(0), full);
    player.Put(InPocket(1), ItemOf("axe"));
    const std::vector<BlacksmithRecipeItem> rows = Forgeable();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Reference, InPocket(1));
}

TEST_F(ShopRows, ATrophyRowShowsWhatIsHandedInAResourceRowWhatIsReceived) {
    NpcShopExchangerEntry::Section section;
    section.Items = {{.From = ItemIdOf("wood"), .To = ItemIdOf("ore"), .ExchangeRate = 2},
                     {.From = ItemIdOf("ore"), .To = ItemIdOf("essence"), .ExchangeRate = 0.5f}};
    const auto trophies = NpcExchangerUtil::CreateTrophySectionItems(section, *player.Items);
    const auto resources = NpcExchangerUtil::CreateResourcesSectionItems(section, *player.Items);
    ASSERT_EQ(trophies.size(), 2u);
    ASSERT_EQ(resources.size(), 2u);
    // Both lists keep the section's order and length, with Index as the position in it. The first
    // exchange, wood to ore, shows wood as a trophy and ore as a resource.
    for (int index = 0; index < 2; ++index) {
        EXPECT_EQ(trophies[index].Index, index);
        EXPECT_EQ(resources[index].Index, index);
        EXPECT_EQ(trophies[index].ItemId, section.Items[index].From);
        EXPECT_EQ(resources[index].ItemId, section.Items[index].To);
        // The pointer leads into the registry itself and not to a copy, so a row must not outlive
        // the registry's entry.
        EXPECT_EQ(resources[index].ItemConfig, &player.Items->Get(section.Items[index].To));
        EXPECT_EQ(trophies[index].ExchangerSectionItemConfig, section.Items[index]);
    }

    // An unknown item throws for the whole section rather than leaving a gap, even though the
    // first two rows are valid.
    section.Items.push_back({.From = ItemIdOf("wood"), .To = Core::ItemId(4040)});
    EXPECT_ANY_THROW(NpcExchangerUtil::CreateResourcesSectionItems(section, *player.Items));
}

TEST_F(ShopRows, AShopOfNoFractionAsksForNoReputation) {
    const auto diaries = MakeRegistry<DiaryRegistry>();
    const State::DiariesState state;
    // With a default fraction the required 9 is not looked at. Fraction 3 is looked up among the
    // diaries, and the empty registry makes that throw.
    EXPECT_TRUE(NpcExchangerUtil::IsEnoughReputation({.RequiredReputation = 9}, {}, state, *diaries));
    EXPECT_ANY_THROW(NpcExchangerUtil::IsEnoughReputation({}, Core::FractionId(3), state, *diaries))
        << "an exchanger's fraction needs a diary";
}

} // namespace
} // namespace Orvane
