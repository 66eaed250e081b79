/*
 * Drives the diary screen by turning store snapshots into the state of five child components, and
 * child clicks into store events or reward requests. A state pass decides whether the screen is
 * open, picks a diary, notes its active stage and then pushes diary, stage and snapshots down
 * through UpdateChildren. Tab and stage clicks don't touch the children directly: they dispatch
 * events, and the new selection comes back through the DiaryUIState snapshot. The three ways of
 * collecting rewards share CollectAsync, which turns away repeated taps, waits for the service and
 * then opens the window of received items.
 */
#include "client/diary/diary_screen.h"

#include <algorithm>

#include "client/diary/client_diary_rewards_service.h"
#include "client/diary/diary_hud_widgets.h"
#include "client/diary/diary_stage_description.h"
#include "client/diary/diary_stage_elements.h"
#include "client/diary/diary_tabs.h"
#include "client/tooltips/client_info_tooltips.h"
#include "model/diaries/diary_ui_state.h"
#include "model/items/item_received_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "rules/diaries/diaries_tracking.h"
#include "rules/locations/location_registry.h"
#include "state/classes/player_class_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"
#include "ui/core/ui_component_core.h"
#include "ui/notifications/loading_notification.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Diary {

using Rules::GoodsPackUnpackingResult;
using Rules::NotificationType;

namespace {

// A second tap within this many frames of the last is taken for the same one.
constexpr int ClickGuardFrames = 11;

} // namespace

// Callbacks are wired once here, because UpdateChildren later fills in only data fields and sets
// none of them. A new callback of a child therefore belongs in this method.
void DiaryRootUIComponent::OnCreate() {
    tabs->InitState().OnTabClick = {this, &DiaryRootUIComponent::OnChangeSelectedDiary};
    diaryFractionProgress->InitState().OnDetailsClick = {this, &DiaryRootUIComponent::OnDetailsClick};
    diaryPremium->InitState().OnBuyPremiumClick = {this, &DiaryRootUIComponent::OnBuyPremiumClick};
    {
        DiaryStageDescriptionCurrentState& description = diaryStageDescription->InitState();
        description.OnChangeStage = {this, &DiaryRootUIComponent::OnChangeStage};
        description.OnTrackingClick = {this, &DiaryRootUIComponent::OnTrackClick};
        description.OnCollectClick = {this, &DiaryRootUIComponent::OnTakeStageRewardClick};
        description.OnCollectAllClick = {this, &DiaryRootUIComponent::OnTakeAllRewardsClick};
        description.OnRewardClick = {this, &DiaryRootUIComponent::OnStageRewardClick};
    }
    DiaryStageElementsCurrentState& list = diaryStageQuestChainsContainer->InitState();
    list.OnRewardClick = {this, &DiaryRootUIComponent::OnQuestChainRewardClick};
    list.OnTakeRewardClick = {this, &DiaryRootUIComponent::OnTakeRewardClick};
}

// A pass has a fixed order: visibility, the diary to show, its active stage, then the children. A
// hidden screen stops after the first step, so its children keep the values of the last open pass.
void DiaryRootUIComponent::OnStateChanges() {
    const bool active = currentState.ScreenState->ActiveScreen == Rules::ScreenType::Diary;
    // True only in the pass that takes the screen from inactive to active, so it has to be worked
    // out before IsActive is overwritten below.
    const bool opened = active && !internalState.IsActive;
    if (active != internalState.IsActive) {
        UpdateInternalState()->IsActive = active;
        // Called only on a change, in both directions. It stands ahead of the early return because
        // closing the screen has to reach it too.
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(Handle<Model::IBackTraceTarget>(this), active,
                                                                  *store);
    }
    if (!active) {
        return;
    }
    const Model::DiaryUIState& ui = *currentState.DiaryUIState;
    // A diary chosen on opening that is still locked leaves nothing selected; the screen keeps showing it rather than
    // no diary at all.
    if (ui.SelectedDiaryId.Value != 0) {
        UpdateInternalState()->SelectedDiaryId = ui.SelectedDiaryId;
    }
    // The reputation level serves as the active stage index. It is compared with the remembered
    // value before replacing it, so one move counts once. Paging through stages leaves this number
    // alone, which is why a look back at an earlier stage isn't undone by the next pass.
    const int activeStage = State::GetReputationLevel(*currentState.DiariesState, ui.SelectedDiaryId);
    const bool stageMoved = activeStage != internalState.SelectedDiaryActiveStageIndex;
    UpdateInternalState()->SelectedDiaryActiveStageIndex = activeStage;
    if (opened || stageMoved) {
        const Core::DiaryId tracked = currentState.DiariesTrackingState->DiaryId;
        // The diary already selected wins, then the followed one, then the default, with id 0
        // standing for none. With nothing selected and diary 3 followed, 3 is chosen; with
        // neither, defaultDiaryId is.
        const Core::DiaryId chosen = ui.SelectedDiaryId.Value != 0 ? ui.SelectedDiaryId
                                     : tracked.Value != 0          ? tracked
                                                                   : defaultDiaryId;
        // Stored ahead of the call below, which may answer a locked diary with a popup and
        // dispatch nothing; the children get this id either way.
        UpdateInternalState()->SelectedDiaryId = chosen;
        OnChangeSelectedDiary(chosen);
    }
    UpdateChildren(opened);
}

