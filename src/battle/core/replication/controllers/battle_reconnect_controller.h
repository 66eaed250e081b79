#pragma once

#include "battle/core/world/ecs_world.h"
#include "core/container/markers.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/connection/reconnect_service_interface.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/locations/current_location_id.h"
#include "model/match/battle_exit_events.h"
#include "model/match/battle_ticket.h"

namespace Orvane::Battle {

// Gets the client back into its room after a drop, a pause or a lost connection, and then destroys the entities of the
// objects that left the room meanwhile. Every attempt ends in success or in a question to the player.
//
// It undefines the client that it needs, so it is switched off during a reconnect; its tasks go on all the same.
class BattleReconnectController final : public ObjectComponent {
    enum class State { Init, Ok, AttachAfterDrop, AttachAfterUnpause, Reconnect, Disconnected };

    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnPauseChanged(bool isPaused) override;
    void OnDisconnect(const Model::DisconnectFromBattle&);

    Task<> WaitForFirstAttachAsync();
    void StartReconnect();
    Task<> ReconnectAsync(CancellationToken token);
    Task<Model::ReconnectResult> RequestNewClientAsync(CancellationToken token);
    Task<> DiffObjectsAsync(CancellationToken token);

    bool HasWorld() const;
    bool IsConnected() const;
    bool CanAttachAgain() const;
    void CollectKnownObjects();
    void DeleteMissingObjects();

    void ShowReconnectDialogue();
    void ShowDisconnectDialogue();
    void Leave();

    Need<Relay::NetworkClient> client;
    Need<EcsWorld> world;
    Need<Model::BattleTicket> ticket;
    Need<Model::IReconnectService> reconnectService;
    Need<Model::CurrentLocationId> currentLocationId;
    Need<IStore> store;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Optional<Core::NoServer> noServer;

    Model::YesNoNotificationLocalizationParameters reconnectDialogueParameters;
    Model::YesNoNotificationLocalizationParameters disconnectDialogueParameters;

    State state = State::Init;
    // Known before the interruption, and not reported by the relay since.
    OrderedSet<Relay::NetworkObjectId> objectsToDelete;
    CancellationTokenSource reconnectCancelTokenSource;
    std::optional<double> pauseStartTime;
    float disconnectTimeout = 0;

    ORVANE_FIELDS(client, world, ticket, reconnectService, currentLocationId, store, localizationProvider, noServer,
                  reconnectDialogueParameters, disconnectDialogueParameters)
    ORVANE_HANDLERS((OnDisconnect, OnDefined | HandleIfDisabled))
};

} // namespace Orvane::Battle
