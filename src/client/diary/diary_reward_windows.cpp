/*
 * Runs two diary windows: one lists what each stage grants, free beside premium, the other shows a
 * scrollable strip of reputation levels with the reward of the selected one. Each root window
 * reads the selected diary from the UI state and pushes it, with snapshots and context, down
 * through containers to single views, while item clicks climb back through callbacks until the
 * root opens a tooltip. Views keep looked-up entries in internal state and refresh them when an id
 * changes. In the strip, the scroll position drives the selection, and the selection in turn is
 * what the strip snaps to.
 */
#include "client/diary/diary_reward_windows.h"

#include <algorithm>
#include <cmath>

#include "client/tooltips/client_info_tooltips.h"
#include "model/shop/shop_screen_states.h"
#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "ui/core/ui_component_core.h"
#include "ui/images/content_image.h"
#include "ui/scroll/scroll_rect_extension.h"

namespace Orvane::Client::Diary {

using Rules::GoodsPackElement;
using Rules::GoodsPackElementType;
using Rules::NotificationType;

namespace {

void ShowTooltip(IStore& store, const GoodsPacks::GoodsPackElementUIComponent& element) {
    Tooltips::ClientInfoTooltipUtils::ShowGoodsPackInfo(store, &element);
}

} // namespace

// Works in two passes so that every item lands ahead of the other kinds, wherever it stood in the
// input. For example, item 7 x2, experience 50, item 7 x3, experience 25 becomes item 7 x5 and
// then experience 75. An empty input gives an empty list.
std::vector<GoodsPackElement> DiaryRewardNotificationStageRewardsContainerUIComponent::CompressRewards(
    const std::vector<GoodsPackElement>& elements) {
    std::vector<GoodsPackElement> compressed;
    for (const GoodsPackElement& element : elements) {
        if (element.Type != GoodsPackElementType::Item) {
            continue;
        }
        const auto same = std::ranges::find_if(
            compressed, [&](const GoodsPackElement& kept) { return kept.Item.Id == element.Item.Id; });
        if (same != compressed.end()) {
            same->Item.Count += element.Item.Count;
            continue;
        }
        // The kept item is built anew from id and count with a durability of 1, so nothing else of
        // the source item carries over, and items that differ in durability alone still merge.
        compressed.push_back({.Type = GoodsPackElementType::Item,
                              .Item = {.Id = element.Item.Id, .Count = element.Item.Count, .Durability = 1}});
    }
    // Experience is summed apart and appended after the loop, which puts it last; a total of zero
    // adds no element.
    int experience = 0;
    for (const GoodsPackElement& element : elements) {
        if (element.Type == GoodsPackElementType::Experience) {
            experience += element.Experience;
        } else if (element.Type != GoodsPackElementType::Item) {
            compressed.push_back(element);
        }
    }
    if (experience > 0) {
        compressed.push_back({.Type = GoodsPackElementType::Experience, .Experience = experience});
    }
    return compressed;
}

void DiaryRewardNotificationStageRewardsContainerUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    // The packs are read again only when the stage id changes. A change of IsPremiumReward alone
    // would not refresh the list, which holds because the owning row gives each container a fixed
    // value for it. Lock state and snapshots still reach the views on each update below.
    if (currentState.DiaryStageId != internalState.DiaryStageId) {
        const auto edit = UpdateInternalState();
        edit->DiaryStageId = currentState.DiaryStageId;
        edit->DiaryStageEntry = &currentState.Context->DiaryStageRegistry->Get(currentState.DiaryStageId);
        // Has to follow the two assignments above, since collecting dereferences the stage entry
        // in the internal state.
        CollectRewards();
    }
    GetOrCreateItemViews(static_cast<int>(elements.size()));
    for (int index = 0; index < views.Count(); ++index) {
        UI::UpdateComponent(views[index],
                            {.Element = elements[static_cast<std::size_t>(index)],
                             .IsCollected = false,
                             .IsLocked = currentState.IsLocked,
                             .IsReadyToCollect = false,
                             .OnClick = {this, &DiaryRewardNotificationStageRewardsContainerUIComponent::OnItemClick},
                             .Snapshots = currentState.Snapshots,
                             .Context = currentState.Context});
    }
}

// The stage's own reward goes in before those of its quest chains, and this order decides which
// item is met first and so where it stands after merging. The raw list is only an intermediate:
// the compressed one replaces it.
void DiaryRewardNotificationStageRewardsContainerUIComponent::CollectRewards() {
    elements.clear();
    CollectStageRewards();
    CollectQuestChainsRewards();
    elements = CompressRewards(elements);
}

