/*
 * Decides which death notification a dead player sees and turns its buttons into respawns. State
 * updates reach each root's OnStateChanges, which compares the new activity with the stored one,
 * so that one-off work such as events, the loss list and the delay runs on the change and not on
 * later updates. The default notification has two stages held in VisibleState: UpdateStages hands
 * both views their data, and the cancel button leads from the first to the second and then to a
 * free respawn. Paid and ad respawns go to the respawn service. A separate root drives the frame
 * around the notifications.
 */
#include "client/death/death_notifications.h"

#include "battle/client/network/battle_network_request_service.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "client/common/common_buttons.h"
#include "client/common/currency_buttons.h"
#include "client/common/utilities.h"
#include "client/death/death_item_loss.h"
#include "client/death/respawn.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/shop_screens/currency_item_container.h"
#include "core/container/markers.h"
#include "core/time/time_provider_interface.h"
#include "model/ads/ads_provider_interface.h"
#include "model/ads/ads_runtime_state.h"
#include "model/flow/player_location_state_utils.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/async/cancellation.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/canvas/button.h"
#include "rules/battle/durability_config_registry.h"
#include "rules/items/player_items_index.h"
#include "rules/maze/maze_locations_provider.h"
#include "rules/shop/config/ads_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "state/global_map/player_location_extensions.h"
#include "state/inventory/currency_state.h"
#include "state/rewards/ads_state.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::LifeCycle {

namespace DeadNotificationUtils {

// The live health decides first, then the maze, and the stored status last. In a maze the stored
// status is not consulted, so the maze type can be active with no PlayerState at all. Outside it,
// a stored status that is already back to Alive gives false for every type, even if the health
// snapshot still reads Dead.
bool IsDeadNotificationActive(const Snapshot<State::PlayerState>& playerState,
                              const Snapshot<Battle::PlayerHealthState>& playerHealthState,
                              const Snapshot<State::PlayerLocationState>& playerLocationState,
                              const Rules::IMazeLocationsService& mazeLocationsService, DeathNotificationType type) {
    // Without a health snapshot the player does not count as dead, so no notification is active
    // while there is no battle health to read.
    if (!playerHealthState || playerHealthState->Parameters().LifeCycleType != Battle::LifeCycleType::Dead) {
        return false;
    }
    const Core::LocationId location = Model::GetCurrentLocation(playerLocationState);
    if (mazeLocationsService.IsMazeLocation(location)) {
        return type == DeathNotificationType::Maze;
    }
    if (!playerState || playerState->LifeStatus == State::LifeStatus::Alive) {
        return false;
    }
    // The maze case has returned above, hence the false: the answer here is Tutorial or Default,
    // and just one of the two matches.
    return type == GetDeadNotificationType(location, false);
}

// Nothing here filters repeats, so callers use it on a transition: when a notification becomes
// active or when the second stage opens.
void OnDeathNotificationChanged(ObjectComponent& component, DeathNotificationType type,
                                DeathNotificationVisibleState visibleState) {
    component.Send<StaticGroup>(DeathNotificationShowedEvent{.Type = type, .VisibleState = visibleState});
}

DeathNotificationType GetDeadNotificationType(Core::LocationId currentLocation, bool isMaze) {
    if (isMaze) {
        return DeathNotificationType::Maze;
    }
    return State::PlayerLocationExtensions::IsTutorialLocation(currentLocation) ? DeathNotificationType::Tutorial
                                                                                : DeathNotificationType::Default;
}

// One token is enough for a free resurrection; a count of zero gives none.
bool HasToken(const State::PlayerResurrectionState& state) {
    return state.Tokens > 0;
}

} // namespace DeadNotificationUtils

void DeadNotificationStateRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

