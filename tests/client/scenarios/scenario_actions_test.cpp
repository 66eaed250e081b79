/*
 * Executes scenario actions one at a time and checks what each leaves behind: a change in the
 * store, an event in the group, or an entry in a quest service or dialogue provider. The fixture
 * first fills the store with initial states and defines the services, since an action is added to
 * the group only when a test calls Run. Events end up in the listener's vectors and quest
 * additions in the recording service, while the two dialogue providers are the real ones and are
 * asked directly. The last test leaves actions out and calls the providers itself.
 */
#include <gtest/gtest.h>

#include "client/scenarios/dialogue_actions.h"
#include "client/scenarios/scenario_actions.h"
#include "client/scenarios/scenario_conditions.h"
#include "core/ids/id_of_name.h"
#include "model/battle/spawn_requests.h"
#include "model/npcs/dialogue_options.h"
#include "model/npcs/npc_messages_state.h"
#include "model/npcs/spawned_npcs_state.h"
#include "model/quests/collected_quest_item_notification.h"
#include "model/scenarios/quest_item_notification_state.h"
#include "model/scenarios/scenario_object_requests.h"
#include "platform/base/random/random.h"
#include "support/expected_log.h"
#include "support/scenarios/scenario_fixture.h"

namespace Orvane::Client::Scenarios {
namespace {

using Core::NpcId;
using Core::QuestId;

// Writes down what the actions send into the group.
struct Listener final : ObjectComponent {
    void OnSpawnUnit(const Model::SpawnUnitRequest& request) { Units.push_back(request); }
    void OnVisual(const Model::ScenarioObjectChangeVisualRequestEvent& request) { Visuals.push_back(request); }
    void OnQuestItem(const Model::ShowCollectedQuestItemNotification& request) { Notices.push_back(request); }

    std::vector<Model::SpawnUnitRequest> Units;
    std::vector<Model::ScenarioObjectChangeVisualRequestEvent> Visuals;
    std::vector<Model::ShowCollectedQuestItemNotification> Notices;

    ORVANE_HANDLERS(OnSpawnUnit, OnVisual, OnQuestItem)
};

// Only AddQuest leaves a trace. The other changes are dropped, so an action that used AddQuests
// for a batch would look here as if it had added nothing.
struct RecordingQuests final : Services::IQuestService {
    void AddQuest(QuestId id, State::QuestSource) override { Added.push_back(id); }
    void AddQuests(std::span<const QuestId>, State::QuestSource) override {}
    void RemoveQuest(QuestId) override {}
    void RemoveQuests(std::span<const QuestId>) override {}
    void AddQuestProgress(QuestId, int) override {}
    void MarkQuestInited(QuestId) override {}
    void MarkQuestCompleted(QuestId) override {}
    void ResetAllQuests() override {}
    State::QuestProgressChangedEvent GetQuestProgressChangedEvent(QuestId id, int delta) const override {
        return {.QuestId = id, .Delta = delta};
    }

    std::vector<QuestId> Added;
};

struct ScenarioActions : Testing::ScenarioTest {
    ScenarioActions() {
        // The tests dereference what Get returns without a null check, so a state they read has to
        // be initialised here before the action runs.
        store->Dispatch(InitializeState::Of<State::QuestsState>(), InitializeState::Of<State::ScenarioObjectsState>(),
                        InitializeState::Of<Model::SpawnedNpcsState>(), InitializeState::Of<Model::NpcsMessageState>(),
                        InitializeState::Of<Model::QuestItemCollectedNotificationState>());
        group->Define(MakeRef<Configuration::LocalizationProvider>(
            Configuration::LocalizationProvider::Table{{Core::IdOf<Core::UILocalizationId>("hello"), "Hello there"}}));
        group->Define(quests);
        group->Define(options);
        group->Define(messages);
        listener = Add<Listener>();
    }

    // Adds the action anew for each call, so what two calls share is what the store and the
    // providers keep. The caller wraps the parameters in AnyOf, because Execute takes them by
    // their interface.
    template <class Action>
    void Run(const auto& parameters) {
        const Handle<Action> action = Add<Action>();
        // The cast makes the call through the interface, so it compiles even where an action keeps
        // its override private. The id 9 is what the spawn test later finds in the request.
        static_cast<Rules::IScenarioAction&>(*action).Execute(Core::ScenarioId(9), parameters);
    }

