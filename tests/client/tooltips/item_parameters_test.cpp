/*
 * Checks the functions that turn item configuration into the rows and texts of an item tooltip.
 * Plain tests cover the helpers that compare values, fill text masks, name a category and pick a
 * text by range, each with small registries built from JSON. The fixture serves the two larger
 * functions, one that describes a single item against the worn one and one that merges the rows of
 * a set. Both draw on the same registries, so a single set of backpacks and a belt gives the
 * numbers for both.
 */
#include <gtest/gtest.h>

#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "client/tooltips/item_parameters_utils.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "configuration/localization/localization_provider.h"
#include "core/ids/id_of_name.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"
#include "rules/battle/unit_parameter_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/unit_parameter_visual_registry.h"
#include "rules/items/armor_registry.h"
#include "rules/items/capacity_registries.h"
#include "rules/items/consumable_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::Tooltips::ItemParametersUtils {
namespace {

using Battle::RelativeStatus;
using Core::IdOf;
using Core::UILocalizationId;
using Testing::MakeRegistry;

// Derives the id from the name in the same way as the tests' lookups, so the name must match a key
// in the registry's JSON.
State::Item ItemOf(std::string_view name, std::uint16_t rank = 0) {
    return {.Id = IdOf<Core::ItemId>(name), .Count = 1, .Rank = rank};
}

TEST(ItemParameters, ValuesCompareByMagnitude) {
    struct Case {
        float Value;
        float Current;
        RelativeStatus Expected;
    };
    // The sign is ignored: -5 against 3 compares 5 with 3 and is better, and 1 against -4 compares
    // 1 with 4 and is worse.
    for (const Case& test : {Case{-5, 3, RelativeStatus::BETTER}, Case{2, 2, RelativeStatus::EQUAL},
                             Case{1, -4, RelativeStatus::WORSE}, Case{0, 0, RelativeStatus::EQUAL}}) {
        EXPECT_EQ(GetRelativeStatus(test.Value, test.Current), test.Expected)
            << test.Value << " against " << test.Current;
    }
}

TEST(ItemParameters, ARandomStatRangeUsesTheSingleMaskForEqualBounds) {
    // The two masks differ in how many values they take, so the text shows which one was used: one
    // placeholder for a fixed level, two for a range.
    const Configuration::LocalizationProvider localization(
        {{UILocalizationId(1), "+{0}"}, {UILocalizationId(2), "+{0} to {1}"}});
    const Rules::ItemInfoVisualEntry visuals{.RandomStatsRangeMaskId = UILocalizationId(2),
                                             .RandomStatsMaskId = UILocalizationId(1)};
    const auto enchants = MakeRegistry<Rules::ItemStatEnchantRegistry>(R"({"ring": {"EnchantParameters": [
        {"MinStatLevels": 2, "MaxStatLevels": 4}, {"MinStatLevels": 3, "MaxStatLevels": 3}]}})");
    const Rules::ItemStatEnchantEntry& entry = enchants->Get(IdOf<Core::ItemId>("ring"));
    // The second argument picks the entry of the list by rank, counted from 0. Rank 0 has the
    // bounds 2 and 4 and uses the range mask, rank 1 has 3 twice and uses the single one. Rank 7
    // is past the end of the two entries and is served by the last, so it reads the same as rank
    // 1.
    EXPECT_EQ(GetRandomStatEnchantValue(entry, 0, visuals, localization), "+2 to 4");
    EXPECT_EQ(GetRandomStatEnchantValue(entry, 1, visuals, localization), "+3");
    EXPECT_EQ(GetRandomStatEnchantValue(entry, 7, visuals, localization), "+3") << "the last rank serves those above";
}

