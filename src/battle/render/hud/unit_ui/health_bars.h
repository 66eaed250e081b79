#pragma once

#include <array>
#include <vector>

#include "battle/core/life/life_cycle.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/base/math/curve.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "ui/core/container_ui_component.h"
#include "ui/progress/progress_ui_component.h"

namespace Orvane::Battle {

// How a bar moves in one direction.
struct HealthBarParameters {
    float ChangeDuration = 0.3f;
    float ChangeDelay = 0;
    // Shown for the whole highlight.
    Handle<Canvas::CanvasGroup> HighlightRoot;
    // Fades by the curve over the highlight.
    Handle<Canvas::CanvasGroup> HighlightGroup;
    Curve HighlightCurve;
    float HighlightDuration = 0.3f;
    Handle<Animation::ParticleSystem> OnStartParticleSystem;
    // One particle as wide as the lost part of the bar.
    Handle<Animation::ParticleSystem> OnFillChangeParticleSystem;
    // The smallest lost share of the maximum that emits it. The misspelling is the blueprints' key.
    float FillChangePSPercentTrashhold = 0.05f;

    ORVANE_FIELDS(ChangeDuration, ChangeDelay, HighlightRoot, HighlightGroup, HighlightCurve, HighlightDuration,
                  OnStartParticleSystem, OnFillChangeParticleSystem, FillChangePSPercentTrashhold)
};

struct HealthBarCurrentState {
    bool IsAnimated = false;
    float CurrentValue = 0;
    float MaxValue = 0;
    int CurrentStageValue = 0;
    Snapshot<State::PlayerState> PlayerState;
};

struct HealthBarInternalState {
    bool IsDecreasing = false;
    float UpdateTime = 0;
    float TargetValue = 0;
    int CurrentStageValue = 0;
    float MaxValue = 0;
    bool IsComplete = true;
    UI::ProgressData FillValue;
    bool IsStartChangeCompleted = true;
    bool IsFillChangeStarted = true;
};

// One layer of a health bar: it follows a change after a delay, flashes, and bursts a chunk for a large loss.
class HealthBarUIComponent final : public UI::UIComponent<HealthBarCurrentState, HealthBarInternalState> {
public:
    float DrawnValue() const { return internalState.FillValue.CurrentValue; }

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    void OnFrame() override;

    void SetFill(float value);
    void HideHighlights();

    Handle<UI::ProgressUIComponent> fillBarComponent;
    Handle<Canvas::RectTransform> rootRect;
    HealthBarParameters increaseParameters;
    HealthBarParameters decreaseParameters;
    bool isDisabledWhenZero = false;
    Handle<Canvas::CanvasGroup> rootGroup;
    std::array<Handle<Canvas::CanvasGroup>, 4> highlights;

    ORVANE_FIELDS(fillBarComponent, rootRect, increaseParameters, decreaseParameters, isDisabledWhenZero, rootGroup)
};

struct UnitHealthBarCurrentState {
    bool IsAnimated = false;
    float CurrentValue = 0;
    float MaxValue = 0;
    int CurrentStageValue = 0;
    Snapshot<State::PlayerState> PlayerState;
};

struct UnitHealthBarInternalState {
    float CurrentValue = 0;
    float MaxValue = 0;
    int CurrentStageValue = 0;
};

// The health (or shield) of a unit over its layers, with a warning when it runs low. A change of the maximum or of
// the stage jumps.
class UnitHealthBarUIComponent final : public UI::UIComponent<UnitHealthBarCurrentState, UnitHealthBarInternalState> {
public:
    static bool IsEqual(float a, float b) { return std::abs(a - b) <= 0.0001f; }
    // The maximum it was last given; 0 before the first.
    float LastMaxValue() const { return internalState.MaxValue; }

private:
    void OnStateChanges() override;
    void OnRender() override;

    std::vector<Handle<HealthBarUIComponent>> healthBars;
    bool isLowHealthIndicatorActive = false;
    Handle<SceneObject> lowHealthIndicator;
    float lowHealthIndicatorThreshold = 0.3f;

    ORVANE_FIELDS(healthBars, isLowHealthIndicatorActive, lowHealthIndicator, lowHealthIndicatorThreshold)
};

struct HealthStageCurrentState {
    bool IsElite = false;
    bool IsActive = false;
};

// One of the extra lives of a unit.
class HealthStageUIComponent final : public UI::UIComponent<HealthStageCurrentState> {
    void OnRender() override;

    Handle<Canvas::CanvasGroup> lifeRoot;
    Handle<Canvas::Image> eliteBorder;
    Color defaultBorderColor = Colors::White;
    Color eliteBorderColor = Colors::Yellow;

    ORVANE_FIELDS(lifeRoot, eliteBorder, defaultBorderColor, eliteBorderColor)
};

struct HealthStagesCurrentState {
    bool IsElite = false;
    bool IsAnimated = false;
    int CurrentHealthStage = 0;
    int MaxHealthStage = 0;
};

struct HealthStagesInternalState {
    bool IsActive = false;
};

// The row of extra lives, shown only for a unit that has more than one.
class HealthStagesContainerUIComponent final
    : public UI::ContainerUIComponent<HealthStagesCurrentState, HealthStagesInternalState, HealthStageUIComponent> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<SceneObject> rootView;

    ORVANE_FIELDS(rootView)
};

struct KnockdownDisablerCurrentState {
    LifeCycleType LifeCycleType = LifeCycleType::Alive;
};

// Dims controls and stops them taking input while the unit is knocked down.
class KnockdownDisablerUIComponent final : public UI::UIComponent<KnockdownDisablerCurrentState> {
    void OnStateChanges() override;

    std::vector<Handle<Canvas::CanvasGroup>> canvases;
    float disableAlpha = 0.5f;
    float enableAlpha = 1;

    ORVANE_FIELDS(canvases, disableAlpha, enableAlpha)
};

struct SurvivalParameterEffectCurrentState {
    bool IsActive = false;
    Color BgColor = Colors::White;
};

class SurvivalParameterEffectUIComponent final : public UI::UIComponent<SurvivalParameterEffectCurrentState> {
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::Image> icon;
    Handle<Canvas::Image> bg;

    ORVANE_FIELDS(icon, bg)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::HealthBarUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitHealthBarUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::HealthStageUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::HealthStagesContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::KnockdownDisablerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::SurvivalParameterEffectUIComponent)
