/*
 * Carries out the player's choice on the death screen. RespawnService checks tokens, purchase and
 * connection, then sends its group a RespawnAppliedEvent followed by a request that fits the
 * notification type. PlayerRespawnController answers the request: it either resurrects the player
 * on the spot, spending a token if the respawn is paid, or applies the durability losses and sends
 * the player to another location. The token is therefore checked in the service but spent in the
 * controller.
 */
#include "client/death/respawn.h"

#include <fmt/format.h>

#include "battle/client/network/network_utils.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/replication/replica.h"
#include "configuration/core/location_constant.h"
#include "model/flow/load_operations_state.h"
#include "model/items/durability_events.h"
#include "model/match/location_requests.h"
#include "model/popups/popup_state.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "state/global_map/player_location_extensions.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::LifeCycle {
namespace {

// Marked noreturn because it always throws, so callers can end on it after a switch whose cases
// all return.
[[noreturn]] void ThrowUnknownType(DeathNotificationType notificationType) {
    throw ArgumentOutOfRangeException(
        fmt::format("notificationType: {0} is not a death notification", static_cast<int>(notificationType)));
}

} // namespace

// Both the applied event and the request go to the given group, so whatever carries out the
// request has to listen there.
RespawnService::RespawnService(Ref<IStore> store, Handle<GroupComponent> group,
                               Ref<State::PlayerResurrectionState> playerResurrectionState,
                               Ref<Services::IShopPurchaseService> purchaseService,
                               Ref<Rules::LocationRegistry> locationRegistry,
                               Ref<State::PlayerLocationState> playerLocationState,
                               Ref<Configuration::ILocalizationProvider> localizationProvider)
    : store(std::move(store)),
      targetGroup(std::move(group)),
      playerResurrectionState(std::move(playerResurrectionState)),
      purchaseService(std::move(purchaseService)),
      locationRegistry(std::move(locationRegistry)),
      playerLocationState(std::move(playerLocationState)),
      localizationProvider(std::move(localizationProvider)) {}

void RespawnService::FreeRespawn(DeathNotificationType notificationType, DeathNotificationVisibleState visibleState) {
    // Sent before the request, because the analytics read the inventory on this event and
    // InitRespawn leads to the durability losses. The other way round they could see items that
    // are already worn.
    targetGroup->Send(
        RespawnAppliedEvent{.IsFree = true, .VisibleState = visibleState, .NotificationType = notificationType});
    switch (notificationType) {
    case DeathNotificationType::Default:
    case DeathNotificationType::Tutorial:
        targetGroup->Send(Model::InitRespawn{});
        return;
    // The maze resurrects in place, at no cost here, while the other types leave the location
    // through RespawnAsync.
    case DeathNotificationType::Maze:
        targetGroup->Send(Model::InitMazeResurrection{.IsPaid = false});
        return;
    }
    ThrowUnknownType(notificationType);
}

Task<> RespawnService::PaidRespawnAsync(Core::ShopOfferConfigId shopOfferConfigId,
                                        DeathNotificationType notificationType,
                                        DeathNotificationVisibleState visibleState,
                                        Ref<Battle::IBattleNetworkRequestService> battleNetworkRequestService,
                                        Snapshot<Model::PlayerInGameState> playerInGameState, bool noServer) {
    // Another operation is already showing its loading notification, so this request is dropped
    // rather than queued.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // An offer is bought only when no token is left. With 2 tokens the purchase is skipped; with 0
    // tokens and offer id 0 there is nothing to buy, and the check below ends the respawn.
    if (playerResurrectionState->Tokens <= 0 && shopOfferConfigId.Value != 0) {
        if (!co_await purchaseService->PurchaseAsync(shopOfferConfigId)) {
            co_return;
        }
    }
    // Read again, since the count may have changed during the purchase. Without a token the
    // controller would have nothing to spend.
    if (playerResurrectionState->Tokens < 1) {
        co_return;
    }
    // Lives to the end of the coroutine, so it also covers the connection check and the early
    // exits after it.
    UI::LoadingNotificationScope loading(store);
    // Without a snapshot the check runs with a default player state.
    const Model::PlayerInGameState player = playerInGameState ? *playerInGameState : Model::PlayerInGameState();
    const bool isConnected =
        co_await Battle::NetworkUtils::CheckConnectionAsync(*locationRegistry, playerLocationState->CurrentLocationId,
                                                            battleNetworkRequestService, player, pingCheckTimeOut);
    // With noServer set, a failed check does not stop the respawn. Otherwise the player gets a
    // message and keeps the token.
    if (!isConnected && !noServer) {
        ShowDisconnected();
        co_return;
    }
    // The token is spent by the resurrection itself (PlayerRespawnController), so that one that nobody carries out
    // costs nothing.
    targetGroup->Send(
        RespawnAppliedEvent{.IsFree = false, .VisibleState = visibleState, .NotificationType = notificationType});
    switch (notificationType) {
    case DeathNotificationType::Default:
    case DeathNotificationType::Tutorial:
        targetGroup->Send(Model::InitPaidResurrect{});
        co_return;
    case DeathNotificationType::Maze:
        targetGroup->Send(Model::InitMazeResurrection{.IsPaid = true});
        co_return;
    }
    // Each known type has returned by now, so this is reached only by a value outside the enum.
    ThrowUnknownType(notificationType);
}

