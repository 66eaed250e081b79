/*
 * Carries team signals from the sending player to the other members, keeps the list of those on
 * show, and locks sending for a while after each one. A local send and a received network event
 * both end in ActiveTeamSignalsController::Add, so they are stored and expire alike. The store
 * holds the signals and the cooldown; the controllers keep just what their routines need. Changes
 * to the stored signals come back through OnSignalsChanged, which starts the expiry routine.
 */
#include "battle/render/hud/team_signals/team_signal_controllers.h"

#include "battle/core/replication/network_events.h"
#include "core/network/send_event.h"
#include "platform/base/time/time_span.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

void TeamSignalsNetworkController::OnSendTeamSignal(const SendTeamSignalEvent& event) {
    // Sent under the player's own object id, which the receivers use to find the unit that shows
    // the signal.
    Core::SendEvent(*networkClient, playerState->Id, SendTeamSignalNetworkEvent{.SignalId = event.SignalId.Value});
}

void TeamSignalsNetworkController::OnFrame() {
    // Network events are polled each frame and raised again as local ones, so the other
    // controllers need not know the network reader.
    const auto received =
        networkClient->Reader.GetEvents<SendTeamSignalNetworkEvent>(SendTeamSignalNetworkEvent::EventId);
    for (const auto& [sender, signal] : received) {
        Send(NetworkTeamSignalReceivedEvent{.SignalId = Core::TeamSignalId(static_cast<std::int32_t>(signal.SignalId)),
                                            .ObjectId = sender});
    }
}

void ActiveTeamSignalsController::OnEnabled() {
    // Signals kept from before may still stand, and no change need follow to start the routine.
    WatchLifetimes();
}

void ActiveTeamSignalsController::OnSendTeamSignal(const SendTeamSignalEvent& event) {
    // The sender sees its own signal at once, without waiting for the relay.
    Add(playerInGameState->Id, event.SignalId);
}

void ActiveTeamSignalsController::OnNetworkTeamSignalReceived(const NetworkTeamSignalReceivedEvent& event) {
    Add(event.ObjectId, event.SignalId);
}

void ActiveTeamSignalsController::Add(const Relay::NetworkObjectId& objectId, Core::TeamSignalId signalId) {
    // The time is this client's own, taken on arrival. Expiry compares it with the same clock, so
    // a sender's clock does not matter.
    store->Dispatch(
        TeamSignalAddedEvent{.ObjectId = objectId, .SignalId = signalId, .ReceiveTime = timeProvider->Current()});
}

void ActiveTeamSignalsController::OnSignalsChanged(const StateChanged<ActiveTeamSignalsState>& change) {
    activeSignals = change.State->ActiveSignals.Values();
    WatchLifetimes();
}

// The lifetimes are watched only while some signal stands, so that a frame without any waits for nothing.
void ActiveTeamSignalsController::WatchLifetimes() {
    // The running check keeps a single routine, however many changes arrive while signals stand.
    if (!activeSignals.empty() && !watching.IsRunning()) {
        watching = RemoveExpired();
    }
}

void ActiveTeamSignalsController::OnCleanStatic(const Model::CleanStatic&) {
    store->Dispatch(ClearTeamSignalsEvent{});
}

// Every other frame, so a signal outlives its lifetime by two frames at most; ends with the last signal.
Routine ActiveTeamSignalsController::RemoveExpired() {
    checked.clear();
    while (!activeSignals.empty()) {
        co_await NextFrame();
        co_await NextFrame();
        // The loop walks this list and not activeSignals, which OnSignalsChanged replaces when a
        // removal changes the state.
        checked = activeSignals;
        // Read on each pass, so a changed lifetime also applies to signals already on show.
        const float lifeTime = store->Get<TeamSignalsUIConfig::State>()->Value.SignalLifeTime;
        const DateTime now = timeProvider->Current();
        for (const TeamSignalState& signal : checked) {
            // With a lifetime of 3 seconds, a signal received at 10 still stands at 13 and goes at
            // the first check after that.
            if (now > signal.ReceiveTime + TimeSpan::FromSeconds(lifeTime)) {
                store->Dispatch(TeamSignalRemovedEvent{.ObjectId = signal.ObjectId});
            }
        }
    }
}

void TeamSignalsCooldownController::OnSendTeamSignal(const SendTeamSignalEvent&) {
    const float cooldown = store->Get<TeamSignalsUIConfig::State>()->Value.SendSignalCooldown;
    // The cooldown is given in battle time, unlike the signals' receive time: a send at 100 with a
    // cooldown of 5 gives the span 100 to 105.
    const double now = timeProvider->CurrentBattleTime();
    isCoolingDown = true;
    store->Dispatch(
        TeamSignalCooldownStateChangedEvent{.OnCooldown = true, .CooldownState = CooldownState(now, now + cooldown)});
    // Ends the wait of an earlier send, which would otherwise lift the new lock too soon: with
    // sends at 0 and 3 and a cooldown of 5, it would unlock at 5 instead of 8.
    StopAllRoutines();
    EndCooldown(cooldown);
}

Routine TeamSignalsCooldownController::EndCooldown(float seconds) {
    co_await Delay(seconds);
    DispatchIdle();
}

void TeamSignalsCooldownController::DispatchIdle() {
    // Cleared so that a later disable or destroy does not dispatch the idle state again.
    isCoolingDown = false;
    store->Dispatch(TeamSignalCooldownStateChangedEvent{.OnCooldown = false, .CooldownState = std::nullopt});
}

// The routine that would end the lock stops with the controller.
void TeamSignalsCooldownController::OnDisabled() {
    // Without this the store would go on showing a cooldown that nothing ends.
    if (isCoolingDown && store) {
        DispatchIdle();
    }
}

void TeamSignalsCooldownController::OnDestroyed() {
    // Does nothing if a disable has already ended the cooldown; it runs before the base class's
    // own clean-up.
    OnDisabled();
    ObjectComponent::OnDestroyed();
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::TeamSignalsUIConfig)

ORVANE_DESCRIBE_HERE(Orvane::Battle::TeamSignalsNetworkController)
ORVANE_DESCRIBE_HERE(Orvane::Battle::ActiveTeamSignalsController)
ORVANE_DESCRIBE_HERE(Orvane::Battle::TeamSignalsCooldownController)
