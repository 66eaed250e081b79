/*
 * Tests the service that starts, speeds up and collects crafting batches and repairs stations. The
 * fixture sets up recipes, a bench with tiers, a clock that tests move by hand and a scripted
 * backend. Service calls change the store and the player's items, and tests read the outcome from
 * there and from a component that records the events. Progress follows from the batch's times and
 * the clock, so waiting means moving the clock.
 */
#include <gtest/gtest.h>

#include "client/analytics/analytics_sinks.h"
#include "client/crafting/equipment_service.h"
#include "configuration/localization/localization_provider.h"
#include "model/crafting/equipment_craft_events.h"
#include "model/crafting/free_craft_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "rules/items/item_enchanters.h"
#include "support/player_items/test_player.h"
#include "support/time/test_time.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane {
namespace {

using namespace Client::Crafting;
using namespace Testing;
using Rules::GoodsPackUnpackStatus;

// The backend's speed-up: it finishes the batch when told to succeed, and counts its calls.
struct ScriptedEquipmentApi final : Services::IGoodsPackEquipmentServiceApi {
    // The end time is moved to the present before the answer is returned, so a caller that resumes
    // on Success finds the batch already finished. It takes no gold from the player, which the
    // test of the daily question relies on.
    Task<GoodsPackUnpackStatus> SpeedUpCraftAsync(int containerId, Core::RecipeId recipeId) override {
        SpeedUps.emplace_back(containerId, recipeId);
        if (Answer == GoodsPackUnpackStatus::Success) {
            Store->Dispatch(State::EquipmentCraftEndTimeChangedEvent{.ContainerId = containerId, .EndTime = Now()});
        }
        co_return Answer;
    }
    Task<GoodsPackUnpackStatus> UpgradeEquipmentAsync(int) override { co_return GoodsPackUnpackStatus::NoCurrency; }

    // The fixture has to fill in Store and Now before a speed-up succeeds, since both are used on
    // that path.
    Ref<IStore> Store;
    std::function<DateTime()> Now;
    GoodsPackUnpackStatus Answer = GoodsPackUnpackStatus::Success;
    std::vector<std::pair<int, Core::RecipeId>> SpeedUps;
};

// Records the items of each crafted event and the cost of each speed-up event. The lists grow over
// a whole test and are not cleared between steps.
struct Announcements final : ObjectComponent {
    void OnCrafted(const Model::EquipmentItemCraftedEvent& crafted) { Crafted.push_back(crafted.Item); }
    void OnSpeedUp(const Client::Analytics::EquipmentCraftSpeedUpEvent& speedUp) { SpedUp.push_back(speedUp.Cost); }

    State::ItemList Crafted;
    std::vector<std::uint64_t> SpedUp;

    ORVANE_HANDLERS(OnCrafted, OnSpeedUp)
};

// One player, one bench at tier 1 and the service under test. The clock is shared by the service's
// group, the scripted backend and Progress, so all of them agree on the time.
struct StationService : PlayerItemsTest {
    static constexpr int Bench = 7;
    static constexpr Core::RecipeId Plank{1};  // 60 s, 2 wood, 5 planks; 10 gold a craft to speed up
    static constexpr Core::RecipeId Beam{2};   // from tier 2, 3 s; at half the time from tier 0
    static constexpr Core::RecipeId Repair{3}; // 4 ore
    static constexpr const char* Confirm = "confirm";