void RespawnService::ShowDisconnected() {
    store->Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Bot,
                    .Message = localizationProvider->GetLocalizedString(disconnectLocalizationId)}});
    Log::Warning("Player try paid respawn when disconnected from UDS");
}

// True only for an existing entity that has both ResurrectRequest and Self and is not Alive.
// Knocked down and dead both count as down, and so does an entity with no LifeCycleState.
bool PlayerRespawnController::IsPlayerDown() const {
    const Ecs::EntityManager& entities = world->EntityManager();
    const Ecs::Entity player = playerEntity->Value;
    if (!entities.Exists(player) || !entities.Has<Battle::ResurrectRequest>(player) ||
        !entities.Has<Battle::Self>(player)) {
        return false;
    }
    const auto* lifeCycle = entities.Find<Battle::LifeCycleState>(player);
    return !lifeCycle || lifeCycle->Value != Battle::LifeCycleType::Alive;
}

void PlayerRespawnController::ResurrectInPlace(Core::EffectChainId effect, bool spendsToken) {
    // Checked before anything is dispatched, so a request for a player who is already alive costs
    // no token.
    if (!IsPlayerDown()) {
        return;
    }
    const State::LifeStatusChangedEvent alive{.Status = State::LifeStatus::Alive, .DeathLocationId = {}};
    if (spendsToken) {
        // The token and the new status go out in one dispatch, so that the payment and the return
        // to life belong together.
        store->Dispatch(State::PlayerResurrectionTokensCountChangedEvent{.Delta = -1}, alive);
    } else {
        store->Dispatch(alive);
    }
    const Ecs::Entity player = playerEntity->Value;
    // The player entity is its own target. IsPlayerDown has made sure that it already has the
    // component being set and enabled.
    world->EntityManager().SetAndEnable(
        player, Battle::ResurrectRequest{.Target = player, .IsPaid = true, .ResurrectEffect = effect});
}

void PlayerRespawnController::OnRespawnSelf(const Model::InitPaidResurrect&) {
    ResurrectInPlace(playerResurrectionConfigRegistry->GetSingleton().PaidResurrectionEffect, true);
}

// An unpaid resurrection uses an empty effect id and spends no token; a paid one works as in
// OnRespawnSelf.
void PlayerRespawnController::OnRespawnInMaze(const Model::InitMazeResurrection& resurrection) {
    ResurrectInPlace(resurrection.IsPaid ? playerResurrectionConfigRegistry->GetSingleton().PaidResurrectionEffect
                                         : Core::EffectChainId(),
                     resurrection.IsPaid);
}

void PlayerRespawnController::OnRespawn(const Model::InitRespawn&) {
    RespawnAsync();
}

// Respawn by leaving: applies the losses and the new status, then moves the player to the first
// location in the tutorial or to the home location otherwise.
Task<> PlayerRespawnController::RespawnAsync() {
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    UI::LoadingNotificationScope loading(store);
    StoreEvents events;
    State::ItemList brokenItems;
    // With durability loss switched off, both lists stay empty and only the status change is
    // dispatched.
    if (durabilityLoseProvider->IsDurabilityLoseActive()) {
        Rules::DurabilityChangeResult loss = durabilityService->GetLoseDurabilityEvents(*inventoryState);
        events = std::move(loss.ChangeEvents);
        brokenItems = std::move(loss.BrokenItems);
    }
    // Added to the same batch as the losses, so that both reach the store in one dispatch.
    events.emplace_back(State::LifeStatusChangedEvent{.Status = State::LifeStatus::Alive, .DeathLocationId = {}});
    // Awaited so that the losses are dispatched before the broken items are announced and the
    // location changes.
    co_await store->DispatchAsync(std::move(events));
    if (!brokenItems.empty()) {
        Send<StaticGroup>(Model::BrokenItemsEvent{.Items = brokenItems});
    }
    // The tutorial reloads its location directly and returns, so no matchmaking request follows.
    // Loading is marked as not completed before the loader starts.
    if (State::PlayerLocationExtensions::IsCurrentLocationTutorial(*playerLocationState)) {
        store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = false});
        firstLocationLoader->LoadAsync({});
        co_return;
    }
    Send<StaticGroup>(Model::LocationMatchMakingRequest{.LocationId = Configuration::LocationConstant::HomeLocationId});
}

} // namespace Orvane::Client::LifeCycle