void DiaryRewardNotificationStageRewardsContainerUIComponent::CollectStageRewards() {
    const Rules::DiaryStageEntry& stage = *internalState.DiaryStageEntry;
    CollectItems(currentState.IsPremiumReward ? stage.PremiumRewardId : stage.RewardId);
}

// The stage's complete reward is not part of this window.
void DiaryRewardNotificationStageRewardsContainerUIComponent::CollectQuestChainsRewards() {
    for (const Rules::DiaryQuestChain& chain : internalState.DiaryStageEntry->QuestChains) {
        CollectItems(currentState.IsPremiumReward ? chain.PremiumRewardId : chain.RewardId);
    }
}

// Appends to the raw list, narrowed to the kinds in elementType, which is a field that can be set
// per container and lets all types through by default.
void DiaryRewardNotificationStageRewardsContainerUIComponent::CollectItems(Core::GoodsPackConfigId id) {
    for (const GoodsPackElement& element :
         currentState.Context->GoodsPackProvider->GetGoodsPackElements(id, {.Mask = elementType})) {
        elements.push_back(element);
    }
}

void DiaryRewardNotificationStageUIComponent::OnCreate() {
    baseRewardContainer->InitState().OnItemClick = {this, &DiaryRewardNotificationStageUIComponent::OnItemClick};
    premiumRewardContainer->InitState().OnItemClick = {this, &DiaryRewardNotificationStageUIComponent::OnItemClick};
}

// Context is passed on unchecked, as each container returns early by itself while it is null.
void DiaryRewardNotificationStageUIComponent::OnStateChanges() {
    const auto update = [&](const Handle<DiaryRewardNotificationStageRewardsContainerUIComponent>& container,
                            bool isPremium, bool isLocked) {
        const auto edit = UI::UpdateComponent(container);
        edit->DiaryStageId = currentState.DiaryStageId;
        edit->IsPremiumReward = isPremium;
        edit->IsLocked = isLocked;
        edit->Snapshots = currentState.Snapshots;
        edit->Context = currentState.Context;
    };
    update(baseRewardContainer, false, currentState.IsLocked);
    // Premium rewards need both the stage and premium: on an open stage without premium, the free
    // side is open and this side is locked.
    update(premiumRewardContainer, true, currentState.IsLocked || !currentState.HasPremium);
}

void DiaryRewardNotificationStageUIComponent::OnRender() {
    if (!currentState.Context) {
        return;
    }
    const DiaryContext& context = *currentState.Context;
    const Rules::DiaryStageVisualEntry* visual = context.DiaryStageVisualRegistry->TryGet(currentState.DiaryStageId);
    // A stage without a visual entry gets an empty name, which also clears the text left by the
    // stage shown before.
    stageText->SetText(visual ? context.LocalizationProvider->GetLocalizedString(visual->NameTextId) : "");
}

void DiaryRewardNotificationStageContainerUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    const Rules::DiaryEntry* diary = currentState.Context->DiaryRegistry->TryGet(currentState.DiaryId);
    // The last stage gets no row, so ten stages give nine rows. An unknown diary, or one with a
    // single stage or none, gives zero rows; the max keeps an empty stage list from yielding -1.
    const int rows = diary ? std::max(static_cast<int>(diary->Stages.size()) - 1, 0) : 0;
    // Once Context is set, the snapshots must hold a diaries state too, because it is dereferenced
    // here without a check.
    const State::DiariesState& diaries = *currentState.Snapshots.DiariesState;
    const int activeStage = State::GetReputationLevel(diaries, currentState.DiaryId);
    const bool hasPremium = State::HasPremium(diaries, currentState.DiaryId);
    GetOrCreateItemViews(rows);
    // The diary pointer may be null here; the loop relies on the view count being zero in that
    // case and does not test it again.
    for (int index = 0; index < views.Count(); ++index) {
        UI::UpdateComponent(views[index],
                            {.DiaryStageId = diary->Stages[static_cast<std::size_t>(index)],
                             .IsLocked = index >= activeStage,
                             .HasPremium = hasPremium,
                             .OnItemClick = {this, &DiaryRewardNotificationStageContainerUIComponent::OnItemClick},
                             .Snapshots = currentState.Snapshots,
                             .Context = currentState.Context});
    }
}

