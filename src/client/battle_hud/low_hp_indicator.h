/*
 * Splits the low-health warning in two: a root component that reads the game's snapshots and a
 * vignette that knows just the flags it is handed. The root finds the player's unit, compares its
 * health with the battle config and updates the vignette. The vignette keeps what it needs from
 * the previous state, so that it can tell a new hit or a new warning from an old one.
 */
#pragma once

#include "battle/render/hud/lookup/units/unit_states.h"
#include "model/battle/player_in_game_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/tween.h"
#include "platform/base/math/curve.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/canvas_group.h"
#include "rules/battle/battle_config_registry.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/ui_component.h"

namespace Orvane::Client::HUD::LowHp {

struct LowHpIndicatorVignetteCurrentState {
    // Lets hits pulse; low health or an open screen sets it, and it does not by itself keep the
    // edge visible.
    bool DisplayIndicator = false;
    bool IsLowHp = false;
    bool IsKnockedDown = false;
    // Time stamp of the unit's last health change, which tells one hit from the next.
    double DamagedTime = 0;
    // Zero when the last health change was not damage.
    float Damage = 0;
    bool IsDead = false;
};

struct LowHpIndicatorVignetteInternalState {
    bool IsDamaged = false;
    // Alpha of the fully shown edge, taken from the canvas group in OnCreate.
    float VignetteAlphaBase = 1;
    double LastDamagedTime = 0;
    bool ShowIndicator = false;
    // ShowIndicator as it was before the latest state change; it decides whether the fade-in
    // waits.
    bool LastShowIndicator = false;
};

// The red edge of the screen: in at low health and at death, pulsing at each hit and while knocked down.
class LowHpIndicatorVignetteUIComponent final
    : public UI::UIComponent<LowHpIndicatorVignetteCurrentState, LowHpIndicatorVignetteInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;
    // Starts an empty sequence if none is running, then puts the step at its end.
    void AppendToSequence(const Animation::Tween& step);
    Animation::Tween DamagePulse(float startAlpha, float endAlpha) const;
    Animation::Tween KnockdownPulse() const;

    Handle<Canvas::CanvasGroup> vignette;
    Curve pulseCurve;
    // Length of a whole pulse, there and back.
    float pulseDuration = 1.2f;
    // Wait before the fade-in when the warning has just begun.
    float fadeDelay = 2.0f;
    float fadeDuration = 0.2f;
    // The animation in progress; OnRender stops it before choosing the next one.
    Animation::Tween animationSequence;

    ORVANE_FIELDS(vignette, pulseCurve, pulseDuration, fadeDelay, fadeDuration)
};

struct LowHpIndicatorCurrentState {
    Snapshot<Model::PlayerInGameState> PlayerInGame;
    Snapshot<Model::ScreenState> ScreenState;
    Snapshot<Battle::UnitStates> UnitStates;
};

struct LowHpIndicatorInternalState {
    // Points to the registry's entry and is not owned here; OnDefined sets it, and OnStateChanges
    // dereferences it without a check.
    const Rules::BattleConfigEntry* BattleConfig = nullptr;
};

// Turns the player's health into the vignette's warnings; unlike the HUD it stays while a screen is open.
class LowHpIndicatorRootUIComponent final
    : public UI::RootUIComponent<LowHpIndicatorCurrentState, LowHpIndicatorInternalState> {
    void OnDefined() override { internalState.BattleConfig = &battleConfigRegistry->GetSingleton(); }
    void OnStateChanges() override;

    Need<Rules::BattleConfigRegistry> battleConfigRegistry;
    Handle<LowHpIndicatorVignetteUIComponent> playerUnitLowHpVignetteIndicator;

    ORVANE_FIELDS(battleConfigRegistry, playerUnitLowHpVignetteIndicator)
};

} // namespace Orvane::Client::HUD::LowHp

ORVANE_DESCRIBED_ONCE(Orvane::Client::HUD::LowHp::LowHpIndicatorRootUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Client::HUD::LowHp::LowHpIndicatorVignetteUIComponent)