    StationService() {
        // Plank turns 2 wood into 5 wood, so a count of wood can show both the payment and the
        // result. Beam needs nothing, which means that a refusal of it cannot be due to missing
        // items.
        Configure<Rules::RecipeRegistry>(R"({"1": {"ResultItems": [{"Id": "wood", "Count": 5}],
                                                   "RequirementItems": [{"Id": "wood", "Count": 2}]},
                                             "2": {"ResultItems": [{"Id": "ore", "Count": 1}]},
                                             "3": {"RequirementItems": [{"Id": "ore", "Count": 4}]}})");
        // The first of the four tiers offers Plank and the third offers Beam; the other two are
        // empty. Beam is sped up in two tiers with different multipliers, 0.5 and 0.25, so that a
        // test can tell which one is used.
        Configure<Rules::EquipmentItemRegistry>(R"({"bench": {"Type": "Craft", "TierConfigs": [
            {"CraftConfig": {"CraftRecipes": [{"RecipeId": 1, "CraftTime": 60, "SpeedUpCost": {"Id": "gold", "Count": 10}}]},
             "SpeedUpConfig": {"CraftTimeMultiplier": 0.5, "SpeedUpRecipes": [2]}},
            {},
            {"CraftConfig": {"CraftRecipes": [{"RecipeId": 2, "CraftTime": 3}]},
             "SpeedUpConfig": {"CraftTimeMultiplier": 0.25, "SpeedUpRecipes": [2]}},
            {}]}})");
        DefineNew<Rules::ItemCreationService>(
            std::vector<Ref<Rules::IItemEnchanter>>{MakeRef<Rules::ItemSplitEnchanter>(player.Items)});
        DefineNew<Services::StubMetaStoreTransactionOrchestrator>();
        group->Define(time);
        DefineNew<Configuration::LocalizationProvider>(
            Configuration::LocalizationProvider::Table{{Core::IdOf<Core::UILocalizationId>("poor"), "Not enough gold"},
                                                       {Core::IdOf<Core::UILocalizationId>(Confirm), "Hurry?"}});
        api->Store = store;
        api->Now = [this] { return time->Current(); };
        group->Define(api);
        store->Dispatch(InitializeState(MakeRef<Model::EquipmentCraftCurrencySpendSettingsState>()));
        service = Build<EquipmentService>(
            Handle<GroupComponent>(group),
            EquipmentServiceSettings{
                .NotEnoughMoneyMessageId = Core::IdOf<Core::UILocalizationId>("poor"),
                .ConfirmSpendCurrencyNotification = {.DescriptionId = Core::IdOf<Core::UILocalizationId>(Confirm),
                                                     .IsToggleEnable = true}});
        heard = Add<Announcements>();
        PlaceBench(1);
    }

    // Placing the bench again under the same container id changes its tier, which is how a test
    // upgrades it.
    void PlaceBench(std::uint8_t tier) {
        store->Dispatch(State::EquipmentCreatedEvent{
            .ContainerId = Bench, .EquipmentId = ItemIdOf("bench"), .IsRepaired = true, .Tier = tier});
    }
    const State::EquipmentState& Station() const { return store->Get<State::EquipmentsState>()->Equipments.At(Bench); }
    const std::optional<State::EquipmentCraftState>& Craft() const { return Station().EquipmentCraft; }
    // Moves the clock without sleeping or stepping frames.
    void Wait(double seconds) { time->Skipped += TimeSpan::FromSeconds(seconds); }
    State::EquipmentCraftProgress Progress() const {
        return State::EquipmentCraftUtils::CalculateCraftData(Craft(), time->Current());
    }

    Ref<TestTime> time = MakeRef<TestTime>();
    Ref<ScriptedEquipmentApi> api = MakeRef<ScriptedEquipmentApi>();
    Ref<EquipmentService> service;
    Handle<Announcements> heard;
};

TEST_F(StationService, ABatchIsPaidWholeAndFinishesOneCraftAfterAnother) {
    // Three crafts take 6 of the 7 wood, while four would need 8.
    player.Put(InPocket(0), ItemOf("wood", 7));
    EXPECT_TRUE(service->Validate(Plank, 4)) << "true means that it cannot be paid";
    EXPECT_FALSE(service->Validate(Plank, 3));

    service->StartCraft(Bench, Plank, 3);

    EXPECT_EQ(player.Count("wood"), 1u);
    ASSERT_TRUE(Craft());
    // The batch has one span for all its crafts: 3 times 60 s.
    EXPECT_EQ(Craft()->EndTime - Craft()->StartTime, TimeSpan::FromSeconds(180));
    // At 119 s one craft is whole and the second lacks a second. At 120 s two are done and the
    // third runs.
    Wait(119);
    EXPECT_EQ(Progress().NotCollected, 1);
    Wait(1);
    EXPECT_EQ(Progress().NotCollected, 2);
    EXPECT_EQ(Progress().InProgressCount, 1);

    service->StartCraft(Bench, Plank, 1);
    EXPECT_EQ(Craft()->TotalCrafts, 3) << "a batch runs until all of it is collected";
}

TEST_F(StationService, TheStationsTierDecidesTheRecipeAndItsSpeed) {
    service->StartCraft(Bench, Beam, 1);
    EXPECT_FALSE(Craft()) << "tier 1 does not offer it";

    PlaceBench(3);
    // Three crafts of 3 s at half the time make 4.5 s; the multiplier 0.25 would give 2.25 s. The
    // bench is at tier 3, whose own entry is empty, so recipes of lower tiers stay on offer.
    service->StartCraft(Bench, Beam, 3);
    ASSERT_TRUE(Craft());
    EXPECT_EQ(Craft()->EndTime - Craft()->StartTime, TimeSpan::FromSeconds(4.5))
        << "the lowest tier that speeds it up counts, and the fraction of a second is kept";
}