void DiaryRewardNotificationRootUIComponent::OnCreate() {
    CloseOnClick({backgroundButton, closeButton});
    // Hides the view at creation unless the window is already active, rather than leaving that to
    // the first render.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
    diaryRewardNotificationStage->InitState().OnItemClick = {this,
                                                             &DiaryRewardNotificationRootUIComponent::OnItemClick};
    diaryPremium->InitState().OnBuyPremiumClick = {this, &DiaryRewardNotificationRootUIComponent::OnBuyPremiumClick};
}

void DiaryRewardNotificationRootUIComponent::OnStateChanges() {
    const bool active = IsShown(currentState.NotificationState, NotificationType::DiaryAllReward);
    // The children are updated only while the window is shown, so the selected diary is not read
    // for a closed one. SetOpen runs in either case, because it must also learn of the closing.
    if (active) {
        const Core::DiaryId diaryId = currentState.DiaryUIState->SelectedDiaryId;
        {
            const auto edit = UI::UpdateComponent(diaryRewardNotificationStage);
            edit->DiaryId = diaryId;
            edit->Snapshots = SnapshotsOf(currentState);
            edit->Context = context;
        }
        const auto edit = UI::UpdateComponent(diaryPremium);
        edit->SelectedDiaryId = diaryId;
        edit->DiariesState = currentState.DiariesState;
        edit->Context = context;
    }
    SetOpen(active);
}

void DiaryRewardNotificationRootUIComponent::OnRender() {
    ShowWhileOpen(viewToggler);
}

void DiaryRewardNotificationRootUIComponent::OnItemClick(const GoodsPacks::GoodsPackElementUIComponent& element) {
    ShowTooltip(*store, element);
}

void DiaryRewardNotificationRootUIComponent::OnBuyPremiumClick() {
    const Rules::DiaryEntry* diary = context->DiaryRegistry->TryGet(currentState.DiaryUIState->SelectedDiaryId);
    if (!diary) {
        return;
    }
    // The pack selection is listed ahead of the notification change in the same dispatch, so the
    // offer to show is named before the shop window is asked for.
    store->Dispatch(
        Model::ShopNotificationSelectedPackChangedEvent{.SelectedId = diary->PremiumOfferConfigId,
                                                        .OpeningSource =
                                                            Model::ShopNotificationSource::DiaryRewardNotification},
        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ShopOffer});
}

void DiaryRewardNotificationRootUIComponent::Back() {
    CloseNotification();
}

void DiaryReputationLevelUIComponent::OnCreate() {
    button->OnClick.Subscribe(this, &DiaryReputationLevelUIComponent::OnPressed);
}

void DiaryReputationLevelUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    const DiaryContext& context = *currentState.Context;
    const auto edit = UpdateInternalState();
    // The null test is needed besides the id comparison: at first the internal id holds its
    // default, and an incoming id equal to it would otherwise never be looked up. The stage entry
    // below follows the same rule.
    if (currentState.FractionId != internalState.FractionId || !internalState.FractionVisualEntry) {
        edit->FractionId = currentState.FractionId;
        edit->FractionVisualEntry = &context.FractionVisualRegistry->Get(currentState.FractionId);
    }
    if (currentState.DiaryStageId != internalState.DiaryStageId || !internalState.DiaryStageEntry) {
        edit->DiaryStageId = currentState.DiaryStageId;
        edit->DiaryStageEntry = &context.DiaryStageRegistry->Get(currentState.DiaryStageId);
    }
}

void DiaryReputationLevelUIComponent::OnRender() {
    if (!internalState.FractionVisualEntry || !internalState.DiaryStageEntry) {
        return;
    }
    const Battle::FractionVisualEntry& fraction = *internalState.FractionVisualEntry;
    const int stage = currentState.StageIndex;
    const int current = currentState.CurrentStageIndex;
    // Stage indexes start at 0 and the label at 1, so index 0 reads "1".
    levelText->SetText(std::to_string(stage + 1));
    milestoneIndicatorRoot->SetActive(internalState.DiaryStageEntry->IsMilestone);
    // Exactly one of the three indicators is on for a level. With current at 2, levels 0 and 1 are
    // completed, 2 is current and 3 onwards is locked; the current level thus keeps the coloured
    // look here.
    const bool locked = stage > current;
    background->SetReference(locked ? fraction.ReputationBackgroundWithLogoDesaturatedReference
                                    : fraction.ReputationBackgroundWithLogoReference);
    milestoneIndicator->SetColor(locked ? disabledColor : fraction.Color);
    lockIndicator->SetActive(locked);
    currentIndicator->SetActive(stage == current);
    completedIndicator->SetActive(stage < current);
}

