/*
 * Runs two item leveling windows: one asks how many units of a stack to donate, the other shows a
 * raised item while its level counts up. Both follow ActiveNotification: OnStateChanges compares
 * it with internalState.IsActive, and Back dispatches None, so a window hides through the state
 * change and not directly. The first sets its limits once in Initialise, redraws the outcome of
 * the current amount in UpdateView and sends the chosen stack from OnApply. The second fills the
 * details and the animator's ranks before the count starts, and the animator's OnCompleted
 * callback makes Back work again.
 */
#include "client/item_leveling/level_upgrade_popups.h"

#include "client/item_leveling/item_leveling_rules.h"
#include "client/item_leveling/level_upgrade_details.h"
#include "client/item_widgets/item_preview.h"
#include "client/tooltips/item_detailed_info.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/item_upgrades/item_level_upgrade_select_request.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/exchange/level_upgrade.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_state.h"
#include "ui/progress/slider_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemLeveling {

using Rules::NotificationType;

namespace {

// The name of an item at its level, or nothing.
std::string ItemName(const State::Item& item, const Rules::ItemVisualRegistry& visuals,
                     const Configuration::ILocalizationProvider& texts) {
    // An id without a visual entry gives an empty name.
    const Rules::ItemVisualEntry* visual = visuals.TryGet(item.Id);
    return visual ? texts.GetLocalizedString(visual->GetByRank(item.Rank).NameStringId) : std::string();
}

} // namespace

void ItemTypedLevelUpgradeSelectionNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &ItemTypedLevelUpgradeSelectionNotificationRootUIComponent::Back);
    backgroundButton->OnClick.Subscribe(this, &ItemTypedLevelUpgradeSelectionNotificationRootUIComponent::Back);
    applyButton->OnClick.Subscribe(this, &ItemTypedLevelUpgradeSelectionNotificationRootUIComponent::OnApply);
    // UpdateView later edits single fields of the slider's state, so this callback stays in place.
    slider->InitState().OnChange = {this, &ItemTypedLevelUpgradeSelectionNotificationRootUIComponent::OnSliderChange};
}

// Initialise runs only when the window opens. Later state changes just refresh the view, so the
// amount already chosen survives them.
void ItemTypedLevelUpgradeSelectionNotificationRootUIComponent::OnStateChanges() {
    const bool active =
        currentState.NotificationState->ActiveNotification == NotificationType::ItemTypedLevelUpgradeSelection;
    if (active != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
        UpdateInternalState()->IsActive = active;
        if (active) {
            Initialise();
        }
    }
    if (active) {
        UpdateView();
    }
}