GoodsPacks::GoodsPackSnapshots DiaryRootUIComponent::Snapshots() const {
    return SnapshotsOf(currentState);
}

// The diary id comes from the internal state, which can hold a locked diary that the UI state
// doesn't, while the stage index comes straight from DiaryUIState. Each edit but the last has a
// block of its own, so it goes out of scope before the next child's begins.
void DiaryRootUIComponent::UpdateChildren(bool screenChanged) {
    const Core::DiaryId diaryId = internalState.SelectedDiaryId;
    const int stageIndex = currentState.DiaryUIState->SelectedStageIndex;
    const Ref<DiaryContext> shared = context;
    const Handle<Notifiers::ActiveNotifiersProvider> notifiers = activeNotifiersProvider;
    {
        const auto edit = UI::UpdateComponent(diaryFractionProgress);
        edit->SelectedDiaryId = diaryId;
        edit->DiariesState = currentState.DiariesState;
        edit->PlayerState = currentState.PlayerState;
        edit->Context = shared;
    }
    {
        const auto edit = UI::UpdateComponent(tabs);
        edit->SelectedDiaryId = diaryId;
        edit->DiariesState = currentState.DiariesState;
        edit->DiariesTrackingState = currentState.DiariesTrackingState;
        edit->ActiveNotifiersProvider = notifiers;
        edit->Context = shared;
    }
    {
        const auto edit = UI::UpdateComponent(diaryPremium);
        edit->SelectedDiaryId = diaryId;
        edit->DiariesState = currentState.DiariesState;
        edit->Context = shared;
    }
    {
        const auto edit = UI::UpdateComponent(diaryStageDescription);
        edit->SelectedDiaryId = diaryId;
        edit->SelectedStageIndex = stageIndex;
        edit->DiariesTrackingState = currentState.DiariesTrackingState;
        edit->Snapshots = Snapshots();
        edit->ActiveNotifiersProvider = notifiers;
        edit->Context = shared;
    }
    const auto edit = UI::UpdateComponent(diaryStageQuestChainsContainer);
    // Tells the list an opening of the screen from an ordinary update.
    edit->IsScreenChanged = screenChanged;
    edit->SelectedDiaryId = diaryId;
    edit->SelectedStageIndex = stageIndex;
    edit->DiariesTrackingState = currentState.DiariesTrackingState;
    edit->QuestsState = currentState.QuestsState;
    edit->Snapshots = Snapshots();
    edit->Context = shared;
}

void DiaryRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

