/*
 * Runs the goods pack operations in process against the local store and checks their prices, their
 * refusals and the state they leave. The fixture fills the registries with small prices and
 * installs the services; most tests then take an interface from the group and wait for each
 * result. Steps within a test depend on what earlier ones spent or changed, so they cannot be
 * reordered freely.
 */
#include <gtest/gtest.h>

#include "rules/client_core/multiclass_registries.h"
#include "services/goods_packs/embedded_apis.h"
#include "services/goods_packs/goods_pack_services_activator.h"
#include "services/goods_packs/wire/converter.h"
#include "services/grpc/cluster_connector.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diary_events.h"
#include "state/player/player_state.h"
#include "state/quests/quests_state.h"
#include "support/goods_packs/goods_pack_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Services {

namespace {

using namespace Rules;
using enum GoodsPackUnpackStatus;
using Testing::ItemOf;

constexpr int Anvil = 9;
constexpr Core::GlobalMapNodeId Node{1};

struct EmbeddedGoodsPacks : Testing::GoodsPackTest {
    EmbeddedGoodsPacks() {
        Testing::AddEntries(*player.Classes, R"({"7": {"ResetStatsItemId": "gold"}, "12": {}})");
        Configure<StatRegistry>(R"({"1": {}})");
        // A spent stat point costs 2 × 5 gold to reset, so the three points of the reset test come
        // to 30.
        Configure<StatLevelUpRegistry>(R"({"1": {"SingleStatPointResetCost": 5,
            "CostIncreaseParameters": {"DefaultValue": {"DefaultDelta": 2}}}})");
        Configure<PlayerNameChangePriceRegistry>(R"({"1": {"ChangeNamePrice": {"Id": "gold", "Count": 10}}})");
        // The chest has two tiers. The price of an upgrade stands on the tier it leads to, so
        // going from the first to the second costs 20.
        Configure<EquipmentItemRegistry>(R"({"chest": {"TierConfigs": [
            {"CraftConfig": {"CraftRecipes": [{"RecipeId": 4, "SpeedUpCost": {"Id": "gold", "Count": 3}}]}},
            {"UpgradeCurrencyPrice": {"Id": "gold", "Count": 20}}]}})");
        Configure<GlobalMapNodeRegistry>(R"({"1": {}})");
        // Only tier 2 has ranks, and it ends at rank 1. The cost lists go by the current rank:
        // their first entries, 7 gold and 4 wood, pay for the step from rank 0.
        Configure<GlobalMapNodeRankRegistry>(R"({"1": {"LocationMaxRank": [{"Tier": 2, "MaxRank": 1}],
            "UpgradeConfigs": [{"UpgradeCurrencyByRank": [{"Id": "gold", "Count": 7}],
                                "UpgradeItemCostByRank": [[{"Id": "wood", "Count": 4}]]}]}})");
        Configure<EnterRewardsRegistry>(R"({"1": {"Version": 1, "Rewards": ["coin", "coin"]}})");
        Configure<Configuration::TimeRegistry>(R"({"1": {}})");
        Configure<UnpackingCurrencyConfigRegistry>(R"({"coin": {"Currency": [{"Id": "gold", "Count": 1}]}})");
        Configure<MulticlassRegistry>(R"({"1": {"MinClassLevel": 3, "CreateCost": {"Id": "gold", "Count": 8},
            "SkipQuestCost": {"Id": "gold", "Count": 4}, "QuestsRestrictions": [{"QuestId": 1, "IsSkippable": true}]}})");
        Configure<ClassMulticlassPairRegistry>(R"({"12": {"ClassReference1": 1, "ClassReference2": 2}})");
        DefineStates<State::PlayerClassStatsState, State::GlobalMapState, State::EnterRewardsState, State::QuestsState,
                     State::DiariesState>();
        Build<MulticlassService>();
        DefineNew<AnonymousConnector>();
        Install(&GoodsPackServicesActivator::Install);
    }

    // The operation is refused one coin short, and takes the whole price otherwise.
    void ExpectPrice(std::uint32_t price, const std::function<Task<GoodsPackUnpackStatus>()>& operation) {
        // The player must hold no gold on entry, and holds none afterwards, so calls can follow
        // one another. The operation runs twice, so the refused run must leave everything as it
        // was. For a price of 30, it is refused at 29 gold, then succeeds at 30 and leaves 0.
        player.Give("gold", static_cast<int>(price - 1));
        EXPECT_EQ(operation().Result(), NoCurrency);
        EXPECT_EQ(player.Count("gold"), price - 1);
        player.Give("gold", 1);
        EXPECT_EQ(operation().Result(), Success);
        EXPECT_EQ(player.Count("gold"), 0u);
    }

    // A member initializer runs before the constructor's body, so the test clock is defined before
    // the services are built there.
    Ref<Testing::TestTime> time = DefineNew<Testing::TestTime>();
};