// Stops a running resize first, so that two routines never write the scale in turn. The change is
// animated only when the view is switched on and the selection really differs; otherwise the scale
// jumps to its target. A repeated call with the same value therefore cuts a running animation
// short.
void DiaryReputationLevelUIComponent::ChangeSelectionState(bool isSelected) {
    resizing.Stop();
    const float target = isSelected ? selectedSizeMultiplier : 1.0f;
    if (!IsSwitchedOn() || isNowSelected == isSelected) {
        viewRect->GetTransform().SetLocalScale(Vector3(target, target, 1));
        return;
    }
    isNowSelected = isSelected;
    resizing = Resize(isSelected ? 1.0f : selectedSizeMultiplier, target);
}

Routine DiaryReputationLevelUIComponent::Resize(float from, float to) {
    float time = 0;
    viewRect->GetTransform().SetLocalScale(Vector3(from, from, 1));
    while (time < 1) {
        co_await NextFrame();
        // Time is a fraction of the duration, clamped to 1. With a duration of 0.15 s, growing
        // from 1 to 1.2 stands at 1.1 after 0.075 s. A duration of zero or less avoids the
        // division and finishes in one frame.
        time = Clamp01(time + (sizeChangeDuration > 0 ? Clock::DeltaTime() / sizeChangeDuration : 1));
        const float scale = from + (to - from) * time;
        viewRect->GetTransform().SetLocalScale(Vector3(scale, scale, 1));
    }
    // Writes the exact target, as the interpolated value may miss it by a rounding error.
    viewRect->GetTransform().SetLocalScale(Vector3(to, to, 1));
}

void DiaryReputationLevelsContainerUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    const DiaryContext& context = *currentState.Context;
    // The fraction is looked up once per diary and kept for later updates; a diary without one
    // falls back to a default id.
    if (currentState.DiaryId != diaryId) {
        diaryId = currentState.DiaryId;
        fractionId = context.DiariesProvider->TryGetFractionByDiaryId(diaryId).value_or(Core::FractionId());
    }
    const Rules::DiaryEntry* diary = context.DiaryRegistry->TryGet(diaryId);
    const int count = diary ? static_cast<int>(diary->Stages.size()) : 0;
    GetOrCreateItemViews(count);
    for (int index = 0; index < views.Count(); ++index) {
        UI::UpdateComponent(views[index], {.FractionId = fractionId,
                                           .DiaryStageId = diary->Stages[static_cast<std::size_t>(index)],
                                           .StageIndex = index,
                                           .CurrentStageIndex = currentState.CurrentStageIndex,
                                           .OnClick = {this, &DiaryReputationLevelsContainerUIComponent::OnLevelClick},
                                           .Context = currentState.Context});
    }
}

void DiaryReputationLevelsDetailsUIComponent::OnCreate() {
    rewardsUIComponent->InitState().OnItemClick = {this, &DiaryReputationLevelsDetailsUIComponent::OnItemClick};
    levelContainer->InitState().OnClick = {this, &DiaryReputationLevelsDetailsUIComponent::FocusOnSelectedStageIndex};
    scrollRect->OnScrolled.Subscribe(this, &DiaryReputationLevelsDetailsUIComponent::OnScroll);
}

void DiaryReputationLevelsDetailsUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    if (currentState.DiaryId != internalState.DiaryId) {
        const Rules::DiaryEntry* diary = currentState.Context->DiaryRegistry->TryGet(currentState.DiaryId);
        // Holds one reward id per stage in stage order, so a stage index is also an index into
        // this list. It is cleared even for an unknown diary, which leaves it empty and the
        // maximum index at -1; the methods that use that maximum allow for it.
        completedRewardIds.clear();
        if (diary) {
            for (const Core::DiaryStageId stage : diary->Stages) {
                completedRewardIds.push_back(currentState.Context->DiaryStageRegistry->Get(stage).CompleteRewardId);
            }
        }
        const auto edit = UpdateInternalState();
        edit->DiaryId = currentState.DiaryId;
        edit->MaxStageIndex = static_cast<int>(completedRewardIds.size()) - 1;
    }
    {
        // The strip gets its state before the selection is made, because UpdateSelectedIndex asks
        // it for the view of the chosen level.
        const auto edit = UI::UpdateComponent(levelContainer);
        edit->DiaryId = currentState.DiaryId;
        edit->CurrentStageIndex = currentState.CurrentStageIndex;
        edit->Context = currentState.Context;
    }
    // Each state change selects the current stage again, so an update that arrives while another
    // level is being looked at brings the strip back to it.
    UpdateSelectedIndex(currentState.CurrentStageIndex);
    if (currentState.DiaryId.Value != 0) {
        FocusOnSelectedStageIndex(internalState.SelectedStageIndex);
    }
}

