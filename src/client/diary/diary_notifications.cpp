/*
 * Announces diary progress in four ways: a window for a newly opened diary, a window for a
 * completed stage, a banner for quest chains and a popup for new premiums. The two windows and the
 * banner follow the active notification, while the popup compares the current premiums with those
 * it already knows. OnStateChanges decides what to show and OnRender applies visibility. Timelines
 * guard the windows and the popup: Back does nothing until the animation has ended. The banner has
 * no Back here and moves on by comparing a deadline with the clock in each frame.
 */
#include "client/diary/diary_notifications.h"

#include "battle/render/hud/unit_ui/unit_ui_creation.h"
#include "battle/render/sound/ui_sound_controllers.h"
#include "client/tooltips/client_info_tooltips.h"
#include "platform/animation/timeline_player.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/graphic_effect.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "ui/core/ui_component_core.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Diary {

using Rules::NotificationType;

namespace {

// The unlock window waits behind every other queued screen and window.
constexpr int UnlockPriority = std::numeric_limits<int>::min() + 1;

} // namespace

// One entry in the queue is enough, so the queue is checked before anything is dispatched; an
// early return leaves the list of new diaries untouched as well.
void DiaryUnlockNotificationController::OnDiaryProgressCreated(const State::DiaryProgressCreatedEvent& created) {
    if (Model::UIStateQueueUtils::IsInQueue(*uiStateQueueState, NotificationType::DiaryUnlockNotification)) {
        return;
    }
    // The id is recorded before the window is queued. The window closes itself when it finds the
    // list empty, so the reverse order could open it with nothing to announce.
    store->Dispatch(Model::AddNewUnlockedDiaryEvent{.DiaryId = created.DiaryId});
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Notification = NotificationType::DiaryUnlockNotification,
                                                    .Priority = UnlockPriority});
}

// Rewinds first, so the emblem stands at its locked picture during the delay instead of wherever
// an earlier run left it.
void DiaryUnlockPreviewUIComponent::UpdateAnimationState() {
    StopAt(0);
    transitionEffect->SetTransitionRate(1);
    PlayAfter(startDelay);
}

void DiaryUnlockNotificationRootUIComponent::OnCreate() {
    CloseOnClick({closeButton});
}

// A window without a timeline counts as not playing, so it can still be updated and closed.
bool DiaryUnlockNotificationRootUIComponent::IsPlaying() const {
    return timeline && timeline->IsPlaying();
}

// Nothing changes while the window's timeline plays.
void DiaryUnlockNotificationRootUIComponent::OnStateChanges() {
    // Tested ahead of the closing branches below, so even the loss of the active notification does
    // not shut the window in the middle of its animation.
    if (IsPlaying()) {
        return;
    }
    if (!IsShown(currentState.NotificationState, NotificationType::DiaryUnlockNotification)) {
        UpdateActiveState(false);
        return;
    }
    const auto& ids = currentState.DiaryNotificationState->NewUnlockedDiaryIds;
    // Guards the front() calls below, which need at least one id.
    if (ids.empty()) {
        UpdateActiveState(false);
        return;
    }
    const Battle::FractionVisualEntry& fraction = context->FractionOf(ids.front());
    {
        // The braces end the edit's lifetime before the preview is updated and the window is
        // opened.
        const auto edit = UpdateInternalState();
        // Remembered so that Back removes the diary that was really shown, whatever the list holds
        // by then.
        edit->UnlockedDiaryId = ids.front();
        edit->FractionNameKeyId = fraction.NameKeyId;
        edit->FractionColor = fraction.Color;
    }
    UI::UpdateComponent(preview, {.LockIcon = fraction.ReputationBackgroundWithLogoDesaturatedReference,
                                  .UnlockIcon = fraction.ReputationIconReference,
                                  .Color = fraction.Color});
    UpdateActiveState(true);
}

// The timeline restarts only on the step from closed to open. A further state change while the
// window is open passes true again, but SetOpen then reports no change and the animation is not
// replayed.
void DiaryUnlockNotificationRootUIComponent::UpdateActiveState(bool isActive) {
    if (SetOpen(isActive) && isActive && timeline) {
        timeline->Restart();
    }
}

void DiaryUnlockNotificationRootUIComponent::OnRender() {
    ShowWhileOpen(viewToggler);
    fractionNameText->SetText(context->LocalizationProvider->GetLocalizedString(internalState.FractionNameKeyId));
    fractionNameText->SetColor(internalState.FractionColor);
}