TEST_F(StationService, RefusalsChangeNothing) {
    player.Put(InPocket(0), ItemOf("wood", 1));
    // The revision shows any change to the items, even one that is undone later, which comparing
    // counts would miss.
    const std::uint64_t revision = playerItems.Revision();
    // One wood is too little for a craft that needs two.
    service->StartCraft(Bench, Plank, 1);
    // No station has this id. Beam costs nothing, so payment is not what stops it.
    service->StartCraft(Bench + 1, Beam, 1);
    service->StartCraft(Bench, Beam, 0);
    service->RepairEquipments(std::vector{Bench}, Repair);
    State::ItemList collected;
    std::optional<State::Item> left;
    // There is no batch to collect, so both outputs stay empty; the two speed-ups after it find
    // none either.
    service->CollectCraftResult(Bench, collected, left);
    service->SpeedUpCrafting(Bench, Plank);
    service->SpeedUpByCurrency(Bench + 1, Plank);
    EXPECT_EQ(playerItems.Revision(), revision);
    EXPECT_FALSE(Craft());
    EXPECT_TRUE(collected.empty());
    EXPECT_FALSE(left);
    EXPECT_FALSE(service->CanRepair(Repair));
}

TEST_F(StationService, CollectingTakesTheWholeCraftsThatFitAndLeavesTheRest) {
    // Makes the recipe free, so the batch starts although the player has no wood. All the wood
    // counted below is therefore crafted.
    store->Dispatch(Model::FreeCraftRecipeAddedEvent{.Recipe = Plank});
    service->StartCraft(Bench, Plank, 3);
    Wait(180);
    // Room for two crafts of 5 wood: one free pocket of 10 and nothing else.
    player.FillPockets(ItemOf("tonic", 5));
    player.Put(InPocket(0), State::Item{});

    State::ItemList collected;
    std::optional<State::Item> left;
    // The batch made 15 wood. Two crafts fill the free pocket with 10, and the third is reported
    // as left over and stays in the station. A craft is not split to fill a gap.
    service->CollectCraftResult(Bench, collected, left);

    EXPECT_EQ(player.Count("wood"), 10u);
    EXPECT_EQ(collected, State::ItemList{ItemOf("wood", 10)});
    EXPECT_EQ(left, ItemOf("wood", 5));
    EXPECT_EQ(Craft()->CollectedCrafts, 2);
    // The two crafts are announced as one item of 10, not as two of 5.
    EXPECT_EQ(heard->Crafted, State::ItemList{ItemOf("wood", 10)});

    // The same variables are passed in again, so the empty list shows that the call clears the
    // output before it fills it.
    service->CollectCraftResult(Bench, collected, left);
    EXPECT_TRUE(collected.empty()) << "nothing fits any more";
    EXPECT_EQ(left, ItemOf("wood", 5));
    EXPECT_EQ(Craft()->CollectedCrafts, 2);

    // A second pocket is free now, so the last 5 wood fit. With nothing left the optional is
    // emptied, and the batch goes with it.
    player.Put(InPocket(1), State::Item{});
    service->CollectCraftResult(Bench, collected, left);
    EXPECT_FALSE(left);
    EXPECT_FALSE(Craft()) << "the last craft clears the batch";
}

TEST_F(StationService, ABatchOfMoreThanSixtyFiveThousandItemsIsCollectedWhole) {
    // The large stack lets one pocket hold the whole result, so that space does not limit what is
    // collected.
    AddEntries(*player.Items, R"({"dust": {"Type": "Resource", "StackSize": 1000000}})");
    Configure<Rules::RecipeRegistry>(R"({"4": {"ResultItems": [{"Id": "dust", "Count": 40000}]}})");
    Configure<Rules::EquipmentItemRegistry>(R"({"mill": {"Type": "Craft", "TierConfigs": [
        {"CraftConfig": {"CraftRecipes": [{"RecipeId": 4, "CraftTime": 1}]}}]}})");
    store->Dispatch(
        State::EquipmentCreatedEvent{.ContainerId = 8, .EquipmentId = ItemIdOf("mill"), .IsRepaired = true});
    store->Dispatch(Model::AllCraftRecipesFreeChangedEvent{.IsFree = true});
    // Two crafts of 40000 make 80000, which is more than 16 bits can hold; a count cut to 16 bits
    // would come out as 14464.
    service->StartCraft(8, Core::RecipeId(4), 2);
    Wait(2);

    State::ItemList collected;
    std::optional<State::Item> left;
    service->CollectCraftResult(8, collected, left);

    EXPECT_EQ(collected, State::ItemList{ItemOf("dust", 80000)});
    EXPECT_EQ(player.Count("dust"), 80000u);
    EXPECT_FALSE(left);
}