// The reward below follows the level selected; one ahead of the player shows the message that it is still to come.
void DiaryReputationLevelsDetailsUIComponent::UpdateSelectedIndex(int stageIndex) {
    // Opened before a diary is set, the strip has no stage, whatever its scroll says.
    const std::optional<std::size_t> stage = SelectableStage(stageIndex, completedRewardIds.size());
    if (!stage) {
        return;
    }
    const int index = static_cast<int>(*stage);
    // Read before the write below, which would otherwise hide whether the selection moved.
    const int previous = internalState.SelectedStageIndex;
    UpdateInternalState()->SelectedStageIndex = index;
    // The current level counts as still to come, since its reward is for completing it. At 3,
    // levels 0 to 2 show as collected without the message, and level 3 onwards shows the message.
    messageRoot->SetActive(index >= currentState.CurrentStageIndex);
    UI::UpdateComponent(rewardsUIComponent, {.Id = completedRewardIds[*stage],
                                             .IsCollected = index < currentState.CurrentStageIndex,
                                             .IsLocked = false,
                                             .IsReadyToCollect = false,
                                             .Snapshots = currentState.Snapshots,
                                             .Context = currentState.Context});
    const Handle<DiaryReputationLevelUIComponent> level = levelContainer->LevelAt(index);
    // The old view shrinks only when both the index and the view have changed, so scrolling within
    // one level does not deselect it. A null level is stored as well, leaving nothing to shrink
    // next time.
    if (index != previous && selectedLevelView && selectedLevelView != level) {
        selectedLevelView->ChangeSelectionState(false);
    }
    selectedLevelView = level;
    if (level) {
        level->ChangeSelectionState(true);
    }
    if (rewardsScrollReset) {
        rewardsScrollReset->SetNormalizedPosition(Vector2(0, 1));
    }
}

// Spreads the levels evenly over 0 to 1: with five stages the maximum index is 4, so stage 1
// stands at 0.25 and stage 4 at 1. The test also covers the -1 of a diary without stages.
float DiaryReputationLevelsDetailsUIComponent::GetTargetNormalizedPosition(int stageIndex) const {
    const int stages = internalState.MaxStageIndex;
    return stages > 0 ? static_cast<float>(stageIndex) / static_cast<float>(stages) : 0.0f;
}

std::optional<std::size_t> DiaryReputationLevelsDetailsUIComponent::SelectableStage(int stageIndex,
                                                                                    std::size_t stages) {
    if (stages == 0) {
        return std::nullopt;
    }
    // The negative case is raised to 0 before the cast, which would turn it into a huge unsigned
    // number. Among five stages, -2 becomes 0 and 9 becomes 4. The subtraction cannot wrap, as
    // zero stages returned above.
    return std::min(static_cast<std::size_t>(std::max(stageIndex, 0)), stages - 1);
}

// Reverses GetTargetNormalizedPosition: with a maximum of 4, position 0.6 gives 2.4 and so level
// 2. A position past the end, such as 1.2, rounds to 5 and is held at 4. The upper bound is kept
// at 0 or more because std::clamp requires it not to be below the lower one.
int DiaryReputationLevelsDetailsUIComponent::LevelAt(float position, int maxStageIndex) {
    const int index = RoundToInt<int>(position * static_cast<float>(maxStageIndex));
    return std::clamp(index, 0, std::max(maxStageIndex, 0));
}

// Replaces any scroll under way, so two never pull the strip at once. It leaves SelectedStageIndex
// alone, which changes in UpdateSelectedIndex. While switched off nothing scrolls; OnEnabled
// places the strip later.
void DiaryReputationLevelsDetailsUIComponent::FocusOnSelectedStageIndex(int stageIndex) {
    scrolling.Stop();
    if (IsSwitchedOn()) {
        scrolling = UI::ScrollRectExtension::SmoothScrollByTime(*scrollRect, GetTargetNormalizedPosition(stageIndex),
                                                                autoFocusDuration);
    }
}

void DiaryReputationLevelsDetailsUIComponent::OnScroll(const Vector2&) {
    UpdateSelectedIndex(LevelAt(scrollRect->NormalizedPosition().x, internalState.MaxStageIndex));
}

