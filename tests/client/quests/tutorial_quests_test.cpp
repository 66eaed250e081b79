/*
 * Runs the tutorial's quest sequence and the automatic quest tracking against a store and a quest
 * service, and reads the outcome back from the store's states. Both fixtures fill the store and
 * define the registries, and the tests add the controller afterwards, so a test can first bring
 * the store into the condition of a restart or a finished tutorial. Quest progress and events go
 * in; the active or tracked quest, the open quests, the notification and the unpacked packs come
 * out. Ids are made from names, so a name in the registry JSON and the same name in a test mean
 * the same quest.
 */
#include <gtest/gtest.h>

#include "battle/client/player/player_entity.h"
#include "client/quests/auto_tracking_controller.h"
#include "client/quests/tutorial_quest_sequence_controller.h"
#include "core/ids/id_of_name.h"
#include "model/flow/flow_events.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "model/items/item_received_state.h"
#include "model/screens/notification_state.h"
#include "services/quests/quest_service.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::Quests {
namespace {

using Core::IdOf;

Core::QuestId Quest(std::string_view name) {
    return IdOf<Core::QuestId>(name);
}

Core::GoodsPackConfigId Pack(std::string_view name) {
    return IdOf<Core::GoodsPackConfigId>(name);
}

// Notes the packs it is asked to open; each gives one potion.
struct Unpacker final : Data, Model::IClientGoodsPackService {
    Rules::GoodsPackUnpackingResult Unpack(const std::vector<Core::GoodsPackConfigId>& ids,
                                           Rules::UnpackingSource source, const Rules::GoodsPackDecorations&) override {
        EXPECT_EQ(source, Rules::UnpackingSource::Tutorial);
        // Appended and not replaced, so the list is the history of every call of a test, in the
        // order asked.
        Unpacked.insert(Unpacked.end(), ids.begin(), ids.end());
        Rules::GoodsPackUnpackingResult result;
        result.Status = Rules::GoodsPackUnpackStatus::Success;
        // One entry per pack and not one stack, so the count of shown items tells how many packs
        // stood behind a notification: "shield" with "common" gives two entries.
        result.NewItems.assign(ids.size(), State::Item{.Id = IdOf<Core::ItemId>("potion"), .Count = 1});
        return result;
    }
    void RegisterUnpackResult(const Rules::GoodsPackUnpackingResult&, Rules::UnpackingSource) override {}

    std::vector<Core::GoodsPackConfigId> Unpacked;
};

// A warden of a new player, in a loaded location, with a tutorial of three quests.
struct TutorialQuests : Testing::ContainerTest {
    TutorialQuests() {
        store->Dispatch(InitializeState::Of<State::TutorialState>(), InitializeState::Of<State::QuestsState>(),
                        InitializeState::Of<State::QuestTrackingState>(),
                        InitializeState(MakeRef<State::PlayerClassState>()),
                        InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::ItemReceivedNotificationState>());
        store->Dispatch(State::PlayerClassChangedEvent{.ClassId = IdOf<Core::ClassId>("warden")});
        // A warden's second quest gives "shield" and "common" but not "bow", and the third has no
        // reward at all, which covers the empty case.
        group->Define(Testing::MakeSingletonRegistry<Rules::StartTutorialRegistry>(R"({"QuestSequence": [
            {"QuestId": "first", "RewardId": "common"},
            {"QuestId": "second", "RewardId": "common",
             "RewardsByClasses": [{"ClassId": "warden", "GoodsPackId": "shield"},
                                  {"ClassId": "ranger", "GoodsPackId": "bow"}]},
            {"QuestId": "third"}]})"));
        unpacker = DefineNew<Unpacker>();
        questService = DefineNew<Services::QuestService>(store);
        // Both are in the group before a test adds the controller, which therefore finds the
        // location loaded and the player present when it starts.
        group->Define(Model::LoadCompleted::Instance());
        DefineNew<Battle::PlayerEntity>(Ecs::Entity());
    }

    // The progress comes first, then the completion. With the controller added, the next quest and
    // the rewards are there when this returns: the tests check them without stepping a frame.
    void Complete(Core::QuestId quest) {
        questService->AddQuestProgress(quest, 1);
        questService->MarkQuestCompleted(quest);
    }

