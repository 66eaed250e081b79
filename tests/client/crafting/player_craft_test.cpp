/*
 * Runs player crafts from validation to the announcing event, on a test player's items and with a
 * scripted backend. A normal or free craft is settled on the player's items without the backend,
 * while a currency craft that is not free goes to the api, whose answer becomes the result. The
 * fixture puts the registries, services and api into the group before it builds the controller on
 * that group. The last three tests skip the controller and call the rules for affordability,
 * fusing and routing directly.
 */
#include <gtest/gtest.h>

#include "client/crafting/player_craft_controller.h"
#include "client/crafting/player_craft_recipes_util.h"
#include "model/crafting/free_craft_state.h"
#include "model/crafting/player_craft_events.h"
#include "rules/crafting/fuse_utils.h"
#include "rules/crafting/player_craft_extensions.h"
#include "rules/items/item_enchanters.h"
#include "support/player_items/test_player.h"

namespace Orvane {
namespace {

using namespace Client::Crafting;
using namespace Testing;
using Rules::CraftResult;
using Rules::ExchangeStatus;
using Rules::PlayerCraftType;
using State::PresetSlot;

// The backend's craft, which answers as told and counts its calls.
struct ScriptedCraftApi final : Services::ICraftServiceApi {
    // Nothing is awaited here, so the answer does not depend on a later frame, and Craft can read
    // the result within the same call.
    Task<CraftResult> CraftPremiumAsync(Core::RecipeId recipeId, bool isForceEquip) override {
        Calls.emplace_back(recipeId, isForceEquip);
        co_return Answer;
    }

    // A refusal by default: a test that wants the backend to succeed has to set the answer first,
    // and one that reaches it by mistake does not see Success.
    CraftResult Answer{ExchangeStatus::NoCurrency};
    std::vector<std::pair<Core::RecipeId, bool>> Calls;
};

// Keeps the announced crafts in order, so that a test can tell a craft that announced itself from
// one that was refused.
struct Crafted final : ObjectComponent {
    void OnCrafted(const Model::PlayerItemCraftedEvent& crafted) {
        Recipes.emplace_back(crafted.Recipe, crafted.CraftType);
    }

    std::vector<std::pair<Core::RecipeId, PlayerCraftType>> Recipes;

    ORVANE_HANDLERS(OnCrafted)
};

struct PlayerCraft : PlayerItemsTest {
    // The ids match the keys "1" and "2" in the JSON below. Id 9 is left without a recipe for the
    // checks of unknown ids.
    static constexpr Core::RecipeId Helmet{1}; // 6 wood; put on at once by a normal craft
    static constexpr Core::RecipeId Potion{2}; // 2 ore, or 30 gold

    PlayerCraft() {
        Configure<Rules::RecipeRegistry>(R"({"1": {"ResultItems": [{"Id": "helmet", "Count": 1}],
                                                   "RequirementItems": [{"Id": "wood", "Count": 6}]},
                                             "2": {"ResultItems": [{"Id": "potion", "Count": 2}],
                                                   "RequirementItems": [{"Id": "ore", "Count": 2}]}})");
        // ForceEquipWithType names the craft type that puts the result on; a craft of the other
        // type leaves it off. The currency price comes on top of the required items, so a helmet
        // bought with currency asks 6 wood and 50 gold.
        Configure<Rules::PlayerCraftRecipeRegistry>(
            R"({"1": {"ForceEquipWithType": "Normal", "CurrencyPrice": {"Id": "gold", "Count": 50}},
                "2": {"CurrencyPrice": {"Id": "gold", "Count": 30}}})");
        DefineNew<Rules::ItemCreationService>(
            std::vector<Ref<Rules::IItemEnchanter>>{MakeRef<Rules::ItemSplitEnchanter>(player.Items)});
        DefineNew<Services::StubMetaStoreTransactionOrchestrator>();
        // The fixture and the group share this one object, so a test can change its answer and
        // read its calls after the controller is built.
        group->Define(api);
        controller = Build<PlayerCraftController>(Handle<GroupComponent>(group));
        crafted = Add<Crafted>();
    }

    CraftResult Craft(Core::RecipeId recipe, PlayerCraftType type, bool forceEquip = false) {
        return controller->CraftAsync(recipe, type, forceEquip).Result();
    }

    Ref<ScriptedCraftApi> api = MakeRef<ScriptedCraftApi>();
    Ref<PlayerCraftController> controller;
    Handle<Crafted> crafted;
};

