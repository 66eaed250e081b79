#include <gmock/gmock.h>

#include "client/multiclass/client_multiclass_service.h"
#include "client/multiclass/multiclass_controllers.h"
#include "model/crafting/free_craft_state.h"
#include "model/multiclass/multiclass_create_state.h"
#include "model/multiclass/multiclass_events.h"
#include "model/quests/quest_progress.h"
#include "platform/base/types/scalars.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "services/quests/quest_service.h"
#include "state/inventory/currency_state.h"
#include "state/quests/quests_state.h"
#include "support/analytics/analytics_fixture.h"

namespace Orvane::Client::Multiclass {
namespace {

using Rules::GoodsPackUnpackStatus;
using Rules::MulticlassCreateFailReason;
using Rules::MulticlassQuestSkipFailReason;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

const Core::ClassId Warden{1};
const Core::ClassId Ranger{2};
const Core::ClassId Mystic{3};
const Core::ClassId Sentinel{12}; // the warden and the ranger
const Core::ClassId Warlock{13};  // the warden and the mystic
const Core::QuestId FirstQuest{7};
const Core::QuestId SecondQuest{8};

// Answers what it is told to and counts the calls.
struct ScriptedPlayerService final : Services::IGoodsPackPlayerServiceApi {
    Task<GoodsPackUnpackStatus> ResetClassStatsAsync(Core::ClassId) override { co_return GoodsPackUnpackStatus::None; }
    Task<GoodsPackUnpackStatus> ChangeNameAsync(std::string) override { co_return GoodsPackUnpackStatus::None; }
    Task<GoodsPackUnpackStatus> SkipMulticlassQuestAsync() override {
        ++skips;
        co_return answer;
    }
    Task<GoodsPackUnpackStatus> CreateMulticlassAsync(std::vector<Core::ClassId> classIds) override {
        created.push_back(std::move(classIds));
        co_return answer;
    }

    GoodsPackUnpackStatus answer = GoodsPackUnpackStatus::Success;
    int skips = 0;
    std::vector<std::vector<Core::ClassId>> created;
};

// Runs the command at once, as in local play, and keeps what it was asked to reload.
struct RecordingOrchestrator final : Services::IMetaStoreTransactionOrchestrator {
    Task<> Process(Callback<Task<>()> command, Callback<bool()>, std::vector<Type> statesToUpdate) override {
        refreshed.push_back(std::move(statesToUpdate));
        return command();
    }

    std::vector<std::vector<Type>> refreshed;
};

struct ActiveQuests final : Model::IActiveQuestsProvider {
    const std::vector<Core::QuestId>& GetActiveQuests() override { return Quests; }

    std::vector<Core::QuestId> Quests;
};

// Three classes that make two multiclasses at level 3 and above; the first needs a quest that may be skipped for 4
// gems, the second one that may not. A multiclass costs 8 gems and starts 4 levels above level 1.
struct Multiclasses : Testing::AnalyticsTest {
    Multiclasses() {
        Configure<Rules::MulticlassRegistry>(R"({"1": {"MinClassLevel": 3, "UnlockClassLevelDelta": 4,
            "CreateCost": {"Id": "gems", "Count": 8}, "SkipQuestCost": {"Id": "gems", "Count": 4},
            "QuestsRestrictions": [{"QuestId": 7, "IsSkippable": true}, {"QuestId": 8}]}})");
        Configure<Rules::ClassMulticlassPairRegistry>(R"({"12": {"ClassReference1": 1, "ClassReference2": 2},
            "13": {"ClassReference1": 3, "ClassReference2": 1}})");
        Testing::AddEntries(*player.Classes, R"({"1": {}, "2": {}, "3": {}, "12": {"StartSkills": [5, 6]}, "13": {}})");
        store->Dispatch(InitializeState::Of<State::QuestsState>(), InitializeState::Of<Model::MulticlassCreateState>());
        for (const Core::ClassId id : {Warden, Ranger, Mystic}) {
            store->Dispatch(State::PlayerClassOpenedEvent{.ClassId = id},
                            State::PlayerClassLevelChangedEvent{.ClassId = id, .LevelDelta = 2});
        }
        Build<Rules::MulticlassService>();
        group->Define(Ref<Services::IGoodsPackPlayerServiceApi>(api));
        group->Define(Ref<Services::IMetaStoreTransactionOrchestrator>(orchestrator));
        service = Build<ClientMulticlassService>();
    }

    void CompleteFirstQuest() const {
        store->Dispatch(State::QuestAddedEvent{.QuestId = FirstQuest},
                        State::QuestCompletedEvent{.QuestId = FirstQuest});
    }
    int Level(Core::ClassId id) const { return store->Get<State::PlayerClassState>()->ClassLevels.GetOrDefault(id); }
    void MakeFree() const {
        store->Dispatch(Model::FreeCraftScreenAddedEvent{.ScreenType = Rules::ScreenType::MultiClassCreate});
    }

    Ref<ScriptedPlayerService> api = MakeRef<ScriptedPlayerService>();
    Ref<RecordingOrchestrator> orchestrator = MakeRef<RecordingOrchestrator>();
    Ref<ClientMulticlassService> service;
};

