/*
 * Runs the tier and rarity upgrade screens and the windows of an upgrade's outcome in a scene, and
 * reads from its objects what a player would see. The UpgradeShopScreens fixture installs the
 * types, states, shops and services and then shows the blueprints. A test gives items, opens a
 * shop through events to the store, and lets frames pass before it reads candidates or rows. Each
 * screen is left through its own back button, so that the next one opens from a state without an
 * active screen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/crafting/module.h"
#include "client/item_leveling/item_change_registries.h"
#include "client/item_leveling/level_upgrade_details.h"
#include "client/item_leveling/module.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_rarity_upgrade/client_item_rarity_upgrade_service.h"
#include "client/item_rarity_upgrade/module.h"
#include "client/item_tier_upgrade/client_item_tier_upgrade_service.h"
#include "client/item_tier_upgrade/module.h"
#include "client/npc_shops/module.h"
#include "client/shop_screens/module.h"
#include "client/tooltips/module.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "core/ids/id_of_name.h"
#include "model/crafting/free_craft_state.h"
#include "model/item_upgrades/item_level_notification_states.h"
#include "model/item_upgrades/item_rarity_upgrade_state.h"
#include "model/item_upgrades/item_tier_upgrade_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/npc_registries.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/exchange/rarity_upgrade.h"
#include "rules/exchange/tier_upgrade.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/item_modifier_generation_service.h"
#include "rules/items/item_modifier_service.h"
#include "rules/items/player_items_transfers.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/diaries/diaries_state.h"
#include "support/canvas/player.h"
#include "support/item_screens/item_screen_fixture.h"
#include "support/reputation/open_reputation.h"

namespace Orvane::Client::ItemLeveling {
namespace {

using Core::IdOf;
using Rules::NotificationType;
using Rules::ScreenType;

// The backend is never asked here: these tests look at what the screens show.
struct UnaskedUpgrades final : Services::IItemTierUpgradeServiceApi, Services::IItemRarityUpgradeServiceApi {
    // With no co_return in its body this is a plain function: the exception leaves the call
    // itself, and the caller never gets a Task to wait for.
    Task<Rules::ItemTierUpgradeResult> UpgradeItemTierAsync(State::SlotReference, Core::NpcShopId) override {
        throw Exception("The tier upgrade was asked for");
    }
    Task<Rules::RerollResult> UpgradeItemRarityAsync(State::SlotReference, Core::NpcShopId) override {
        throw Exception("The rarity upgrade was asked for");
    }
};

// The smith's tier and rarity shops of the sample game, each beside a second shop of its kind that takes other
// items, and the windows that show what an upgrade changed, on the real blueprints.
struct UpgradeShopScreens : Testing::ItemScreenTest {
    // Each pair joins a module's name with the function that registers its component types. The
    // blueprints shown at the end of the constructor are built from such types, so a new blueprint
    // here may need its module added to this list.
    UpgradeShopScreens()
        : ItemScreenTest({{"orvane.client.shop_screens", &ShopScreens::RegisterShopScreenTypes},
                          {"orvane.client.npc_shops", &NpcShops::RegisterNpcShopTypes},
                          {"orvane.client.crafting", &Crafting::RegisterCraftingTypes},
                          {"orvane.client.tooltips", &Tooltips::RegisterTooltipTypes},
                          {"orvane.client.item_leveling", &RegisterItemLevelingTypes},
                          {"orvane.client.item_tier_upgrade", &ItemTierUpgrade::RegisterItemTierUpgradeTypes},
                          {"orvane.client.item_rarity_upgrade", &ItemRarityUpgrade::RegisterItemRarityUpgradeTypes}}) {
        // The states are put into the store before any service is registered or screen shown. The
        // events that the tests dispatch later change these states, and Leave reads the active
        // screen back from the store.
        store->Dispatch(
            InitializeState::Of<Model::SelectedNpcShopState>(), InitializeState::Of<State::DiariesState>(),
            InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::FreeCraftRecipesState>(),
            InitializeState::Of<Model::ItemTierUpgradeState>(), InitializeState::Of<Model::ItemRarityUpgradeState>(),
            InitializeState::Of<Model::ItemTierUpgradeNotificationState>(),
            InitializeState::Of<Model::ItemLevelUpgradeNotificationState>());
        // A second shop of each kind: the smith's own reforges only bows, and a rarity shop that takes only armour.
        Configure<Rules::NpcShopUpgradeTierRegistry>(R"({"bow_tiers": {
            "MainCurrencyId": "gold", "RequiredRarity": "Common",
            "TypeToToTiers": [{"Type": "Weapon", "TierToCombinations": [{"Tier": 1, "TierUpgradeCombinations": [
                {"FromItemId": "hunting_bow", "ToItemId": "yew_bow"}]}],
                "FractionCurrency": {"Id": "gold", "Count": 120}, "RequiredEssence": {"Id": "crystal", "Count": 2}}]}})");
        // Armour of tier 1 is the only type with a cost here, and an item needs a rank of at least
        // 1. The helm that the test gives has rank 2, while its sword and bow are of a type that
        // this shop does not list.
        Configure<Rules::NpcShopUpgradeRarityRegistry>(R"({"armour_rarity": {
            "MainCurrencyId": "gold", "RequiredItemRank": 1, "DecreaseItemRank": 0, "NewModifiersCount": 1,
            "TypeToCost": [{"Type": "Armor", "TierToRarity": [{"Tier": 1, "RarityToCost": [{"Rarity": "Rare",
                "FractionCurrency": {"Id": "gold", "Count": 100}, "RequiredEssence": {"Id": "crystal", "Count": 2}}]}]}]}})");
        Configure<Rules::NpcShopRegistry>(R"({"armour_rarity": {"NpcId": "camp_smith", "FractionId": "wardens"}})");

        DefineNew<Testing::OpenReputation>();
        DefineNew<Services::StubMetaStoreTransactionOrchestrator>();
        // One object stands behind both interfaces. It is defined once under each of them, because
        // a service asks the group for the interface that it uses and not for this class.
        const Ref<UnaskedUpgrades> backend = MakeRef<UnaskedUpgrades>();
        group->Define(Ref<Services::IItemTierUpgradeServiceApi>(backend));
        group->Define(Ref<Services::IItemRarityUpgradeServiceApi>(backend));
        Install([](DependencyTree& tree) {
            tree.Register<Rules::ItemComparer>();
            tree.Register<Rules::ItemModifierService>();
            tree.Register<Rules::ItemModifierGenerationService>();
            tree.Register<Rules::ItemTierUpgradeService>();
            tree.Register<Rules::ItemRarityUpgradeService>();
            tree.Register<ItemTierUpgrade::ClientItemTierUpgradeService>();
            tree.Register<ItemRarityUpgrade::ClientItemRarityUpgradeService>();
            tree.Register<UnitParameters::UnitParametersProvider>();
            tree.Register<ItemChangeRegistries>();
        });
        // The blueprints come after everything that their components may ask the group for. The
        // tests find the roots by name, such as TierUpgrade or LevelChanged, and every path used
        // below is relative to such a root.
        Show(R"(<UICanvas name="Screens" order="20"><Use from="ui/item_upgrades/tier_upgrade"/>
                  <Use from="ui/item_upgrades/rarity_upgrade"/><Use from="ui/item_upgrades/tier_upgrade_result"/>
                  <Use from="ui/item_upgrades/level_changed"/><Use from="ui/item_upgrades/level_upgrade"/></UICanvas>)");
        StepFrame();
    }

    // The defaults give a common item of level 0, since Rank is the stored level and a Rarity of
    // 100 is what the tests call rare. Durability is full, so that wear plays no part in what a
    // shop takes.
    static State::Item Gear(std::string_view name, std::uint16_t rank = 0, std::uint16_t rarity = 0) {
        return {.Id = IdOf<Core::ItemId>(name), .Count = 1, .Rank = rank, .Rarity = rarity, .Durability = 1.0f};
    }
    void Give(const State::Item& item) const {
        Rules::RouteToInventoryOrStorage(*playerItems, {item}, 0, "", "");
        StepFrame();
    }

    // The shop is selected before the screen becomes active, so the screen is never active with
    // the shop of the previous visit. The frames give the screen time to draw its candidates
    // before a test reads them.
    void Open(std::string_view shop, ScreenType screen) const {
        store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = IdOf<Core::NpcShopId>(shop)});
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
        StepFrames(2);
    }
    // An ASSERT in a helper returns from the helper alone. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE, without which a screen that stays open would let the test run on
    // into the next shop.
    void Leave(std::string_view screen) const {
        Testing::Player::Tap(*Named(screen).FindChild("View/Items/Header/Back"));
        StepFrames(2);
        ASSERT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, ScreenType::None);
    }

    // The candidates that the screen shows, by name, in their order.
    std::vector<Handle<ItemTypedFuseSourceElementUIComponent>> Candidates(std::string_view screen) const {
        std::vector<Handle<ItemTypedFuseSourceElementUIComponent>> shown;
        for (const auto& element : Named(screen).GetComponentsInChildren<ItemTypedFuseSourceElementUIComponent>()) {
            // Elements that are switched off, themselves or through a parent, are left out, so
            // that one kept in the scene from an earlier list does not count as a candidate.
            if (element->Owner().IsActiveInHierarchy()) {
                shown.push_back(element);
            }
        }
        return shown;
    }
    std::vector<Core::ItemId> CandidateIds(std::string_view screen) const {
        std::vector<Core::ItemId> ids;
        for (const auto& element : Candidates(screen)) {
            ids.push_back(element->TargetItem().Item.Id);
        }
        return ids;
    }

    // Each row of what changes, below an object, as "FROM>TO", or its value alone when it does not change.
    static std::vector<std::string> Rows(const SceneObject& root) {
        std::vector<std::string> rows;
        for (const auto& row : root.GetComponentsInChildren<ItemLevelUpgradeParameterElementUIComponent>()) {
            if (!row->Owner().IsActiveInHierarchy()) {
                continue;
            }
            // The paths start at the row and are followed without a check, so each row needs both
            // the Change and the Current branch in its blueprint, whichever of them is switched
            // on.
            const auto text = [&](std::string_view path) {
                return std::string(row->Owner().FindChild(path)->GetComponent<Canvas::Text>()->GetText());
            };
            // The active branch decides the form: damage that goes from 13 to 35 reads "13>35",
            // and a value that stays at 13 reads "13".
            rows.push_back(row->Owner().FindChild("Change")->IsActiveInHierarchy()
                               ? text("Change/From") + ">" + text("Change/To")
                               : text("Current/Value"));
        }
        return rows;
    }
    // Passing through None first makes each call a real change. The tests show the same window
    // twice in a row, and dispatching the type that is already active would leave the window open
    // instead of opening it again for the new item.
    void ShowNotification(NotificationType type) const {
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
        StepFrame();
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = type});
        StepFrames(2);
    }
};

// A second shop of a kind opened with the same items lists what it takes itself, not what the first one took: the
// candidates follow the shop as well as the items, and the picker draws them anew though the items did not change.
TEST_F(UpgradeShopScreens, ASecondShopOfAKindListsItsOwnCandidatesFromTheSameItems) {
    // All three items stay with the player through the whole test. What differs between two
    // openings is therefore the selected shop alone, and a list that followed only the items would
    // not change.
    Give(Gear("iron_sword", 2));
    Give(Gear("hunting_bow", 2));
    Give(Gear("iron_helm", 2));
    const Core::ItemId sword = IdOf<Core::ItemId>("iron_sword");
    const Core::ItemId bow = IdOf<Core::ItemId>("hunting_bow");
    const Core::ItemId helm = IdOf<Core::ItemId>("iron_helm");
    struct Case {
        const char* Screen;
        ScreenType Type;
        const char* First;
        std::vector<Core::ItemId> FirstTakes;
        const char* Second;
        std::vector<Core::ItemId> SecondTakes;
    };
    // The smith's tier shop takes the sword and the bow, the second one the bow alone; the rarity
    // shops have no item in common. Each kind is opened as first, second, first, so both the
    // change and the way back have to redraw the list.
    for (const Case& shops :
         {Case{"TierUpgrade", ScreenType::NpcItemTierUpgrade, "camp_smith_tiers", {sword, bow}, "bow_tiers", {bow}},
          Case{"RarityUpgrade",
               ScreenType::NpcItemRarityUpgrade,
               "camp_smith_rarity",
               {sword, bow},
               "armour_rarity",
               {helm}}}) {
        SCOPED_TRACE(shops.Screen);
        Open(shops.First, shops.Type);
        // Vectors are compared element by element, so the order counts as well: the sword stands
        // before the bow.
        EXPECT_EQ(CandidateIds(shops.Screen), shops.FirstTakes);
        ASSERT_NO_FATAL_FAILURE(Leave(shops.Screen));
        Open(shops.Second, shops.Type);
        EXPECT_EQ(CandidateIds(shops.Screen), shops.SecondTakes) << "the first shop's candidates are still listed";
        ASSERT_NO_FATAL_FAILURE(Leave(shops.Screen));
        Open(shops.First, shops.Type);
        EXPECT_EQ(CandidateIds(shops.Screen), shops.FirstTakes) << "back at the first shop";
        ASSERT_NO_FATAL_FAILURE(Leave(shops.Screen));
    }
}

// The item chosen for a rarity upgrade is framed as the target, in the picker's gold; the tier upgrade marks its
// choice as a chosen item, in the pale frame.
TEST_F(UpgradeShopScreens, TheRarityUpgradesChoiceIsFramedAsItsTargetAndTheTierUpgradesAsChosen) {
    Give(Gear("iron_sword", 2));
    const Color gold = *Color::TryParse("#f0b84a");
    const Color pale = *Color::TryParse("#b3adc9");
    // One sword serves both screens, as choosing it starts no upgrade and leaves it with the
    // player. The two rows differ in the frame that they expect for the same tap.
    for (const auto& [screen, type, shop, frame] :
         {std::tuple{"RarityUpgrade", ScreenType::NpcItemRarityUpgrade, "camp_smith_rarity", gold},
          std::tuple{"TierUpgrade", ScreenType::NpcItemTierUpgrade, "camp_smith_tiers", pale}}) {
        SCOPED_TRACE(screen);
        Open(shop, type);
        const auto candidates = Candidates(screen);
        // Besides checking the list this guards the index below: with no candidate the test stops
        // here.
        ASSERT_EQ(candidates.size(), 1u);
        // The frame is looked up before the tap and read after it, so the tap has to mark the
        // element that is already shown. It is off at first, which proves that the tap is what
        // switches it on.
        const SceneObject& selection = *candidates[0]->Owner().FindChild("Selection");
        EXPECT_FALSE(selection.IsActiveInHierarchy());
        Testing::Player::Tap(*candidates[0]);
        StepFrames(2);
        ASSERT_TRUE(selection.IsActiveInHierarchy()) << "the choice is not marked";
        EXPECT_EQ(selection.GetComponent<Canvas::Image>()->GetColor(), frame);
        ASSERT_NO_FATAL_FAILURE(Leave(screen));
    }
}

// The windows and the details that show what an upgrade changes draw their rows anew for another item of the same id
// and level: a rare sword after a common one shows the rare sword's damage.
TEST_F(UpgradeShopScreens, WhatAnUpgradeChangesIsShownAnewForAnotherItemOfTheSameIdAndLevel) {
    // Id and rank are the same in both, and only the rarity tells them apart. A component that
    // compared just id and level would keep the rows of the common sword.
    const State::Item common = Gear("iron_sword", 1);
    const State::Item rare = Gear("iron_sword", 1, 100);
    // Damage is the first row. Without rows this gives an empty string, so that the comparison
    // fails with a readable list instead of an index running past the end.
    const auto damage = [](const std::vector<std::string>& rows) { return rows.empty() ? std::string() : rows[0]; };

    std::vector<std::string> tierRows;
    // The result keeps the source's rank and rarity and changes its id alone. The ember sword
    // shows 35 either way, so the rare source is told from the common one by the left number, 17
    // instead of 13.
    for (const State::Item& source : {common, rare}) {
        State::Item result = source;
        result.Id = IdOf<Core::ItemId>("ember_sword");
        store->Dispatch(
            Model::ItemTierUpgradeNotificationTargetChangedEvent{.SourceItem = source, .ResultItem = result});
        ShowNotification(NotificationType::ItemTierUpgrade);
        tierRows.push_back(damage(Rows(*Named("TierUpgradeResult").FindChild("View/Dialog/Changes"))));
    }
    EXPECT_EQ(tierRows, (std::vector<std::string>{"13>35", "17>35"})) << "the tier upgrade's window";

    std::vector<std::string> levelRows;
    for (const State::Item& item : {common, rare}) {
        // The item is already at level 1 and the event names the level before, so the row runs
        // from 0 to 1: 12 to 13 for the common sword, 15 to 17 for the rare one.
        store->Dispatch(Model::ItemLevelUpgradeNotificationTargetChangedEvent{.TargetItem = item, .PreviousLevel = 0});
        ShowNotification(NotificationType::ItemLevelChanged);
        levelRows.push_back(damage(Rows(*Named("LevelChanged").FindChild("View/Dialog/Changes"))));
    }
    EXPECT_EQ(levelRows, (std::vector<std::string>{"12>13", "15>17"})) << "the level window";

    // The argument true includes objects that are switched off, which is needed because the view
    // is switched on only afterwards.
    const Handle<ItemLevelUpgradeItemParametersDetailsUIComponent> details =
        Named("LevelUpgrade").GetComponentInChildren<ItemLevelUpgradeItemParametersDetailsUIComponent>(true);
    // The screen itself is not installed here: its view is switched on to show the details alone.
    Named("LevelUpgrade").FindChild("View")->SetActive(true);
    std::vector<std::string> detailRows;
    // The same component is updated for both items with an equal delta, so the item is the only
    // thing that can make it draw again. The row starts where the level window ended, at 13 and
    // 17, and goes on to level 2 with 14 and 19.
    for (const State::Item& item : {common, rare}) {
        Model::ItemLevelAndExperienceDelta delta;
        delta.LevelUpResult.NewLevel = 2;
        delta.MaxLevel = 10;
        // The component gets its registries and texts handed in here, since no screen is there to
        // pass them on.
        UI::UpdateComponent(details, {.Item = item,
                                      .ItemLevelAndExperienceDelta = delta,
                                      .Changes = group->Cast<ItemChangeRegistries>(),
                                      .LocalizationProvider = group->Cast<Configuration::ILocalizationProvider>()});
        StepFrame();
        detailRows.push_back(damage(Rows(details->Owner())));
    }
    EXPECT_EQ(detailRows, (std::vector<std::string>{"13>14", "17>19"})) << "the level upgrade's details";
}

} // namespace
} // namespace Orvane::Client::ItemLeveling
