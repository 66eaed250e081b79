/*
 * Checks the texts and colours shown for item modifiers: a description of the possible values, the
 * row for a rolled value, and the preview of what may be rolled. The fixture defines small
 * registries in which each modifier id stands for one kind or one gap in the data, then builds the
 * two providers on top of them. Expected strings follow from those numbers, so changing a registry
 * entry means recomputing the tests that use its id.
 */
#include <gtest/gtest.h>

#include "client/items/item_modifier_texts.h"
#include "configuration/core/core_registries.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client {
namespace {

using Core::ItemModifierId;
using Testing::MakeRegistry;

constexpr ItemModifierId Haste{1};    // a parameter, 0.05 to 0.15
constexpr ItemModifierId Might{2};    // a stat
constexpr ItemModifierId Fiery{3};    // an elemental
constexpr ItemModifierId Piercing{4}; // a weapon damage type
constexpr ItemModifierId Nova{5};     // an orb effect with three effects
constexpr ItemModifierId Fizzle{6};   // an orb effect whose chain is missing
constexpr ItemModifierId Unseen{7};   // a parameter without a look
constexpr ItemModifierId Guard{8};    // a parameter of several types, up to 0.2

struct ItemModifierTexts : Testing::ContainerTest {
    ItemModifierTexts() {
        // Id 7 is left out on purpose, which is what makes Unseen a modifier without a look. For
        // Nova, placeholder 0 uses Float and placeholders 1 to 3 are overridden to IntOnly.
        group->Define(MakeRegistry<Battle::ItemModifierVisualRegistry>(R"({
            "1": {"RarityType": "Rare", "DescriptionTextId": 11, "ValueFormat": "Percent"},
            "2": {"DescriptionTextId": 12, "ValueFormat": "IntOnly"},
            "3": {"DescriptionTextId": 13},
            "4": {"RarityType": "Epic", "DescriptionTextId": 14},
            "5": {"RarityType": "Legendary", "DescriptionTextId": 15, "ValueFormat": "Float",
                  "ValueIndexToOverrideFormats": {"1": "IntOnly", "2": "IntOnly", "3": "IntOnly"}},
            "6": {"DescriptionTextId": 16},
            "8": {"DescriptionTextId": 18, "ValueFormat": "PercentPlusMinus"}})"));
        group->Define(MakeRegistry<Rules::ItemModifierParameterRegistry>(
            R"({"1": {"MinValue": 0.05, "MaxValue": 0.15}, "7": {"MinValue": 1, "MaxValue": 2}})"));
        group->Define(
            MakeRegistry<Rules::ItemModifierParameterMultipleRegistry>(R"({"8": {"MinValue": 0.1, "MaxValue": 0.2}})"));
        group->Define(
            MakeRegistry<Rules::ItemModifierStatRegistry>(R"({"2": {"StatId": 1, "MinValue": 2, "MaxValue": 6}})"));
        group->Define(MakeRegistry<Rules::ItemModifierElementalRegistry>(R"({"3": {"ElementalId": 1}})"));
        group->Define(MakeRegistry<Rules::ItemModifierWeaponDamageTypeRegistry>(R"({"4": {"DamageType": 2}})"));
        // Fizzle points to chain 9, while the chain registry below holds only chain 1.
        group->Define(MakeRegistry<Rules::ItemModifierOrbEffectRegistry>(
            R"({"5": {"EffectChainId": 1, "MinValue": 1, "MaxValue": 4}, "6": {"EffectChainId": 9, "MaxValue": 1}})"));
        group->Define(MakeRegistry<Rules::EffectChainRegistry>(R"({"1": {"OnCreate": {"Effects": [
            {"Effect": {"EffectId": 1}}, {"Effect": {"EffectId": 2}}, {"Effect": {"EffectId": 3}}]}}})"));
        // Nova's text takes its seconds from the first effect's Duration, 5, and its three amounts
        // from the Values 10, 20 and 30, multiplied by the roll between 1 and 4.
        group->Define(MakeRegistry<Rules::EffectConfigRegistry>(R"({"1": {"Value": 10, "Duration": 5},
            "2": {"Value": 20, "Duration": 7}, "3": {"Value": 30}})"));
        const auto rarities = MakeRegistry<Configuration::RarityRegistry>(
            R"({"1": {}, "2": {"RarityType": "Rare"}, "3": {"RarityType": "Epic"}, "4": {"RarityType": "Legendary"}})");
        // Keyed by the same ids as the rarities above. Only Rare, id 2, has an UpgradeRarityColor,
        // which the tests expect as the row's background.
        const auto visuals = MakeRegistry<Rules::RarityVisualRegistry>(R"({
            "1": {"Color": "#ffffff"}, "2": {"Color": "#0000ff", "UpgradeRarityColor": "#000080"},
            "3": {"Color": "#800080"}, "4": {"Color": "#ffa500"}})");
        Build<Rules::RarityProvider>(rarities, visuals);
        // texts is declared further down but has a member initialiser, so it is ready before this
        // constructor body runs.
        group->Define(texts);
        // Built without arguments, so everything these two providers look up has to be defined
        // before this point.
        provider = Build<ItemModifierProvider>();
        rows = Build<ItemModifierVisualInfoProvider>();
    }

    // The value is a position from 0 to 1 within the modifier's range, not the amount shown. Use
    // it only for modifiers that yield a row: a refusal fails the test here, though the call still
    // returns what it has.
    Battle::ItemInfoAttribute Rolled(ItemModifierId id, float value, bool isLocked = false) const {
        Battle::ItemInfoAttribute row;
        EXPECT_TRUE(rows->TryGetItemModifierInfoAttribute({id, value}, isLocked, *texts, row)) << id.Value;
        return row;
    }

    // Texts 12 and 13 are absent, since Might and Fiery are refused a row and their own texts are
    // never expected.
    Ref<Configuration::LocalizationProvider> texts = MakeRef<Configuration::LocalizationProvider>(
        Configuration::LocalizationProvider::Table{{ItemModifierProvider::RangedValueId, "from {0} to {1}"},
                                                   {ItemModifierProvider::ElementalValueId, "an element"},
                                                   {ItemModifierProvider::DamageValueId, "a kind of damage"},
                                                   {ItemModifierProvider::DefaultValueId, "something"},
                                                   {ItemModifierVisualInfoProvider::RandomModifierId, "random"},
                                                   {Core::UILocalizationId(11), "Haste {0}"},
                                                   {Core::UILocalizationId(14), "Pierces"},
                                                   {Core::UILocalizationId(15), "For {0} s: {1}, {2} and {3}"},
                                                   {Core::UILocalizationId(16), "Fizzles {0}"},
                                                   {Core::UILocalizationId(18), "Guard {0}"}});
    Ref<ItemModifierProvider> provider;
    Ref<ItemModifierVisualInfoProvider> rows;
};