TEST_F(Multiclasses, APairTheRuleRefusesNeverReachesTheBackend) {
    struct Case {
        const char* What;
        std::vector<Core::ClassId> Classes;
        MulticlassCreateFailReason Reason;
    };
    for (const Case& c : {
             Case{"one class", {Warden}, MulticlassCreateFailReason::InvalidCombination},
             Case{"three classes", {Warden, Ranger, Mystic}, MulticlassCreateFailReason::InvalidCombination},
             Case{"a pair that makes nothing", {Ranger, Mystic}, MulticlassCreateFailReason::InvalidCombination},
             Case{
                 "a good pair before its quest", {Ranger, Warden}, MulticlassCreateFailReason::InvalidQuestRestriction},
         }) {
        const Rules::MulticlassCreateResult result = service->CreateAsync(c.Classes).Result();
        EXPECT_EQ(result.FailReason, c.Reason) << c.What;
        EXPECT_EQ(result.MulticlassId, Core::ClassId()) << c.What;
    }
    player.Give("gems", 100);
    EXPECT_EQ(service->CreateAsync({Warden, Ranger}).Result().FailReason,
              MulticlassCreateFailReason::InvalidQuestRestriction)
        << "whatever the currency";
    EXPECT_THAT(api->created, IsEmpty());
    EXPECT_THAT(orchestrator->refreshed, IsEmpty());
}

TEST_F(Multiclasses, TheBackendsAnswerDecidesAndTheRulesClassAndCostStay) {
    CompleteFirstQuest();
    player.Give("gems", 8);
    struct Case {
        GoodsPackUnpackStatus Answer;
        MulticlassCreateFailReason Reason;
    };
    for (const Case& c :
         {Case{GoodsPackUnpackStatus::InvalidArguments, MulticlassCreateFailReason::InvalidQuestRestriction},
          Case{GoodsPackUnpackStatus::NoResources, MulticlassCreateFailReason::InvalidQuestRestriction},
          Case{GoodsPackUnpackStatus::NoCurrency, MulticlassCreateFailReason::NotEnoughCurrency},
          Case{GoodsPackUnpackStatus::Success, MulticlassCreateFailReason::None}}) {
        api->answer = c.Answer;
        const Rules::MulticlassCreateResult result = service->CreateAsync({Ranger, Warden}).Result();
        EXPECT_EQ(result.FailReason, c.Reason) << EnumToString(c.Answer);
        EXPECT_EQ(result.MulticlassId, Sentinel) << EnumToString(c.Answer);
        EXPECT_EQ(result.CreateCost.Count, 8u) << EnumToString(c.Answer);
    }
    ASSERT_THAT(api->created, SizeIs(4));
    EXPECT_THAT(api->created[0], ElementsAre(Ranger, Warden)) << "in the order chosen";
    EXPECT_THAT(orchestrator->refreshed.back(),
                ElementsAre(StateTypeOf<State::CurrencyState>(), StateTypeOf<State::PlayerClassState>()));
}