void DiaryUnlockNotificationRootUIComponent::Back() {
    if (IsPlaying()) {
        return;
    }
    UpdateActiveState(false);
    // Without this removal the same id would stay at the front of the list and be announced again
    // the next time the window opens.
    store->Dispatch(Model::RemoveNewUnlockedDiaryEvent{.DiaryId = internalState.UnlockedDiaryId});
    CloseNotification();
}

void DiaryStageCompletedNotificationRootUIComponent::OnCreate() {
    CloseOnClick({closeButton});
    // Set once in the initial state, because the updates sent by BuildContent carry only the
    // reward id, the snapshots and the context.
    rewardsUIComponent->InitState().OnItemClick = {this,
                                                   &DiaryStageCompletedNotificationRootUIComponent::OnElementClick};
}

void DiaryStageCompletedNotificationRootUIComponent::OnStateChanges() {
    const bool active = IsShown(currentState.NotificationState, NotificationType::DiaryStageCompletedNew);
    // The content is built only when the window goes from closed to open, so later snapshots
    // neither rewrite the texts nor restart the timeline.
    if (SetOpen(active) && active) {
        BuildContent();
    }
}

// Of stages completed at once, the last one is shown.
void DiaryStageCompletedNotificationRootUIComponent::BuildContent() {
    const DiaryContext& shared = *context;
    const Core::DiaryId diaryId = currentState.DiaryStageCompletedNotificationState->DiaryId;
    const int level = State::GetReputationLevel(*currentState.DiariesState, diaryId);
    // Levels count completed stages while the index starts at zero: at level 3 the stage just
    // completed has index 2. The lookup may give null, in which case the reward id stays at its
    // default and the description is empty.
    const Rules::DiaryStageData* stage = shared.DiariesProvider->TryGetDiaryStageDataByIndex(diaryId, level - 1);
    UI::UpdateComponent(rewardsUIComponent,
                        {.Id = stage ? stage->DiaryStageEntry->CompleteRewardId : Core::GoodsPackConfigId(),
                         .Snapshots = SnapshotsOf(currentState),
                         .Context = shared.GoodsPacks});
    const Battle::FractionVisualEntry& fraction = shared.FractionOf(diaryId);
    for (const Handle<Canvas::Graphic>& graphic : coloredElements) {
        graphic->SetColor(fraction.Color);
    }
    // A stage can exist without a visual entry, so this second lookup is checked separately.
    const Rules::DiaryStageVisualEntry* visual =
        stage ? shared.DiaryStageVisualRegistry->TryGet(stage->DiaryStageId) : nullptr;
    descriptionText->SetText(visual ? shared.LocalizationProvider->GetLocalizedString(visual->NameTextId) : "");
    fractionBackground->SetReference(fraction.ReputationBackgroundReference);
    fractionIcon->SetReference(fraction.ReputationIconReference);
    currentFractionLevelText->SetText(std::to_string(level));
    // Blocks Back until OnCompleteAnimation clears it, so every path that sets this flag has to
    // start the timeline too.
    UpdateInternalState()->IsAnimating = true;
    // Subscribed before the restart so that the end of this run cannot be missed. The handler
    // unsubscribes itself, which keeps one subscription per opening instead of adding one each
    // time the window is shown.
    timeline->Stopped.Subscribe(this, &DiaryStageCompletedNotificationRootUIComponent::OnCompleteAnimation);
    timeline->Restart();
}

void DiaryStageCompletedNotificationRootUIComponent::OnCompleteAnimation() {
    UpdateInternalState()->IsAnimating = false;
    timeline->Stopped.Unsubscribe(this, &DiaryStageCompletedNotificationRootUIComponent::OnCompleteAnimation);
}

void DiaryStageCompletedNotificationRootUIComponent::OnRender() {
    ShowWhileOpen(viewToggler);
}

void DiaryStageCompletedNotificationRootUIComponent::Back() {
    if (!internalState.IsAnimating) {
        CloseNotification();
    }
}

void DiaryStageCompletedNotificationRootUIComponent::OnElementClick(
    const GoodsPacks::GoodsPackElementUIComponent& element) {
    Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(*store, &element);
}

void DiaryQuestChainCompletedNotificationRootUIComponent::OnDefined() {
    // Looked up once and kept. PlayPreview copes with a null entry by using its own default
    // duration.
    uiGeneralEntry = &uiGeneralRegistry->GetSingleton();
}