TEST_F(EmbeddedGoodsPacks, ResetStatsAndChangeTheName) {
    const auto api = group->Cast<IGoodsPackPlayerServiceApi>();
    const Core::ClassId mage(7);
    // With no stat of the class ever raised the reset is refused, unlike the repeat after a paid
    // reset below, which succeeds for free.
    EXPECT_EQ(api->ResetClassStatsAsync(mage).Result(), InvalidArguments);
    store->Dispatch(State::PlayerClassStatLevelChangedEvent{.ClassId = mage, .StatId = Core::StatId(1), .Delta = 3});

    ExpectPrice(3 * 2 * 5, [&] { return api->ResetClassStatsAsync(mage); });
    EXPECT_EQ(api->ResetClassStatsAsync(mage).Result(), Success) << "nothing is spent now, so it is free";
    ExpectPrice(10, [&] { return api->ChangeNameAsync("Ilse"); });
    EXPECT_EQ(store->Get<State::PlayerState>()->Name, "Ilse");
    // One class does not make a pair.
    EXPECT_EQ(api->CreateMulticlassAsync({mage}).Result(), InvalidArguments);
}

TEST_F(EmbeddedGoodsPacks, SkipTheQuestAndMakeAMulticlass) {
    const auto api = group->Cast<IGoodsPackPlayerServiceApi>();
    // Given in the reverse of the registry's order, 1 then 2, to show that the pair is found
    // either way.
    const std::vector pair{Core::ClassId(2), Core::ClassId(1)};
    for (const Core::ClassId id : pair) {
        // Two levels are enough to meet MinClassLevel 3, which leaves the quest as the only
        // obstacle.
        store->Dispatch(State::PlayerClassLevelChangedEvent{.ClassId = id, .LevelDelta = 2});
    }
    EXPECT_EQ(api->CreateMulticlassAsync(pair).Result(), InvalidArguments) << "the quest stands before it";

    ExpectPrice(4, [&] { return api->SkipMulticlassQuestAsync(); });
    EXPECT_EQ(api->SkipMulticlassQuestAsync().Result(), InvalidArguments) << "nothing left to skip";
    ExpectPrice(8, [&] { return api->CreateMulticlassAsync(pair); });
    EXPECT_TRUE(store->Get<State::PlayerClassState>()->ClassLevels.Find(Core::ClassId(12)));
    EXPECT_EQ(api->CreateMulticlassAsync(pair).Result(), InvalidArguments) << "made already";
}

TEST_F(EmbeddedGoodsPacks, UpgradeAStationAndSpeedUpItsCraft) {
    const auto api = group->Cast<IGoodsPackEquipmentServiceApi>();
    const Core::RecipeId recipe(4);
    // Refused because no such container exists until the chest is added.
    EXPECT_EQ(api->UpgradeEquipmentAsync(Anvil).Result(), InvalidArguments);
    player.AddChest(Anvil);
    EXPECT_EQ(api->SpeedUpCraftAsync(Anvil, recipe).Result(), InvalidArguments);
    const DateTime now = DateTime::UtcNow();
    // The batch of three is halfway through its 30 seconds. Two items still count as unfinished,
    // so speeding it up costs 2 × 3 gold.
    const State::EquipmentCraftState batch{4, now.AddSeconds(-15), now.AddSeconds(15), 3};
    store->Dispatch(State::EquipmentCraftChangedEvent{.ContainerId = Anvil, .CraftState = batch});
    EXPECT_EQ(api->SpeedUpCraftAsync(Anvil, Core::RecipeId(5)).Result(), InvalidArguments);

    ExpectPrice(2 * 3, [&] { return api->SpeedUpCraftAsync(Anvil, recipe); });
    EXPECT_EQ(api->SpeedUpCraftAsync(Anvil, recipe).Result(), InvalidArguments);
    ExpectPrice(20, [&] { return api->UpgradeEquipmentAsync(Anvil); });
    EXPECT_EQ(api->UpgradeEquipmentAsync(Anvil).Result(), InvalidArguments) << "the top tier";
}

TEST_F(EmbeddedGoodsPacks, RaiseAndLowerANode) {
    const auto api = group->Cast<IGoodsPackGlobalMapServiceApi>();
    EXPECT_EQ(api->UpgradeNodeRankAsync(Node, 2).Result(), InvalidArguments);
    store->Dispatch(State::NodeInitEvent{.NodeId = Node});
    EXPECT_EQ(api->UpgradeNodeRankAsync(Node, 1).Result(), InvalidArguments) << "a tier without ranks";
    // The player has neither wood nor gold here, and the answer names the wood: items are checked
    // before currency.
    EXPECT_EQ(api->UpgradeNodeRankAsync(Node, 2).Result(), NoResources);
    // One more than the price of 4. If the attempt refused for gold inside ExpectPrice took any
    // wood, too little would be left for the second attempt.
    player.Put(Testing::InPocket(0), ItemOf("wood", 5));

    ExpectPrice(7, [&] { return api->UpgradeNodeRankAsync(Node, 2); });
    EXPECT_EQ(player.Count("wood"), 1u);
    // Rank 1 is the top of tier 2. The way down asks no price and ends at rank 0, where the node
    // started.
    EXPECT_EQ(api->UpgradeNodeRankAsync(Node, 2).Result(), InvalidArguments);
    EXPECT_EQ(api->DowngradeNodeRankAsync(Node).Result(), Success);
    EXPECT_EQ(api->DowngradeNodeRankAsync(Node).Result(), InvalidArguments);
}

