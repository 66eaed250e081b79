/*
 * Draws unit health: the animated bar, the unit's set of bars with a low health sign, the health
 * stages, and the widgets that react to knockdown and survival effects. The unit's widget decides
 * whether a change is animated and passes the same values to each of its bars. A bar then records
 * the start, target and time of the change, and OnFrame plays highlight, particles and fill from
 * that record until all three are done.
 */
#include "battle/render/hud/unit_ui/health_bars.h"

#include <cmath>

#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

void HealthBarUIComponent::OnCreate() {
    // Collected once so that both directions can be cleared in one loop. Empty handles are skipped
    // there.
    highlights = {decreaseParameters.HighlightRoot, decreaseParameters.HighlightGroup, increaseParameters.HighlightRoot,
                  increaseParameters.HighlightGroup};
    HideHighlights();
}

void HealthBarUIComponent::HideHighlights() {
    for (const Handle<Canvas::CanvasGroup>& highlight : highlights) {
        if (highlight) {
            highlight->SetAlpha(0);
        }
    }
}

// The fill goes on from where it is drawn, in the direction of the new value from the last one aimed at.
void HealthBarUIComponent::OnStateChanges() {
    // OnFrame touches only the highlights of the current direction. Without this, a change of
    // direction halfway would leave the other highlight lit.
    HideHighlights();
    HealthBarInternalState& state = internalState;
    // Has to come before TargetValue is overwritten below. It compares targets, not the drawn
    // fill: on the way from 100 to 60, a new value of 70 counts as an increase even if the fill is
    // still at 80.
    state.IsDecreasing = currentState.CurrentValue < state.TargetValue;
    state.UpdateTime = Clock::Time();
    // Without animation the three flags start as done, so no highlight, particles or gradual fill
    // follow.
    state.IsComplete = !currentState.IsAnimated;
    state.IsStartChangeCompleted = !currentState.IsAnimated;
    state.IsFillChangeStarted = !currentState.IsAnimated;
    state.TargetValue = currentState.CurrentValue;
    state.MaxValue = currentState.MaxValue;
    // Starts from the drawn value, so a change that interrupts another does not make the fill
    // jump.
    state.FillValue.StartValue = state.FillValue.CurrentValue;
    state.CurrentStageValue = currentState.CurrentStageValue;
    if (!currentState.IsAnimated) {
        // SetFill reads MaxValue from the internal state, so it has to run after the assignments
        // above.
        SetFill(currentState.CurrentValue);
    }
}

void HealthBarUIComponent::OnRender() {
    if (isDisabledWhenZero && rootGroup) {
        rootGroup->SetAlpha(currentState.CurrentValue > 0 ? 1 : 0);
    }
}

// Also records the drawn value, from which the next animation starts.
void HealthBarUIComponent::SetFill(float value) {
    internalState.FillValue.CurrentValue = value;
    if (fillBarComponent) {
        const auto edit = UI::UpdateComponent(fillBarComponent);
        edit->CurrentValue = value;
        edit->MaxValue = internalState.MaxValue;
        edit->PlayerState = currentState.PlayerState;
    }
}

// Works out each part from the time since the update rather than adding up steps, so the result
// does not depend on the frame rate.
void HealthBarUIComponent::OnFrame() {
    HealthBarInternalState& state = internalState;
    if (!currentState.IsAnimated || state.IsComplete) {
        return;
    }
    const float elapsed = Clock::Time() - state.UpdateTime;
    const HealthBarParameters& parameters = state.IsDecreasing ? decreaseParameters : increaseParameters;

    // A duration of 0 counts as finished at once, which also avoids dividing by it.
    const float highlight = parameters.HighlightDuration > 0 ? elapsed / parameters.HighlightDuration : 1;
    if (parameters.HighlightRoot) {
        parameters.HighlightRoot->SetAlpha(highlight < 1 ? 1 : 0);
    }
    if (parameters.HighlightGroup) {
        parameters.HighlightGroup->SetAlpha(parameters.HighlightCurve.Evaluate(highlight));
    }
    const bool isHighlightDone = highlight >= 1;

    if (parameters.OnStartParticleSystem && !state.IsStartChangeCompleted) {
        parameters.OnStartParticleSystem->Emit(1);
    }
    // Set on the first frame even without a particle system, so the start burst comes at most once
    // per change.
    state.IsStartChangeCompleted = true;

    bool isBurstDone = true;
    if (parameters.OnFillChangeParticleSystem && !state.IsFillChangeStarted) {
        if (elapsed < parameters.ChangeDelay) {
            isBurstDone = false;
        } else {
            // The lost share of the full bar sets the width of the particle. From 80 to 50 of 100
            // it is 0.3, which on a bar 200 wide gives 60. For a rising fill the share is
            // negative.
            const float lost = (state.FillValue.StartValue - state.TargetValue) / state.MaxValue;
            if (lost >= parameters.FillChangePSPercentTrashhold) {
                const Vector3 size = parameters.OnFillChangeParticleSystem->StartSize();
                const float width = rootRect ? rootRect->Width() : 0;
                parameters.OnFillChangeParticleSystem->Emit(1, {.Size = Vector3{lost * width, size.y, size.z}});
            }
            // Set below the threshold too, so the decision is made once per change.
            state.IsFillChangeStarted = true;
        }
    }

    // Stays 0 during the delay and then grows to 1 over ChangeDuration. With a delay of 0.5 and a
    // duration of 1, at 0.75 seconds it is 0.25, and a fill going from 80 to 40 is drawn at 70.
    const float fraction =
        elapsed < parameters.ChangeDelay
            ? 0
            : (parameters.ChangeDuration > 0 ? (elapsed - parameters.ChangeDelay) / parameters.ChangeDuration : 1);
    // The clamp keeps a late frame from carrying the fill past its target.
    SetFill(state.FillValue.StartValue +
            Clamp(fraction, 0.0f, 1.0f) * (state.TargetValue - state.FillValue.StartValue));
    const bool isFillDone = fraction >= 1;

    // OnFrame stops once this is set, so it waits for the slowest part; a highlight longer than
    // the fill would otherwise stay lit.
    state.IsComplete = isHighlightDone && isBurstDone && isFillDone;
}

