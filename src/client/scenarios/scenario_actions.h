#pragma once

#include "core/store/store.h"
#include "model/scenarios/player_in_game_message_service.h"
#include "rules/scenarios/action_parameters.h"
#include "rules/scenarios/scenario_index.h"
#include "rules/scenarios/scenario_scopes.h"
#include "services/quests/quest_service.h"
#include "state/quests/quests_state.h"

// The kinds of action that change the world, the quests and what the player sees. Each does one thing and keeps no
// state; "send" is into the action's own group, "dispatch" is to the store.
namespace Orvane::Client::Scenarios {

class NoneScenarioAction final : public Rules::ScenarioActionBase<Rules::NoneActionParameters>,
                                 public Rules::ILocationScoped,
                                 public Rules::IGlobalMapScoped {
    void Execute(Core::ScenarioId scenarioId, const Rules::NoneActionParameters& parameters) override;
};

class ShowPlayerInGameMessageAction final
    : public Rules::ScenarioActionBase<Rules::ShowPlayerInGameMessageActionParameters>,
      public Rules::ILocationScoped {
    void Execute(Core::ScenarioId, const Rules::ShowPlayerInGameMessageActionParameters& parameters) override {
        playerInGameMessageService->AddMessage(parameters.MessageId);
    }

    Need<Model::IPlayerInGameMessageService> playerInGameMessageService;

    ORVANE_FIELDS(playerInGameMessageService)
};

// The empty unit is refused with an error; the scenario's later actions still run.
class SpawnUnitAction final : public Rules::ScenarioActionBase<Rules::SpawnUnitParameters>,
                              public Rules::ILocationScoped {
    void Execute(Core::ScenarioId scenarioId, const Rules::SpawnUnitParameters& parameters) override;
};

// A quest that the player holds already, done or not, is left as it is.
class AddQuestAction final : public Rules::ScenarioActionBase<Rules::AddQuestActionParameters>,
                             public Rules::ILocationScoped,
                             public Rules::IGlobalMapScoped {
    void Execute(Core::ScenarioId, const Rules::AddQuestActionParameters& parameters) override {
        if (!questsState->Quests.Contains(parameters.QuestId)) {
            questService->AddQuest(parameters.QuestId, parameters.Source);
        }
    }

    Need<Services::IQuestService> questService;
    Need<State::QuestsState> questsState;

    ORVANE_FIELDS(questService, questsState)
};

// Stores the look, then has the object in the scene take it at once.
class ScenarioChangeVisualAction final : public Rules::ScenarioActionBase<Rules::ScenarioChangeVisualParameters>,
                                         public Rules::ILocationScoped {
    void Execute(Core::ScenarioId, const Rules::ScenarioChangeVisualParameters& parameters) override;

    Need<IStore> store;

    ORVANE_FIELDS(store)
};

// Names the item for the notification, then asks for the notification to be queued next but one.
class ShowCollectedQuestItemAction final
    : public Rules::ScenarioActionBase<Rules::ShowCollectedQuestItemActionParameters>,
      public Rules::ILocationScoped {
    void Execute(Core::ScenarioId, const Rules::ShowCollectedQuestItemActionParameters& parameters) override;

    Need<IStore> store;

    ORVANE_FIELDS(store)
};

// A character placed already keeps its first place.
class SpawnNpcAction final : public Rules::ScenarioActionBase<Rules::SpawnNpcActionParameters>,
                             public Rules::ILocationScoped {
    void Execute(Core::ScenarioId, const Rules::SpawnNpcActionParameters& parameters) override;

    Need<IStore> store;

    ORVANE_FIELDS(store)
};

} // namespace Orvane::Client::Scenarios