TEST_F(EmbeddedGoodsPacks, GiveOneEnterRewardADay) {
    const auto collect = [&](int index) {
        const auto result = group->Cast<IGoodsPackEnterRewardsServiceApi>()->CollectRewardsAsync(index).Result();
        // The result is converted to its wire form and back, so a field lost on the way would show
        // up here.
        EXPECT_EQ(result, Converter::Convert(Converter::Convert(result))) << "as the backend would answer";
        return result.Status;
    };
    time->JumpTo(DateTime(2025, 3, 1).AddHours(12));
    // A braced list is evaluated from left to right, so the calls run as written. Reward 1 is
    // refused while 0 is still due, 0 is given once, and 1 then has to wait for the next day.
    EXPECT_EQ((std::vector{collect(1), collect(0), collect(0), collect(1)}),
              (std::vector{InvalidArguments, Success, InvalidArguments, InvalidArguments}));
    time->Skipped += TimeSpan::FromDays(1);
    EXPECT_EQ(collect(1), Success);
    time->Skipped += TimeSpan::FromDays(1);
    // Another day has passed, so only the index is at fault: the two rewards are 0 and 1.
    EXPECT_EQ(collect(2), InvalidArguments) << "no such reward";
    EXPECT_EQ(player.Count("gold"), 2u);
}

TEST_F(EmbeddedGoodsPacks, CollectEachDiaryRewardOnce) {
    Configure<DiaryRegistry>(R"({"1": {"Stages": [2]}})");
    // The stage and its quest chain each have a free and a premium reward of one gold, four in
    // all.
    Configure<DiaryStageRegistry>(R"({"2": {"RewardId": "coin", "PremiumRewardId": "coin",
        "QuestChains": [{"QuestChainId": 3, "RewardId": "coin", "PremiumRewardId": "coin"}]}})");
    Configure<QuestChainRegistry>(R"({"3": {}})");
    Build<DiariesProvider>();
    Build<DiaryRewardsCollectService>();
    const auto api = Build<EmbeddedGoodsPackDiaryServiceApi>();
    EXPECT_EQ(api->CollectDiaryRewardsAsync(1).Result().Status, InvalidArguments);
    // Index 1 lies past the only stage, at index 0, which opens the rewards of that stage and its
    // chain.
    store->Get<State::DiariesState>()->DiaryProgressStates[Core::DiaryId(1)].ActiveStageIndex = 1;

    EXPECT_EQ(api->CollectQuestChainRewardsAsync(1, 3).Result().Status, Success);
    EXPECT_EQ(api->CollectQuestChainRewardsAsync(1, 3).Result().Status, InvalidArguments);
    EXPECT_EQ(api->CollectStageRewardsAsync(1, 2).Result().Status, Success);
    EXPECT_EQ(player.Count("gold"), 2u);
    store->Dispatch(State::DiaryPremiumAddedEvent{.DiaryId = Core::DiaryId(1)});
    // Premium opens the two premium rewards, and this call collects both. The repeat finds nothing
    // left but still succeeds, unlike a repeated collection of a single reward, and the gold stays
    // at 4.
    api->CollectDiaryRewardsAsync(1).Result();
    EXPECT_EQ(api->CollectDiaryRewardsAsync(1).Result().Status, Success);
    EXPECT_EQ(player.Count("gold"), 4u);
}

TEST_F(EmbeddedGoodsPacks, AMazeSeasonRewardsALimitedNumberOfClasses) {
    // Two classes each have a reward due, but the limit is one per player. A single coin is paid,
    // and the entries of both classes are cleared.
    for (const int classId : {1, 2}) {
        store->Dispatch(State::MazeSeasonRewardsChangedEvent{
            .ClassId = Core::ClassId(classId), .RewardId = Pack("coin"), .MaxRewardPlacePerPlayer = 1});
    }
    const auto progress = store->Get<State::MazeSeasonProgressState>();

    const auto season =
        GoodsPackMazeOperations::CollectSeasonReward(*store, *group->Cast<IGoodsPackUnpackingService>(), *progress);

    EXPECT_TRUE(season.IsLimited);
    EXPECT_EQ(player.Count("gold"), 1u);
    EXPECT_EQ(progress->ClassToInfo.Count(), 0);
}

} // namespace

} // namespace Orvane::Services