TEST_F(ItemModifierTexts, ARangeIsDescribedByItsEndsAndOtherKindsByTheirTexts) {
    EXPECT_EQ(provider->GetModifierValueDescription(Haste), "from 5% to 15%");
    EXPECT_EQ(provider->GetModifierValueDescription(Might), "from 2 to 6");
    EXPECT_EQ(provider->GetModifierValueDescription(Fiery), "an element");
    EXPECT_EQ(provider->GetModifierValueDescription(Piercing), "a kind of damage");
    // With its chain missing there is no range to describe, so the default text is used instead of
    // an error.
    EXPECT_EQ(provider->GetModifierValueDescription(Fizzle), "something");
    // Here a missing look is an error, whereas the row for the same modifier below is merely
    // empty.
    EXPECT_ANY_THROW(provider->GetModifierValueDescription(Unseen));
}

TEST_F(ItemModifierTexts, ARolledModifierFillsItsValueInTheColoursOfItsRarity) {
    // Position 1 is the top of the range 0.05 to 0.15, hence 15%.
    const Battle::ItemInfoAttribute haste = Rolled(Haste, 1, true);
    EXPECT_EQ(haste.Text, "Haste 15%");
    EXPECT_EQ(haste.Color, *Color::TryParse("#0000ff"));
    EXPECT_EQ(haste.BackgroundColor, *Color::TryParse("#000080"));
    EXPECT_TRUE(haste.IsLocked);
    // Half of the maximum: 0.5 times 0.2 is 0.1, shown as +10%. The middle of 0.1 and 0.2 would
    // have read +15%.
    EXPECT_EQ(Rolled(Guard, 0.5f).Text, "Guard +10%");
    EXPECT_EQ(Rolled(Piercing, 1).Text, "Pierces");
    // Halfway from 1 to 4 is 2.5, but the amounts are 10, 20 and 30 times 2, so the multiplier is
    // made whole before it is applied. The 5 seconds are not scaled.
    EXPECT_EQ(Rolled(Nova, 0.5f).Text, "For 5 s: 20, 40 and 60");
    // The row is still accepted, with its placeholder left unfilled.
    EXPECT_EQ(Rolled(Fizzle, 1).Text, "Fizzles {0}");
    // A parameter without a look still counts as one, with an empty row.
    EXPECT_EQ(Rolled(Unseen, 1), Battle::ItemInfoAttribute());

    // Starts with old text to show that a refused call also resets the row it was given.
    Battle::ItemInfoAttribute none;
    none.Text = "left over";
    EXPECT_FALSE(rows->TryGetItemModifierInfoAttribute({Might, 1}, false, *texts, none));
    EXPECT_FALSE(rows->TryGetItemModifierInfoAttribute({Fiery, 1}, false, *texts, none));
    EXPECT_EQ(none, Battle::ItemInfoAttribute());
}

TEST_F(ItemModifierTexts, WhatAModifierCanBecomeIsShownAsRanges) {
    EXPECT_EQ(rows->GetSingleVariantItemModifierPreviewInfoAttribute(Haste, *texts)->Text, "Haste 5-15%");
    // Both ends of the multiplier, 1 and 4, are applied to each amount: 10 becomes 10-40 and 30
    // becomes 30-120. The duration stays a single number.
    EXPECT_EQ(rows->GetSingleVariantItemModifierPreviewInfoAttribute(Nova, *texts)->Text,
              "For 5 s: 10-40, 20-80 and 30-120");
    // No look means no preview at all, rather than the empty row a rolled one gets.
    EXPECT_FALSE(rows->GetSingleVariantItemModifierPreviewInfoAttribute(Unseen, *texts));

    const struct {
        Core::RarityType Rarity;
        std::string_view Color;
    } cases[] = {{Core::RarityType::Legendary, "#ffa500"}, {Core::RarityType::Common, "#ffffff"}};
    for (const auto& [rarity, color] : cases) {
        // Carries no modifier, just a rarity, so the colour of the random row can come only from
        // the item itself.
        const State::Item item{.Id = Core::ItemId(1), .Rarity = static_cast<std::uint16_t>(rarity)};
        const Battle::ItemInfoAttribute random = rows->GetRandomItemModifierPreviewInfoAttribute(item, *texts);
        EXPECT_EQ(random.Text, "random");
        EXPECT_EQ(random.Color, *Color::TryParse(color));
        EXPECT_EQ(random.BackgroundColor, Color());
    }
}

} // namespace
} // namespace Orvane::Client