TEST(ItemParameters, ASetOfSeveralCategoriesShowsTheSetsCategory) {
    const auto items = MakeRegistry<Configuration::ItemRegistry>(R"({
        "helmet": {"Type": "Armor", "Category": 1}, "cap": {"Type": "Armor", "Category": 1},
        "robe": {"Type": "Armor", "Category": 2}})");
    // The third entry is the one that a set of mixed categories resolves to. Its name id 13
    // differs from those of categories 1 and 2, so the test can tell that neither item's own
    // category was taken.
    const auto categories = MakeRegistry<Rules::ItemCategoryVisualRegistry>(
        R"({"1": {"NameKeyId": 11}, "2": {"NameKeyId": 12}, "1217624070": {"NameKeyId": 13}})");
    const Rules::ItemInfoVisualEntry visuals{.CategoryId = UILocalizationId(5)};

    const auto same = GetCategoryParameter({ItemOf("helmet"), ItemOf("cap")}, *items, visuals, *categories);
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same.front().LocalizedValueId, UILocalizationId(11));
    EXPECT_EQ(same.front().LocalizedLabelId, UILocalizationId(5));
    const auto mixed = GetCategoryParameter({ItemOf("helmet"), ItemOf("robe")}, *items, visuals, *categories);
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_EQ(mixed.front().LocalizedValueId, UILocalizationId(13));
    // No items give no row at all, so a caller must not expect a first element.
    EXPECT_TRUE(GetCategoryParameter({}, *items, visuals, *categories).empty());
}

// Two of the backpacks share the capacity 6, which allows a comparison that comes out equal, and
// the third has 4 for one that comes out better. The belt brings in a second kind of capacity.
struct ItemBaseValues : testing::Test {
    Ref<Configuration::ItemRegistry> items = MakeRegistry<Configuration::ItemRegistry>(R"({
        "small_bag": {"Type": "Backpack"}, "big_bag": {"Type": "Backpack"}, "belt": {"Type": "Belt"},
        "old_bag": {"Type": "Backpack"}})");
    Ref<Rules::BackpackRegistry> backpacks =
        MakeRegistry<Rules::BackpackRegistry>(R"({"small_bag": {"Capacity": 4}, "big_bag": {"Capacity": 6},
                                                  "old_bag": {"Capacity": 6}})");
    Ref<Rules::BeltRegistry> belts = MakeRegistry<Rules::BeltRegistry>(R"({"belt": {"Capacity": 2}})");
    // This registry and those for weapons, consumables and effects stay empty, so the rows in the
    // tests come from the capacities.
    Ref<Rules::ArmorRegistry> armors = MakeRegistry<Rules::ArmorRegistry>();
    Ref<Rules::WeaponRegistry> weapons = MakeRegistry<Rules::WeaponRegistry>();
    Ref<Rules::ConsumableRegistry> consumables = MakeRegistry<Rules::ConsumableRegistry>();
    Ref<Rules::EffectChainRegistry> chains = MakeRegistry<Rules::EffectChainRegistry>();
    Ref<Rules::EffectConfigRegistry> effects = MakeRegistry<Rules::EffectConfigRegistry>();
    Ref<Battle::EffectVisualConfigRegistry> effectVisuals = MakeRegistry<Battle::EffectVisualConfigRegistry>();
    Ref<Rules::DamageTypeVisualRegistry> damageTypes = MakeRegistry<Rules::DamageTypeVisualRegistry>();
    Ref<Rules::ItemModifierWeaponDamageTypeRegistry> modifierDamageTypes =
        MakeRegistry<Rules::ItemModifierWeaponDamageTypeRegistry>();
    Ref<Rules::UnitParameterRegistry> parameterRegistry = MakeRegistry<Rules::UnitParameterRegistry>();
    Ref<Rules::UnitParameterVisualRegistry> parameterVisuals = MakeRegistry<Rules::UnitParameterVisualRegistry>();
    // Built from the two registries above it, so it has to stay declared after them: members are
    // initialized in the order of their declaration.
    UnitParameters::UnitParametersProvider parameters{*parameterRegistry, *parameterVisuals};
    Configuration::LocalizationProvider localization{{{UILocalizationId(21), "Bag slots"}}};
    Rules::ItemInfoVisualEntry visuals{.AdditionalSlotsId = UILocalizationId(21),
                                       .AdditionalSlotsIcon = AssetReference("slots", ""),
                                       .AdditionalPocketsIcon = AssetReference("pockets", "")};

    // The list is filled by position, so its order must follow that of ItemBaseRegistries.
    ItemBaseRegistries Registries() const {
        return {*armors, *weapons, *backpacks,     *belts,       *consumables,
                *chains, *effects, *effectVisuals, *damageTypes, *modifierDamageTypes};
    }
};