TEST_F(Multiclasses, AFreeScreenOpensTheClassOnlyWhenTheCurrencyIsShort) {
    CompleteFirstQuest();
    MakeFree();
    const Rules::MulticlassCreateResult result = service->CreateAsync({Warden, Ranger}).Result();
    EXPECT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.MulticlassId, Sentinel);
    EXPECT_EQ(Level(Sentinel), 5) << "level 1 and the four levels of a new multiclass";
    EXPECT_EQ(player.Count("gems"), 0u);
    EXPECT_THAT(api->created, IsEmpty());

    player.Give("gems", 8);
    store->Dispatch(State::QuestAddedEvent{.QuestId = SecondQuest}, State::QuestCompletedEvent{.QuestId = SecondQuest});
    EXPECT_TRUE(service->CreateAsync({Mystic, Warden}).Result().IsSuccess());
    EXPECT_THAT(api->created, SizeIs(1)) << "held currency is paid through the backend";
}

TEST_F(Multiclasses, AQuestIsSkippedOnlyWhereTheRuleAllows) {
    EXPECT_EQ(service->SkipQuestAsync().Result().FailReason, MulticlassQuestSkipFailReason::NotEnoughCurrency);
    EXPECT_EQ(api->skips, 0);

    player.Give("gems", 4);
    api->answer = GoodsPackUnpackStatus::InvalidArguments;
    Rules::MulticlassQuestSkipResult result = service->SkipQuestAsync().Result();
    EXPECT_EQ(result.FailReason, MulticlassQuestSkipFailReason::NotSkippable);
    EXPECT_EQ(result.QuestId, FirstQuest);
    EXPECT_EQ(result.SkipCost.Count, 4u);
    api->answer = GoodsPackUnpackStatus::Success;
    EXPECT_TRUE(service->SkipQuestAsync().Result().IsSuccess());
    EXPECT_EQ(api->skips, 2);
    EXPECT_THAT(orchestrator->refreshed.back(),
                ElementsAre(StateTypeOf<State::CurrencyState>(), StateTypeOf<State::PlayerClassState>(),
                            StateTypeOf<State::QuestsState>()));

    CompleteFirstQuest();
    result = service->SkipQuestAsync().Result();
    EXPECT_EQ(result.FailReason, MulticlassQuestSkipFailReason::NotSkippable) << "a completed quest";
    EXPECT_EQ(result.QuestId, Core::QuestId());
    EXPECT_EQ(api->skips, 2);
}

TEST_F(Multiclasses, AFreeScreenCompletesTheQuestWithoutPaying) {
    MakeFree();
    EXPECT_TRUE(service->SkipQuestAsync().Result().IsSuccess());
    const State::QuestState* quest = store->Get<State::QuestsState>()->Quests.Find(FirstQuest);
    ASSERT_TRUE(quest) << "added before it is completed";
    EXPECT_TRUE(quest->IsCompleted);
    EXPECT_EQ(quest->Source, State::QuestSource::MulticlassUnlock);
    EXPECT_EQ(api->skips, 0);
}

TEST_F(Multiclasses, TheChoiceAppendsRemovesTheFirstAndResets) {
    const auto choice = store->Get<Model::MulticlassCreateState>();
    store->Dispatch(Model::MulticlassCreateClassTargetAddedEvent{.ClassId = Warden},
                    Model::MulticlassCreateClassTargetAddedEvent{.ClassId = Warden},
                    Model::MulticlassCreateClassTargetRemovedEvent{.ClassId = Ranger},
                    Model::MulticlassCreateFractionChangedEvent{.FractionId = Core::FractionId{4}},
                    Model::MulticlassCreateRoleChangedEvent{.RoleId = Core::RoleId{5}});
    EXPECT_THAT(choice->SelectedClasses, ElementsAre(Warden, Warden));
    store->Dispatch(Model::MulticlassCreateClassTargetRemovedEvent{.ClassId = Warden});
    EXPECT_THAT(choice->SelectedClasses, ElementsAre(Warden));
    EXPECT_EQ(choice->SelectedRoleId, Core::RoleId{5});
    store->Dispatch(Model::MulticlassCreateResetEvent{});
    EXPECT_THAT(choice->SelectedClasses, IsEmpty());
    EXPECT_EQ(choice->SelectedFractionId, Core::FractionId());
    EXPECT_EQ(choice->SelectedRoleId, Core::RoleId());
}

