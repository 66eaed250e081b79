/*
 * Decides whether the death notification of a maze floor is shown, works out what a resurrection
 * costs, and passes the player's choice on. The root component judges the death from the current
 * state and pushes config, timer and currency data to the first stage, which turns them into
 * button states and texts. Taps travel the other way, through handlers that the root puts into the
 * first stage's state. IsPlayerDeadInMaze holds the previous verdict, so that work meant for the
 * moment of death is done on that change alone. OnDefined has to run before a state change is
 * handled, as it sets the registry entries.
 */
#include "client/maze/maze_death_notification.h"

#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "client/common/currency_buttons.h"
#include "client/death/death_notifications.h"
#include "client/death/respawn.h"
#include "client/maze/maze_floor_timer_extensions.h"
#include "configuration/localization/localization_provider.h"
#include "model/battle/player_in_game_state.h"
#include "model/maze/maze_flow_events.h"
#include "platform/base/clock.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/items/player_items_index.h"
#include "rules/maze/maze_timer_rules.h"
#include "rules/shop/config/offer_registries.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_resurrection_state.h"
#include "state/player/player_state.h"
#include "ui/text/time_utils.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Maze {

using LifeCycle::DeathNotificationType;

// The subscriptions are made once, and the handlers are looked up in currentState at the moment of
// the tap, so a handler replaced later is used without subscribing again. The paid button is not
// here because it gets its handler with its state in OnStateChanges.
void DeadNotificationFirstStageMazeUIComponent::OnCreate() {
    freeButton->OnClick.Subscribe(this, [this] {
        if (currentState.OnFreeRespawn) {
            currentState.OnFreeRespawn();
        }
    });
    giveUpButton->OnClick.Subscribe(this, [this] {
        if (currentState.OnGiveUp) {
            currentState.OnGiveUp();
        }
    });
    exitButton->OnClick.Subscribe(this, [this] {
        if (currentState.OnExit) {
            currentState.OnExit();
        }
    });
}

void DeadNotificationFirstStageMazeUIComponent::OnStateChanges() {
    // The resurrection entry and the timer are dereferenced below, so both must be present. On an
    // early return the internal state keeps the values of the last full update.
    if (!currentState.IsActive || !currentState.PlayerResurrectionConfig || !currentState.MazeFloorTimerState) {
        return;
    }
    const Battle::MazeFloorTimerState& timer = *currentState.MazeFloorTimerState;
    // The price comes from the same timer state and resurrection entry from which
    // OnMazePaidRespawn derives the shop offer, so the price shown and the offer bought have to
    // keep the same inputs.
    const Configuration::CurrencyItem price = GetPaidResurrectionCost(timer, *currentState.PlayerResurrectionConfig,
                                                                      *currentState.ShopOfferCurrencyConfigRegistry);
    internalState.TimeCostSeconds = Rules::MazeResurrectionUtils::GetTimerResurrectionCost(
        currentState.MazeTimerParameters, timer.ResurrectionsCount());
    internalState.ResurrectionLimit = static_cast<std::uint16_t>(currentState.MazeTimerParameters.ResurrectionsLimit);
    // With a limit of 3, two resurrections used leave 1 and rising stays possible; a third leaves
    // 0, which disables the paid button here and switches the roots in OnRender.
    internalState.IsResurrectAvailable = internalState.ResurrectionLimit - timer.ResurrectionsCount() > 0;
    UI::UpdateComponent(
        currencyButton,
        {.CurrencyItem = price,
         .IsFree = currentState.PlayerResurrectionState && currentState.PlayerResurrectionState->Tokens > 0,
         .IsEnoughItems = currentState.CurrencyState && Rules::IsEnoughCurrency(*currentState.CurrencyState, price),
         .IsDisable = !internalState.IsResurrectAvailable,
         .OnClick = currentState.OnPaidRespawn,
         .ItemVisualRegistry = currentState.ItemVisualRegistry});
}