// Works on the edge between alive and dead: the previous IsActive is read before it is
// overwritten, and comparing the two drives the back key registration, the delay and its
// cancelling.
void DeadNotificationStateRootUIComponent::OnStateChanges() {
    // A missing health snapshot counts as Alive, so the frame goes away with it and no screen is
    // closed.
    const Battle::LifeCycleType type = currentState.PlayerHealthState
                                           ? currentState.PlayerHealthState->Parameters().LifeCycleType
                                           : Battle::LifeCycleType::Alive;
    const bool wasActive = internalState.IsActive;
    internalState.IsActive = type == Battle::LifeCycleType::Dead;
    if (wasActive != internalState.IsActive) {
        // The target is registered on death and taken back when the player is no longer dead. A
        // pending reveal belongs to the former state and is dropped with it.
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, internalState.IsActive, *store);
        CancelDelay();
    }
    // This test is wider than IsActive: a type that is neither Alive nor Dead would close the
    // active screen too. The event goes out on each update while the condition holds, so a screen
    // opened after the death is closed again by the next update.
    if (type != Battle::LifeCycleType::Alive) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    }
    if (!internalState.IsActive) {
        return;
    }
    // Copies the configured currencies once. The list starts empty, so with three currencies the
    // first active update sees 0 against 3 and adds them, while later updates see 3 against 3 and
    // leave the list as it is.
    if (currencyIds.Count() != CountOf(currencies)) {
        for (const Core::ItemId currency : currencies) {
            currencyIds.Add(currency);
        }
    }
    UpdateComponent(currencyContainer, {.Currency = currentState.CurrencyState,
                                        .Ids = currencyIds,
                                        .ItemVisualRegistry = itemVisualRegistry,
                                        .OnClick = {this, &DeadNotificationStateRootUIComponent::OnShowItemInfo}});
    // Later updates while the player is still dead must not start the delay again, or the content
    // would stay hidden for as long as updates kept coming.
    if (!wasActive) {
        WaitAndShowAsync(showDelay);
    }
}

void DeadNotificationStateRootUIComponent::OnShowItemInfo(const UI::IInfoTooltipTarget& target) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, target.GetRectTransform(), target.GetItem(), {}, true);
}

// Without this, a wait begun before the component went off would go on running.
void DeadNotificationStateRootUIComponent::OnDisabled() {
    CancelDelay();
}

// Can be called at any time: with no source it does nothing, and the reset keeps a source from
// being cancelled or disposed twice.
void DeadNotificationStateRootUIComponent::CancelDelay() {
    if (showDelayCancellationTokenSource) {
        showDelayCancellationTokenSource->Cancel();
        showDelayCancellationTokenSource->Dispose();
        showDelayCancellationTokenSource.reset();
    }
}

// Hides the content, waits, then sets it by the IsActive of that moment and not of the start. When
// a player rises during the wait, OnStateChanges has already stored false before it cancels, so
// the content stays hidden.
Task<> DeadNotificationStateRootUIComponent::WaitAndShowAsync(float delay) {
    CancelDelay();
    const CancellationTokenSource source;
    // The member keeps the source within reach of CancelDelay, while the coroutine holds its own
    // copy, because the member can be reset during the wait.
    showDelayCancellationTokenSource = source;
    // The caller has just found IsActive to be true, so this hides the content.
    rootViewToggler->SetVisible(!internalState.IsActive);
    try {
        co_await Delay(delay, source.Token());
    } catch (const OperationCanceledException&) { // NOLINT(bugprone-empty-catch)
        // Cancelled early (the player rose, or the screen went off): the screen still ends as the state says.
    }
    // The handle is tested because the view can have gone while the coroutine was suspended.
    if (rootViewToggler) {
        rootViewToggler->SetVisible(internalState.IsActive);
    }
}

void DeadNotificationTutorialRootUIComponent::OnCreate() {
    restartButton->OnClick.Subscribe(this, [this] { Restart(); });
}

void DeadNotificationTutorialRootUIComponent::OnStateChanges() {
    const bool wasActive = internalState.IsActive;
    internalState.IsActive = DeadNotificationUtils::IsDeadNotificationActive(
        currentState.PlayerState, currentState.PlayerHealthState, currentState.PlayerLocationState,
        *mazeLocationsService, DeathNotificationType::Tutorial);
    // The event goes out on the change to active; further updates while the player stays dead send
    // nothing.
    if (internalState.IsActive && !wasActive) {
        DeadNotificationUtils::OnDeathNotificationChanged(*this, DeathNotificationType::Tutorial,
                                                          DeathNotificationVisibleState::FirstStage);
    }
}

void DeadNotificationTutorialRootUIComponent::OnRender() {
    // Both conditions are needed: the notification of a dead player stays hidden while the
    // component is switched off.
    viewToggler->SetVisible(internalState.IsActive && IsSwitchedOn());
}

void DeadNotificationTutorialRootUIComponent::Restart() {
    // The tutorial has no second stage, so the respawn is reported with FirstStage.
    respawnService->FreeRespawn(DeathNotificationType::Tutorial, DeathNotificationVisibleState::FirstStage);
}