struct MulticlassQuests : Multiclasses {
    MulticlassQuests() {
        group->Define(Ref<Services::IQuestService>(MakeRef<Services::QuestService>(store)));
        group->Define(Ref<Model::IActiveQuestsProvider>(active));
    }

    std::vector<Core::QuestId> Held() const { return store->Get<State::QuestsState>()->Quests.Keys(); }
    void Open(Core::ClassId id) const { store->Dispatch(State::PlayerClassOpenedEvent{.ClassId = id}); }

    Ref<ActiveQuests> active = MakeRef<ActiveQuests>();
};

TEST_F(MulticlassQuests, ThePlayerCarriesTheQuestOfTheNextMulticlassOnly) {
    Add<MulticlassUnlockQuestsController>();
    ASSERT_THAT(Held(), ElementsAre(FirstQuest));
    EXPECT_EQ(store->Get<State::QuestsState>()->Quests.At(FirstQuest).Source, State::QuestSource::MulticlassUnlock);

    active->Quests = {FirstQuest};
    store->Dispatch(State::PlayerClassLevelChangedEvent{.ClassId = Warden, .LevelDelta = 1});
    EXPECT_THAT(Held(), ElementsAre(FirstQuest)) << "a level opens no class";
    Open(Sentinel);
    EXPECT_THAT(Held(), ElementsAre(SecondQuest)) << "the first, still short of its goal, goes";

    active->Quests = {SecondQuest};
    Open(Warlock);
    EXPECT_THAT(Held(), ElementsAre(SecondQuest)) << "the last restriction serves every further multiclass";
}

TEST_F(MulticlassQuests, AQuestHeldAlreadyIsNotAddedAgainAndADoneOneStays) {
    CompleteFirstQuest();
    Open(Sentinel);
    Add<MulticlassUnlockQuestsController>();
    EXPECT_THAT(Held(), ElementsAre(FirstQuest, SecondQuest)) << "a completed quest is no longer active";
    EXPECT_TRUE(store->Get<State::QuestsState>()->Quests.At(FirstQuest).IsCompleted);
}

TEST_F(Multiclasses, TheAnalyticsReportMakingSkippingAndSkills) {
    Add<MulticlassAnalyticsController>();
    store->Dispatch(
        State::PlayerSelectedClassSkillChangedEvent{.ClassId = Sentinel, .Index = 0, .SkillId = Core::SkillId{5}},
        State::PlayerSelectedClassSkillChangedEvent{.ClassId = Sentinel, .Index = 1, .SkillId = Core::SkillId{6}});
    group->Send(Model::MulticlassCreatedEvent::WithValue(Sentinel));
    group->Send(Model::MulticlassUnlockSlotEvent::WithValue({.Id = Testing::ItemIdOf("gems"), .Count = 4}));
    group->Send(Model::MulticlassSelectedSkillChangedEvent::WithValue(Sentinel));
    const auto lines = analytics->Of("orvane_multiclass");
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_THAT(lines[0], HasSubstr("event_id=unlock_multiclass"));
    EXPECT_THAT(lines[0], HasSubstr("target_class_id=12"));
    EXPECT_THAT(lines[1], HasSubstr("event_id=multiclass_change_skills"));
    EXPECT_THAT(lines[1], HasSubstr("skill_id_1=5 skill_id_2=6 skill_id_3=0"));
    const auto spent = analytics->Of("orvane_hard_currency_spend");
    ASSERT_THAT(spent, SizeIs(1));
    EXPECT_THAT(spent[0], HasSubstr("event_id=multiclass_slot_opened"));
    EXPECT_THAT(spent[0], HasSubstr("currency_value=4"));
}

} // namespace
} // namespace Orvane::Client::Multiclass