// A diary opens on its active stage, or on its last once every stage is done.
void DiaryRootUIComponent::OnChangeSelectedDiary(Core::DiaryId diaryId) {
    // Read from the store and not from currentState, so a tap is judged by the state at that
    // moment. A locked diary has no progress; that and an unknown id both end in the popup, with
    // the selection left as it was.
    const State::DiaryProgress* progress = State::TryGetDiaryProgress(*store->Get<State::DiariesState>(), diaryId);
    const Rules::DiaryEntry* diary = context->DiaryRegistry->TryGet(diaryId);
    if (!progress || !diary) {
        ShowPopup(completeStageToUnlockNext);
        return;
    }
    // The size becomes an int before 1 is taken off, since an unsigned zero would wrap around.
    // With 5 stages last is 4, so an ActiveStageIndex of 5 selects stage 4; a diary without stages
    // gives 0.
    const int last = std::max(static_cast<int>(diary->Stages.size()) - 1, 0);
    store->Dispatch(
        Model::DiarySelectedDiaryIdChangedEvent{.DiaryId = diaryId},
        Model::DiarySelectedStageIndexChangedEvent{.StageIndex = std::min(progress->ActiveStageIndex, last)});
}

// Moves the shown stage by delta, but not below 0 nor past the active stage. With 5 stages and
// active stage 2, a step of 1 from stage 2 is clamped from 3 back to 2 and dispatches nothing,
// while a step of -1 selects stage 1.
void DiaryRootUIComponent::OnChangeStage(int delta) {
    const Model::DiaryUIState& ui = *store->Get<Model::DiaryUIState>();
    const State::DiaryProgress* progress =
        State::TryGetDiaryProgress(*store->Get<State::DiariesState>(), ui.SelectedDiaryId);
    const Rules::DiaryEntry* diary = context->DiaryRegistry->TryGet(ui.SelectedDiaryId);
    if (!progress || !diary || diary->Stages.empty()) {
        return;
    }
    const int limit = std::min(progress->ActiveStageIndex, static_cast<int>(diary->Stages.size()) - 1);
    // std::clamp requires an upper bound no lower than the lower one, so a negative limit is
    // raised to 0.
    const int target = std::clamp(ui.SelectedStageIndex + delta, 0, std::max(limit, 0));
    if (target != ui.SelectedStageIndex) {
        store->Dispatch(Model::DiarySelectedStageIndexChangedEvent{.StageIndex = target});
    }
}

// Only on the map, or in a safe location, may the followed diary change.
void DiaryRootUIComponent::OnTrackClick() {
    const State::PlayerLocationState& location = *currentState.PlayerLocationState;
    // An unknown location yields no entry and counts as not safe. The global map is accepted
    // whether there is an entry or not.
    const Rules::LocationEntry* entry = locationRegistry->TryGet(location.CurrentLocationId);
    if (!location.IsGlobalMapActive && !(entry && Rules::IsSafeLocation(*entry))) {
        ShowPopup(canChangeTrackingDiaryOnlyOnSafeLocation);
        return;
    }
    Rules::DiaryUtils::AskChangeDiaryTracking(*diariesTrackingService, *store, internalState.SelectedDiaryId);
}

void DiaryRootUIComponent::OnTakeStageRewardClick() {
    const Model::DiaryUIState& ui = *store->Get<Model::DiaryUIState>();
    const Rules::DiaryStageData* stage =
        context->DiariesProvider->TryGetDiaryStageDataByIndex(ui.SelectedDiaryId, ui.SelectedStageIndex);
    if (!stage) {
        return;
    }
    // The ids are copied out so that the callback carries its own values and doesn't depend on the
    // stage pointer when it runs.
    const Core::DiaryId diaryId = stage->DiaryId;
    const Core::DiaryStageId stageId = stage->DiaryStageId;
    CollectAsync(
        {this, [this, diaryId, stageId] { return rewardsService->CollectStageRewardAsync(diaryId, stageId); }});
}

void DiaryRootUIComponent::OnTakeAllRewardsClick() {
    // Read at the tap and captured by value: changing tabs while the request is on its way doesn't
    // change which diary is collected.
    const Core::DiaryId diaryId = store->Get<Model::DiaryUIState>()->SelectedDiaryId;
    CollectAsync({this, [this, diaryId] { return rewardsService->CollectAllRewardsAsync(diaryId); }});
}

void DiaryRootUIComponent::OnTakeRewardClick(Core::QuestChainId questChainId) {
    const Core::DiaryId diaryId = store->Get<Model::DiaryUIState>()->SelectedDiaryId;
    CollectAsync({this, [this, diaryId, questChainId] {
                      return rewardsService->CollectQuestChainRewardAsync(diaryId, questChainId);
                  }});
}