// Values written through edit are read back through internalState further down, so the order
// matters: the items first, then the value of one unit, then the maximum that bounds the default
// amount.
void ItemTypedLevelUpgradeSelectionNotificationRootUIComponent::Initialise() {
    const Model::ItemLevelUpgradeState& selection = *currentState.ItemTypedRankUpgradeState;
    const auto edit = UpdateInternalState();
    // What the target gains from the donors in the upgrade state; UpdateView adds this window's
    // units on top.
    edit->CurrentDelta = ItemLevelingUtils::CalculateItemLevelAndExperienceDelta(
        selection, *itemRegistry, *itemLevelingRegistry, *itemLevelPresetRegistry, *itemDonationRegistry,
        *itemLevelDonationPresetRegistry);
    edit->SelectedItem = currentState.SelectionNotificationState->TargetItem.Item;
    edit->TargetItem = selection.TargetItemSlot.Item;
    const Rules::ItemVisualEntry* visual = itemVisualRegistry->TryGet(internalState.SelectedItem.Id);
    edit->NameStringId =
        visual ? visual->GetByRank(internalState.SelectedItem.Rank).NameStringId : Core::UILocalizationId();

    // Valued as a single unit, because UpdateView multiplies the result by the selected amount.
    State::Item one = internalState.SelectedItem;
    one.Count = 1;
    const Configuration::ItemEntry* target = itemRegistry->TryGet(internalState.TargetItem.Id);
    const int unit = target ? Rules::ItemLevelUpgradeOperations::GetItemDonationExperience(
                                  one, *target, *itemRegistry, *itemDonationRegistry, *itemLevelDonationPresetRegistry)
                            : 0;
    edit->ItemLevelDonationExperience = unit;
    // One unit may be worth nothing although the whole stack is worth something; then nothing can be given.
    if (unit <= 0 || !itemLevelingRegistry->ContainsKey(internalState.TargetItem.Id)) {
        // Zeros give the slider a range of 0 to 0, disable the apply button and make OnApply
        // return. Leaving here also keeps a zero divisor from the divisions below.
        edit->MaxSelectedItemsCount = 0;
        edit->SelectedAmount = 0;
        return;
    }
    // Measured from where the earlier donors leave the target; starting from TargetItem would ask
    // again for experience they already give.
    State::Item reached = internalState.TargetItem;
    reached.Rank = internalState.CurrentDelta.LevelUpResult.NewLevel;
    reached.NormalizedExperience = internalState.CurrentDelta.LevelUpResult.NewExperience;
    const auto [gathered, levelUp] =
        ItemLevelingUtils::GetExperienceToLevelUp(reached, *itemLevelingRegistry, *itemLevelPresetRegistry);
    const int toMax =
        ItemLevelingUtils::GetExperienceToMaxLevel(reached, *itemLevelingRegistry, *itemLevelPresetRegistry);
    const auto stack = static_cast<int>(internalState.SelectedItem.Count);
    const float unitExperience = static_cast<float>(unit);
    // Rounded up, so the last unit may overshoot. With 170 experience left to the highest level
    // and 25 a unit, 6.8 becomes 7, and a stack of 10 is capped at 7; a stack of 4 stays at 4.
    edit->MaxSelectedItemsCount = std::max(std::min(stack, CeilToInt(static_cast<float>(toMax) / unitExperience)), 0);
    // With 30 gathered of 100, the missing 70 at 25 a unit is 2.8, so 3 units are preset. The
    // outer max raises the preset to 1 if anything can be given, and to 0 if the maximum is 0.
    edit->SelectedAmount = std::max(std::min(internalState.MaxSelectedItemsCount,
                                             CeilToInt(static_cast<float>(levelUp - gathered) / unitExperience)),
                                    std::min(internalState.MaxSelectedItemsCount, 1));
}

// Redraws what depends on the amount, after state changes as well as from the slider's own
// callback.
void ItemTypedLevelUpgradeSelectionNotificationRootUIComponent::UpdateView() {
    UpdateComponent(slider)->CurrentValue = internalState.SelectedAmount;
    {
        const auto edit = UpdateComponent(slider);
        edit->MaxValue = internalState.MaxSelectedItemsCount;
        // Normally 1, so that the slider cannot choose nothing; 0 when the maximum is 0, where a
        // fixed 1 would lie above it.
        edit->MinValue = std::min(1, internalState.MaxSelectedItemsCount);
    }
    // Counts from the unraised target, as ExperienceDelta does. With 40 from earlier donors and 3
    // units of 25, the level is worked out for 40 + 75 = 115 experience.
    const Model::ItemLevelAndExperienceDelta delta = ItemLevelingUtils::CalculateNewLevelAndExperience(
        internalState.TargetItem,
        internalState.CurrentDelta.ExperienceDelta +
            internalState.SelectedAmount * internalState.ItemLevelDonationExperience,
        *itemLevelingRegistry, *itemLevelPresetRegistry);
    UpdateComponent(progressComponent, {.ItemLevelAndExperienceDelta = delta,
                                        .ItemTypedRankUpgradeState = currentState.ItemTypedRankUpgradeState,
                                        .ItemLevelingRegistry = itemLevelingRegistry,
                                        .ItemLevelPresetRegistry = itemLevelPresetRegistry,
                                        .PlayerState = currentState.PlayerState});
    ItemWidgets::ItemPreviewCurrentState preview = previews->Preview();
    State::Item shown = internalState.SelectedItem;
    shown.Count = static_cast<std::uint32_t>(internalState.SelectedAmount);
    preview.Item = shown;
    preview.IsCreatedItem = true;
    UpdateComponent(itemPreview, preview);
    countText->SetText(std::to_string(internalState.SelectedAmount));
    nextLevelText->SetText(ItemLevelingUtils::LevelString(delta.LevelUpResult.NewLevel));
}

void ItemTypedLevelUpgradeSelectionNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    currentLevelText->SetText(ItemLevelingUtils::LevelString(internalState.TargetItem.Rank));
    // The default id is what Initialise stores for an item without a visual entry.
    nameText->SetText(internalState.NameStringId == Core::UILocalizationId()
                          ? std::string()
                          : localizationProvider->GetLocalizedString(internalState.NameStringId));
    applyButton->SetInteractable(internalState.SelectedAmount > 0);
}

// The bounds on the value come from the range that UpdateView gives the slider.
void ItemTypedLevelUpgradeSelectionNotificationRootUIComponent::OnSliderChange(int value) {
    UpdateInternalState()->SelectedAmount = value;
    UpdateView();
}

void ItemTypedLevelUpgradeSelectionNotificationRootUIComponent::OnApply() {
    // OnApply is public, so it checks the amount itself and does not rely on the disabled button.
    // At 0 nothing is sent and the window stays open.
    if (internalState.SelectedAmount <= 0) {
        return;
    }
    State::Item stack = internalState.SelectedItem;
    stack.Count = static_cast<std::uint32_t>(internalState.SelectedAmount);
    Send<StaticGroup>(Model::ItemLevelUpgradeSelectRequest::WithValue(Rules::TargetItem::Stack(stack)));
    Back();
}

void ItemTypedLevelUpgradeSelectionNotificationRootUIComponent::Back() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
}

// Below 10 the full text alone is shown, whatever the change type. From 10 on the digits are
// split: 47 gives "4" and "7", where Ones hides the "4", Tenth hides the "7" and Full keeps both.
void NumberCounterTextUIComponent::OnRender() {
    const int value = currentState.Value;
    fullText->SetText(std::to_string(value));
    tenthText->SetText(std::to_string(value / 10));
    onesText->SetText(std::to_string(value % 10));
    const bool single = value < 10;
    fullText->Owner().SetActive(single);
    tenthText->Owner().SetActive(!single && currentState.ChangeType != NumberCounterChangeType::Ones);
    onesText->Owner().SetActive(!single && currentState.ChangeType != NumberCounterChangeType::Tenth);
}

// Lays out one step, from shown to shown + 1. At 14 the tens digit "1" stands still while "4" and
// "5" move. At 19 the tens change too, so the still digit is hidden and "19" and "20" move whole.
// Below 9 there is no tens digit to hold.
void ItemLevelTextAnimator::ShowLevel(int shown) {
    const bool isLastOfTen = shown % 10 == 9;
    currentLevelText->Owner().SetActive(shown > 8 && !isLastOfTen);
    UpdateComponent(currentLevelText, {.ChangeType = NumberCounterChangeType::Tenth, .Value = shown});
    const NumberCounterChangeType moving = isLastOfTen ? NumberCounterChangeType::Full : NumberCounterChangeType::Ones;
    UpdateComponent(previousLevelText, {.ChangeType = moving, .Value = shown});
    UpdateComponent(nextLevelText, {.ChangeType = moving, .Value = shown + 1});
}

// Ranks count from zero and the shown levels from one, hence the + 1. The first level is set
// before the delay, so the old level is visible while waiting.
Routine ItemLevelTextAnimator::Play() {
    const int delta = currentState.EndRank - currentState.StartRank;
    const float duration = progressLevelTimeline ? progressLevelTimeline->Duration() : 0;
    ShowLevel(currentState.StartRank + 1);
    if (startDelay > 0) {
        co_await Delay(startDelay);
    }
    float time = 0;
    while (true) {
        const float eased = animationCurve.Evaluate(time);
        const float steps = eased * static_cast<float>(delta);
        // The whole part of steps picks the level and the fraction sets the place in the timeline.
        // From rank 3 to 5 an eased value of 0.75 gives 1.5 steps: level 5 is shown, moving to 6,
        // with the timeline at half its length.
        const int level = FloorToInt(steps);
        ShowLevel(currentState.StartRank + 1 + level);
        if (progressLevelTimeline) {
            progressLevelTimeline->SetTime((steps - static_cast<float>(level)) * duration);
            progressLevelTimeline->Evaluate();
        }
        co_await NextFrame();
        // A duration of zero or less ends the loop after one frame and avoids the division.
        time += levelPreviewDuration > 0 ? Clock::DeltaTime() / levelPreviewDuration : 1;
        if (time >= 1) {
            break;
        }
    }
    currentState.OnCompleted();
}

