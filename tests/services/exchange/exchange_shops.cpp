/*
 * Builds the shop configuration and the starting equipment that the embedded and online exchange
 * tests share. One function fills the test's container with price tables, recipes and leveling and
 * modifier data, then builds the item services on top of them; it has to run before a fixture
 * installs the exchange activator. The other hands a player gold and a fixed layout of pockets.
 * The amounts in both are matched to each other and to the results the tests expect, so changing
 * one number usually moves an expected value elsewhere.
 */
#include "services/exchange/exchange_shops.h"

#include "core/container/destroy_token_source.h"
#include "rules/exchange/config/altar_desires_registry.h"
#include "rules/exchange/config/item_donation_registries.h"
#include "rules/exchange/config/price_table_registries.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/item_creation_service.h"
#include "rules/items/item_enchanters.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

namespace Orvane::Testing {

using namespace Rules;

// Shop, recipe and altar all use id 1, so id 2 can serve the tests as one that does not exist. The
// fixture's container must already be there, as everything is defined into it.
void DefineExchangeShops(ContainerTest& test) {
    // Takes any number of registries and defines them one after another, in the order written.
    const auto define = [&](const auto&... registries) { (test.group->Define(registries), ...); };
    // Leveling needs 100 experience and 16 gold per level. An axe donates 50; essence is subject
    // to the penalty of 0.5 and donates 25. Extraction from the rank 4 sword has a chance of 0.3 +
    // 4 × 0.2 = 1.1, so it cannot fail, and its bonus makes 1 + 2 = 3 ore. In the second exchanger
    // section the rate of 0.0192 is chosen against the 50 essence a player holds: they round up to
    // one gem, which would take 52.
    define(
        MakeRegistry<NpcShopUpgradeTierRegistry>(R"({"1": {"TypeToToTiers": [{"Type": "Weapon",
               "TierToCombinations": [{"Tier": 1, "TierUpgradeCombinations": [{"FromItemId": "sword", "ToItemId": "great_sword"}]}],
               "FractionCurrency": {"Id": "gold", "Count": 100}, "RequiredEssence": {"Id": "essence", "Count": 10}}]}})"),
        MakeRegistry<NpcShopUpgradeRarityRegistry>(R"({"1": {"DecreaseItemRank": 5, "NewModifiersCount": 1,
               "TypeToCost": [{"Type": "Weapon", "TierToRarity": [{"Tier": 1, "RarityToCost": [{"Rarity": "Rare",
               "FractionCurrency": {"Id": "gold", "Count": 200}, "RequiredEssence": {"Id": "essence", "Count": 20}}]}]}]}})"),
        MakeSingletonRegistry<RerollModifierRegistry>(R"({"NewModifierCount": 2, "Rerolls": [{"ItemType": "Weapon",
               "Rarities": [{"Rarity": "Common", "Tiers": [{"Tier": 1, "RequiredCurrency": {"Id": "gold", "Count": 30},
               "RequiredEssence": {"Id": "essence", "Count": 3}}]}]}]})"),
        MakeSingletonRegistry<RarityExtractionRegistry>(R"({"Extractions": [{"ItemType": "Weapon", "Rarities": [
               {"Rarity": "Common", "Tiers": [{"Tier": 1, "Chance": 0.3, "ChancePerItemLevel": 0.2,
                "ExtractionCurrency": {"Id": "gold", "Count": 40}, "Fail": {"ResultItem": {"Id": "ore", "Count": 1}},
                "Success": {"ResultItem": {"Id": "ore", "Count": 1}, "CountPerLevelInterval": 2, "LevelInterval": 3,
                            "StartLevelForBonus": 1}}]}]}]})"),
        MakeSingletonRegistry<ItemsRepairRegistry>(R"({"CostIncreaseCoef": 0.25, "ItemTypes": [{"ItemType": "Weapon",
               "Tiers": [{"ItemTier": 7, "EnergyCount": 3, "CurrencyCost": 100}]}]})"),
        MakeRegistry<NpcShopRepairRegistry>(R"({"1": {"MainCurrencyId": "gold",
               "Tiers": [{"Tier": 1, "EnergyCooldownInMin": 30, "MaxEnergy": 20}]}})"),
        MakeRegistry<NpcShopBlacksmithRegistry>(R"({"1": {"MainCurrencyId": "gold", "ElementalModifierId": 9,
               "Items": [{"BaseItemId": "sword", "Price": 60, "RequirementItems": [{"Id": "essence", "Count": 6}]}]}})"),
        MakeRegistry<NpcShopExchangerRegistry>(R"({"1": {"MainCurrencyId": "gold", "Sections": [
               {"Items": [{"From": "wood", "To": "ore", "ExchangeRate": 2.5, "Price": 10},
                          {"From": "wood", "To": "gems", "ExchangeRate": 2.5, "Price": 1},
                          {"From": "essence", "To": "gems", "ExchangeRate": 0.33, "RequiredReputation": 2}]},
               {"Items": [{"From": "essence", "To": "gems", "ExchangeRate": 0.0192, "Price": 20}]}]}})"),
        MakeRegistry<AltarDesiresRegistry>(
            R"({"1": {"PaidIncreaseCost": {"Item": {"Id": "gold", "Count": 70}, "Delta": 0.25}}})"),
        MakeRegistry<RecipeFuseParametersRegistry>(R"({"1": {"ItemsCount": 2, "CostItem": {"Id": "gold", "Count": 50},
               "ResourceCost": {"Id": "essence", "Count": 5}, "RequirementItems": [{"Id": "axe"}],
               "ResultItems": [{"Id": "helmet", "Count": 1}]}})"),
        MakeRegistry<RecipeRegistry>(R"({"1": {"ResultItems": [{"Id": "great_sword", "Count": 1}],
               "RequirementItems": [{"Id": "essence", "Count": 8}]}})"),
        MakeRegistry<PlayerCraftRecipeRegistry>(R"({"1": {"CurrencyPrice": {"Id": "gold", "Count": 90}}})"),
        MakeRegistry<NpcShopAccessoryDisassembleRegistry>(R"({"1": {"Recipes": [1]}})"),
        MakeRegistry<RecipeDisassemblyParametersRegistry>(R"({"1": {"CurrencyCost": {"Id": "gold", "Count": 20},
               "ResourceCost": {"Id": "essence", "Count": 2}, "OriginalItem": {"Id": "ring"},
               "ResultItem": {"Id": "ore", "Count": 4}}})"),
        MakeRegistry<ItemLevelingRegistry>(R"({"sword": {"PresetsId": {"DefaultValue": 1}}})"),
        MakeRegistry<ItemLevelPresetRegistry>(R"({"1": {"MaxLevel": 8, "LevelUpItemId": {"DefaultValue": "gold"},
               "LevelUpExperience": {"BaseValue": 100}, "LevelUpItemAmount": {"BaseValue": 16}}})"),
        MakeRegistry<ItemDonationRegistry>(
            R"({"axe": {"PresetsId": {"DefaultValue": 1}}, "essence": {"PresetsId": {"DefaultValue": 1}}})"),
        MakeRegistry<ItemLevelDonationPresetRegistry>(R"({"1": {"DonationExperience": {"BaseValue": 50},
               "TierDifferencePenalties": [{"TierDifference": 1, "TierPenaltyPercent": 0.5}]}})"));

    // The number of groups listed for a rarity sets its modifier slots: a common sword has one and
    // a rare sword two. The registries made without text start empty. Modifier 9 is the one the
    // blacksmith adds, so it needs its elemental entry here.
    define(MakeRegistry<ItemRaritiesRegistry>(R"({"sword": {"RarityModifierGroups": [
               {"RarityType": "Common", "ModifierGroups": [1]}, {"RarityType": "Rare", "ModifierGroups": [1, 1]}]}})"),
           MakeRegistry<ItemModifierGroupRegistry>(), MakeRegistry<ItemModifierParameterRegistry>(R"({"5": {}})"),
           MakeRegistry<ItemModifierParameterMultipleRegistry>(), MakeRegistry<ItemModifierStatRegistry>(),
           MakeRegistry<ItemModifierElementalRegistry>(R"({"9": {}})"), MakeRegistry<ItemModifierOrbEffectRegistry>(),
           MakeRegistry<ItemModifierWeaponDamageTypeRegistry>());
    // The group registry was defined empty above, so it has to be in the container before this
    // line fetches it. Modifier 5 is the group's only variant, which makes every generated
    // modifier predictable.
    test.group->Cast<ItemModifierGroupRegistry>()->Add(Core::ItemModifierGroupId(1),
                                                       {.ModifierVariants = {{Core::ItemModifierId(5), 1}}});
    // The services come after the registries whose data they work on, and after the modifier group
    // has been filled.
    test.Build<ItemModifierService>();
    test.Build<ItemModifierGenerationService>();
    // The creation service gets the split enchanter as its only enchanter.
    test.DefineNew<ItemCreationService>(std::vector<Ref<IItemEnchanter>>{test.Build<ItemSplitEnchanter>()});
    // These two belong to the service side rather than to the shops. They are defined here so that
    // each fixture can install the activator as soon as this function returns.
    test.DefineNew<DIDestroyTokenSource>();
    test.DefineNew<Services::StubMetaStoreTransactionOrchestrator>();
}

// Works on any player, which lets the online test equip two of them alike. It does not reset
// anything: calling it twice gives 2000 gold, and only pockets 0 to 5 are replaced.
void Equip(const TestPlayer& player) {
    player.Give("gold", 1000);
    int slot = 0;
    // The order of the list fixes the pocket numbers that the tests use: 0 the sword, 1 and 2 the
    // axes, 3 the ring, 4 the wood and 5 the essence. The stack sizes matter too: 9 wood is one
    // short of the 10 that 25 ore would cost.
    for (const State::Item& item : {WithDurability(ItemOf("sword", 1, 4), 0.55f), ItemOf("axe"), ItemOf("axe"),
                                    ItemOf("ring"), ItemOf("wood", 9), ItemOf("essence", 50)}) {
        player.Put(InPocket(slot++), item);
    }
}

} // namespace Orvane::Testing