// One collection at a time: a tap within ten frames of the last, or while one is on its way, does nothing.
Task<> DiaryRootUIComponent::CollectAsync(Callback<Task<GoodsPackUnpackingResult>()> collect) {
    // This comes ahead of both guards, so a tap that is then ignored still reaches it.
    Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, nullptr);
    const int frame = Clock::FrameCount();
    // The frame is stored even for a tap that gets ignored, so rapid tapping keeps extending the
    // pause. Taps at frames 100, 108 and 116 give one collection, since 116 is measured from 108
    // and not from 100; a tap at 127 is accepted again.
    const int last = std::exchange(UpdateInternalState()->LastClickFrame, frame);
    if (frame - last < ClickGuardFrames || UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // Opened before the await, so that the IsActive check above turns away further taps until the
    // service answers.
    UI::LoadingNotificationScope loading(store);
    const GoodsPackUnpackingResult result = co_await collect();
    // Ended by hand, because the scope would otherwise last until the coroutine returns and so
    // through the wait for the stage's window.
    loading.Dispose();
    if (!result.IsSuccess()) {
        co_return;
    }
    // A collection that completed a stage has opened the stage's window meanwhile: what was received follows it.
    if (IsNotificationActive(NotificationType::DiaryStageCompletedNew)) {
        co_await WaitUntil({this, [this] { return !IsNotificationActive(NotificationType::DiaryStageCompletedNew); }});
        // Another window may have taken the place of the stage's. The rewards are collected all
        // the same, but their window is left out rather than replacing that one.
        if (!IsNotificationActive(NotificationType::None)) {
            co_return;
        }
    }
    // The message stays empty unless the result says that the inventory reward was sent to
    // storage.
    const std::string message = result.IsInventoryRewardSentToStorage
                                    ? context->LocalizationProvider->GetLocalizedString(notEnoughSpaceMovedToStorageId)
                                    : std::string();
    // The received contents are listed ahead of the notification that shows them, within the same
    // dispatch.
    store->Dispatch(Model::ItemReceivedChangedEvent{.Items = result.NewItems,
                                                    .Currency = result.NewCurrency,
                                                    .GoodsPackConfigIds = result.UnpackedIds,
                                                    .Message = message},
                    Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ItemReceived});
}

// Asks the store on each call. The wait in CollectAsync depends on that, as a value read once
// beforehand would never show the window closing.
bool DiaryRootUIComponent::IsNotificationActive(NotificationType notification) const {
    return store->Get<Model::NotificationState>()->ActiveNotification == notification;
}

void DiaryRootUIComponent::OnBuyPremiumClick() {
    const Rules::DiaryEntry* diary = context->DiaryRegistry->TryGet(internalState.SelectedDiaryId);
    if (!diary) {
        return;
    }
    // The pack is selected in the same dispatch that opens the offer window, and ahead of it, so
    // the window has this diary's offer to show.
    store->Dispatch(
        Model::ShopNotificationSelectedPackChangedEvent{.SelectedId = diary->PremiumOfferConfigId,
                                                        .OpeningSource = Model::ShopNotificationSource::Diary},
        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ShopOffer});
}

void DiaryRootUIComponent::OnDetailsClick() {
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::DiaryReputationLevels});
}

void DiaryRootUIComponent::ShowAllRewards() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::DiaryAllReward});
}

void DiaryRootUIComponent::OnItemClick(const GoodsPacks::GoodsPackElementUIComponent& element) {
    Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, &element);
}

void DiaryRootUIComponent::ShowPopup(Core::UILocalizationId textId) {
    store->Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Message = context->LocalizationProvider->GetLocalizedString(textId)}});
}

void DiaryRootUIComponent::Back() {
    // The screen is left first, in a dispatch of its own. OnStateChanges stops early once the
    // screen is inactive; clearing the selection while it was still active could make it choose a
    // diary again.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    store->Dispatch(Model::DiarySelectedDiaryIdChangedEvent{}, Model::DiarySelectedStageIndexChangedEvent{});
}

} // namespace Orvane::Client::Diary