void ItemLevelUpgradeNotificationDetailsUIComponent::OnStateChanges() {
    const State::Item item = currentState.NotificationState->TargetItem;
    const std::uint16_t previous = currentState.NotificationState->PreviousLevel;
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Previews->Preview();
    preview.Item = item;
    UpdateComponent(itemPreview, preview);
    itemNameText->SetText(ItemName(item, *preview.ItemVisualRegistry, *preview.LocalizationProvider));

    // Only the rank is set back, so the rows compare two copies of the item that differ in level
    // alone.
    State::Item before = item;
    before.Rank = previous;
    const ItemChangeRegistries& changes = *currentState.Changes;
    const auto rows = ItemLevelUpgradeParametersUtils::GetLevelUpgradeChanges(
        before, item, changes.Of(changes.ClassParameters(currentState.PlayerClassState->CurrentClassId)));
    // A new revision for each computation: another item of the same id and levels has rows of its own.
    ItemLevelUpgradeChangeLists{*parameterChangesRoot, *parameterChanges, *statChangesRoot,
                                *statChanges,          *parametersRoot,   *parametersContainer}
        .Show(rows, ++rowsRevision, preview.LocalizationProvider);
}

void ItemLevelUpgradeNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &ItemLevelUpgradeNotificationRootUIComponent::Back);
    itemLevelTextAnimator->InitState().OnCompleted = {this,
                                                      &ItemLevelUpgradeNotificationRootUIComponent::CompleteAnimation};
}

// Starts the count for a window that became active while switched off, when OnStateChanges could
// not start it.
void ItemLevelUpgradeNotificationRootUIComponent::OnEnabled() {
    if (internalState.IsActive) {
        ShowPreview();
    }
}

void ItemLevelUpgradeNotificationRootUIComponent::OnStateChanges() {
    const bool active = currentState.NotificationState->ActiveNotification == NotificationType::ItemLevelChanged;
    // The details and ranks are taken once, at opening; later state changes do not restart the
    // count.
    if (active == internalState.IsActive) {
        return;
    }
    Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
    UpdateInternalState()->IsActive = active;
    if (!active) {
        return;
    }
    UpdateComponent(details, {.NotificationState = currentState.ItemLevelUpgradeNotificationState,
                              .PlayerClassState = currentState.PlayerClassState,
                              .Previews = previews,
                              .Changes = changes});
    {
        // Edits the two ranks in place, which keeps the OnCompleted callback set in OnCreate.
        const auto edit = UpdateComponent(itemLevelTextAnimator);
        edit->StartRank = currentState.ItemLevelUpgradeNotificationState->PreviousLevel;
        edit->EndRank = currentState.ItemLevelUpgradeNotificationState->TargetItem.Rank;
    }
    // Set before the count starts, so that CompleteAnimation can only clear it afterwards.
    UpdateInternalState()->IsAnimating = true;
    if (IsSwitchedOn()) {
        ShowPreview();
    }
}

void ItemLevelUpgradeNotificationRootUIComponent::ShowPreview() {
    // The earlier run is stopped first, or two routines would drive the same texts and timeline.
    preview.Stop();
    preview = itemLevelTextAnimator->Play();
}

void ItemLevelUpgradeNotificationRootUIComponent::CompleteAnimation() {
    if (finalLevelTimeline) {
        finalLevelTimeline->Play();
    }
    UpdateInternalState()->IsAnimating = false;
}

void ItemLevelUpgradeNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

void ItemLevelUpgradeNotificationRootUIComponent::Back() {
    // Covers the close button and the back trace alike, as both come through here.
    if (internalState.IsAnimating) {
        return;
    }
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
}

} // namespace Orvane::Client::ItemLeveling