void DeadNotificationFirstStageMazeUIComponent::OnRender() {
    activeRoot->SetActive(internalState.IsResurrectAvailable);
    inactiveRoot->SetActive(!internalState.IsResurrectAvailable);
    if (!internalState.IsResurrectAvailable || !currentState.MazeFloorTimerState) {
        return;
    }
    const Configuration::ILocalizationProvider& texts = *currentState.LocalizationProvider;
    const int left = internalState.ResurrectionLimit - currentState.MazeFloorTimerState->ResurrectionsCount();
    giveUpText->SetText(FormatText(texts.GetLocalizedString(giveUpMaskId), left, internalState.ResurrectionLimit,
                                   availableResurrectTextColor.ToHexRgb()));
    // When no time left can be worked out, 0 seconds are assumed, which rules the free way out.
    TimeSpan timeLeft;
    const float secondsLeft = TryGetFloorTimeLeft(*currentState.MazeFloorTimerState, *currentState.TimeProvider,
                                                  currentState.MazeTimerParameters, timeLeft)
                                  ? static_cast<float>(timeLeft.TotalSeconds())
                                  : 0;
    // The time left must exceed the cost, not just match it. With 45 seconds left a cost of 30
    // leaves 15 and the button works; with 30 left the difference is 0 and it does not.
    const bool isFreePossible = secondsLeft - internalState.TimeCostSeconds > 0;
    freeButton->SetInteractable(isFreePossible);
    // Rounded up, so that the text does not name less time than is taken: 9.2 seconds are shown as
    // 10.
    const std::string cost = UI::TimeUtils::FormatSecondsToString(CeilToInt(internalState.TimeCostSeconds),
                                                                  currentState.LocalizationProvider,
                                                                  UI::TimeFormat::ShortLabel_DaysHoursMinutesSeconds);
    timerCostText->SetText(FormatText(
        texts.GetLocalizedString(isFreePossible ? timerCostLocalizationId : timerEndedLocalizationId), cost));
    timerCostText->SetColor(isFreePossible ? availableResurrectTextColor : unavailableResurrectTextColor);
}

void DeadNotificationMazeRootUIComponent::OnCreate() {
    const auto edit = UI::UpdateComponent(firstStage);
    edit->OnFreeRespawn = {this, &DeadNotificationMazeRootUIComponent::OnMazeFreeRespawn};
    edit->OnPaidRespawn = {this, &DeadNotificationMazeRootUIComponent::OnMazePaidRespawn};
    edit->OnGiveUp = {this, &DeadNotificationMazeRootUIComponent::OnGiveUp};
    edit->OnExit = {this, &DeadNotificationMazeRootUIComponent::OnExitFromMaze};
}

void DeadNotificationMazeRootUIComponent::OnDefined() {
    resurrectionEntry = &playerResurrectionConfigRegistry->GetSingleton();
    mazeEntry = &mazeRegistry->GetSingleton();
    // Giving up asks first: the dialog's apply button runs OnExitFromMaze, the same method as the
    // exit button. OnGiveUp only sends these parameters.
    exitNotificationParameters = exitParameters.GetParameters(
        *localizationProvider, {.OnApplyClick = {this, &DeadNotificationMazeRootUIComponent::OnExitFromMaze}});
}

const Rules::MazeTimerParameters& DeadNotificationMazeRootUIComponent::TimerParameters() const {
    // Without floor data the parameters of floor index 0 are used.
    return Rules::GetMazeTimeParameters(*mazeEntry, mazeFloorData ? mazeFloorData->FloorIndex : 0);
}