    const State::TutorialState& Tutorial() { return *store->Get<State::TutorialState>(); }
    Rules::NotificationType Shown() { return store->Get<Model::NotificationState>()->ActiveNotification; }
    const Model::ItemReceivedNotificationState& Received() {
        return *store->Get<Model::ItemReceivedNotificationState>();
    }
    // Checks the source of each quest as it lists them, so a quest added under another source
    // fails the test that asks for the list.
    std::vector<Core::QuestId> Quests() {
        std::vector<Core::QuestId> ids;
        for (const auto& [id, quest] : store->Get<State::QuestsState>()->Quests) {
            EXPECT_EQ(quest.Source, State::QuestSource::Tutorial);
            ids.push_back(id);
        }
        return ids;
    }

    Ref<Unpacker> unpacker;
    Ref<Services::QuestService> questService;
};

TEST_F(TutorialQuests, ANewPlayerIsLedFromQuestToQuestWithItsClassRewardsUntilTheLastEndsTheTutorial) {
    // Adding the controller to a tutorial that has not begun is enough to start it, with no event
    // sent.
    Add<TutorialQuestSequenceController>();
    EXPECT_TRUE(Tutorial().IsTutorialStarted);
    EXPECT_EQ(Tutorial().ActiveQuestId, Quest("first"));
    EXPECT_EQ(Quests(), std::vector{Quest("first")});

    EXPECT_EQ(Shown(), Rules::NotificationType::None);

    // What a quest gives is shown at once, the packs it came from with it.
    Complete(Quest("first"));
    EXPECT_EQ(Tutorial().ActiveQuestId, Quest("second"));
    // The completed quest leaves the list, so only its successor is in it.
    EXPECT_EQ(Quests(), std::vector{Quest("second")});
    EXPECT_EQ(unpacker->Unpacked, std::vector{Pack("common")});
    EXPECT_EQ(Shown(), Rules::NotificationType::ItemReceived);
    EXPECT_EQ(Received().Items.size(), 1u);
    EXPECT_EQ(Received().GoodsPackConfigIds, std::vector{Pack("common")});
    // Sent with its default, the event sets the notification back to None. Without it the check
    // after the next quest could not tell a new window from the one still open.
    store->Dispatch(Model::ActiveNotificationChangedEvent{});

    Complete(Quest("second"));
    // The first "common" is from the first quest. The second quest then adds the pack of the class
    // and, after it, its own "common".
    EXPECT_EQ(unpacker->Unpacked, (std::vector{Pack("common"), Pack("shield"), Pack("common")}));
    EXPECT_EQ(Shown(), Rules::NotificationType::ItemReceived);
    EXPECT_EQ(Received().Items.size(), 2u) << "the class's reward and the common one are shown together";
    store->Dispatch(Model::ActiveNotificationChangedEvent{});
    Complete(Quest("third"));
    EXPECT_EQ(Shown(), Rules::NotificationType::None) << "a quest that gives nothing opens nothing";
    EXPECT_TRUE(Tutorial().IsTutorialCompleted);
    // A default id stands for no active quest.
    EXPECT_EQ(Tutorial().ActiveQuestId, Core::QuestId());
    EXPECT_TRUE(Quests().empty());
    // The last gives nothing.
    EXPECT_EQ(unpacker->Unpacked.size(), 3u);
}

TEST_F(TutorialQuests, AfterARestartAQuestCompletedBeforeTheStopIsFollowedUpOnce) {
    // Rebuilds by hand what a stopped client leaves behind: the first quest is started, added and
    // completed while no controller is there to follow it up.
    store->Dispatch(State::TutorialStartedEvent{.QuestId = Quest("first")});
    questService->AddQuest(Quest("first"), State::QuestSource::Tutorial);
    Complete(Quest("first"));
    Add<TutorialQuestSequenceController>();
    EXPECT_EQ(Tutorial().ActiveQuestId, Quest("second"));
    EXPECT_EQ(Quests(), std::vector{Quest("second")});
    // Exactly one pack: a reward given twice for the same quest would show here as a second
    // "common".
    EXPECT_EQ(unpacker->Unpacked, std::vector{Pack("common")});
}

