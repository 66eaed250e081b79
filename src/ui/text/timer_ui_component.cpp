/*
 * Keeps a countdown and a stopwatch text up to date, frame by frame, through
 * FormatSecondsToString.
 */
#include "ui/text/timer_ui_component.h"

#include <cmath>

#include "platform/base/types/type_of.h"

namespace Orvane::UI {

int TimerUIComponent::SecondsLeft() const {
    const double left = (currentState.EndTime - currentState.TimeProvider->Current()).TotalSeconds();
    // With roundUp, 4.2 seconds left show as 5, so 0 appears only once the time is up.
    return TruncateToInt(roundUp ? std::ceil(left) : left);
}

void TimerUIComponent::OnRender() {
    valueText->SetText(
        TimeUtils::FormatSecondsToString(internalState.RemainingTime, currentState.LocalizationProvider, format));
}

void TimerUIComponent::OnFrame() {
    if (currentState.IsActive && currentState.TimeProvider) {
        // Clamped, so that a passed end time stays at 0. While the timer is not active, the last
        // value is kept.
        UpdateInternalState()->RemainingTime = Max(SecondsLeft(), 0);
    }
}

void StopwatchUIComponent::OnFrame() {
    if (!currentState.TimeProvider) {
        return;
    }
    // Not clamped: a start that is still ahead gives a negative count.
    const int delta = TruncateToInt((currentState.TimeProvider->Current() - currentState.StartTime).TotalSeconds());
    // The text is formatted only when the whole second changes, not on each frame.
    if (Canvas::Change(internalState.Delta, delta)) {
        valueText->SetText(TimeUtils::FormatSecondsToString(delta, currentState.LocalizationProvider, format));
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::TimerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::UI::StopwatchUIComponent)