TEST_F(PlayerCraft, ANormalCraftTakesFromThePocketsBeforeWhatIsWornAndAnnouncesItself) {
    player.Put(InPocket(3), ItemOf("wood", 4));
    player.Put(InPreset(PresetSlot::Head), ItemOf("helmet"));
    player.Put(InPocket(0), ItemOf("ore", 3));
    ASSERT_EQ(controller->Validate(Potion, PlayerCraftType::Normal, false), CraftValidation::Valid);

    const CraftResult result = Craft(Potion, PlayerCraftType::Normal);

    EXPECT_EQ(result.Status, ExchangeStatus::Success);
    // One craft takes 2 of the 3 ore and yields 2 potions, the count that the recipe gives for its
    // result.
    EXPECT_EQ(player.Count("ore"), 1u);
    EXPECT_EQ(player.Count("potion"), 2u);
    EXPECT_EQ(crafted->Recipes, (std::vector{std::pair{Potion, PlayerCraftType::Normal}}));
    EXPECT_TRUE(api->Calls.empty());
}

TEST_F(PlayerCraft, ValidationTellsWhatIsMissing) {
    // Exactly the potion's price, so the missing ore is the only reason left for the currency
    // craft to be refused. With 2 ore added it is valid, which shows that exact amounts are
    // enough.
    player.Give("gold", 30);
    EXPECT_EQ(controller->Validate(Potion, PlayerCraftType::Normal, false), CraftValidation::NotEnoughRequiredItems);
    EXPECT_EQ(controller->Validate(Potion, PlayerCraftType::Currency, false), CraftValidation::NotEnoughRequiredItems)
        << "a currency craft takes its items too, so without them the backend would refuse it";
    player.Put(InPocket(0), ItemOf("ore", 2));
    EXPECT_EQ(controller->Validate(Potion, PlayerCraftType::Currency, false), CraftValidation::Valid);
    // The wood is complete, but the helmet costs 50 gold and the player holds 30. Too little gold
    // is reported with the same value as too few items.
    player.Put(InPocket(1), ItemOf("wood", 6));
    EXPECT_EQ(controller->Validate(Helmet, PlayerCraftType::Currency, false), CraftValidation::NotEnoughRequiredItems)
        << "with its items but too little gold";
    // With the wood gone again, the next check can pass only because the recipe has become free.
    RemoveByReference(*player.PlayerItems, InPocket(1));

    store->Dispatch(Model::FreeCraftRecipeAddedEvent{.Recipe = Helmet});
    EXPECT_EQ(controller->Validate(Helmet, PlayerCraftType::Normal, false), CraftValidation::Valid);

    // A free craft spends nothing and so empties no pocket. With the pockets full and the head
    // slot taken, the new helmet has no place unless the craft is forced.
    player.FillPockets(ItemOf("tonic", 5));
    player.Put(InPreset(PresetSlot::Head), ItemOf("helmet"));
    EXPECT_EQ(controller->Validate(Helmet, PlayerCraftType::Normal, false), CraftValidation::NotEnoughSpace);
    EXPECT_EQ(controller->Validate(Helmet, PlayerCraftType::Normal, true), CraftValidation::Valid);
    // An unknown recipe throws here instead of giving a validation value, unlike IsForceEquip and
    // IsFreeOrEnoughItems, which answer false for one.
    EXPECT_THROW(controller->Validate(Core::RecipeId(9), PlayerCraftType::Normal, false), std::exception);
}

TEST_F(PlayerCraft, AForcedCraftPutsTheResultOnAndMovesTheWornPieceAside) {
    player.Put(InPocket(0), ItemOf("wood", 6));
    // Rank 3 tells the worn helmet from the crafted one, which has rank 0 because its recipe names
    // no rank.
    State::Item worn = ItemOf("helmet", 1, 3);
    player.Put(InPreset(PresetSlot::Head), worn);
    const auto& recipes = *group->Cast<Rules::PlayerCraftRecipeRegistry>();
    EXPECT_TRUE(PlayerCraftRecipesUtil::IsForceEquip(recipes, Helmet, PlayerCraftType::Normal));
    EXPECT_FALSE(PlayerCraftRecipesUtil::IsForceEquip(recipes, Helmet, PlayerCraftType::Currency));
    EXPECT_FALSE(PlayerCraftRecipesUtil::IsForceEquip(recipes, Core::RecipeId(9), PlayerCraftType::Normal));

    Craft(Helmet, PlayerCraftType::Normal, true);

    EXPECT_EQ(player.At(InPreset(PresetSlot::Head))->Rank, 0) << "the new helmet is worn";
    // The craft spends the whole stack of 6 wood, which leaves pocket 0 empty for the old helmet.
    EXPECT_EQ(player.At(InPocket(0)), worn) << "the old one went where the wood was";
    EXPECT_EQ(player.Count("wood"), 0u);
}