TEST_F(TutorialQuests, ACompletedTutorialIsLeftAlone) {
    // Both events precede the controller, which would otherwise hand out the first quest as it
    // does for a new player.
    store->Dispatch(State::TutorialStartedEvent{.QuestId = Quest("first")}, State::TutorialCompletedEvent{});
    Add<TutorialQuestSequenceController>();
    EXPECT_TRUE(Quests().empty());
}

// The hand-tracked quest among the battle pass quests of day 2 of a pass.
struct AutoTracking : Testing::ContainerTest {
    AutoTracking() {
        store->Dispatch(InitializeState::Of<State::QuestsState>(), InitializeState::Of<State::QuestTrackingState>());
        // Each goal is 2, the amount that Finish adds in one call.
        group->Define(Testing::MakeRegistry<Rules::QuestRegistry>(
            R"({"daily_a": {"Type": 0, "Goal": 2}, "daily_b": {"Type": 0, "Goal": 2}, "weekly": {"Type": 0, "Goal": 2},
                "old": {"Type": 0, "Goal": 2}})"));
        group->Define(Testing::MakeRegistry<Rules::QuestVisualRegistry>(
            R"({"daily_a": {"SortingOrder": 2}, "daily_b": {"SortingOrder": 1}})"));
        // The daily lists go by day: "old" is in the first, and with Day at 2 the second entry,
        // with "daily_a" free and "daily_b" premium, is today's.
        group->Define(Testing::MakeRegistry<Rules::BattlePassQuestsRegistry>(R"({"pass": {
            "DailyQuests": [{"FreeQuests": [{"QuestId": "old"}]},
                            {"FreeQuests": [{"QuestId": "daily_a"}], "PremiumQuests": [{"QuestId": "daily_b"}]}],
            "WeeklyQuests": [{"FreeQuests": [{"QuestId": "weekly"}]}]}})"));
        for (const char* quest : {"daily_a", "daily_b", "weekly", "old"}) {
            questService.AddQuest(Quest(quest), State::QuestSource::BattlePass);
        }
    }

    // Left to the tests and not done in the constructor, so that one of them can run with no pass
    // state in the store.
    void StartPass() {
        const auto pass = MakeRef<State::BattlePassState>();
        pass->CurrentBattlePassId = IdOf<Core::BattlePassId>("pass");
        pass->Day = 2;
        store->Dispatch(InitializeState(pass));
    }
    void Track(std::string_view quest) {
        store->Dispatch(State::TargetQuestChangedEvent{.QuestId = quest.empty() ? Core::QuestId() : Quest(quest)});
    }
    Core::QuestId Tracked() { return store->Get<State::QuestTrackingState>()->QuestId; }
    // Only fills the progress and does not mark the quest completed; a reached goal alone lets the
    // tracking move on.
    void Finish(std::string_view quest) { questService.AddQuestProgress(Quest(quest), 2); }

    Services::QuestService questService{store};
};

TEST_F(AutoTracking, TheHandTrackedQuestMovesOnToTodaysFreeQuestsFirstAndIsClearedWhenNoneIsLeft) {
    StartPass();
    Add<AutoTrackingController>();
    // It never starts tracking by itself.
    Finish("old");
    EXPECT_EQ(Tracked(), Core::QuestId());

    // An open quest of this week stays tracked.
    Track("weekly");
    // Changes the quests while "weekly" still stands at 0 of 2, so the controller has a reason to
    // look again but none to move.
    Finish("daily_b");
    EXPECT_EQ(Tracked(), Quest("weekly"));

    // Done: today's free quest comes before this week's, whatever the visual order.
    Finish("weekly");
    // "old", "daily_b" and "weekly" have reached their goals by now, which leaves "daily_a" as the
    // open one.
    EXPECT_EQ(Tracked(), Quest("daily_a"));
    Finish("daily_a");
    EXPECT_EQ(Tracked(), Core::QuestId());
}

TEST_F(AutoTracking, WithoutABattlePassTheHandTrackedQuestIsClearedOnTheNextChange) {
    Add<AutoTrackingController>();
    Track("daily_a");
    // "daily_a" is still open at 0 of 2, but without a pass there is no list to find it in.
    // Finishing another quest is the change that makes the controller look.
    Finish("old");
    EXPECT_EQ(Tracked(), Core::QuestId());
}

} // namespace
} // namespace Orvane::Client::Quests
