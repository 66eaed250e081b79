#pragma once

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/interaction_stage_providers.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/battle/player_in_game_state.h"
#include "model/npcs/dialogue_service_interface.h"
#include "platform/scene/development_commands.h"

namespace Orvane::Battle {
class UnitStates;
}

namespace Orvane::Client::Npc {

class NpcIdProvider;
class NpcInteractionDialogueCreateService;

// A character cannot be talked to while the player fights other players; it says so, at most once a cooldown.
class NPCAvailableProvider final : public AutoDefineComponent, public Battle::IInteractableObjectAvailableProvider {
public:
    bool IsAvailable() const override;

private:
    Need<IStore> store;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::LocalizationState> localizationState;
    Need<Model::PlayerInGameState> playerInGame;
    Need<Battle::UnitStates> unitStates;
    float cooldownTime = 2;
    Core::UILocalizationId pvpModeEnableBlockId;
    // Game time before which no further refusal is shown.
    mutable double nextMessageTime = 0;

    ORVANE_FIELDS(store, localizationProvider, localizationState, playerInGame, unitStates, cooldownTime,
                  pvpModeEnableBlockId)
};

// A character offers to talk while it has something to say.
class NpcInteractionStageProvider final : public Battle::InteractionStageProvider {
    Battle::InteractionStage GetStage() const override;

    Need<NpcIdProvider> npcIdProvider;
    Need<NpcInteractionDialogueCreateService> npcInteractionDialogueCreateService;

    ORVANE_FIELDS(npcIdProvider, npcInteractionDialogueCreateService)
};

// Opens the character's dialogue once the player has walked up and used it, and marks it as met.
class NpcInteractionController final : public ObjectComponent {
public:
    // The same as the player using the character; a developer runs it as a development command.
    void Interact() { Send(Battle::ObjectInteracted::Instance()); }

private:
    void OnObjectInteracted(const Battle::ObjectInteracted&);

    Need<IStore> store;
    Need<NpcIdProvider> npcIdProvider;
    Need<Model::IDialogueService> dialogueService;
    Need<NpcInteractionDialogueCreateService> npcInteractionDialogueCreateService;

    ORVANE_FIELDS(store, npcIdProvider, dialogueService, npcInteractionDialogueCreateService)
    ORVANE_HANDLERS(OnObjectInteracted)
    ORVANE_METHODS((Interact, DevelopmentCommand))
};

} // namespace Orvane::Client::Npc