bool DiaryQuestChainCompletedNotificationRootUIComponent::IsSuitableNotification() const {
    return currentState.NotificationsState->ActiveNotification == NotificationType::DiaryQuestChainCompleted;
}

// A banner that runs is not disturbed: chains announced meanwhile are not shown.
void DiaryQuestChainCompletedNotificationRootUIComponent::OnStateChanges() {
    if (internalState.IsActive) {
        return;
    }
    if (!IsSuitableNotification()) {
        return;
    }
    // Has to come before PlayPreview, which clears the flag at once if the queue is empty. Set
    // afterwards, it would stay true with nothing on screen and block every later banner.
    UpdateInternalState()->IsActive = true;
    SetupNotificationQueue();
    const Core::DiaryId diaryId = currentState.DiaryQuestChainCompletedNotificationState->DiaryId;
    headerBackground->SetColor(context->FractionOf(diaryId).Color);
    PlayPreview();
}

void DiaryQuestChainCompletedNotificationRootUIComponent::SetupNotificationQueue() {
    const Model::DiaryQuestChainCompletedNotificationState& chains =
        *currentState.DiaryQuestChainCompletedNotificationState;
    // Rebuilt from scratch for each banner. An id of 0 means there is no such chain, so the queue
    // ends up with zero, one or two messages, the ended chain ahead of the started one.
    notificationParametersQueue.clear();
    if (chains.EndedQuestChainId.Value != 0) {
        notificationParametersQueue.push_back({endedHeaderId, chains.EndedQuestChainId});
    }
    if (chains.StartedQuestChainId.Value != 0) {
        notificationParametersQueue.push_back({startedHeaderId, chains.StartedQuestChainId});
    }
}

// The next message, or the end: the banner then closes the notification if it is still the one open.
void DiaryQuestChainCompletedNotificationRootUIComponent::PlayPreview() {
    if (notificationParametersQueue.empty()) {
        UpdateInternalState()->IsActive = false;
        // Asks the store for what is open now instead of using the snapshot in currentState;
        // closing without this test could dismiss a different notification that has taken over.
        if (store->Get<Model::NotificationState>()->ActiveNotification == NotificationType::DiaryQuestChainCompleted) {
            UI::NotificationRoot::Show(*store, NotificationType::None);
        }
        return;
    }
    // A copy, not a reference, because pop_front destroys the element.
    const NotificationParameters message = notificationParametersQueue.front();
    notificationParametersQueue.pop_front();
    const Configuration::ILocalizationProvider& texts = *context->LocalizationProvider;
    headerText->SetText(texts.GetLocalizedString(message.HeaderId));
    const Rules::QuestChainVisualEntry* chain = context->QuestChainVisualRegistry->TryGet(message.QuestChainId);
    // A chain without a visual entry still gets its header and its full time, with an empty
    // description.
    descriptionText->SetText(chain ? texts.GetLocalizedString(chain->HeaderId) : "");
    const float duration = uiGeneralEntry ? uiGeneralEntry->QuestChainNotificationDuration : 3.0f;
    // A fixed deadline rather than a countdown. With 3 seconds and a hideDuration of 0.3, hiding
    // starts once more than 2.7 seconds have passed, and the next message comes at 3.
    UpdateInternalState()->DisableTime = timeProvider->Current().AddSeconds(duration);
    ChangePreviewState(true);
    Send<StaticGroup>(Battle::DiaryQuestChainNotificationSoundEvent::Instance());
}

void DiaryQuestChainCompletedNotificationRootUIComponent::ChangePreviewState(bool isActive) {
    previewRootToggler->SetVisible(isActive);
    // Lets OnFrame start the hiding once per message instead of in every frame of the last
    // moments; showing the next message resets it.
    UpdateInternalState()->IsHiding = !isActive;
}

void DiaryQuestChainCompletedNotificationRootUIComponent::OnFrame() {
    if (!internalState.IsActive) {
        return;
    }
    // Becomes negative once the deadline has passed. After one long frame both branches below can
    // run: the old message is hidden and PlayPreview then shows the next one or ends the banner.
    const double remaining = (internalState.DisableTime - timeProvider->Current()).TotalSeconds();
    if (remaining < hideDuration && !internalState.IsHiding) {
        ChangePreviewState(false);
    }
    if (remaining <= 0) {
        PlayPreview();
    }
}

void DiaryQuestChainCompletedNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        // The inner toggler is switched off as well, so the next banner starts from a hidden
        // preview.
        previewRootToggler->SetVisible(false);
    }
}

void DiaryPremiumActivatedElementUIComponent::OnRender() {
    if (!currentState.Context) {
        return;
    }
    const Battle::FractionVisualEntry& fraction = currentState.Context->FractionOf(currentState.DiaryId);
    Paint(fraction.ReputationBackgroundWithLogoDesaturatedReference, fraction.ReputationIconWithPremiumBorderReference,
          fraction.Color);
}

// A new premium plays after those before it; any other emblem shows its first or last picture at once.
void DiaryPremiumActivatedElementUIComponent::UpdateAnimationState() {
    // Covers the emblems that do not animate: one whose premium was already known rests at the end
    // of the timeline, one without premium at its start.
    if (!currentState.IsActivated) {
        StopAt(currentState.IsActive ? Duration() : 0);
        return;
    }
    StopAt(0);
    // Index is the number of new premiums ahead of this one. With a startDelay of 0.25, three new
    // premiums start after 0, 0.25 and 0.5 seconds.
    PlayAfter(startDelay * static_cast<float>(currentState.Index));
}

void DiaryPremiumActivatedElementsContainerUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    const std::vector<Core::DiaryId>& diaries = currentState.Context->DiariesProvider->GetDiaryIds();
    // The loop uses the view's position to index the diaries, so there must not be more views than
    // diaries.
    GetOrCreateItemViews(static_cast<int>(diaries.size()));
    // Counts new premiums only, so older ones leave no gap in the sequence. For diaries A, B, C, D
    // with B and D new, the indices are 0, 0, 1, 1: B plays first and D one delay later.
    int activated = 0;
    for (int index = 0; index < views.Count(); ++index) {
        const Core::DiaryId diaryId = diaries[static_cast<std::size_t>(index)];
        const bool isNew = currentState.NewPremiumIds.Contains(diaryId);
        UI::UpdateComponent(views[index], {.Index = activated,
                                           .IsActive = State::HasPremium(*currentState.DiariesState, diaryId),
                                           .IsActivated = isNew,
                                           .DiaryId = diaryId,
                                           .Context = currentState.Context});
        activated += isNew ? 1 : 0;
    }
}

void DiaryPremiumActivatedPopupRootUIComponent::OnCreate() {
    CloseOnClick({closeButton});
}

void DiaryPremiumActivatedPopupRootUIComponent::OnDefined() {
    // Has to happen before the first comparison in OnStateChanges; against an empty set every
    // premium already owned would look new.
    UpdateActivePremiumIds();
}

void DiaryPremiumActivatedPopupRootUIComponent::UpdateActivePremiumIds() {
    // Replaces the whole set instead of adding to it, so a premium that goes away and later
    // returns is announced again.
    diaryIds = currentState.DiariesState->DiaryPremiums;
}

bool DiaryPremiumActivatedPopupRootUIComponent::IsRevealing() const {
    return revealeDirector && revealeDirector->IsPlaying();
}

// The known premiums are brought up to date after every change, so the next change without a new one closes it.
void DiaryPremiumActivatedPopupRootUIComponent::OnStateChanges() {
    // Returns before the known set is updated, so a premium that arrives during the reveal still
    // counts as new at the next change after it.
    if (IsRevealing()) {
        return;
    }
    UI::EquatableList<Core::DiaryId> newIds;
    for (const Core::DiaryId diaryId : currentState.DiariesState->DiaryPremiums) {
        if (!diaryIds.Contains(diaryId)) {
            newIds.Add(diaryId);
        }
    }
    // Taken before newIds is moved into the previews, since the list must not be relied on after
    // that.
    const bool active = !newIds.IsEmpty();
    SetOpen(active);
    if (active) {
        UI::UpdateComponent(
            previews,
            {.NewPremiumIds = std::move(newIds), .DiariesState = currentState.DiariesState, .Context = context});
        if (revealeDirector) {
            revealeDirector->Restart();
        }
    }
    UpdateActivePremiumIds();
}

void DiaryPremiumActivatedPopupRootUIComponent::OnRender() {
    ShowWhileOpen(viewToggler);
}

void DiaryPremiumActivatedPopupRootUIComponent::Back() {
    if (!IsRevealing()) {
        // No notification has to be closed here, because the popup opened from a difference in
        // premiums and not from the active notification.
        SetOpen(false);
    }
}

} // namespace Orvane::Client::Diary
