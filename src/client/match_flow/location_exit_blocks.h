#pragma once

#include <string_view>

#include "client/match_flow/location_exit_controllers.h"
#include "client/npc/dialogue_orchestration.h"
#include "model/match/battle_exit_events.h"
#include "model/party/custom_party_states.h"
#include "model/screens/notification_state.h"
#include "platform/navigation/scene_pieces.h"
#include "platform/render/collider.h"

namespace Orvane::Client::MatchFlow {

// Nobody leaves while the party is about to enter a location together; the window of where to go closes when such a
// request comes.
class ExitLocationPartyInviteLocationBlockController final : public ObjectComponent {
public:
    static constexpr std::string_view Id = "ExitLocationPartyInviteLocationBlockController";

private:
    void OnRequestChanged(const StateChanged<Model::CustomPartyLocationIncomingRequestState>& change);
    void OnSwitchedOff() override;

    Need<IStore> store;
    Need<Configuration::LocalizationState> localizationState;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Model::CustomPartyLocationIncomingRequestState> customPartyLocationIncomingRequestState;
    Need<Model::NotificationState> notificationState;
    Core::UILocalizationId messageId;
    bool wasLocked = false;

    ORVANE_FIELDS(store, localizationState, localizationProvider, customPartyLocationIncomingRequestState,
                  notificationState, messageId)
    ORVANE_HANDLERS(OnRequestChanged)
};

// Closes the exit zone to walking units too while the exit is blocked: its obstacle takes the collider's box, a little
// smaller, and is on exactly while a block stands.
class LocationExitZoneBlockController final : public ObjectComponent {
    void Init() override;
    void OnBlockChanged(const StateChanged<Model::LocationExitBlockState>& change) { Apply(*change.State); }
    void Apply(const Model::LocationExitBlockState& block);

    Need<Model::LocationExitBlockState> locationExitBlockState;
    Vector3 boundsOffset{0.1f, 0, 0};

    ORVANE_FIELDS(locationExitBlockState, boundsOffset)
    ORVANE_HANDLERS(OnBlockChanged)
};

// Closes what is open over the battle when the battle is left, and the dialogues shown or waiting, which would
// otherwise open over the next location.
class ExitLocationUICloseController final : public ObjectComponent {
    void OnExitBattle(const Model::ExitBattle&);

    Need<IStore> store;
    Need<Npc::DialogueOrchestratorService> dialogueOrchestratorService;

    ORVANE_FIELDS(store, dialogueOrchestratorService)
    ORVANE_HANDLERS(OnExitBattle)
};

} // namespace Orvane::Client::MatchFlow
