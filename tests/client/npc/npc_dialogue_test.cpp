/*
 * Checks how a talk with an NPC is put together, queued, shown and answered.
 * NpcInteractionDialogueCreateService builds the parameters from preset and scenario providers,
 * DialogueOrchestratorService keeps the queue and writes the open dialogue into NPCDialogueState,
 * ShowNpcDialogueController turns that state into a screen, and the execute service carries out
 * the chosen option. World answers the availability, reputation and tutorial questions, so a test
 * locks a shop by adding it to a set. The talk tests inspect the parameters without opening a
 * dialogue.
 */
#include <gtest/gtest.h>

#include "client/npc/dialogue_creation.h"
#include "client/npc/dialogue_option_execution.h"
#include "client/npc/dialogue_option_providers.h"
#include "client/npc/dialogue_orchestration.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "platform/base/exception.h"
#include "support/container/container_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Client::Npc {
namespace {

using Model::DialogueParameters;
using Rules::ScreenType;

// These two ids are repeated as plain numbers in the registries that the fixture configures, so
// both places have to change together.
constexpr Core::NpcId Smith(3);
constexpr Core::NpcShopId Forge(7);
constexpr Core::ReputationRestrictionId Renown(40);

// Everything is available; the player has no renown at all.
struct World final : Rules::IAvailabilityService,
                     Model::IReputationRestrictionsProvider,
                     Rules::IReputationRestrictionService,
                     Rules::ITutorialQuestChainRestrictionProvider {
    bool IsAvailable(const Configuration::AvailabilityRules& rules, const DateTime&) const override {
        // A rule set is available only when it asks for nothing. The third shop preset has a rule,
        // so its shop 9 is not offered.
        return rules.AndRules.empty();
    }
    int GetProgress(Core::ReputationRestrictionId) const override { return 0; }
    const OrderedMap<Core::GlobalMapNodeId, Restriction>& GlobalMapNodeRestrictions() const override { return nodes; }
    // World is its own restriction service, so provider and service answer from the same sets.
    const IReputationRestrictionService& RestrictionService() const override { return *this; }
    std::optional<Restriction> TryGetRestriction(Core::GlobalMapNodeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::RecipeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::ClassId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::LocationId) const override { return {}; }
    std::optional<Restriction> TryGetLockNpcShopRestriction(Core::NpcShopId shop) const override {
        // A locked shop asks for two of a renown whose progress is 0, so it stays locked for as
        // long as it is in the set.
        return lockedShops.Contains(shop) ? std::optional(Restriction{Renown, 2}) : std::nullopt;
    }
    int GetNpcShopTier(Core::NpcShopId) const override { return 0; }
    int GetNpcShopTier(Core::NpcShopId, Core::FractionId, int) const override { return 0; }
    std::uint8_t GetNodeTier(Core::GlobalMapNodeId) const override { return 0; }
    int GetNpcShopTier(Core::NpcShopId, const State::TutorialState&) const override { return 0; }
    int GetTutorialQuestChainIndexRestriction(Core::NpcShopId shop) const override {
        // Works together with IsEnoughTutorialProgress, which accepts index 0 and nothing else: a
        // shop in the set gets 5 and is held back, any other gets 0 and passes.
        return tutorialShops.Contains(shop) ? 5 : 0;
    }
    bool IsEnoughTutorialProgress(int index, const State::TutorialState&) const override { return index == 0; }

    OrderedMap<Core::GlobalMapNodeId, Restriction> nodes;
    OrderedSet<Core::NpcShopId> lockedShops;
    OrderedSet<Core::NpcShopId> tutorialShops;
};

// Lines of a scenario for one character.
struct ScenarioLines final : Model::IDialogueMessagesProvider {
    // Without lines there are no scenario messages for Smith either, which leaves the word to the
    // presets.
    bool HasDialogueMessages(Core::NpcId npcId) const override { return npcId == Smith && !lines.empty(); }
    std::vector<Rules::DialogueMessages> GetDialogueMessages(Core::NpcId npcId) const override {
        return npcId == Smith ? lines : std::vector<Rules::DialogueMessages>{};
    }
    void Clear() override { lines.clear(); }

    std::vector<Rules::DialogueMessages> lines;
};

// Answers of a scenario for one character.
struct ScenarioOptions final : Model::IDialogueOptionsProvider {
    std::vector<Ref<const Model::DialogueOption>> GetDialogueOptions(Core::NpcId npcId) const override {
        return npcId == Smith ? options : std::vector<Ref<const Model::DialogueOption>>{};
    }
    void Clear() override { options.clear(); }