    Ref<RecordingQuests> quests = MakeRef<RecordingQuests>();
    Ref<ScenarioDialogueOptionsProvider> options = MakeRef<ScenarioDialogueOptionsProvider>();
    Ref<ScenarioDialogueMessagesProvider> messages = MakeRef<ScenarioDialogueMessagesProvider>();
    Handle<Listener> listener;
};

TEST_F(ScenarioActions, AddAQuestOnlyWhenThePlayerHasNoneOfThatId) {
    // Quest 1 is left open and quest 2 is completed, so the loop below meets one quest of each
    // standing and, with 3, one the state does not know.
    store->Dispatch(State::QuestAddedEvent{.QuestId = QuestId(1)}, State::QuestAddedEvent{.QuestId = QuestId(2)},
                    State::QuestCompletedEvent{.QuestId = QuestId(2)});
    for (const int quest : {1, 2, 3}) {
        Run<AddQuestAction>(AnyOf<Rules::IActionParameters>(
            Rules::AddQuestActionParameters{.QuestId = QuestId(quest), .Source = State::QuestSource::Diary}));
    }
    // A completed quest still counts as one the player has, so 2 is held back just like 1.
    EXPECT_EQ(quests->Added, std::vector{QuestId(3)});
}

TEST_F(ScenarioActions, AChangeOfLookIsStoredAndSentToTheObjectsAtOnce) {
    Run<ScenarioChangeVisualAction>(AnyOf<Rules::IActionParameters>(Rules::ScenarioChangeVisualParameters{
        .InstanceId = 4, .State = State::ScenarioObjectVisualType::Visual2, .PlayAnimation = true}));
    EXPECT_EQ(State::GetObjectVisualTypeOrDefault(*store->Get<State::ScenarioObjectsState>(), 4),
              State::ScenarioObjectVisualType::Visual2);
    // The stored look serves objects that load later, and the event reaches those already there.
    // Both are needed, and the event goes out once.
    ASSERT_EQ(listener->Visuals.size(), 1u);
    EXPECT_EQ(listener->Visuals[0].Id, 4);
    EXPECT_TRUE(listener->Visuals[0].PlayAnimation);
}

TEST_F(ScenarioActions, AUnitIsAskedForWithTheScenarioAndTheEmptyUnitIsRefused) {
    {
        // The block ends the life of the expected log before the second call, so the error is
        // expected from the empty unit alone.
        const Testing::ExpectedLog refused(LogLevel::Error, "Cannot spawn unit with default UnitId");
        Run<SpawnUnitAction>(AnyOf<Rules::IActionParameters>(Rules::SpawnUnitParameters{}));
    }
    Run<SpawnUnitAction>(AnyOf<Rules::IActionParameters>(
        Rules::SpawnUnitParameters{.UnitId = Core::UnitId(5), .Position = {1, 0, 2}, .EulerY = 90}));
    // One request from two calls: the refused unit sent nothing.
    ASSERT_EQ(listener->Units.size(), 1u);
    EXPECT_EQ(listener->Units[0].ScenarioId, 9);
    EXPECT_EQ(listener->Units[0].EulerY, 90);
}

TEST_F(ScenarioActions, ACharacterKeepsItsFirstPlaceAndACollectedItemIsQueuedBelowTheTop) {
    // Both calls name character 3, first at x = 1 and then at x = 5. The stored x stays 1, so a
    // second spawn does not move a character that is already placed.
    for (const float x : {1.0f, 5.0f}) {
        Run<SpawnNpcAction>(AnyOf<Rules::IActionParameters>(
            Rules::SpawnNpcActionParameters{.NpcId = NpcId(3), .Position = {x, 0, 0}, .EulerY = 180}));
    }
    EXPECT_EQ(store->Get<Model::SpawnedNpcsState>()->Npcs.At(NpcId(3)).Position.x, 1);

    Run<ShowCollectedQuestItemAction>(AnyOf<Rules::IActionParameters>(
        Rules::ShowCollectedQuestItemActionParameters{.QuestItemId = Core::QuestItemId(6)}));
    EXPECT_EQ(store->Get<Model::QuestItemCollectedNotificationState>()->QuestItemId, Core::QuestItemId(6));
    ASSERT_EQ(listener->Notices.size(), 1u);
    EXPECT_EQ(listener->Notices[0].Notification, Rules::NotificationType::DiaryQuestItemCollected);
    // One less than the largest 32-bit signed integer, 2147483647, so exactly one priority can
    // still go above it.
    EXPECT_EQ(listener->Notices[0].Priority, 2147483646);
    // The request names a notification and leaves the screen unset.
    EXPECT_FALSE(listener->Notices[0].Screen);
}

TEST_F(ScenarioActions, OnlyShowDialogueAndSpendItemsQuestsRegisterAnAnswer) {
    // Quests 1 and 2 have the two types that yield an answer. Quests 3 and 4 share type 0, one
    // with empty parameters and one with none at all, and both must be passed over without a
    // failure.
    Configure<Rules::QuestRegistry>(R"({"1": {"Type": 45, "Parameters": {"DialogueId": 70}},
        "2": {"Type": 44, "Parameters": {}}, "3": {"Type": 0, "Parameters": {}}, "4": {"Type": 0}})");
    // Built on the same provider the group holds, so the condition sees what the action has just
    // registered.
    const Ref<Rules::IScenarioCondition> hasOption = MakeRef<HasDialogueOptionCondition>(options);
    for (const int quest : {1, 2, 3, 4}) {
        Run<RegisterDialogueOptionAction>(AnyOf<Rules::IActionParameters>(Rules::RegisterDialogueOptionParameters{
            .NpcId = NpcId(8), .QuestId = QuestId(quest), .SuccessDialogueId = Core::DialogueId(71)}));
        const bool registered = hasOption->IsSatisfied(
            AnyOf<Rules::IConditionParameters>(Rules::HasDialogOptionConditionParameters{.QuestId = QuestId(quest)}));
        EXPECT_EQ(registered, quest <= 2) << quest;
    }
    const auto answers = options->GetDialogueOptions(NpcId(8));
    ASSERT_EQ(answers.size(), 2u);
    // The answers come in the order they were registered. The first takes dialogue 70 from the
    // parameters of quest 1, not 71 from the action, while the second takes 71 from the action
    // because quest 2 names no dialogue. A cast to a reference throws on the wrong type, so the
    // kind of each answer is checked too.
    EXPECT_EQ(dynamic_cast<const Model::ShowDialogueDialogueOption&>(*answers[0]).DialogueId, Core::DialogueId(70));
    EXPECT_EQ(dynamic_cast<const Model::SpendItemQuestDialogueOption&>(*answers[1]).SuccessDialogue,
              Core::DialogueId(71));
    EXPECT_EQ(answers[1]->TutorialQuestChainIndexRestriction, 0);

