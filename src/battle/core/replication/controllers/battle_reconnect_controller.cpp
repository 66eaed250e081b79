/*
 * Brings a player back into the battle after a lost connection, a dropped attachment or a pause.
 * The state starts at Init, becomes Ok once attached, and leaves Ok while an attempt or a dialog
 * is pending. Before an attempt, the known network objects are collected as candidates for
 * deletion; after attaching, those that the relay named again are struck off and the rest are
 * deleted. An attempt either reuses the present client or asks the service for a new one, and
 * failure leads to a dialog that may start the next attempt.
 */
#include "battle/core/replication/controllers/battle_reconnect_controller.h"

#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/replication/network_object_storage.h"
#include "model/flow/flow_events.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Battle {
namespace {

constexpr float AttemptSeconds = 5;

void LogStep(std::string_view step) {
    Log::Info("[BattleNetworkClientController] {0}", step);
}

} // namespace

void BattleReconnectController::OnFirstFrame() {
    // Copied while the client is present, because it is still needed after that client has been
    // replaced.
    disconnectTimeout = client->DisconnectTimeInSec;
    if (ticket->IsLocalSolo || noServer) {
        DestroyComponent();
        return;
    }
    WaitForFirstAttachAsync();
}

Task<> BattleReconnectController::WaitForFirstAttachAsync() {
    const double deadline = Clock::PreciseRealTime() + disconnectTimeout;
    // Checks the client on each call, as it can disappear between two frames of the wait.
    const auto isAttached = [this] { return client && client->IsAttached(); };
    while (HasWorld() && !isAttached() && Clock::PreciseRealTime() <= deadline) {
        co_await NextFrame();
    }
    // A pause may have started an attempt meanwhile, which sees to the rest.
    if (!HasWorld() || state != State::Init) {
        co_return;
    }
    if (isAttached()) {
        state = State::Ok;
    } else {
        CollectKnownObjects();
        StartReconnect();
    }
}

void BattleReconnectController::OnLateFrame() {
    // Only Ok is watched, so a pending dialog or attempt is not started again on every frame.
    if (state != State::Ok) {
        return;
    }
    if (!IsConnected()) {
        state = State::Disconnected;
        LogStep("ShowReconnectDialogue");
        CollectKnownObjects();
        ShowReconnectDialogue();
    } else if (!client->IsAttached() && HasWorld()) {
        LogStep("AttachAfterDrop");
        state = State::AttachAfterDrop;
        client->AttachToRoom();
        CollectKnownObjects();
        // The empty token sets no time limit, unlike one from StartReconnect. The wait ends with
        // the attachment or with the loss of the connection, the client or the world.
        DiffObjectsAsync({});
    }
}

void BattleReconnectController::OnPauseChanged(bool isPaused) {
    // A pause during an attempt changes nothing; the attempt runs on under its own time limit.
    if (!client || !HasWorld() || (state != State::Init && state != State::Ok)) {
        return;
    }
    if (isPaused) {
        reconnectCancelTokenSource.Cancel();
        client->DetachFromRoom();
        pauseStartTime = Clock::PreciseRealTime();
    } else {
        CollectKnownObjects();
        StartReconnect();
    }
}

// The client may be gone by now. Without a world, this is the scene of an earlier stage being taken down.
void BattleReconnectController::OnDisconnect(const Model::DisconnectFromBattle&) {
    if (Inited() && HasWorld()) {
        reconnectService->ClearConnections();
    }
}

// Also the retry action of the dialog. Canceling the old token first ends an earlier attempt, and
// the new source is needed because a canceled one stays canceled. The limit covers the whole
// attempt, including the wait for the attachment.
void BattleReconnectController::StartReconnect() {
    reconnectCancelTokenSource.Cancel();
    reconnectCancelTokenSource = {};
    reconnectCancelTokenSource.CancelAfter(AttemptSeconds);
    ReconnectAsync(reconnectCancelTokenSource.Token());
}

Task<> BattleReconnectController::ReconnectAsync(CancellationToken token) {
    if (!HasWorld()) {
        co_return;
    }
    // Lives until the coroutine ends, so the notification spans all the waits and goes away on
    // every early return.
    const UI::LoadingNotificationScope loading(store);
    if (CanAttachAgain()) {
        LogStep("AttachAfterUnpause");
        state = State::AttachAfterUnpause;
        client->AttachToRoom();
        co_await DiffObjectsAsync(token);
        co_return;
    }

    LogStep("Reconnect");
    state = State::Reconnect;
    const Model::ReconnectResult result = co_await RequestNewClientAsync(token);
    // The world may have been taken down during the wait, and then there is nobody to show a
    // dialog to.
    if (!HasWorld()) {
        co_return;
    }
    // Tested first because retrying is pointless without a seat: this dialog offers only to leave,
    // while the next branch offers another attempt.
    if (result.IsNowhereToConnect) {
        ShowDisconnectDialogue();
    } else if (!result.Client || token.IsCancellationRequested()) {
        // The dialog that started this attempt may still be closing.
        co_await NextFrame();
        ShowReconnectDialogue();
    } else {
        // DiffObjectsAsync works through `client`, so the new one has to be in place before it
        // starts.
        Define<StaticGroup>(result.Client);
        result.Client->AttachToRoom();
        co_await DiffObjectsAsync(token);
    }
}

