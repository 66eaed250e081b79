#pragma once

#include "core/time/time_provider_interface.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/text.h"
#include "ui/core/ui_component.h"
#include "ui/text/time_utils.h"

namespace Orvane::UI {

struct TimerCurrentState {
    bool IsActive = false;
    Handle<Core::ITimeProvider> TimeProvider;
    DateTime EndTime;
    // Lets a parent force a new evaluation.
    std::uint64_t Revision = 0;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

struct TimerInternalState {
    int RemainingTime = 0;
};

// Counts down to 0 while it is active; otherwise it shows the time that was left at its last change.
class TimerUIComponent final : public UIComponent<TimerCurrentState, TimerInternalState> {
    void OnStateChanges() override { internalState.RemainingTime = SecondsLeft(); }
    void OnRender() override;
    void OnFrame() override;
    int SecondsLeft() const;

    Handle<Canvas::Text> valueText;
    TimeFormat format = TimeFormat::ShortLabel_Dot_DaysHoursMinutesSeconds;
    // Whole seconds are counted up rather than down, so that a short wait reads 1 in its last second and 0 only once
    // it is over.
    bool roundUp = false;

    ORVANE_FIELDS(valueText, format, roundUp)
};

struct StopwatchCurrentState {
    DateTime StartTime;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
};

struct StopwatchInternalState {
    // Nothing before its first frame, so that 0 is shown too.
    std::optional<int> Delta;
};

// Shows the time since a start.
class StopwatchUIComponent final : public UIComponent<StopwatchCurrentState, StopwatchInternalState> {
    void OnFrame() override;

    Handle<Canvas::Text> valueText;
    TimeFormat format = TimeFormat::ShortLabel_Dot_DaysHoursMinutesSeconds;

    ORVANE_FIELDS(valueText, format)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::TimerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::StopwatchUIComponent)
