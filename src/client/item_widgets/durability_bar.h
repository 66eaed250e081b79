/*
 * Holds the state and tuning of a durability display made of two progress bars. The owner supplies
 * the item, its value and maximum; the internal state keeps what the animation needs between
 * frames.
 */
#pragma once

#include "state/items/item.h"
#include "state/player/player_state.h"
#include "ui/core/ui_component.h"
#include "ui/progress/progress_ui_component.h"

namespace Orvane::Client::ItemWidgets {

struct AnimatedDurabilityBarCurrentState {
    bool IsAnimated = false;
    State::Item Item;
    float CurrentValue = 0;
    float MaxValue = 0;
    Snapshot<State::PlayerState> PlayerState;
};

struct AnimatedDurabilityBarInternalState {
    bool IsComplete = false;
    // Clock time of the latest state change, from which both bars measure their progress.
    float UpdateTime = 0;
    bool IsDecreasing = false;
    // Also serves as the previous value when the next change is judged to be a loss or a gain.
    float TargetValue = 0;
    bool IsAnimated = false;
    State::Item Item;
    UI::ProgressData MainFillValue;
    UI::ProgressData DecreaseFillValue;
};

// An item's durability as a bar that follows a change at once and a second one behind it that holds a loss in view
// for a moment.
class AnimatedDurabilityBarUIComponent final
    : public UI::UIComponent<AnimatedDurabilityBarCurrentState, AnimatedDurabilityBarInternalState> {
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;
    void UpdateProgressView(const Handle<UI::ProgressUIComponent>& bar, float max, float value,
                            UI::ProgressData& progress);

    Handle<UI::ProgressUIComponent> mainFillBarComponent;
    float mainFillChangeTime = 0.1f;
    Handle<UI::ProgressUIComponent> decreaseFillBarComponent;
    // Seconds the second bar waits, applied to losses only.
    float decreaseFillDelay = 0.7f;
    float decreaseFillChangeTime = 0.1f;
    // Optional: without it the low value check is skipped.
    Handle<SceneObject> lowValueVfxRoot;
    // A share of the maximum, not an amount: 0.2 would mean 20 of 100. At the default 0 the effect
    // shows only when nothing is left.
    float maxLowValue = 0;

    ORVANE_FIELDS(mainFillBarComponent, mainFillChangeTime, decreaseFillBarComponent, decreaseFillDelay,
                  decreaseFillChangeTime, lowValueVfxRoot, maxLowValue)
};

} // namespace Orvane::Client::ItemWidgets
