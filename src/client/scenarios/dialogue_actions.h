#pragma once

#include "client/scenarios/player_in_game_message.h"
#include "client/scenarios/scenario_dialogue_providers.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "rules/quests/quest_registry.h"
#include "rules/scenarios/action_parameters.h"
#include "rules/scenarios/scenario_index.h"
#include "rules/scenarios/scenario_scopes.h"

namespace Orvane::Model {
class IDialogueService;
}

// The kinds of action that have characters talk: what they say by themselves, the answers a quest adds, a dialogue
// opened, a line over a head.
namespace Orvane::Client::Scenarios {

// Only a show-dialogue or a spend-items quest makes an answer; another kind of quest registers nothing.
class RegisterDialogueOptionAction final : public Rules::ScenarioActionBase<Rules::RegisterDialogueOptionParameters>,
                                           public Rules::ILocationScoped {
    void Execute(Core::ScenarioId, const Rules::RegisterDialogueOptionParameters& parameters) override;

    Need<ScenarioDialogueOptionsProvider> scenarioDialogueOptionsProvider;
    Need<Rules::QuestRegistry> questRegistry;

    ORVANE_FIELDS(scenarioDialogueOptionsProvider, questRegistry)
};

class UnregisterDialogueOptionAction final
    : public Rules::ScenarioActionBase<Rules::UnregisterDialogueOptionParameters>,
      public Rules::ILocationScoped {
    void Execute(Core::ScenarioId, const Rules::UnregisterDialogueOptionParameters& parameters) override {
        scenarioDialogueOptionsProvider->UnregisterOption(parameters.QuestId);
    }

    Need<ScenarioDialogueOptionsProvider> scenarioDialogueOptionsProvider;

    ORVANE_FIELDS(scenarioDialogueOptionsProvider)
};

class RegisterDialogueMessagesAction final
    : public Rules::ScenarioActionBase<Rules::RegisterDialogueMessagesParameters>,
      public Rules::ILocationScoped {
    void Execute(Core::ScenarioId, const Rules::RegisterDialogueMessagesParameters& parameters) override {
        scenarioDialogueMessagesProvider->RegisterOption(parameters.QuestId, parameters.NpcId,
                                                         parameters.DialogueMessages);
    }

    Need<ScenarioDialogueMessagesProvider> scenarioDialogueMessagesProvider;

    ORVANE_FIELDS(scenarioDialogueMessagesProvider)
};

class UnregisterDialogueMessagesAction final
    : public Rules::ScenarioActionBase<Rules::UnregisterDialogueMessagesParameters>,
      public Rules::ILocationScoped {
    void Execute(Core::ScenarioId, const Rules::UnregisterDialogueMessagesParameters& parameters) override {
        scenarioDialogueMessagesProvider->UnregisterOption(parameters.QuestId);
    }

    Need<ScenarioDialogueMessagesProvider> scenarioDialogueMessagesProvider;

    ORVANE_FIELDS(scenarioDialogueMessagesProvider)
};

// Opens the dialogue now, or behind the one on screen.
class ShowDialogueAction final : public Rules::ScenarioActionBase<Rules::ShowDialogueParameters>,
                                 public Rules::ILocationScoped {
    void Execute(Core::ScenarioId, const Rules::ShowDialogueParameters& parameters) override;

    Need<Model::IDialogueService> dialogueService;

    ORVANE_FIELDS(dialogueService)
};

// With the chance of the parameters, one of the lines, at random, over the character's head, once nothing covers the
// game (PlayerInGameMessageController).
class ShowNpcMessageAction final : public Rules::ScenarioActionBase<Rules::ShowNpcMessageActionParameters>,
                                   public Rules::ILocationScoped {
    void Execute(Core::ScenarioId, const Rules::ShowNpcMessageActionParameters& parameters) override;

    Need<PlayerInGameMessageController> lines;

    ORVANE_FIELDS(lines)
};

} // namespace Orvane::Client::Scenarios
