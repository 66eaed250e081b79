/*
 * Moves two progress bars from the durability they show to a new value. OnStateChanges records
 * where each bar stands, the new target and the time; OnFrame then works out both positions from
 * the time elapsed, until both have arrived. A change that isn't animated sets both bars at once.
 * Either way the value goes through UpdateProgressView, which also remembers it as the start for
 * the next change.
 */
#include "client/item_widgets/durability_bar.h"

#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::ItemWidgets {

void AnimatedDurabilityBarUIComponent::UpdateProgressView(const Handle<UI::ProgressUIComponent>& bar, float max,
                                                          float value, UI::ProgressData& progress) {
    UpdateComponent(bar, {.PlayerState = currentState.PlayerState, .CurrentValue = value, .MaxValue = max});
    progress.CurrentValue = value;
}

void AnimatedDurabilityBarUIComponent::OnStateChanges() {
    const auto edit = UpdateInternalState();
    // Compared before Item is overwritten: when the widget is given an item with another id, the
    // bars jump instead of sliding from the old item's value.
    edit->IsAnimated = currentState.IsAnimated && currentState.Item.Id == edit->Item.Id;
    edit->Item = currentState.Item;
    edit->UpdateTime = Clock::Time();
    // TargetValue still holds the previous target here, so this line has to stay above the one
    // that replaces it.
    edit->IsDecreasing = currentState.CurrentValue < edit->TargetValue;
    edit->IsComplete = false;
    edit->TargetValue = currentState.CurrentValue;
    // A change in the middle of an animation goes on from the position shown, not from the old
    // target.
    edit->MainFillValue.StartValue = edit->MainFillValue.CurrentValue;
    edit->DecreaseFillValue.StartValue = edit->DecreaseFillValue.CurrentValue;
    if (!edit->IsAnimated) {
        UpdateProgressView(mainFillBarComponent, currentState.MaxValue, currentState.CurrentValue, edit->MainFillValue);
        UpdateProgressView(decreaseFillBarComponent, currentState.MaxValue, currentState.CurrentValue,
                           edit->DecreaseFillValue);
    }
}

void AnimatedDurabilityBarUIComponent::OnFrame() {
    if (!internalState.IsAnimated || internalState.IsComplete) {
        return;
    }
    const float elapsed = Clock::Time() - internalState.UpdateTime;
    const float delay = internalState.IsDecreasing ? decreaseFillDelay : 0;
    const float main = elapsed / mainFillChangeTime;
    // With the default times and a loss, at 0.75 seconds the main bar is long full at its target,
    // while the second is at (0.75 - 0.7) / 0.1, half way. A gain has no delay, so both move
    // together.
    const float decrease = elapsed > delay ? (elapsed - delay) / decreaseFillChangeTime : 0;
    {
        const auto edit = UpdateInternalState();
        const float target = edit->TargetValue;
        const float mainStart = edit->MainFillValue.StartValue;
        const float decreaseStart = edit->DecreaseFillValue.StartValue;
        UpdateProgressView(mainFillBarComponent, currentState.MaxValue,
                           mainStart + Clamp(main, 0.0f, 1.0f) * (target - mainStart), edit->MainFillValue);
        UpdateProgressView(decreaseFillBarComponent, currentState.MaxValue,
                           decreaseStart + Clamp(decrease, 0.0f, 1.0f) * (target - decreaseStart),
                           edit->DecreaseFillValue);
    }
    // The clamped step above has already put both bars on their targets, so later frames can
    // return early until the next state change.
    internalState.IsComplete = main >= 1 && decrease >= 1;
}

void AnimatedDurabilityBarUIComponent::OnRender() {
    if (!lowValueVfxRoot) {
        return;
    }
    // The limit itself counts as low, and a maximum of zero never does, which also keeps the
    // division from running.
    const bool isLow = currentState.MaxValue > 0 && currentState.CurrentValue / currentState.MaxValue <= maxLowValue;
    lowValueVfxRoot->SetActive(isLow);
}

} // namespace Orvane::Client::ItemWidgets