// A drag that begins stops a snap on its way; one that ends asks for a new one.
void DiaryReputationLevelsDetailsUIComponent::OnFrame() {
    const bool dragged = scrollRect->IsDragged();
    // Compares with the last frame and stores the new value in one step, so the code below runs
    // only on the frame where a drag begins or ends.
    if (dragged == std::exchange(wasDragged, dragged)) {
        return;
    }
    autoFocus.Stop();
    if (!dragged) {
        autoFocus = AutoFocus();
    }
}

// Snaps once the strip has slowed down, at the latest `autoFocusDelay` after the drag ended.
Routine DiaryReputationLevelsDetailsUIComponent::AutoFocus() {
    autoFocusTime = Clock::Time() + autoFocusDelay;
    // Speed is taken without sign, so both directions count. A strip released at or below the
    // minimum speed snaps without waiting; with a delay of 0.5, one released at 10.0 waits until
    // 10.5 at most.
    while (std::abs(scrollRect->Velocity().x) > minVelocityToAutoFocus && Clock::Time() < autoFocusTime) {
        co_await NextFrame();
    }
    // The index is read after the wait, so the snap goes to the level selected by then, not the
    // one at release.
    FocusOnSelectedStageIndex(internalState.SelectedStageIndex);
}

void DiaryReputationLevelsDetailsUIComponent::OnEnabled() {
    if (internalState.DiaryId.Value != 0) {
        placing.Stop();
        placing = PlaceAfterLayout();
    }
}

// Waits a frame so that the layout can settle after enabling, then sets the position at once,
// without a smooth scroll. The selection is read after the wait and so includes a change made
// meanwhile.
Routine DiaryReputationLevelsDetailsUIComponent::PlaceAfterLayout() {
    co_await NextFrame();
    scrollRect->SetNormalizedPosition(Canvas::Horizontal,
                                      GetTargetNormalizedPosition(internalState.SelectedStageIndex));
}

void DiaryReputationLevelsNotificationRootUIComponent::OnCreate() {
    CloseOnClick({backgroundButton, closeButton});
    details->InitState().OnItemClick = {this, &DiaryReputationLevelsNotificationRootUIComponent::OnElementClick};
}

void DiaryReputationLevelsNotificationRootUIComponent::OnStateChanges() {
    const bool active = IsShown(currentState.NotificationState, NotificationType::DiaryReputationLevels);
    // SetOpen stands first in the condition so that it runs on closing too; the rest is skipped
    // when it returns false or the window is not shown.
    if (!SetOpen(active) || !active) {
        return;
    }
    const Core::DiaryId diaryId = currentState.DiaryUIState->SelectedDiaryId;
    // Asked for before any diary is chosen, there are no levels to tell of.
    if (!context->DiariesProvider->TryGetFractionByDiaryId(diaryId)) {
        CloseNotification();
        return;
    }
    // The check above has made sure that the diary has a fraction before its visual entry is asked
    // for. The entry is then kept until the diary changes.
    if (diaryId != internalState.DiaryId || !internalState.FractionVisualEntry) {
        const auto edit = UpdateInternalState();
        edit->DiaryId = diaryId;
        edit->FractionVisualEntry = &context->FractionOf(diaryId);
    }
    UI::UpdateComponent(details, {.DiaryId = diaryId,
                                  .CurrentStageIndex = State::GetReputationLevel(*currentState.DiariesState, diaryId),
                                  .Snapshots = SnapshotsOf(currentState),
                                  .Context = context});
}

void DiaryReputationLevelsNotificationRootUIComponent::OnRender() {
    // Comes before the early return, so that visibility is also applied when the window has closed
    // or has no fraction to paint.
    ShowWhileOpen(viewToggler);
    if (!internalState.IsActive || !internalState.FractionVisualEntry) {
        return;
    }
    const Battle::FractionVisualEntry& fraction = *internalState.FractionVisualEntry;
    backgroundGradient->SetColor(fraction.Color);
    fractionIcon->SetReference(fraction.IconReference);
    headerText->SetText(context->LocalizationProvider->GetLocalizedString(fraction.ReputationLabelId));
}

void DiaryReputationLevelsNotificationRootUIComponent::OnElementClick(
    const GoodsPacks::GoodsPackElementUIComponent& element) {
    ShowTooltip(*store, element);
}

void DiaryReputationLevelsNotificationRootUIComponent::Back() {
    CloseNotification();
}

} // namespace Orvane::Client::Diary
