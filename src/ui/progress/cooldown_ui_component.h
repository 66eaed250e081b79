#pragma once

#include "core/time/time_provider_interface.h"
#include "model/battle/cooldown_state.h"
#include "platform/animation/tween.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/progress/progress_ui_component.h"

namespace Orvane::UI {

struct CooldownCurrentState {
    Battle::CooldownState CooldownState;
    bool IsPause = false;
    bool UseServerTime = false;
    bool HideCooldownText = false;
    bool InvertProgressBar = false;
    Handle<Core::ITimeProvider> TimeProvider;
};

struct CooldownInternalState {
    Animation::Tween Tween;
    float Duration = 0;
    bool IsText = false;
};

// A bar that drains with a cooldown of the battle. Every render starts it again from the clock, and hides the object if
// the cooldown is over.
class BaseCooldownUIComponent : public UIComponent<CooldownCurrentState, CooldownInternalState> {
protected:
    virtual void UpdateBar(float currentValue, float maxValue, float duration) = 0;

private:
    void OnRender() final;
    void OnFocusChanged(bool hasFocus) final;
    void OnProgress(float shareLeft);
    void ShowShare(float shareLeft);

    Handle<Canvas::Text> cooldownText;

    ORVANE_FIELDS(cooldownText)
};

class ImageCooldownUIComponent final : public BaseCooldownUIComponent {
    void UpdateBar(float currentValue, float maxValue, float duration) override;

    Handle<Canvas::Image> progressImage;

    ORVANE_FIELDS(progressImage)
};

class ProgressBarCooldownUIComponent final : public BaseCooldownUIComponent {
    void UpdateBar(float currentValue, float maxValue, float duration) override;

    Handle<ProgressUIComponent> progressBarComponent;

    ORVANE_FIELDS(progressBarComponent)
};

struct ProgressTimerCurrentState {
    bool IsActive = false;
    DateTime StartTime;
    DateTime EndTime;
    Handle<Core::ITimeProvider> TimeProvider;
    Action OnTimerComplete;
    Snapshot<State::PlayerState> PlayerState;
};

// A bar that drains between two times of the calendar, and reports the end. Switching it off makes it inactive.
class ProgressTimerUIComponent final : public UIComponent<ProgressTimerCurrentState> {
    void OnRender() override;
    void OnDisabled() override;
    void OnFocusChanged(bool hasFocus) override;
    void ShowShare(float shareLeft);
    void Complete() { currentState.OnTimerComplete(); }

    Handle<ProgressUIComponent> progressBarUIComponent;
    bool isInverted = false;
    Animation::Tween sequence;

    ORVANE_FIELDS(progressBarUIComponent, isInverted)
};

} // namespace Orvane::UI

ORVANE_DESCRIBED_ONCE(Orvane::UI::ImageCooldownUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::ProgressBarCooldownUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::UI::ProgressTimerUIComponent)