TEST_F(StationService, ARepairIsPaidOnceForEveryStationItNames) {
    // One repair costs 4 ore. Paying for each station would take 8, so the one ore left shows a
    // single payment for both.
    player.Put(InPocket(0), ItemOf("ore", 5));
    // IsRepaired is left out here, unlike in PlaceBench, so that these stations are in need of the
    // repair.
    store->Dispatch(State::EquipmentCreatedEvent{.ContainerId = 8, .EquipmentId = ItemIdOf("bench")},
                    State::EquipmentCreatedEvent{.ContainerId = 9, .EquipmentId = ItemIdOf("bench")});
    ASSERT_TRUE(service->CanRepair(Repair));

    service->RepairEquipments(std::vector{8, 9}, Repair);

    EXPECT_EQ(player.Count("ore"), 1u);
    const auto& stations = store->Get<State::EquipmentsState>()->Equipments;
    EXPECT_TRUE(stations.At(8).IsRepaired && stations.At(9).IsRepaired);
}

TEST_F(StationService, ASpeedUpCostsEachUnfinishedCraftAndAsksOncePerDay) {
    player.Put(InPocket(0), ItemOf("wood", 6));
    player.Put(InPocket(1), ItemOf("wood", 6));
    service->StartCraft(Bench, Plank, 3);
    Wait(60);
    // One of the three crafts is done after 60 s, and the two unfinished ones cost 10 gold each.
    ASSERT_EQ(service->GetSpeedUpCost(Bench, Plank).Count, 20u);

    // One gold short of the 20. The player is pointed to the purchase of currency, and the backend
    // is not called.
    player.Give("gold", 19);
    service->SpeedUpByCurrency(Bench, Plank);
    EXPECT_TRUE(api->SpeedUps.empty());
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification,
              Rules::NotificationType::ShopPurchaseCurrency);

    player.Give("gold", 1);
    service->SpeedUpByCurrency(Bench, Plank);
    const auto& question = store->Get<Model::YesNoNotificationState>()->Parameters;
    EXPECT_EQ(question.DescriptionValue, "Hurry?");
    EXPECT_EQ(question.CurrencyItem->Count, 20u);
    EXPECT_TRUE(api->SpeedUps.empty()) << "nothing before the player agrees";
    // Agrees to the cost and also passes the toggle as set, which turns the question off for the
    // day.
    question.OnApplyWithToggleValueClick(true);

    EXPECT_EQ(api->SpeedUps.size(), 1u);
    EXPECT_EQ(Progress().InProgressCount, 0);
    // The event reports the price of the two crafts that were still open, not of the whole batch.
    EXPECT_EQ(heard->SpedUp, std::vector<std::uint64_t>{20});

    State::ItemList collected;
    std::optional<State::Item> left;
    // The finished batch has to be collected first, because a station that still holds one refuses
    // a new start.
    service->CollectCraftResult(Bench, collected, left);
    service->StartCraft(Bench, Plank, 3);
    ASSERT_EQ(Progress().InProgressCount, 3);
    // Three open crafts cost 30 gold. The backend took nothing for the first speed-up, so the 20
    // from before and these 10 are just enough.
    player.Give("gold", 10);
    // Clears the old question from the state. The call below then has to reach the backend without
    // anyone answering.
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{});
    service->SpeedUpByCurrency(Bench, Plank);
    EXPECT_EQ(api->SpeedUps.size(), 2u) << "the player said not to ask again today";
}

TEST_F(StationService, AFreeSpeedUpFinishesTheBatchAtOnce) {
    store->Dispatch(Model::FreeCraftRecipeAddedEvent{.Recipe = Plank});
    service->StartCraft(Bench, Plank, 2);
    // The player has no gold here. A free recipe is finished without asking the player or calling
    // the backend.
    service->SpeedUpByCurrency(Bench, Plank);
    EXPECT_EQ(Progress().NotCollected, 2);
    EXPECT_TRUE(api->SpeedUps.empty());
}

TEST_F(StationService, ARefusedSpeedUpLeavesTheBatchAsItWas) {
    // Marks the question as already declined for today, so the call goes on to the backend without
    // a confirmation.
    store->Dispatch(Model::EquipmentCraftCurrencySpendConfirmationDisabledChanged{.SkipTime = time->Current()});
    player.Put(InPocket(0), ItemOf("wood", 2));
    // Exactly the price of one craft, so the service's own check passes and the refusal comes from
    // the backend.
    player.Give("gold", 10);
    service->StartCraft(Bench, Plank, 1);
    api->Answer = GoodsPackUnpackStatus::NoCurrency;
    service->SpeedUpByCurrency(Bench, Plank);
    EXPECT_EQ(api->SpeedUps.size(), 1u);
    // The end time was not moved and no speed-up is announced, since both depend on success.
    EXPECT_EQ(Progress().InProgressCount, 1);
    EXPECT_TRUE(heard->SpedUp.empty());
    // The loading notice must be taken down after a refusal too, not just after a success.
    EXPECT_FALSE(UI::LoadingNotificationScope::IsActive(store));
}

} // namespace
} // namespace Orvane
