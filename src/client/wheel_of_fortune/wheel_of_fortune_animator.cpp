/*
 * Runs the wheel's strip as a coroutine, either idling without end or spinning to a reward. A new
 * state stops what is running, picks the routine by whether a reward is present, and starts it at
 * once or on the next enabling. Both routines move the strip and then match the arrows' speed to
 * it, while UpdateElement supplies the cells' items.
 */
#include "client/wheel_of_fortune/wheel_of_fortune_animator.h"

#include "client/item_widgets/item_preview.h"
#include "core/random/random_utils.h"
#include "platform/animation/clip_player.h"
#include "platform/base/clock.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"

namespace Orvane::Client::WheelOfFortune {

Canvas::RectTransform& WheelOfFortuneScrollElementUIComponent::GetRectTransform() const {
    return rootRect ? *rootRect : GetRect();
}

void WheelOfFortuneScrollElementUIComponent::OnCreate() {
    // The handler reads currentState at the moment of the click, so a later state's OnClick
    // applies without subscribing again.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(*this); });
}

void WheelOfFortuneScrollElementUIComponent::OnStateChanges() {
    // A copy, so the item is set without changing the Previews in the cell's state.
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Previews;
    preview.Item = currentState.Item;
    UI::UpdateComponent(itemPreview, preview);
}

void WheelOfFortuneAnimatorUIComponent::OnStateChanges() {
    // Returning before Reset leaves a running routine alone when the list is empty.
    if (currentState.FillElements.IsEmpty()) {
        return;
    }
    Reset();
    isRewardRoutineChosen = currentState.EndElement.has_value();
    isRoutineChosen = true;
    if (IsSwitchedOn()) {
        StartChosenRoutine();
    }
}

void WheelOfFortuneAnimatorUIComponent::OnEnabled() {
    // Disabling stops the routine but keeps the choice, so enabling starts it afresh; a spin cut
    // short begins again from zero with a new duration.
    if (isRoutineChosen && !running.IsRunning()) {
        StartChosenRoutine();
    }
}

void WheelOfFortuneAnimatorUIComponent::OnDisabled() {
    Reset();
}

void WheelOfFortuneAnimatorUIComponent::Reset() {
    if (arrowsAnimation) {
        arrowsAnimation->Stop();
    }
    running.Stop();
    running = {};
    StopIdleScroll();
}

void WheelOfFortuneAnimatorUIComponent::StartChosenRoutine() {
    running = isRewardRoutineChosen ? RewardRoutine() : IdleRoutine();
}

Routine WheelOfFortuneAnimatorUIComponent::IdleRoutine() {
    if (arrowsAnimation) {
        arrowsAnimation->Play();
    }
    StartIdleScroll();
    while (true) {
        IdleScroll();
        UpdateArrows();
        co_await NextFrame();
    }
}

Routine WheelOfFortuneAnimatorUIComponent::RewardRoutine() {
    if (arrowsAnimation) {
        arrowsAnimation->Play();
    }
    const float duration =
        Core::RandomUtils::RangeIncludingMax(minMaxRewardDuration.x, minMaxRewardDuration.y, Random::Shared());
    float progress = 0;
    UpdateScroll(duration, 0);
    UpdateArrows();
    co_await NextFrame();
    while (true) {
        // Progress is a share of the spin: with a duration of 5 seconds, a frame of 0.02 adds
        // 0.004.
        progress += Clock::DeltaTime() / duration;
        if (progress >= 1) {
            break;
        }
        UpdateScroll(duration, progress * duration);
        UpdateArrows();
        co_await NextFrame();
    }
    // The last frame usually overshoots, so the loop leaves without drawing it and the strip is
    // set to exactly its end.
    UpdateScroll(duration, duration);
    // Cleared before the callback, so a later enabling does not repeat the spin and a routine
    // chosen during the callback is not overwritten.
    isRoutineChosen = false;
    currentState.OnCompleted();
}

// A strip that wrapped round from near its end to near its start still moved forward.
void WheelOfFortuneAnimatorUIComponent::UpdateArrows() {
    float position = NormalizedPosition();
    const float previous = previousScrollValue;
    previousScrollValue = position;
    if (position < previous) {
        // From 0.95 to 0.03 the position counts as 1.03, a step of 0.08, which gives a speed of
        // 0.8 at a multiplier of 10. The stored previous value stays unwrapped at 0.03.
        position += 1;
    }
    if (arrowsAnimation) {
        arrowsAnimation->SetSpeed(framerateMultiplier * (position - previous));
    }
}

// The cells that come to rest under the pointer show the reward itself; the others go through the contents in turn.
void WheelOfFortuneAnimatorUIComponent::UpdateElement(WheelOfFortuneScrollElementUIComponent& element,
                                                      UI::ReelElementKind kind) {
    const UI::SharedList<State::Item>& fill = currentState.FillElements;
    if (fill.IsEmpty()) {
        return;
    }
    std::optional<State::Item> item;
    if (kind == UI::ReelElementKind::Result) {
        item = currentState.EndElement;
    } else {
        // The index outlives a change of list: 7 kept from a longer list becomes 2 in one of five,
        // and the next filler is 3.
        fillIndex %= fill.Count();
        item = fill[fillIndex];
        fillIndex = (fillIndex + 1) % fill.Count();
    }
    UI::UpdateComponent(element, {.Item = item, .OnClick = currentState.OnClick, .Previews = currentState.Previews});
}

} // namespace Orvane::Client::WheelOfFortune