void DeadNotificationFirstStageDefaultUIComponent::OnRender() {
    root->SetVisible(currentState.IsActive);
}

// An inactive stage is left alone and its button keeps its last values; it catches up when
// UpdateStages makes the stage active. The price lookup needs the config entry, so a null one ends
// the update too.
void DeadNotificationFirstStageDefaultUIComponent::OnStateChanges() {
    if (!currentState.IsActive || !currentState.PlayerResurrectionConfig) {
        return;
    }
    const Configuration::CurrencyItem price =
        currentState.ShopOfferCurrencyConfigRegistry
            ->Get(currentState.PlayerResurrectionConfig->ResurrectionOfferConfigId)
            .Currency;
    // A missing resurrection state counts as no token, and a missing currency state as not enough.
    // The button gets the full price along with both flags, even when a token makes the
    // resurrection free.
    const bool isFree =
        currentState.PlayerResurrectionState && DeadNotificationUtils::HasToken(*currentState.PlayerResurrectionState);
    const bool isEnough = currentState.CurrencyState && Rules::IsEnoughCurrency(*currentState.CurrencyState, price);
    UpdateComponent(currencyButton, {.CurrencyItem = price,
                                     .IsFree = isFree,
                                     .IsEnoughItems = isEnough,
                                     .OnClick = currentState.OnRespawn,
                                     .ItemVisualRegistry = currentState.ItemVisualRegistry});
}

// The base fills the currency button but returns early for an inactive stage. The ads button is
// updated in either case, so it also learns that its stage went inactive.
void DeathNotificationSecondStageDefaultUIComponent::OnStateChanges() {
    DeadNotificationFirstStageDefaultUIComponent::OnStateChanges();
    UpdateComponent(adsButton, {.IsActive = currentState.IsActive,
                                .AdConfigId = currentState.AdConfigId,
                                .OnClick = currentState.OnAdsClick,
                                .AdsState = currentState.AdsState,
                                .AdsRuntimeState = currentState.AdsRuntimeState,
                                .LocalizationProvider = currentState.LocalizationProvider,
                                .TimeProvider = currentState.TimeProvider,
                                .AdsProviderService = currentState.AdsProviderService,
                                .AdsConfigVisualRegistry = currentState.AdsConfigVisualRegistry});
}

void DeadNotificationDefaultRootUIComponent::OnCreate() {
    cancelButton->OnClick.Subscribe(this, [this] { OnCancelResurrection(); });
}

// Reads the single entries once and keeps pointers to them, so updates and clicks need no lookup.
// The click handlers dereference these pointers, so this has to run before a button can be
// pressed.
void DeadNotificationDefaultRootUIComponent::OnDefined() {
    internalState.ResurrectionEntry = &playerResurrectionConfigRegistry->GetSingleton();
    internalState.LoseItemCountPercent = durabilityConfigRegistry->GetSingleton().LoseItemCountPercent;
    internalState.AdsSettingsVisualEntry = &adsSettingsVisualRegistry->GetSingleton();
    preview = itemPreviewRegistries->Preview();
}

// The work falls into three groups: setting up a new death on the change to active, switching the
// ad request and the animation on a change either way, and handing data to the stages and the loss
// list on every update, active or not.
void DeadNotificationDefaultRootUIComponent::OnStateChanges() {
    const bool active = DeadNotificationUtils::IsDeadNotificationActive(
        currentState.PlayerState, currentState.PlayerHealthState, currentState.PlayerLocationState,
        *mazeLocationsService, DeathNotificationType::Default);
    const bool wasActive = internalState.IsActive;
    internalState.IsActive = active;
    if (active && !wasActive) {
        std::vector<DeathItemLoss> losses;
        // The losses are worked out once, when the notification comes up, so later inventory
        // changes do not alter the list the player is looking at. Equipped items come first and
        // pocket items after them. With durability loss off, or without an inventory snapshot, the
        // list is empty.
        if (durabilityLoseProvider->IsDurabilityLoseActive() && currentState.PlayerInventoryState) {
            const State::PlayerInventoryState& inventory = *currentState.PlayerInventoryState;
            losses = DeadNotificationItemUtils::CollectDurabilityLossFromPreset(inventory, *itemRegistry);
            for (const DeathItemLoss& loss : DeadNotificationItemUtils::CollectFromInventory(
                     inventory, *itemRegistry, internalState.LoseItemCountPercent, true)) {
                losses.push_back(loss);
            }
        }
        // An empty result replaces the list too, so the losses of an earlier death do not linger.
        internalState.DurabilityLosses = UI::SharedList<DeathItemLoss>(std::move(losses));
        // The stage is not reset when the notification ends, so a death that follows one left in
        // the second stage has to be set back to the first here.
        internalState.VisibleState = DeathNotificationVisibleState::FirstStage;
        DeadNotificationUtils::OnDeathNotificationChanged(*this, DeathNotificationType::Default,
                                                          DeathNotificationVisibleState::FirstStage);
    }
    if (active != wasActive) {
        // Called with true when the notification comes up and with false when it ends, for the
        // same ad id.
        adsProviderService->AdWatchingRequest(adConfigId, active);
        internalState.IsReadyToAnimate = active;
    }
    UpdateStages();
    UpdateComponent(durabilityLossItemsContainer,
                    {.DurabilityLossItems = internalState.DurabilityLosses,
                     .OnClick = {this, &DeadNotificationDefaultRootUIComponent::OnShowItemInfo},
                     .Preview = preview});
}