void DeadNotificationMazeRootUIComponent::OnStateChanges() {
    const bool isDead = LifeCycle::DeadNotificationUtils::IsDeadNotificationActive(
        currentState.PlayerState, currentState.PlayerHealthState, currentState.PlayerLocationState,
        *mazeLocationsService, DeathNotificationType::Maze);
    const Rules::MazeTimerParameters& parameters = TimerParameters();
    // A missing timer state counts as no resurrection used, so such a death is the last one only
    // if the limit itself is below 1.
    const int used = currentState.MazeFloorTimerState ? currentState.MazeFloorTimerState->ResurrectionsCount() : 0;
    const bool isLast = parameters.ResurrectionsLimit - used < 1;
    // Read before IsPlayerDeadInMaze is overwritten below, because the checks for a fresh death
    // compare against it.
    const bool wasDead = internalState.IsPlayerDeadInMaze;
    if (!isDead) {
        internalState.HasGivenUp = false;
    }
    UpdateInternalState()->IsActive = isDead && !isLast && !internalState.HasGivenUp;
    internalState.IsPlayerDeadInMaze = isDead;
    // Only the update on which the death begins resets the stage and reports it; later updates of
    // the same death keep VisibleState.
    if (isDead != wasDead && internalState.IsActive) {
        internalState.VisibleState = LifeCycle::DeathNotificationVisibleState::FirstStage;
        LifeCycle::DeadNotificationUtils::OnDeathNotificationChanged(*this, DeathNotificationType::Maze,
                                                                     internalState.VisibleState);
    }
    if (!isDead) {
        return;
    }
    // Just died with no resurrection left: the floor is given up at once, and only on this change.
    if (isLast) {
        if (isDead != wasDead) {
            StaticGroup::Instance()->Send(Model::PlayerGiveUpInMazeEvent::Instance());
        }
        return;
    }
    // Reached on later updates of the same death too, so that price, tokens and timer on the stage
    // follow the state. After giving up, IsActive is false here and the stage skips its
    // calculation.
    UI::UpdateComponent(firstStage, {.IsActive = internalState.IsActive,
                                     .PlayerResurrectionConfig = resurrectionEntry,
                                     .MazeTimerParameters = parameters,
                                     .PlayerResurrectionState = currentState.PlayerResurrectionState,
                                     .PlayerInventoryState = currentState.PlayerInventoryState,
                                     .MazeFloorTimerState = currentState.MazeFloorTimerState,
                                     .CurrencyState = currentState.CurrencyState,
                                     .LocalizationProvider = localizationProvider,
                                     .ItemVisualRegistry = itemVisualRegistry,
                                     .ShopOfferCurrencyConfigRegistry = shopOfferCurrencyConfigRegistry,
                                     .TimeProvider = Handle<Core::ITimeProvider>(timeProvider.Get())});
}

void DeadNotificationMazeRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive && Owner().IsActiveInHierarchy() && IsEnabled());
}

// Taps less than 11 frames apart are one tap, however long they go on.
bool DeadNotificationMazeRootUIComponent::IsDoubleClick() {
    // The frame is stored for a rejected tap as well, so a run of taps pushes the window along.
    // After a tap at frame 100, one at 108 is dropped, and so is one at 117, only 9 frames later;
    // one at 128 counts.
    const int frame = Clock::FrameCount();
    const bool isDouble = frame - internalState.LastClickFrame < 11;
    internalState.LastClickFrame = frame;
    return isDouble;
}

// The free and the paid button share LastClickFrame, so quick taps on both start one respawn and
// not two.
void DeadNotificationMazeRootUIComponent::OnMazeFreeRespawn() {
    if (!IsDoubleClick()) {
        respawnService->FreeRespawn(DeathNotificationType::Maze, internalState.VisibleState);
    }
}

void DeadNotificationMazeRootUIComponent::OnMazePaidRespawn() {
    if (IsDoubleClick() || !currentState.MazeFloorTimerState) {
        return;
    }
    const Core::ShopOfferConfigId offer =
        GetPaidResurrectionShopOfferId(*currentState.MazeFloorTimerState, *resurrectionEntry);
    respawnService->PaidRespawnAsync(
        offer, DeathNotificationType::Maze, internalState.VisibleState,
        battleNetworkRequestService ? Ref<Battle::IBattleNetworkRequestService>(battleNetworkRequestService) : nullptr,
        currentState.PlayerInGameState, static_cast<bool>(noServer));
}

void DeadNotificationMazeRootUIComponent::OnGiveUp() {
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{.Parameters = exitNotificationParameters});
}

void DeadNotificationMazeRootUIComponent::OnExitFromMaze() {
    // Hides the notification without waiting for a state change, and HasGivenUp keeps
    // OnStateChanges from showing it again during this death. Both are set before the event is
    // sent, so that whatever it sets off already finds them.
    const auto state = UpdateInternalState();
    state->HasGivenUp = true;
    state->IsActive = false;
    StaticGroup::Instance()->Send(Model::PlayerGiveUpInMazeEvent::Instance());
}

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::DeadNotificationFirstStageMazeUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::DeadNotificationMazeRootUIComponent)