// The old client goes without a word, so that the member and its objects stay in the room.
Task<Model::ReconnectResult> BattleReconnectController::RequestNewClientAsync(CancellationToken token) {
    // The local reference keeps the old client alive until it has been both disposed of and
    // undefined.
    if (const Ref<Relay::NetworkClient> old = client) {
        old->DisposeWithoutDisconnect();
        Undefine<StaticGroup>(old);
    }
    const auto previous = reconnectService->TryGetPreviousConnection();
    if (!previous) {
        LogStep("no seat was kept to return to");
        co_return Model::ReconnectResult{.IsNowhereToConnect = true};
    }
    co_return co_await reconnectService->ReconnectAsync(*previous, token);
}

// On attach the relay replays every object of the room before it confirms, so what it has not named by then is gone.
Task<> BattleReconnectController::DiffObjectsAsync(CancellationToken token) {
    LogStep("DiffObjectsAsync");
    OrderedSet<Relay::NetworkObjectId> newObjects;
    // Each pass reads only the objects of the current update, so they are gathered frame by frame.
    // The attachment is tested after reading, so objects that arrive together with the
    // confirmation still count.
    do {
        co_await NextFrame();
        if (!HasWorld() || !client) {
            co_return;
        }
        // The state is not set to Ok here, which keeps OnLateFrame from opening a second dialog.
        // The candidates for deletion are also untouched, so a retry can compare against them.
        if (token.IsCancellationRequested() || !IsConnected()) {
            ShowReconnectDialogue();
            co_return;
        }
        newObjects.AddRange(client->Reader.GetCreatedObjectsInCurrentUpdate());
    } while (!client->IsAttached());

    // If 1, 2 and 3 were known and the relay named 1, 3 and 4, only 2 is left to delete.
    for (const Relay::NetworkObjectId& id : newObjects) {
        objectsToDelete.Remove(id);
    }
    DeleteMissingObjects();
    state = State::Ok;
}

bool BattleReconnectController::HasWorld() const {
    return IsAlive() && world && world->IsCreated();
}

// A connection still being set up counts as connected, so it does not bring up the dialog.
bool BattleReconnectController::IsConnected() const {
    const Relay::ConnectionStatus status = client->GetConnectionStatus();
    return status == Relay::ConnectionStatus::Connecting || status == Relay::ConnectionStatus::Connected;
}

bool BattleReconnectController::CanAttachAgain() const {
    // With a timeout of 10 seconds, a pause that began 4 seconds ago allows attaching with the
    // same client, and one that began 10 seconds ago does not.
    const bool wasPausedLately = pauseStartTime && Clock::PreciseRealTime() - *pauseStartTime < disconnectTimeout;
    // The client is tested before IsConnected, which dereferences it. In Init there was no first
    // attachment to resume, so a new client is requested.
    return client && wasPausedLately && state != State::Init && IsConnected();
}

void BattleReconnectController::CollectKnownObjects() {
    objectsToDelete.Clear();
    objectsToDelete.AddRange(world->Value().Singleton<NetworkObjectStorage>().IdToEntity.Keys());
}

void BattleReconnectController::DeleteMissingObjects() {
    LogStep(fmt::format("delete {0} objects", objectsToDelete.Count()));
    Ecs::World& entities = world->Value();
    for (const Relay::NetworkObjectId& id : objectsToDelete) {
        // An object may have gone since its id was collected, so its entity is checked again. The
        // tombstone is added through a command buffer, not by changing entities during the loop.
        if (const Ecs::Entity entity = entities.Singleton<NetworkObjectStorage>().EntityOf(id);
            entities.Exists(entity)) {
            entities.Commands(Ecs::Sync::BeginOfInitialization).Add<DestroyTombstone>(entity);
        }
    }
}

void BattleReconnectController::ShowReconnectDialogue() {
    if (!HasWorld()) {
        return;
    }
    // Going back counts as a retry here, so the battle is left only by an explicit choice. In the
    // other dialog, going back leaves.
    const Action retry{this, &BattleReconnectController::StartReconnect};
    const Action leave{this, &BattleReconnectController::Leave};
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = reconnectDialogueParameters.GetParameters(
            *localizationProvider, {.OnApplyClick = retry, .OnCancelClick = leave, .OnBackClick = retry})});
}

void BattleReconnectController::ShowDisconnectDialogue() {
    const Action leave{this, &BattleReconnectController::Leave};
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = disconnectDialogueParameters.GetParameters(*localizationProvider,
                                                                 {.OnApplyClick = leave, .OnBackClick = leave})});
}

// Forgets the kept connections before going to the map, so that the abandoned battle is no longer
// there to return to.
void BattleReconnectController::Leave() {
    reconnectService->ClearConnections();
    Send<StaticGroup>(Model::GoToGlobalMap{});
}

} // namespace Orvane::Battle
