/*
 * Shows a station's craft progress and lock time on the plate above it. EquipmentRootUIComponent
 * is the source of data for two children: OnDefined gives them the services that stay the same,
 * and OnStateChanges then sends the current unlock time and craft progress. Each child passes
 * times on to its own timer in OnStateChanges and switches its scene objects in OnRender. Since
 * passing time alone changes no state, the root ends its update by scheduling another one for the
 * nearest moment at which a craft or the lock ends.
 */
#include "client/crafting/stations/station_display.h"

#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/notifiers/notifiers.h"
#include "platform/base/collections/list.h"
#include "platform/base/text/format.h"

namespace Orvane::Client::Crafting {

namespace {

// The result is signed: positive while `to` lies ahead of `from`, zero or negative once it has
// been reached. ScheduleNextRefresh relies on that sign.
float SecondsBetween(DateTime from, DateTime to) {
    return static_cast<float>((to - from).TotalSeconds());
}

} // namespace

// Counts only the first result item of the recipe. A missing registry, an unknown recipe or an
// empty result list gives 0, which makes the progress text read zero instead of failing.
std::uint32_t EquipmentCraftIndicatorUIComponent::ResultCount() const {
    const Rules::RecipeEntry* recipe =
        currentState.RecipeRegistry
            ? currentState.RecipeRegistry->TryGet(Core::RecipeId(currentState.CraftProgress.RecipeId))
            : nullptr;
    return recipe && !recipe->ResultItems.empty() ? recipe->ResultItems.front().Count : 0;
}

void EquipmentCraftIndicatorUIComponent::OnStateChanges() {
    const State::EquipmentCraftProgress& progress = currentState.CraftProgress;
    // Without an active craft the children keep their last values; OnRender hides the view in that
    // case, so they need no reset.
    if (!progress.IsCraftActive || !currentState.RecipeRegistry || !currentState.TimeProvider) {
        return;
    }
    const DateTime now = currentState.TimeProvider->Current();
    // The timer spans the single craft under way, while IsActive depends on EndTime, the end of
    // the whole order. It therefore stays active across the crafts of one order.
    UpdateComponent(timerUIComponent, {.IsActive = progress.EndTime > now,
                                       .StartTime = progress.CurrentCraftStartTime,
                                       .EndTime = progress.NextCraftCompleteTime,
                                       .TimeProvider = currentState.TimeProvider,
                                       .PlayerState = currentState.PlayerState});
    const Rules::RecipeEntry* recipe = currentState.RecipeRegistry->TryGet(Core::RecipeId(progress.RecipeId));
    // Works on a copy of the Preview given by the root and replaces just the item, so the other
    // preview settings carry over. An unknown recipe clears the item.
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Preview;
    preview.Item = recipe && !recipe->ResultItems.empty() ? std::optional(recipe->ResultItems.front()) : std::nullopt;
    UpdateComponent(itemPreview, preview);
}

void EquipmentCraftIndicatorUIComponent::OnRender() {
    const State::EquipmentCraftProgress& progress = currentState.CraftProgress;
    // Has to come before the early return, or a finished and collected craft would stay on screen.
    viewToggler->SetVisible(progress.IsCraftActive);
    if (!progress.IsCraftActive || !currentState.TimeProvider) {
        return;
    }
    // Completion means the whole order is done, and the exact end moment already counts as
    // complete.
    const bool isComplete = progress.EndTime <= currentState.TimeProvider->Current();
    for (const Handle<Canvas::Graphic>& element : coloredElements) {
        if (element) {
            element->SetColor(isComplete ? completeColor : progressColor);
        }
    }
    if (completeRoot) {
        completeRoot->SetActive(false);
    }
    if (progressRoot) {
        progressRoot->SetActive(true);
    }
    if (isComplete && progressFill) {
        progressFill->SetFillAmount(1);
    }
    // Widened to 64 bits before multiplying. Amounts are in items, not crafts: with 2 items per
    // craft, TotalCount 5, Collected 1 and NotCollected 3, the default mask gives "6/8".
    const std::int64_t count = ResultCount();
    progressText->SetText(
        FormatText(progressMask, count * progress.NotCollected, count * (progress.TotalCount - progress.Collected)));
}

// The comparison is strict, so the station is open at UnlockTime itself. Without a time provider
// it counts as unlocked.
bool EquipmentLockedTimeUIComponent::IsLocked() const {
    return currentState.TimeProvider && currentState.TimeProvider->Current() < currentState.UnlockTime;
}

void EquipmentLockedTimeUIComponent::OnStateChanges() {
    UpdateComponent(timerComponent, {.IsActive = IsLocked(),
                                     .TimeProvider = currentState.TimeProvider,
                                     .EndTime = currentState.UnlockTime,
                                     .Revision = currentState.PlayerTimeState.Revision,
                                     .LocalizationProvider = currentState.LocalizationProvider});
}

void EquipmentLockedTimeUIComponent::OnRender() {
    timeRoot->SetActive(IsLocked());
}

void EquipmentRootUIComponent::OnDefined() {
    UpdateInternalState()->Config =
        equipmentItemRegistry->TryGet(Core::EquipmentId(equipmentStateProvider->EquipmentId().Value));
    {
        // UnlockTime is left out here because it changes with the station; OnStateChanges supplies
        // it.
        const auto edit = UpdateComponent(equipmentLockedTimeUIComponent);
        edit->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
        edit->PlayerTimeState = currentState.PlayerTimeState;
        edit->LocalizationProvider = localizationProvider;
    }
    const auto edit = UpdateComponent(craftIndicator);
    edit->RecipeRegistry = recipeRegistry;
    edit->Preview = itemPreviewRegistries->Preview();
    edit->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
    edit->PlayerState = currentState.PlayerState;
}

void EquipmentRootUIComponent::OnStateChanges() {
    {
        const auto edit = UpdateComponent(equipmentLockedTimeUIComponent);
        edit->UnlockTime = equipmentStateProvider->EndCooldownTime();
        edit->PlayerTimeState = currentState.PlayerTimeState;
    }
    // One reading of the clock serves both the progress and the schedule, so the delay is measured
    // from the same moment as the progress it belongs to.
    const DateTime now = timeProvider->Current();
    const State::EquipmentCraftProgress progress =
        State::EquipmentCraftUtils::CalculateCraftData(equipmentStateProvider->CraftState(), now);
    {
        const auto edit = UpdateComponent(craftIndicator);
        edit->CraftProgress = progress;
        edit->PlayerState = currentState.PlayerState;
    }
    if (upgradeIndicatorVFX) {
        upgradeIndicatorVFX->SetActive(equipmentStateProvider->IsRepaired() &&
                                       Notifiers::NotifiersUtil::HasNotifier(*currentState.NotifiersState, equipmentId,
                                                                             interactableObjectIdProvider->Value()));
    }
    ScheduleNextRefresh(progress, now);
}

// Picks the nearer of the two moments still ahead. With 30 s of lock and 12 s of craft it waits
// 12; with the craft 5 s in the past it waits 30; with no lock left it waits 12. When both have
// passed, nothing is scheduled and the next state change has to wake the component.
void EquipmentRootUIComponent::ScheduleNextRefresh(const State::EquipmentCraftProgress& progress, DateTime now) {
    const float cooldownLeft = SecondsBetween(now, equipmentStateProvider->EndCooldownTime());
    const float craftLeft = SecondsBetween(now, progress.NextCraftCompleteTime);
    if (cooldownLeft > 0) {
        ScheduleUpdate(craftLeft <= 0 || cooldownLeft < craftLeft ? cooldownLeft : craftLeft);
    } else if (craftLeft > 0) {
        ScheduleUpdate(craftLeft);
    }
}

} // namespace Orvane::Client::Crafting