    std::vector<Ref<const Model::DialogueOption>> options;
};

// Flattens the dialogue ids to plain numbers, in their order, so that a whole talk can be compared
// with a list.
std::vector<int> Ids(const DialogueParameters& parameters) {
    std::vector<int> ids;
    for (const Core::DialogueId id : parameters.DialogueIds) {
        ids.push_back(id.Value);
    }
    return ids;
}

struct NpcDialogues : Testing::ContainerTest {
    NpcDialogues() {
        store->Dispatch(InitializeState::Of<Model::NPCDialogueState>(), InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<Model::NotificationState>(), InitializeState::Of<State::NpcsState>(),
                        InitializeState::Of<State::TutorialState>(),
                        InitializeState::Of<Model::SelectedNpcShopState>());
        // Defined ahead of the services built below, which take the interfaces that World
        // implements from the container.
        world = DefineNew<World>();
        DefineNew<Testing::TestTime>();
        // Greeting 10, the random line 11 or 12, the locked line 13.
        Configure<Rules::NpcDialoguePresetRegistry>(R"({"1": {"NpcId": 3, "Messages": {"LockedDialogueId": 13,
            "FirstInteractionDialogueId": 10, "ActionSelectionDialogues": [11, 12]}}})");
        // The first two presets overlap on purpose: both name shop 7, so a talk offers 7 from the
        // first, then 7 and 8 from the second.
        Configure<Rules::NpcShopPresetRegistry>(R"({"1": {"NpcId": 3, "NpcShopIds": [7]},
            "2": {"NpcId": 3, "NpcShopIds": [7, 8]}, "3": {"NpcId": 3, "NpcShopIds": [9], "Rules": {"AndRules": [1]}}})");
        Configure<Rules::NpcShopVisualRegistry>(R"({"7": {"ScreenType": "Blacksmith"}, "8": {"ScreenType": "NpcRepair"},
            "9": {}})");
        Configure<Rules::DiaryRegistry>();
        Configure<Rules::NpcDialoguePresetRegistry>();
        Configure<Battle::FractionVisualRegistry>();
        orchestrator = Build<DialogueOrchestratorService>();
        presets = Build<NpcDialoguePresetMessagesProvider>();
        shops = Build<NpcShopPresetDialogueOptionsProvider>();
        scenarioLines = DefineNew<ScenarioLines>();
        scenarioOptions = DefineNew<ScenarioOptions>();
        // Comes last, once the preset and scenario providers for messages and options are all in
        // the container.
        creation = Add<NpcInteractionDialogueCreateService>();
    }

    const std::optional<DialogueParameters>& Open() const {
        // An empty optional means that no dialogue is open. The tests use it as the end of their
        // loops.
        return store->Get<Model::NPCDialogueState>()->DialogueParameters;
    }
    // Builds the talk anew at each call and does not open it. As one line is picked at random, two
    // calls may differ, so tests that need one talk keep the result.
    DialogueParameters Talk() const {
        DialogueParameters parameters;
        EXPECT_TRUE(creation->TryGetDialogueParameters(Smith, parameters));
        return parameters;
    }

    Ref<World> world;
    Ref<DialogueOrchestratorService> orchestrator;
    Ref<NpcDialoguePresetMessagesProvider> presets;
    Ref<NpcShopPresetDialogueOptionsProvider> shops;
    Ref<ScenarioLines> scenarioLines;
    Ref<ScenarioOptions> scenarioOptions;
    Handle<NpcInteractionDialogueCreateService> creation;
};

TEST_F(NpcDialogues, DialoguesWaitInTheOrderTheyCameAndAForcedOneGoesFirst) {
    orchestrator->AddDialogue(DialogueParameters(Core::DialogueId(1), Smith));
    orchestrator->AddDialogue(DialogueParameters(Core::DialogueId(2), Smith));
    orchestrator->AddDialogue(DialogueParameters(Core::DialogueId(3), Smith));
    // Forced last but shown first. Dialogues 1, 2 and 3 follow in the order of their arrival, so
    // none is lost to the forced one.
    orchestrator->ForceDialogue(DialogueParameters(Core::DialogueId(4), Smith));
    std::vector<std::vector<int>> shown;
    while (Open()) {
        shown.push_back(Ids(*Open()));
        // Completing a dialogue brings the next one into the state, so the loop runs until the
        // queue is used up.
        orchestrator->CompleteDialogue();
    }
    EXPECT_EQ(shown, (std::vector<std::vector<int>>{{4}, {1}, {2}, {3}}));
    orchestrator->AddDialogue(DialogueParameters(Core::DialogueId(5), Smith));
    orchestrator->AddDialogue(DialogueParameters(Core::DialogueId(6), Smith));
    // One dialogue is open and another waits. Both must go, or the second would open as soon as
    // the first is closed.
    orchestrator->ClearAndCloseDialogue();
    EXPECT_FALSE(Open());
    EXPECT_EQ(orchestrator->QueuedCount(), 0);
}

