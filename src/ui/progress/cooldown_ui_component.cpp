/*
 * Turns a cooldown, or a span between two dates, into the share of time left and lets a linear
 * tween drain it to 0. Each render that starts a bar reads the clock again and replaces the
 * running tween, so a return of the focus only has to schedule a render. Cooldown bars pass the
 * share to the UpdateBar of their subclass, while the timer writes it to a separate progress bar
 * and then reports the end.
 */
#include "ui/progress/cooldown_ui_component.h"

#include "platform/base/text/number_format.h"
#include "platform/base/types/type_of.h"

namespace Orvane::UI {

using Animation::Ease;
using Animation::Tween;

void BaseCooldownUIComponent::OnRender() {
    const Battle::CooldownState& cooldown = currentState.CooldownState;
    if (!cooldown.HasValue) {
        return;
    }
    if (cooldownText) {
        cooldownText->Owner().SetActive(!currentState.HideCooldownText);
    }
    internalState.Tween.Stop();
    const float duration = Battle::CooldownStateExtensions::GetDuration(cooldown);
    if (duration <= 0) {
        return;
    }
    // Both fields are read by ShowShare, here and at later steps of the tween, so they are set
    // before the first call.
    internalState.Duration = duration;
    // ShowShare uses `cooldownText` on this flag alone, so the null check has to be part of it.
    internalState.IsText = cooldownText && !currentState.HideCooldownText;

    const auto& clock = currentState.TimeProvider;
    const double now = currentState.UseServerTime ? clock->CurrentServerTime() : clock->CurrentBattleTime();
    const float left = Battle::CooldownStateExtensions::GetProgress(cooldown, now);
    ShowShare(left);
    Owner().SetActive(left > 0);
    if (left > 0) {
        // The tween runs over the share: with 0.25 of a cooldown of 12 seconds left, it goes from
        // 0.25 to 0 in 3 seconds.
        internalState.Tween =
            Tween::Value(left, 0, left * duration, {this, &BaseCooldownUIComponent::OnProgress}, Ease::Linear);
    }
}

void BaseCooldownUIComponent::OnFocusChanged(bool hasFocus) {
    if (hasFocus) {
        ScheduleRender();
    }
}

void BaseCooldownUIComponent::OnProgress(float shareLeft) {
    // A pause holds back only the drawing of the steps; the tween itself runs on.
    if (!currentState.IsPause) {
        ShowShare(shareLeft);
    }
}

void BaseCooldownUIComponent::ShowShare(float shareLeft) {
    // Inverted, a share of 0.25 left fills the bar to 0.75, while the text still counts down.
    UpdateBar(currentState.InvertProgressBar ? 1 - shareLeft : shareLeft, 1, internalState.Duration);
    if (internalState.IsText) {
        const float seconds = internalState.Duration * shareLeft;
        // From 10 seconds up there are no decimals, below that there is one.
        cooldownText->SetText(FormatNumber(seconds, seconds >= 10 ? "N0" : "N1"));
    }
}

void ImageCooldownUIComponent::UpdateBar(float currentValue, float /*maxValue*/, float /*duration*/) {
    progressImage->SetFillAmount(currentValue);
}

void ProgressBarCooldownUIComponent::UpdateBar(float currentValue, float maxValue, float /*duration*/) {
    const auto edit = UpdateComponent(progressBarComponent);
    edit->CurrentValue = currentValue;
    edit->MaxValue = maxValue;
}

void ProgressTimerUIComponent::OnRender() {
    sequence.Stop();
    if (!currentState.IsActive) {
        return;
    }
    const auto secondsSince = [&](const DateTime& time) {
        return Max(static_cast<float>((currentState.EndTime - time).TotalSeconds()), 0);
    };
    const float total = secondsSince(currentState.StartTime);
    const float remaining = secondsSince(currentState.TimeProvider->Current());
    // A span without length counts as run out, which also avoids a division by 0.
    const float left = total > 0 ? remaining / total : 0;
    ShowShare(left);
    sequence = Tween::Value(left, 0, remaining, {this, &ProgressTimerUIComponent::ShowShare}, Ease::Linear)
                   .Call({this, &ProgressTimerUIComponent::Complete});
}

void ProgressTimerUIComponent::OnDisabled() {
    sequence.Stop();
    // Without this, a render after the next switching on would start the old timer again.
    currentState.IsActive = false;
    currentState.StartTime = currentState.EndTime = {};
}

void ProgressTimerUIComponent::OnFocusChanged(bool hasFocus) {
    if (hasFocus) {
        ScheduleRender();
    }
}

void ProgressTimerUIComponent::ShowShare(float shareLeft) {
    UpdateComponent(progressBarUIComponent, {.PlayerState = currentState.PlayerState,
                                             .CurrentValue = isInverted ? 1 - shareLeft : shareLeft,
                                             .MaxValue = 1});
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::ImageCooldownUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::ProgressBarCooldownUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::ProgressTimerUIComponent)