// Gives both views the same data, apart from IsActive and the callbacks. OnCancelResurrection
// calls it as well, since there the stage changes through a button and not through a state update.
void DeadNotificationDefaultRootUIComponent::UpdateStages() {
    const bool isSecond = internalState.VisibleState == DeathNotificationVisibleState::SecondStage;
    const DeadNotificationStageCurrentState shared{.AdConfigId = adConfigId,
                                                   .AdsProviderService = adsProviderService,
                                                   .CurrencyState = currentState.CurrencyState,
                                                   .PlayerResurrectionState = currentState.PlayerResurrectionState,
                                                   .PlayerInventoryState = currentState.PlayerInventoryState,
                                                   .AdsState = currentState.AdsState,
                                                   .AdsRuntimeState = currentState.AdsRuntimeState,
                                                   .PlayerResurrectionConfig = internalState.ResurrectionEntry,
                                                   .ShopOfferCurrencyConfigRegistry = shopOfferCurrencyConfigRegistry,
                                                   .ItemVisualRegistry = itemVisualRegistry,
                                                   .LocalizationProvider = localizationProvider,
                                                   .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                                                   .AdsConfigVisualRegistry = adsConfigVisualRegistry};
    // The buttons are bound here rather than when the root is created: a store root can have its first update before
    // that, and a stage compares no callbacks, so one bound later would never reach its button.
    const Action onRespawn = {this, &DeadNotificationDefaultRootUIComponent::OnPaidRespawn};
    {
        // Assigning shared replaces the whole state, including IsActive and the callbacks, so
        // these must be set after it. The block lets go of this view's state before the second
        // view's is opened.
        const auto first = UpdateComponent(firstStageView);
        *first = shared;
        first->IsActive = !isSecond;
        first->OnRespawn = onRespawn;
    }
    const auto second = UpdateComponent(secondStageView);
    *second = shared;
    // IsActive follows the stage alone and not the death: with the player alive, one of the two
    // stages is still marked active, and it is the root's viewToggler that follows the death.
    second->IsActive = isSecond;
    second->OnRespawn = onRespawn;
    second->OnAdsClick = {this, &DeadNotificationDefaultRootUIComponent::OnAdClick};
}

void DeadNotificationDefaultRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    // While the component is switched off the animation request is left standing, since Animate
    // would use it up unseen.
    if (IsSwitchedOn()) {
        Animate();
    }
}

// Coming back on while active replays the timeline of the present stage from its start; while
// inactive it clears the request.
void DeadNotificationDefaultRootUIComponent::OnEnabled() {
    internalState.IsReadyToAnimate = internalState.IsActive;
    Animate();
}

// IsReadyToAnimate is a one-time request. It is cleared before the timeline is looked up, so the
// renders that follow do not restart the animation, and a stage without a timeline uses the
// request up as well.
void DeadNotificationDefaultRootUIComponent::Animate() {
    if (!internalState.IsReadyToAnimate) {
        return;
    }
    internalState.IsReadyToAnimate = false;
    const bool isSecond = internalState.VisibleState == DeathNotificationVisibleState::SecondStage;
    const Handle<Animation::TimelinePlayer>& timeline = isSecond ? secondStageTimeline : firstStageTimeline;
    if (!timeline) {
        return;
    }
    // The timeline is put back to its start first, because it may have played at an earlier death
    // or still be running.
    timeline->Stop();
    timeline->SetTime(0);
    timeline->Play();
}