// Two tips forced at one arrival, while the rewards still cover the world: the player sees both, and the same one
// forced twice is seen once.
TEST_F(NpcDialogues, TwoDialoguesForcedAtOneArrivalAreBothShown) {
    Add<ShowNpcDialogueController>();
    // The rewards window is open before the dialogues are forced, so the screen cannot open
    // between them.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::EnterRewards});
    orchestrator->ForceDialogue(DialogueParameters(Core::DialogueId(1), Smith));
    orchestrator->ForceDialogue(DialogueParameters(Core::DialogueId(2), Smith));
    // The same dialogue as the one before it, which must not be queued a second time.
    orchestrator->ForceDialogue(DialogueParameters(Core::DialogueId(2), Smith));
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::None});
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, ScreenType::NpcDialogue);
    std::vector<std::vector<int>> shown;
    while (Open()) {
        shown.push_back(Ids(*Open()));
        orchestrator->CompleteDialogue();
    }
    // The dialogue forced last goes first, so 2 comes before 1, and the repeated 2 appears once.
    EXPECT_EQ(shown, (std::vector<std::vector<int>>{{2}, {1}}));
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, ScreenType::None);
}

TEST_F(NpcDialogues, TheScreenWaitsForOtherScreensAndTheRewardsAndIsGivenBack) {
    Add<ShowNpcDialogueController>();
    // Reads the store at each call, so the checks below see the screen as it is at that moment.
    const auto screen = [this] { return store->Get<Model::ScreenState>()->ActiveScreen; };
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::Blacksmith});
    orchestrator->AddDialogue(DialogueParameters(Core::DialogueId(1), Smith));
    EXPECT_EQ(screen(), ScreenType::Blacksmith);
    // The other screen closes in the same dispatch in which the rewards open, so the dialogue has
    // to wait for the second reason now that the first is gone.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::EnterRewards},
                    Model::ActiveScreenChangedEvent{});
    EXPECT_EQ(screen(), ScreenType::None);
    store->Dispatch(Model::ActiveNotificationChangedEvent{});
    EXPECT_EQ(screen(), ScreenType::NpcDialogue);
    // Queued while the first is open. Completing the first must keep the screen, as there is still
    // something to say, and completing the second gives it back.
    orchestrator->AddDialogue(DialogueParameters(Core::DialogueId(2), Smith));
    orchestrator->CompleteDialogue();
    EXPECT_EQ(screen(), ScreenType::NpcDialogue);
    orchestrator->CompleteDialogue();
    EXPECT_EQ(screen(), ScreenType::None);
}

TEST_F(NpcDialogues, TheFirstTalkGreetsThenEveryTalkSaysOneRandomLineAboveTheShops) {
    const DialogueParameters first = Talk();
    ASSERT_EQ(first.DialogueIds.size(), 2u);
    EXPECT_EQ(first.DialogueIds[0], Core::DialogueId(10));
    // The line is picked at random from the preset's two, so either one is right.
    EXPECT_TRUE(first.DialogueIds[1] == Core::DialogueId(11) || first.DialogueIds[1] == Core::DialogueId(12));
    ASSERT_TRUE(first.DialogueOptions);
    std::vector<int> shopIds;
    for (const auto& option : *first.DialogueOptions) {
        shopIds.push_back(dynamic_cast<const Model::ShowNpcShopDialogueOption&>(*option).NpcShopId.Value);
    }
    // The option for shop 7 appears twice because two presets offer it and they are not merged.
    // Shop 9 is missing because its preset is not available.
    EXPECT_EQ(shopIds, (std::vector{7, 7, 8}));
    // Records that the player has talked to Smith, after which the greeting 10 is left out and the
    // random line stands alone.
    store->Dispatch(State::NpcInteractionCompletedEvent{.NpcId = Smith});
    const DialogueParameters later = Talk();
    ASSERT_EQ(later.DialogueIds.size(), 1u);
    EXPECT_NE(later.DialogueIds[0], Core::DialogueId(10));
}