    Run<UnregisterDialogueOptionAction>(
        AnyOf<Rules::IActionParameters>(Rules::UnregisterDialogueOptionParameters{.QuestId = QuestId(1)}));
    // Removal goes by quest, so the answer of quest 2 stays with the same character.
    EXPECT_EQ(options->GetDialogueOptions(NpcId(8)).size(), 1u);
}

TEST_F(ScenarioActions, TheFirstLinesOfAQuestStayAndACharacterStaysActiveWhileAnyQuestGivesItLines) {
    const Rules::DialogueMessages first{.FirstInteractionDialogueId = Core::DialogueId(1)};
    messages->RegisterOption(QuestId(1), NpcId(5), first);
    // Quest 1 already has lines, for character 5, so this second registration is ignored even
    // though it names another character. That is why character 6 has none below.
    messages->RegisterOption(QuestId(1), NpcId(6), {.FirstInteractionDialogueId = Core::DialogueId(2)});
    messages->RegisterOption(QuestId(2), NpcId(5), {.FirstInteractionDialogueId = Core::DialogueId(3)});
    EXPECT_FALSE(messages->HasDialogueMessages(NpcId(6)));
    EXPECT_EQ(messages->GetDialogueMessages(NpcId(5)).size(), 2u);
    // Quest 7 was not registered, and removing it must leave the others as they are.
    messages->UnregisterOption(QuestId(7));
    messages->UnregisterOption(QuestId(1));
    EXPECT_TRUE(messages->HasDialogueMessages(NpcId(5)));
    // With the lines of quest 1 gone, those of quest 2 move up to index 0, and character 5 stays
    // active through them.
    EXPECT_EQ(messages->GetDialogueMessages(NpcId(5))[0].FirstInteractionDialogueId, Core::DialogueId(3));

    // Gives the options something to lose, so that the check after Clear means something. The
    // messages still hold the lines of quest 2.
    options->RegisterOption(QuestId(1), NpcId(5), MakeRef<Model::ShowDefaultNpcDialogueOption>());
    messages->Clear();
    options->Clear();
    EXPECT_FALSE(messages->HasDialogueMessages(NpcId(5)));
    EXPECT_FALSE(options->HasOption(QuestId(1)));
}

} // namespace
} // namespace Orvane::Client::Scenarios