TEST_F(ItemBaseValues, ABackpackIsComparedByCapacityAndBetterThanNothingWorn) {
    const State::Item bag = ItemOf("big_bag");
    const Configuration::ItemEntry& entry = items->Get(bag.Id);
    const auto rows = [&](bool compare, std::optional<State::Item> worn) {
        // Stays null when nothing is worn, so the optional item and the pointer to its entry are
        // either both set or both empty.
        const Configuration::ItemEntry* wornEntry = worn ? &items->Get(worn->Id) : nullptr;
        return GetBaseParametersInfoAttributes(bag, entry, visuals, parameters, Registries(), localization, compare,
                                               worn, wornEntry);
    };
    const auto plain = rows(false, ItemOf("small_bag"));
    ASSERT_EQ(plain.size(), 1u);
    // The localized text has no colon and the capacity no sign; both are added while the row is
    // built.
    EXPECT_EQ(plain.front().Label, "Bag slots:");
    EXPECT_EQ(plain.front().Text, "+6");
    EXPECT_EQ(plain.front().RelativeToCurrent, RelativeStatus::EQUAL) << "no comparison asked for";
    // Capacity 6 against 4 is better, and against the 6 of the old bag it is equal, although the
    // two are different items.
    EXPECT_EQ(rows(true, ItemOf("small_bag")).front().RelativeToCurrent, RelativeStatus::BETTER);
    EXPECT_EQ(rows(true, ItemOf("old_bag")).front().RelativeToCurrent, RelativeStatus::EQUAL);
    EXPECT_EQ(rows(true, std::nullopt).front().RelativeToCurrent, RelativeStatus::BETTER) << "against nothing worn";
    EXPECT_EQ(rows(true, ItemOf("belt")).front().RelativeToCurrent, RelativeStatus::BETTER)
        << "a belt is no counterpart of a backpack";
}

TEST_F(ItemBaseValues, ASetMergesItsCapacitiesIntoOneRowPerIcon) {
    // The belt stands between the two bags, so merging must go by icon and not by neighbouring
    // items. The bags add up to 4 + 6 = 10 and the belt keeps its 2.
    const auto rows = CollectParameters({ItemOf("small_bag"), ItemOf("belt"), ItemOf("big_bag")}, *items, visuals,
                                        parameters, Registries(), localization);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Icon, visuals.AdditionalSlotsIcon);
    EXPECT_EQ(rows[0].Value, 10);
    EXPECT_EQ(rows[0].Text, "+10");
    EXPECT_EQ(rows[1].Text, "+2");
    // Unlike the row of a single item, a merged row carries no label; its icon tells what is
    // counted.
    EXPECT_TRUE(rows[0].Label.empty());
}

TEST(ItemParameters, ACustomTextIsTheRangeThatHoldsTheValue) {
    const Configuration::LocalizationProvider localization(
        {{UILocalizationId(1), "slow"}, {UILocalizationId(2), "quick"}, {UILocalizationId(3), "swift"}});
    Rules::UnitParameterVisualEntry visual;
    // The ranges are half open, so 1 falls into the second and not the first. The 9 is outside all
    // three and takes the text of the last one instead of failing.
    visual.CustomStringValue = {{.MinIncluded = 0, .MaxExcluded = 1, .TextValueId = UILocalizationId(1)},
                                {.MinIncluded = 1, .MaxExcluded = 2, .TextValueId = UILocalizationId(2)},
                                {.MinIncluded = 2, .MaxExcluded = 3, .TextValueId = UILocalizationId(3)}};
    EXPECT_EQ(GetStringValueFromRange(0.5f, visual, localization), "slow");
    EXPECT_EQ(GetStringValueFromRange(1, visual, localization), "quick") << "a bound belongs to the next range";
    EXPECT_EQ(GetStringValueFromRange(9, visual, localization), "swift") << "above them all, the last";
    // With no ranges left there is no text to choose, and the value itself is written out as a
    // number.
    visual.CustomStringValue.clear();
    EXPECT_EQ(GetStringValueFromRange(1.5f, visual, localization), "1.5");
}

} // namespace
} // namespace Orvane::Client::Tooltips::ItemParametersUtils
