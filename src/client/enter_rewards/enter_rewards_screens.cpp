/*
 * Drives the enter-rewards window in its two forms, a screen and a notification, through one
 * template. The derived classes say when the window is active; the template gathers the states,
 * works out which reward is ready and feeds the row and the footer. OnDefined prepares the entry
 * and the widgets that OnStateChanges relies on, and OnCreate sets the callbacks. Clicks leave as
 * a collect request, a tooltip or a popup message, so the window itself never changes the reward
 * state.
 */
#include "client/enter_rewards/enter_rewards_screens.h"

#include "client/tooltips/client_info_tooltips.h"
#include "model/popups/popup_state.h"
#include "model/rewards/reward_events.h"
#include "rules/rewards/enter_rewards_utils.h"

namespace Orvane::Client::EnterRewards {

namespace Utils = Rules::EnterRewardsUtils;

template <class TState>
void EnterRewardsRootUIComponent<TState>::OnDefined() {
    // Kept as a pointer, not a copy. OnStateChanges dereferences it without a check, so it must be
    // set before the first update of an active window.
    this->UpdateInternalState()->EnterRewardsEntry = &enterRewardsRegistry->GetSingleton();
    MakeWidgets();
}

// The days compare their widgets by identity, so a context that has come since makes new ones.
template <class TState>
void EnterRewardsRootUIComponent<TState>::MakeWidgets() {
    widgets = MakeRef<EnterRewardsWidgets>();
    widgets->GoodsPackProvider = goodsPackProvider;
    widgets->ItemVisualRegistry = itemVisualRegistry;
    widgets->ItemPreviewRegistries = itemPreviewRegistries;
    widgets->LocalizationProvider = localizationProvider;
    widgets->GoodsPacks = goodsPackContext;
}

template <class TState>
void EnterRewardsRootUIComponent<TState>::OnCreate() {
    // The callbacks are set once here; OnStateChanges writes the other fields of both states one
    // by one and does not touch these.
    rewardsContainerUIComponent->InitState().OnClick = {this, &EnterRewardsRootUIComponent::OnRewardClick};
    EnterRewardsFooterCurrentState& footerState = footer->InitState();
    footerState.OnCollect = {this, &EnterRewardsRootUIComponent::OnCollectClick};
    footerState.OnMessage = {this, &EnterRewardsRootUIComponent::OnBlockedClick};
}

// An open window that waits for the next reward looks again at the day start, with no change of any state.
template <class TState>
void EnterRewardsRootUIComponent<TState>::OnStateChanges() {
    // Handled before the early return below, so that closing the window reaches OnActivityChanged
    // just as opening does.
    if (const bool active = IsActive(); active != this->internalState.IsActive) {
        this->UpdateInternalState()->IsActive = active;
        OnActivityChanged();
    }
    // A closed window leaves the row and the footer as they were; they are brought up to date when
    // it opens again.
    if (!this->internalState.IsActive) {
        return;
    }
    // The goods packs' widgets come with the client core, which may be defined after this window.
    if (widgets->GoodsPacks.Get() != goodsPackContext.Get()) {
        MakeWidgets();
    }
    this->UpdateInternalState()->Locale = this->currentState.LocalizationState->CurrentLocale;
    const Rules::EnterRewardsEntry& entry = *this->internalState.EnterRewardsEntry;
    const State::EnterRewardsState& state = *this->currentState.EnterRewardsState;
    // The result depends on the present time as well as the state, so the same state can give a
    // ready reward once the day has turned.
    const std::optional<int> ready = Utils::TryGetCollectibleRewardIndex(state, entry, timeProvider->Current(),
                                                                         timeRegistry->GetSingleton().DayStartOffset);
    const bool allCollected = Utils::AreAllRewardsCollected(state);
    {
        // Each accessor has a block of its own, so the container's is gone before the footer's is
        // made.
        const auto container = UI::UpdateComponent(rewardsContainerUIComponent);
        container->CanCollectReward = ready.has_value();
        // No ready reward becomes -1, which matches no day of the row.
        container->CollectibleRewardIndex = ready.value_or(-1);
        container->CollectedRewardIndex = Utils::GetCollectedRewardIndex(state, entry);
        container->EnterRewardsEntry = &entry;
        container->Locale = this->internalState.Locale;
        container->Snapshots = {.PlayerClassState = this->currentState.PlayerClassState,
                                .DiariesState = this->currentState.DiariesState,
                                .GlobalMapState = this->currentState.GlobalMapState,
                                .PlayerState = this->currentState.PlayerState};
        container->Widgets = widgets;
    }
    {
        const auto footerState = UI::UpdateComponent(footer);
        footerState->CanCollect = ready.has_value();
        footerState->AllCollected = allCollected;
        footerState->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
        footerState->PlayerTimeState = this->currentState.PlayerTimeState;
        footerState->LocalizationProvider = localizationProvider;
    }
    // Only here can time alone change what is shown. With a reward ready or the week over, the
    // window waits for a change of state instead.
    if (!ready && !allCollected) {
        this->ScheduleUpdate(timeProvider->SecondsTilNextDay());
    }
}

template <class TState>
void EnterRewardsRootUIComponent<TState>::OnRender() {
    viewToggler->SetVisible(this->internalState.IsActive);
}

template <class TState>
void EnterRewardsRootUIComponent<TState>::OnCollectClick() {
    // Only asks for the collection; the controller that handles the request checks again whether a
    // reward is due.
    this->template Send<StaticGroup>(Model::EnterRewardCollectRequest::Instance());
}

template <class TState>
void EnterRewardsRootUIComponent<TState>::OnRewardClick(const GoodsPacks::GoodsPackElementUIComponent& view) {
    Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(*this->store, &view);
}

template <class TState>
void EnterRewardsRootUIComponent<TState>::OnBlockedClick(const std::string& message) {
    this->store->Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Bot, .Message = message}});
}

// The template's members are defined in this source file, so each state type needs an
// instantiation here. A further kind of window must add its own, or its members will be missing at
// link time.
template class EnterRewardsRootUIComponent<EnterRewardsScreenCurrentState>;
template class EnterRewardsRootUIComponent<EnterRewardsNotificationCurrentState>;

bool EnterRewardsScreenRootUIComponent::IsActive() const {
    return currentState.ScreenState->ActiveScreen == Rules::ScreenType::EnterRewards;
}

void EnterRewardsScreenRootUIComponent::OnActivityChanged() {
    // Runs only when activity flips, after internalState has taken the new value: opening makes
    // the screen a target for going back, and closing withdraws it.
    Model::BackTraceTargetExtension::SetBackTraceTargetActive(Handle<Model::IBackTraceTarget>(this),
                                                              internalState.IsActive, *store);
}

void EnterRewardsScreenRootUIComponent::Back() {
    // Closing goes through the store: with no active screen, IsActive turns false and the next
    // OnStateChanges does the rest.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
}

bool EnterRewardsNotificationRootUIComponent::IsActive() const {
    // Turns false as soon as another notification takes the place, as the items-received popup
    // does after a collection.
    return currentState.NotificationState->ActiveNotification == Rules::NotificationType::EnterRewards;
}

} // namespace Orvane::Client::EnterRewards