TEST_F(PlayerCraft, AFreeRecipeSpendsNothingAndAsksNoBackend) {
    store->Dispatch(Model::AllCraftRecipesFreeChangedEvent{.IsFree = true});
    // The player holds neither ore nor gold. Being free outweighs the craft type, so even a
    // currency craft stays away from the api, and two crafts of 2 potions make 4.
    EXPECT_EQ(Craft(Potion, PlayerCraftType::Currency).Status, ExchangeStatus::Success);
    EXPECT_EQ(Craft(Potion, PlayerCraftType::Normal).Status, ExchangeStatus::Success);
    EXPECT_EQ(player.Count("potion"), 4u);
    EXPECT_TRUE(api->Calls.empty());
    EXPECT_EQ(crafted->Recipes.size(), 2u);
}

TEST_F(PlayerCraft, ACurrencyCraftIsTheBackendsAndARefusalAnnouncesNothing) {
    // The player has no wood and no gold, yet the call reaches the api with its force flag:
    // CraftAsync leaves the judgement of a currency craft to the backend. Callers who want an
    // early answer ask Validate first.
    EXPECT_EQ(Craft(Helmet, PlayerCraftType::Currency, true).Status, ExchangeStatus::NoCurrency);
    EXPECT_EQ(api->Calls, (std::vector{std::pair{Helmet, true}}));
    EXPECT_TRUE(crafted->Recipes.empty());

    api->Answer = {ExchangeStatus::Success, {ItemOf("helmet")}};
    EXPECT_EQ(Craft(Helmet, PlayerCraftType::Currency).ResultItems, State::ItemList{ItemOf("helmet")});
    // One entry after two calls, since only the second succeeded.
    EXPECT_EQ(crafted->Recipes, (std::vector{std::pair{Helmet, PlayerCraftType::Currency}}));
}

TEST_F(PlayerCraft, AffordabilityCountsIterationsAndFreeRecipes) {
    const auto& recipes = *group->Cast<Rules::RecipeRegistry>();
    player.Put(InPocket(0), ItemOf("ore", 5));
    // Two iterations need 4 of the 5 ore, three need 6. Once the recipe is free, the same three
    // pass.
    EXPECT_TRUE(Rules::FuseUtils::IsFreeOrEnoughItems(playerItems, Potion, recipes, 2));
    EXPECT_FALSE(Rules::FuseUtils::IsFreeOrEnoughItems(playerItems, Potion, recipes, 3));
    EXPECT_FALSE(Rules::FuseUtils::IsFreeOrEnoughItems(playerItems, Core::RecipeId(9), recipes, 1));
    store->Dispatch(Model::FreeCraftRecipeAddedEvent{.Recipe = Potion});
    EXPECT_TRUE(Rules::FuseUtils::IsFreeOrEnoughItems(playerItems, Potion, recipes, 3));
}

TEST_F(PlayerCraft, FuseTargetsAreTheSlotsOfEachRequirementAtItsRank) {
    player.Put(InPocket(0), ItemOf("ring", 1, 2));
    player.Put(InPocket(1), ItemOf("ring", 1, 0));
    player.Put(InPreset(PresetSlot::Ring1), ItemOf("ring", 1, 2));
    Rules::RecipeFuseParametersEntry fuse{.ItemsCount = 2, .RequirementItems = {ItemOf("ring", 1, 2)}};

    const auto targets = Rules::FuseUtils::GetFuseTargetItems(playerItems, fuse);

    // The ring of rank 0 in pocket 1 is no target, as the requirement asks for rank 2. Pockets are
    // listed before worn slots.
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].Reference, InPocket(0));
    EXPECT_EQ(targets[1].Reference, InPreset(PresetSlot::Ring1));
    auto& fuses = Configure<Rules::RecipeFuseParametersRegistry>();
    fuses.Add(Core::RecipeId(5), fuse);
    // The worn ring is among the targets above but does not count as affordable, so one pocket
    // ring stands against the 2 that are needed. The number of targets therefore does not tell
    // whether a fuse can be paid.
    EXPECT_FALSE(Rules::FuseUtils::IsFreeOrEnoughItems(playerItems, Core::RecipeId(5), fuses))
        << "a worn ring may not be melted";
    player.Put(InPocket(4), ItemOf("ring", 1, 2));
    EXPECT_TRUE(Rules::FuseUtils::IsFreeOrEnoughItems(playerItems, Core::RecipeId(5), fuses));
}

TEST_F(PlayerCraft, RoutingSendsWhatDoesNotFitIntoOneNewKit) {
    player.FillPockets(ItemOf("tonic", 5));
    State::ItemList sent;
    // False says that something did not fit, not that it was lost: what was sent is in the list,
    // and both stacks lie together in a single kit.
    EXPECT_FALSE(Rules::PlayerCraftExtensions::TryRouteToInventoryOrStorage(
        playerItems, {ItemOf("wood", 3), ItemOf("ore", 2)}, sent, 0, "", ""));
    EXPECT_EQ(sent, (State::ItemList{ItemOf("wood", 3), ItemOf("ore", 2)}));
    EXPECT_EQ(player.Kits(), std::vector<State::ItemList>{sent});
}

} // namespace
} // namespace Orvane
