/*
 * Declares the panel for one stage of a diary and the small button it uses twice to move between
 * stages. The owner supplies data and callbacks through the current state; the panel derives its
 * internal state from that data in OnStateChanges and draws from it in OnRender. It never changes
 * the selected stage itself: a press sends a step to the owner, and the new index arrives with a
 * later update.
 */
#pragma once

#include "client/diary/diary_reward_widgets.h"
#include "platform/canvas/declarations.h"
#include "state/tracking/tracking_states.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Client::Diary {

struct DiaryStageButtonCurrentState {
    bool IsActive = false;
    bool IsBlocked = false;
    // Called on a press without a check, so the owner has to set it before the button can be used.
    Action OnClick;
};

// The previous or next stage button: hidden where there is no such stage to show.
class DiaryStageButtonUIComponent final : public UI::UIComponent<DiaryStageButtonCurrentState> {
    void OnCreate() override;
    void OnRender() override;
    void OnPressed() { currentState.OnClick(); }

    Handle<Canvas::Button> button;
    Handle<Canvas::CanvasGroup> canvasGroup;
    float enableButtonAlpha = 1.0f;
    float disableButtonAlpha = 0.5f;

    ORVANE_FIELDS(button, canvasGroup, enableButtonAlpha, disableButtonAlpha)
};

// The callbacks are called without a check, so the owner sets them when the component is created;
// its later updates write only the other fields.
struct DiaryStageDescriptionCurrentState {
    Core::DiaryId SelectedDiaryId;
    int SelectedStageIndex = 0;
    // Receives a step of -1 or 1, not a stage index. The owner adds it to the index and keeps the
    // result in range.
    Callback<void(int)> OnChangeStage;
    GoodsPacks::GoodsPackElementClick OnRewardClick;
    Action OnTrackingClick;
    Action OnCollectClick;
    Action OnCollectAllClick;
    Snapshot<State::DiariesTrackingState> DiariesTrackingState;
    GoodsPacks::GoodsPackSnapshots Snapshots;
    Handle<Notifiers::ActiveNotifiersProvider> ActiveNotifiersProvider;
    // While this is empty, both the state pass and rendering return at once.
    Ref<DiaryContext> Context;
};

// Results of the last pass, kept so that OnRender has no progress to look up and the registry
// entries are fetched again only when the diary or stage changes.
struct DiaryStageDescriptionInternalState {
    Core::DiaryId SelectedDiaryId;
    bool HasPremium = false;
    bool IsUnlocked = false;
    State::DiaryPosition Position; // of the diary's progress; the start while it is locked
    // Points at the registry's entry, which this state doesn't own; null for an unknown diary.
    const Rules::DiaryEntry* DiaryEntry = nullptr;
    // The index as requested, before clamping. The value -1 means no stage has been looked up yet,
    // so that even index 0 counts as a change.
    int CurrentStageIndex = -1;
    Core::DiaryStageId CurrentStageId;
    // Null when the diary has no stage to show; UpdateRewards relies on the pass having stopped
    // before then.
    const Rules::DiaryStageEntry* DiaryStageEntry = nullptr;
    const Rules::DiaryStageVisualEntry* DiaryStageVisualEntry = nullptr;
    int StagesCount = 0;
    int CurrentStageChainsCount = 0;
    // Chains counted as done in the shown stage; reaching CurrentStageChainsCount makes the stage
    // completed.
    int CurrentStageProgress = 0;
    bool IsStageCompleted = false;
    bool IsRewardsCollected = false;
    bool IsPremiumRewardsCollected = false;
    // Concerns the whole diary, unlike the flags above it for the shown stage.
    bool HasAnyAvailableRewards = false;
    bool IsTracked = false;
};

// The shown stage of the selected diary: its picture, name and text, the ways to the stages before and after it, its
// free and premium rewards, and the buttons that collect them, collect everything, and follow the diary.
class DiaryStageDescriptionUIComponent final
    : public UI::UIComponent<DiaryStageDescriptionCurrentState, DiaryStageDescriptionInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void SelectStage(const DiaryContext& context);
    void UpdateStageButtons(const DiaryContext& context);
    void UpdateRewards();
    // Both bounds are included. An empty range, such as 5 to 4 when the last of 5 stages is shown,
    // gives false.
    bool IsAnyStageLit(int from, int to) const;
    void OnPrevious() { currentState.OnChangeStage(-1); }
    void OnNext() { currentState.OnChangeStage(1); }
    void OnTracking() { currentState.OnTrackingClick(); }
    void OnCollect() { currentState.OnCollectClick(); }
    void OnCollectAll() { currentState.OnCollectAllClick(); }
    void OnReward(const GoodsPacks::GoodsPackElementUIComponent& element) { currentState.OnRewardClick(element); }

    Handle<DiaryStageButtonUIComponent> previousButton;
    Handle<DiaryStageButtonUIComponent> nextButton;
    Handle<Notifiers::NotifierUIComponent> previousNotifierUIComponent;
    Handle<Notifiers::NotifierUIComponent> nextNotifierUIComponent;
    Handle<UI::ContentImage> stageImage;
    Handle<Canvas::Text> stageHeaderText;
    Handle<Canvas::Text> stageDescriptionText;
    Handle<DiaryRewardsContainerUIComponent> rewardsContainer;
    Handle<DiaryRewardsContainerUIComponent> premiumRewardsContainer;
    Handle<Canvas::Button> collectStageRewardsButton;
    Handle<Canvas::Button> collectAllRewardsButton;
    Handle<Canvas::Button> trackingButton;
    // IsTracked decides between this object and the next, so one of the two is on and the other
    // off after rendering.
    Handle<SceneObject> trackingActiveRoot;
    Handle<SceneObject> trackingInactiveRoot;

    ORVANE_FIELDS(previousButton, nextButton, previousNotifierUIComponent, nextNotifierUIComponent, stageImage,
                  stageHeaderText, stageDescriptionText, rewardsContainer, premiumRewardsContainer,
                  collectStageRewardsButton, collectAllRewardsButton, trackingButton, trackingActiveRoot,
                  trackingInactiveRoot)
};

} // namespace Orvane::Client::Diary