TEST_F(NpcDialogues, ShopsThatNeitherRenownNorTheTutorialOpenLeaveTheLockedLine) {
    world->lockedShops = {Forge, Core::NpcShopId(8)};
    world->tutorialShops = {Forge};
    EXPECT_EQ(Ids(Talk()), std::vector{13});
    EXPECT_FALSE(Talk().DialogueOptions);

    // A hand-in tells its story whatever renown it asks, so the character speaks and lists both, locked.
    const auto handIn = MakeRef<Model::SpendItemQuestDialogueOption>();
    handIn->ReputationRestriction = Rules::ReputationRestriction{Renown, 3};
    scenarioOptions->options = {handIn};
    const DialogueParameters talk = Talk();
    // Compared with the locked line only, since the line spoken instead is random.
    EXPECT_NE(Ids(talk), std::vector{13});
    ASSERT_TRUE(talk.DialogueOptions);
    // The hand-in and the three shop options, 7, 7 and 8: locked options are listed too once the
    // character speaks.
    EXPECT_EQ(talk.DialogueOptions->size(), 4u);
}

TEST_F(NpcDialogues, ScenarioLinesAndScenarioDialoguesComeBeforeThePresets) {
    const auto story = MakeRef<Model::ShowDialogueDialogueOption>();
    story->NpcId = Smith;
    story->DialogueId = Core::DialogueId(30);
    story->ReturnOption = Rules::DialogueOptionDecorations{.LabelId = Core::UILocalizationId(31)};
    // A scenario option that shows a dialogue takes over the talk. Dialogue 30 starts at once,
    // without greeting, random line or shops, and its return option is the single answer, of the
    // default type.
    scenarioOptions->options = {story};
    const DialogueParameters straight = Talk();
    EXPECT_EQ(Ids(straight), std::vector{30});
    ASSERT_TRUE(straight.DialogueOptions);
    ASSERT_EQ(straight.DialogueOptions->size(), 1u);
    EXPECT_EQ(straight.DialogueOptions->front()->Type(), Model::DialogueOptionType::Default);

    scenarioLines->lines = {{.LockedDialogueId = Core::DialogueId(20)}, {.LockedDialogueId = {}}};
    const DialogueParameters scenario = Talk();
    EXPECT_EQ(Ids(scenario), std::vector{20});
    EXPECT_FALSE(scenario.DialogueOptions);

    // Clearing the service must reach both scenario providers, or their lines would leak into the
    // next talk.
    creation->Clear();
    EXPECT_TRUE(scenarioLines->lines.empty());
    EXPECT_TRUE(scenarioOptions->options.empty());
}

TEST_F(NpcDialogues, APresetWithoutRandomLinesFailsTheTalk) {
    // A second preset for Smith, this time without ActionSelectionDialogues, so there is no line
    // to pick from.
    Configure<Rules::NpcDialoguePresetRegistry>(R"({"2": {"NpcId": 3, "Messages": {"LockedDialogueId": 13}}})");
    // The provider is taken out and built again so that it works from the registry configured just
    // above.
    group->Undefine(presets);
    Build<NpcDialoguePresetMessagesProvider>();
    DialogueParameters parameters;
    EXPECT_THROW(creation->TryGetDialogueParameters(Smith, parameters), InvalidOperationException);
    // A character without any preset is an ordinary case: the answer is false, and nothing is
    // thrown.
    EXPECT_FALSE(creation->TryGetDialogueParameters(Core::NpcId(99), parameters));
}

TEST_F(NpcDialogues, AShopAnswerClosesTheDialogueAndOpensItsScreen) {
    // Each component takes one kind of option. The diary option at the end has no component here
    // and must fall through without effect.
    const auto execute = Build<DialogueOptionExecuteService>(std::vector<Ref<IDialogueOptionExecuteComponent>>{
        Build<ShowDefaultNpcDialogueOptionExecuteComponent>(), Build<ShowNpcShopDialogueOptionExecuteComponent>()});
    orchestrator->ForceDialogue(DialogueParameters(Core::DialogueId(1), Smith));
    const auto option = MakeRef<Model::ShowNpcShopDialogueOption>();
    option->NpcShopId = Forge;
    execute->Execute(*option);
    // The answer has three results: the dialogue is closed, the shop is recorded as selected, and
    // the screen that the visual registry gives shop 7 opens.
    EXPECT_FALSE(Open());
    EXPECT_EQ(store->Get<Model::SelectedNpcShopState>()->SelectedShopId, Forge);
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, ScreenType::Blacksmith);
    // No component takes a diary here: nothing happens.
    execute->Execute(Model::ShowDiaryDialogueOption());
    EXPECT_EQ(store->Get<Model::ScreenState>()->ActiveScreen, ScreenType::Blacksmith);
}

} // namespace
} // namespace Orvane::Client::Npc
