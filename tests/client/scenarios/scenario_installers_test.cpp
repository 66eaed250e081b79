/*
 * Runs the two scenario installers, one for a location and one for the global map, and counts the
 * triggers, conditions and actions that each puts into the group. The fixture registers the
 * module's types, then fills the store, the registries and the services, all before a test calls
 * Install. Services whose answers do not matter here are replaced by empty ones.
 */
#include <gtest/gtest.h>

#include "client/scenarios/module.h"
#include "client/scenarios/scenario_dialogue_providers.h"
#include "client/scenarios/scenario_installers.h"
#include "client/scenarios/scenario_trigger_base.h"
#include "configuration/localization/localization_provider.h"
#include "model/battle/player_in_game_state.h"
#include "model/flow/flow_events.h"
#include "model/npcs/dialogue_service_interface.h"
#include "model/quests/quest_progress.h"
#include "model/scenarios/player_in_game_message_service.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "rules/diaries/diaries_provider.h"
#include "rules/diaries/diary_registry.h"
#include "rules/scenarios/scenario_service.h"
#include "services/quests/quest_service.h"
#include "state/diaries/diaries_state.h"
#include "state/player/player_location_state.h"
#include "state/tracking/tracking_states.h"
#include "support/container/container_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Client::Scenarios {
namespace {

struct NoActiveQuests final : Data, Model::IActiveQuestsProvider {
    // Hands out a reference to the member, so the list lives as long as this object and stays
    // empty.
    const std::vector<Core::QuestId>& GetActiveQuests() override { return none; }

    std::vector<Core::QuestId> none;
};

struct NoDialogues final : Data, Model::IDialogueService {
    void AddDialogue(Model::DialogueParameters) override {}
    void ForceDialogue(Model::DialogueParameters) override {}
};

// A scene's group with all that the kinds of either scope ask for.
struct ScenarioInstallers : Testing::ContainerTest {
    ScenarioInstallers() {
        // The module's types are registered first, ahead of everything that the installers will
        // later create from them.
        TypeRegistry::AddModule("orvane.scenarios.client", &RegisterScenarioTypes);
        store->Dispatch(InitializeState::Of<State::PlayerLocationState>(), InitializeState::Of<State::QuestsState>(),
                        InitializeState::Of<State::DiariesState>(), InitializeState::Of<State::DiariesTrackingState>(),
                        InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::PlayerInGameState>());
        // Configured without any content, so the registries exist for whoever asks but hold no
        // scenarios, quests or diaries.
        Configure<Rules::ScenarioRegistry>();
        Configure<Rules::QuestRegistry>();
        Configure<Rules::DiaryRegistry>();
        Configure<Rules::DiaryStageRegistry>();
        Configure<Rules::QuestChainRegistry>();
        DefineNew<Rules::ScenarioService>();
        Build<Services::QuestService>();
        DefineNew<ScenarioDialogueOptionsProvider>();
        DefineNew<ScenarioDialogueMessagesProvider>();
        DefineNew<NoDialogues>();
        DefineNew<NoActiveQuests>();
        DefineNew<Testing::TestTime>();
        DefineNew<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{});
        Build<Rules::DiariesProvider>();
        // Marks the scene as loaded before anything is installed, so a kind that asks for this
        // finds it there.
        group->Define(Model::LoadCompleted::Instance());
    }

    template <class Contract>
    std::size_t Made() const {
        // Asking for a vector of references gathers all objects that serve the contract, so its
        // size is the number of kinds made.
        return group->Cast<std::vector<Ref<Contract>>>()->size();
    }
};

TEST_F(ScenarioInstallers, ALocationMakesEveryKindThatServesLocationsAndThePlayersLine) {
    Install(&LocationScenarioComponentsInstaller::Install);
    EXPECT_TRUE(group->Cast<Rules::IScenarioIndex>());
    EXPECT_TRUE(group->Cast<Model::IPlayerInGameMessageService>());
    // These are exact totals: a kind added to the location's installer or taken from it has to
    // change the matching number here.
    EXPECT_EQ(Made<IScenarioTrigger>(), 9u);
    EXPECT_EQ(Made<Rules::IScenarioCondition>(), 7u);
    EXPECT_EQ(Made<Rules::IScenarioAction>(), 16u);
}

TEST_F(ScenarioInstallers, TheMapMakesOnlyItsOwnKinds) {
    Install(&GlobalMapScenarioComponentsInstaller::Install);
    EXPECT_TRUE(group->Cast<Rules::IScenarioIndex>());
    // The player's line belongs to locations, so the map must not provide its service.
    EXPECT_FALSE(group->Cast<Model::IPlayerInGameMessageService>());
    EXPECT_EQ(Made<IScenarioTrigger>(), 5u);
    // The conditions number seven in both scopes, while the map has 5 triggers against 9 and 2
    // actions against 16.
    EXPECT_EQ(Made<Rules::IScenarioCondition>(), 7u);
    EXPECT_EQ(Made<Rules::IScenarioAction>(), 2u);
}

} // namespace
} // namespace Orvane::Client::Scenarios
