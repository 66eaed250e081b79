/*
 * Checks weighted draws, edits to the six modifier slots and item creation, from bare functions up
 * to services resolved from a container. The first two tests work on plain values. The others
 * share a fixture whose constructor loads small registries and installs the services before a test
 * body runs; an item then goes through the creation service and its enchanters, and the
 * expectations read the slots that come back. Those registries are shared, so changing a number
 * there moves the expected ids, ranks and values of several tests.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/container/assembly_type_collector.h"
#include "platform/base/exception.h"
#include "platform/base/types/registry.h"
#include "rules/items/item_config_module.h"
#include "rules/items/item_creation_service.h"
#include "rules/items/item_enchanters.h"
#include "rules/items/item_modifier_utils.h"
#include "rules/items/shared_random_utils.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Rules {
namespace {

using namespace ItemModifierUtils;
using Core::ItemId;
using Core::ItemModifierId;
using Ids = std::vector<int>;
using Testing::MakeRegistry;

// A 0 in the list leaves its slot empty, which is how a gap between modifiers is built. The list
// must not be longer than the six slots.
State::Item ItemWith(const Ids& ids) {
    State::Item item;
    for (int index = 0; index < CountOf(ids); ++index) {
        item.Modifiers[index].Id = ItemModifierId(At(ids, index));
    }
    return item;
}

// Of all six slots.
Ids IdsOf(const State::Item& item) {
    Ids ids;
    for (int index = 0; index < State::MaxModifiers; ++index) {
        ids.push_back(item.Modifiers[index].Id.Value);
    }
    return ids;
}

TEST(WeightedDraw, NeverLandsOnNoWeight) {
    using Weights = std::vector<Core::WeightedItem<int>>;
    using SharedRandomUtils::IndexAtDraw;
    EXPECT_EQ(IndexAtDraw(Weights{{0, 0}, {0, 5}}, 0), 1);
    // The weights add up to 4, so a draw of 0.75 lands on 3, the very end of the first share, and
    // belongs to the next entry. A draw of 0.7499 gives 2.9996 and stays in the first.
    EXPECT_EQ(IndexAtDraw(Weights{{0, 3}, {0, 1}}, 0.75), 1);
    EXPECT_EQ(IndexAtDraw(Weights{{0, 3}, {0, 1}}, 0.7499), 0);
    EXPECT_EQ(IndexAtDraw(Weights{{0, 0}, {0, 0}}, 0.5), -1);

    Random random(1);
    EXPECT_EQ(SharedRandomUtils::PickWeightedIndex(Weights{{0, 0}}, random), 0);
    EXPECT_EQ(SharedRandomUtils::PickWeightedIndex(Weights{}, random), -1);
    // Neither a single entry nor an empty list uses up a random number: the next one still equals
    // the first of a fresh generator with the same seed.
    EXPECT_EQ(random.Next(), Random(1).Next());
}

TEST(ModifierSlots, StayPackedThroughEdits) {
    const auto elements = MakeRegistry<ItemModifierElementalRegistry>(R"({"1": {}, "2": {}, "3": {}})");
    const auto edited = [](const Ids& ids, const auto& edit) {
        State::Item item = ItemWith(ids);
        edit(item);
        return IdsOf(item);
    };
    const auto add = [](State::Item& item) { AddModifier(item, ItemModifierId(3), 0); };
    // Ids 1 and 2 are elemental because the registry holds them; 7 and 8 are not. The new id takes
    // the first elemental slot, further elemental ones go and the rest close up: {1, 7, 2, 8}
    // becomes {3, 7, 8}.
    const auto replace = [&](State::Item& item) { ReplaceModifier(item, ItemModifierId(3), *elements, 0); };

    EXPECT_EQ(edited({7, 0, 8}, add), (Ids{7, 3, 8, 0, 0, 0}));
    EXPECT_EQ(edited({1, 7, 2, 8}, replace), (Ids{3, 7, 8, 0, 0, 0}));
    // A full item can still be edited here, as the new id takes over the slot of the 2 and needs
    // no free one.
    EXPECT_EQ(edited({7, 7, 7, 7, 7, 2}, replace), (Ids{7, 7, 7, 7, 7, 3}));
    EXPECT_EQ(edited({7, 1, 8, 1}, [](auto& item) { RemoveModifierById(item, ItemModifierId(1)); }),
              (Ids{7, 8, 1, 0, 0, 0}));
    EXPECT_EQ(edited({7, 1, 8, 1}, [](auto& item) { RemoveModifiersById(item, ItemModifierId(1)); }),
              (Ids{7, 8, 0, 0, 0, 0}));
    EXPECT_EQ(edited({2, 7, 1}, [&](auto& item) { RemoveModifiers(item, *elements); }), (Ids{7, 0, 0, 0, 0, 0}));
    // With six slots taken and no elemental modifier among them there is no place for the new id,
    // and both edits throw.
    EXPECT_THROW(edited(Ids(6, 7), add), InvalidOperationException);
    EXPECT_THROW(edited(Ids(6, 7), replace), InvalidOperationException);
}

// The services and the enchanters, built by the container as the client builds them.
struct Enchanting : Testing::ContainerTest {
    static constexpr ItemId Sword{1}, Ring{2}, Ore{3};

    Enchanting() {
        Configure<Configuration::ItemRegistry>(
            R"({"1": {"Type": "Weapon", "IsRarity": true}, "2": {"Type": "Ring"}, "3": {}})");
        Configure<ItemLevelingRegistry>(R"({"1": {"PresetsId": {"DefaultValue": 1}}})");
        Configure<ItemLevelPresetRegistry>(R"({"1": {"MaxLevel": 20}})");
        Configure<StatRegistry>(R"({"1": {}, "2": {}, "3": {}})");
        // The position in EnchantParameters is the rank: 0 is disabled, 1 sets no levels, and 2
        // deals out exactly eight levels over at most two stats.
        Configure<ItemStatEnchantRegistry>(R"({"2": {"ExclusionGroups": [{"StatIds": [1, 2]}], "EnchantParameters": [
            {"IsDisabled": true, "MaxStatLevels": 8}, {}, {"MinStatLevels": 8, "MaxStatLevels": 8, "MaxStats": 2}]}})");
        // The tens digit of an id tells its kind in the expectations: 1x is a stat, 2x a
        // parameter, 3x an elemental and 4x an orb effect. Ids such as 7, 8 and 9 are in none of
        // these registries, so they mark modifiers that the item brought along.
        Configure<ItemModifierStatRegistry>(R"({"11": {"StatId": 1}, "12": {"StatId": 2}, "13": {"StatId": 3}})");
        Configure<ItemModifierParameterRegistry>(R"({"21": {"MinValue": 2, "MaxValue": 4}, "22": {}})");
        Configure<ItemModifierElementalRegistry>(R"({"31": {}})");
        Configure<ItemModifierOrbEffectRegistry>(R"({"41": {"MinValue": 1, "MaxValue": 1}})");
        Configure<ItemModifierParameterMultipleRegistry>();
        Configure<ItemModifierWeaponDamageTypeRegistry>();
        Configure<ItemRaritiesRegistry>(
            R"({"1": {"RarityModifierGroups": [{"RarityType": "Rare", "ModifierGroups": [1, 2]},
            {"RarityType": "Legendary", "ModifierGroups": [3, 2, 2]}]}})");
        // A variant without a weight is not drawn, so group 3 yields only 21 although it lists
        // three variants.
        Configure<ItemModifierGroupRegistry>(R"({
            "1": {"ModifierVariants": [{"Value": 21, "Weight": 1}, {"Value": 22, "Weight": 1}, {"Value": 31, "Weight": 1}]},
            "2": {"Unique": true, "ModifierVariants": [{"Value": 41, "Weight": 1}]},
            "3": {"ModifierVariants": [{"Value": 21, "Weight": 1}, {"Value": 22}, {"Value": 31}]}})");

        TypeRegistry::AddModule("orvane.items", &RegisterItemConfigTypes);
        Install([](DependencyTree& tree) {
            // The enchanters are gathered by their interface and not listed by name, so a newly
            // collected one takes part in these tests too.
            tree.RegisterMultiple<IItemEnchanter>(AssemblyTypeCollector().CollectTypes<IItemEnchanter>());
            tree.Register<ItemModifierService>();
            tree.Register<ItemModifierGenerationService>();
            tree.Register<ItemCreationService>();
        });
        modifiers = group->Cast<IItemModifierService>();
    }

    State::ItemList CreateAll(const State::Item& item) {
        return group->Cast<IItemCreationService>()->CreateItems(item);
    }
    // The count is forced to 1 because the callers leave it unset, and a stack of 0 would give no
    // item to take the first of.
    State::Item Create(const State::Item& item) { return FirstOf(CreateAll(Copy(item, 1))); }

    Ref<IItemModifierService> modifiers;
};

TEST_F(Enchanting, BringsRankAndRarityIntoRange) {
    EXPECT_EQ(Create({.Id = Sword, .Rank = 50}).Rank, 19);
    EXPECT_EQ(Create({.Id = Ring, .Rank = 12}).Rank, 9);
    // Ore has neither a leveling entry nor IsRarity, so rank and rarity drop to 0 while the ten
    // pieces stay in one stack.
    EXPECT_EQ(CreateAll({.Id = Ore, .Count = 10, .Rank = 3, .Rarity = 100}),
              (State::ItemList{{.Id = Ore, .Count = 10}}));
    // Rarity is cut down to a whole hundred: 150 becomes 100 and 301 becomes 300, while 99 falls
    // to 0.
    for (const auto& [given, kept] : {std::pair<std::uint16_t, int>(99, 0), {150, 100}, {200, 200}, {301, 300}}) {
        EXPECT_EQ(Create({.Id = Sword, .Rarity = given}).Rarity, kept);
    }
}

TEST_F(Enchanting, DealsOutAllLevelsAndKeepsExcludedStatsApart) {
    std::set<Ids> seen;
    for (const State::Item& ring : CreateAll({.Id = Ring, .Count = 200, .Rank = 2})) {
        // Holds for both outcomes: one stat takes all the levels, or two stats share them.
        EXPECT_EQ(ring.Modifiers[0].NormalizedValue + ring.Modifiers[1].NormalizedValue, 1);
        Ids ids = IdsOf(ring);
        std::erase(ids, 0);
        // Sorting makes {13, 11} and {11, 13} the same set, since the order of the rolls does not
        // matter here.
        std::ranges::sort(ids);
        seen.insert(ids);
    }
    // The pair {11, 12} is absent because stats 1 and 2 are in one exclusion group. The test
    // counts on 200 rings to bring up each of the five other sets.
    EXPECT_EQ(seen, (std::set<Ids>{{11}, {12}, {13}, {11, 13}, {12, 13}}));

    const State::Modifiers rolled{{ItemModifierId(11), 0.25f}};
    EXPECT_EQ(Create({.Id = Ring, .Rank = 2, .Modifiers = rolled}).Modifiers, rolled);
    EXPECT_EQ(CountModifiers(Create({.Id = Ring, .Rank = 0})), 0);
    EXPECT_EQ(CountModifiers(Create({.Id = Ring, .Rank = 1})), 0);
}

TEST_F(Enchanting, AddsAModifierOfEachGroupWhileThereIsRoom) {
    const State::Item sword = Create({.Id = Sword, .Rarity = 300});
    // Legendary lists groups 3, 2 and 2, one modifier for each entry, so the repeated group gives
    // 41 twice even though it is marked unique.
    EXPECT_EQ(IdsOf(sword), (Ids{21, 41, 41, 0, 0, 0}));
    // The range of 21 is 2 to 4, so the lowest normalized roll is 2 / 4 = 0.5.
    EXPECT_GE(sword.Modifiers[0].NormalizedValue, 0.5f);
    EXPECT_LE(sword.Modifiers[0].NormalizedValue, 1);
    // One slot is free: the first group fills it with 21, and the two entries of group 2 are
    // passed over without an error.
    EXPECT_EQ(IdsOf(Create({.Id = Sword, .Rarity = 300, .Modifiers = ItemWith(Ids(5, 7)).Modifiers})),
              (Ids{7, 7, 7, 7, 7, 21}));
}

TEST_F(Enchanting, OffersEachVariantOnceAfterTheCurrentOne) {
    State::Item sword{.Id = Sword, .Rarity = 100, .Modifiers = ItemWith({7}).Modifiers};
    const auto offered = [&](int index) {
        // A multiset ignores order but keeps duplicates, so a variant offered twice would fail the
        // comparison.
        std::multiset<int> ids;
        for (const State::Modifier& modifier : modifiers->GenerateRandomUniqueModifiers(sword, index, 9)) {
            ids.insert(modifier.Id.Value);
        }
        return ids;
    };
    EXPECT_EQ(offered(0), (std::multiset{7, 21, 22, 31}));
    // Rare has two groups, so index 2 is one past the last.
    EXPECT_THROW(offered(2), ArgumentOutOfRangeException);
    sword.Rarity = 300;
    EXPECT_EQ(offered(0), (std::multiset{7, 21}));
    sword.Rarity = 0;
    // A rarity without groups does not throw for index 0; the current modifier is all that is
    // offered.
    EXPECT_EQ(offered(0), (std::multiset{7}));
}

TEST_F(Enchanting, RerollsOnlyTheUniqueGroups) {
    State::Item sword{.Id = Sword, .Rarity = 100, .Modifiers = ItemWith({7, 8, 9}).Modifiers};
    modifiers->ReplaceOrCreateUniqueModifiers(sword);
    modifiers->ReplaceModifier(sword, ItemModifierId(5), 1, 6);
    EXPECT_FALSE(modifiers->TryAddModifier(sword, ItemModifierId(99)));
    // Group 2 is the unique one and stands second for Rare, so only the second slot changes, from
    // 8 to 41. The two calls after the reroll leave the item as it was: neither 5 nor 99 shows up.
    EXPECT_EQ(IdsOf(sword), (Ids{7, 41, 9, 0, 0, 0}));
    EXPECT_EQ(modifiers->GetMaxModifiersCount(sword), 2);
}

} // namespace
} // namespace Orvane::Rules