// The respawn, ad and cancel buttons share one frame mark, so a click on one also blocks the
// others for a moment. After a click at frame 500, one at 510 is 10 frames later and is refused. A
// refused click moves the mark as well, so the next is measured from 510: at 520 it is refused
// too, at 521 it passes.
bool DeadNotificationDefaultRootUIComponent::IsDoubleClick() {
    const int frame = Clock::FrameCount();
    const bool isDouble = frame - internalState.LastClickFrame < 11;
    internalState.LastClickFrame = frame;
    return isDouble;
}

// Makes the same call whether the button showed a price or a free resurrection, and passes the
// current stage so that the respawn is reported with it.
void DeadNotificationDefaultRootUIComponent::OnPaidRespawn() {
    if (IsDoubleClick()) {
        return;
    }
    respawnService->PaidRespawnAsync(
        internalState.ResurrectionEntry->ResurrectionOfferConfigId, DeathNotificationType::Default,
        internalState.VisibleState,
        battleNetworkRequestService ? Ref<Battle::IBattleNetworkRequestService>(battleNetworkRequestService) : nullptr,
        currentState.PlayerInGameState, static_cast<bool>(noServer));
}

void DeadNotificationDefaultRootUIComponent::OnAdClick() {
    // The order of the tests matters: IsDoubleClick runs first and records the click even when
    // there is no ads runtime state to work with.
    if (IsDoubleClick() || !currentState.AdsRuntimeState) {
        return;
    }
    // The respawn does not happen here but in the callback for success, so an ad that does not
    // succeed leaves the notification as it was.
    Common::AdsUtils::ShowAd(*store, *currentState.AdsRuntimeState, adConfigId, {this, [this] { OnAdSuccessAsync(); }},
                             *adsProviderService, *internalState.AdsSettingsVisualEntry, localizationProvider);
}

// The reward is a resurrection token, dispatched before the respawn is requested so that there is
// something to pay with. The offer id is default-constructed, unlike in OnPaidRespawn, so this
// route does not name the configured offer.
Task<> DeadNotificationDefaultRootUIComponent::OnAdSuccessAsync() {
    store->Dispatch(State::PlayerResurrectionTokensCountChangedEvent{.Delta = 1});
    co_await respawnService->PaidRespawnAsync(
        Core::ShopOfferConfigId(), DeathNotificationType::Default, internalState.VisibleState,
        battleNetworkRequestService ? Ref<Battle::IBattleNetworkRequestService>(battleNetworkRequestService) : nullptr,
        currentState.PlayerInGameState, static_cast<bool>(noServer));
}

// The first press opens the second stage, the next one gives up. The click guard matters here:
// without it two quick presses would run through the second stage before the player had seen it.
void DeadNotificationDefaultRootUIComponent::OnCancelResurrection() {
    if (IsDoubleClick()) {
        return;
    }
    if (internalState.VisibleState == DeathNotificationVisibleState::FirstStage) {
        {
            // The edit ends with its block, before UpdateStages reads the new stage. The flag
            // requests the second stage's timeline, which Animate picks up.
            const auto edit = UpdateInternalState();
            edit->VisibleState = DeathNotificationVisibleState::SecondStage;
            edit->IsReadyToAnimate = true;
        }
        UpdateStages();
        DeadNotificationUtils::OnDeathNotificationChanged(*this, DeathNotificationType::Default,
                                                          DeathNotificationVisibleState::SecondStage);
        return;
    }
    // Read before the free respawn, so the event tells whether a token was still on hand when the
    // player declined.
    const bool hasToken =
        currentState.PlayerResurrectionState && DeadNotificationUtils::HasToken(*currentState.PlayerResurrectionState);
    Send<StaticGroup>(RespawnDeclinedEvent{.IsFreeAvailable = hasToken});
    respawnService->FreeRespawn(DeathNotificationType::Default, DeathNotificationVisibleState::SecondStage);
}

void DeadNotificationDefaultRootUIComponent::OnShowItemInfo(const UI::IInfoTooltipTarget& target) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, target.GetRectTransform(), target.GetItem(), {}, true);
}

} // namespace Orvane::Client::LifeCycle