void UnitHealthBarUIComponent::OnStateChanges() {
    UnitHealthBarInternalState& previous = internalState;
    // Only a change of health within the same maximum and stage is animated. When either of those
    // changes, the old fill is no longer on the same scale, and the bars go straight to the new
    // value.
    const bool animate = currentState.IsAnimated && !IsEqual(currentState.CurrentValue, previous.CurrentValue) &&
                         IsEqual(currentState.MaxValue, previous.MaxValue) &&
                         currentState.CurrentStageValue == previous.CurrentStageValue;
    // Overwritten only after the comparison above, which needs the old values.
    previous = {currentState.CurrentValue, currentState.MaxValue, currentState.CurrentStageValue};
    for (const Handle<HealthBarUIComponent>& bar : healthBars) {
        if (bar) {
            UI::UpdateComponent(bar, {.IsAnimated = animate,
                                      .CurrentValue = currentState.CurrentValue,
                                      .MaxValue = currentState.MaxValue,
                                      .CurrentStageValue = currentState.CurrentStageValue,
                                      .PlayerState = currentState.PlayerState});
        }
    }
}

void UnitHealthBarUIComponent::OnRender() {
    if (lowHealthIndicator) {
        const float share = currentState.CurrentValue / currentState.MaxValue;
        // The threshold is a share of the maximum and is included: at 0.25, the sign is lit at 25
        // of 100.
        lowHealthIndicator->SetActive(isLowHealthIndicatorActive && share <= lowHealthIndicatorThreshold);
    }
}

void HealthStageUIComponent::OnRender() {
    if (lifeRoot) {
        lifeRoot->SetAlpha(currentState.IsActive ? 1 : 0);
    }
    if (eliteBorder) {
        eliteBorder->SetColor(currentState.IsElite ? eliteBorderColor : defaultBorderColor);
    }
}

// Makes one view per possible stage and lights the first CurrentHealthStage of them: with 2 of 3,
// views 0 and 1 are active and view 2 is not.
void HealthStagesContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.MaxHealthStage);
    for (int index = 0; index < views.Count(); ++index) {
        UI::UpdateComponent(views[index],
                            {.IsElite = currentState.IsElite, .IsActive = index < currentState.CurrentHealthStage});
    }
}

void HealthStagesContainerUIComponent::OnRender() {
    // A unit with a single stage has nothing to count, so the whole row is hidden.
    const bool isShown = currentState.MaxHealthStage > 1;
    if (rootView && rootView->IsActiveSelf() != isShown) {
        internalState.IsActive = isShown;
        rootView->SetActive(isShown);
    }
}

// Dims the canvases and blocks their input during knockdown. Any other life cycle type restores
// both.
void KnockdownDisablerUIComponent::OnStateChanges() {
    const bool isKnockedDown = currentState.LifeCycleType == LifeCycleType::Knockdown;
    for (const Handle<Canvas::CanvasGroup>& canvas : canvases) {
        if (canvas) {
            canvas->SetAlpha(isKnockedDown ? disableAlpha : enableAlpha);
            canvas->SetInteractable(!isKnockedDown);
        }
    }
}

void SurvivalParameterEffectUIComponent::OnStateChanges() {
    Owner().SetActive(currentState.IsActive);
}

void SurvivalParameterEffectUIComponent::OnRender() {
    for (const Handle<Canvas::Image>& image : {icon, bg}) {
        if (image) {
            image->SetColor(currentState.BgColor);
        }
    }
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::HealthBarUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitHealthBarUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::HealthStageUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::HealthStagesContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::KnockdownDisablerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::SurvivalParameterEffectUIComponent)
