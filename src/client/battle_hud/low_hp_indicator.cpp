/*
 * Turns the local player's health, life cycle and open screen into a screen edge that fades in,
 * pulses or fades out. The root component reduces the unit's state to a few flags and passes them
 * to the vignette with UpdateComponent. The vignette compares them with the previous ones in
 * OnStateChanges, and OnRender builds the tween from that comparison. OnCreate has to come first,
 * since it records the alpha that the later tweens aim for.
 */
#include "client/battle_hud/low_hp_indicator.h"

#include <cmath>

#include "platform/base/types/type_of.h"

namespace Orvane::Client::HUD::LowHp {

using Animation::Tween;

void LowHpIndicatorVignetteUIComponent::OnCreate() {
    // Read before the alpha is cleared: the other way round the base would be 0 and each fade-in
    // would end invisible.
    internalState.VignetteAlphaBase = vignette->Alpha();
    vignette->SetAlpha(0);
}

void LowHpIndicatorVignetteUIComponent::OnStateChanges() {
    // A hit counts as new when its time differs from the last one by more than 0.1: after a hit at
    // 5.0, one at 5.05 starts no pulse, and one at 5.3 does.
    internalState.IsDamaged =
        currentState.Damage != 0 && std::abs(currentState.DamagedTime - internalState.LastDamagedTime) > 0.1;
    internalState.LastDamagedTime = currentState.DamagedTime;
    // Kept before ShowIndicator is overwritten, so that OnRender can tell a warning that just
    // began from one that goes on.
    internalState.LastShowIndicator = internalState.ShowIndicator;
    internalState.ShowIndicator = currentState.IsLowHp || currentState.IsDead;
}

// startAlpha is the alpha reached halfway, not the one the pulse sets out from.
Tween LowHpIndicatorVignetteUIComponent::DamagePulse(float startAlpha, float endAlpha) const {
    const float half = pulseDuration / 2;
    return Tween::Alpha(vignette, startAlpha, half, pulseCurve)
        .Then(Tween::Alpha(vignette, endAlpha, half, pulseCurve));
}

Tween LowHpIndicatorVignetteUIComponent::KnockdownPulse() const {
    const float half = pulseDuration / 2;
    // The loop begins and ends at 0, so it restarts without a jump; the fade to 0 before it brings
    // any current alpha there.
    Tween pulse = Tween::Alpha(vignette, internalState.VignetteAlphaBase, half).Then(Tween::Alpha(vignette, 0, half));
    pulse.Cycles(Tween::Forever, Animation::CycleMode::Restart);
    return Tween::Alpha(vignette, 0, half).Then(pulse);
}

void LowHpIndicatorVignetteUIComponent::AppendToSequence(const Tween& step) {
    if (!animationSequence.IsRunning()) {
        animationSequence = Tween();
    }
    animationSequence.Then(step);
}

void LowHpIndicatorVignetteUIComponent::OnRender() {
    animationSequence.Stop();
    // Comes before the checks for knockdown and hits, so on a clear vignette neither starts a
    // pulse unless low health or death also holds.
    if (!internalState.ShowIndicator && vignette->Alpha() <= 0) {
        return;
    }
    if (currentState.IsKnockedDown) {
        animationSequence = KnockdownPulse();
        return;
    }
    if (currentState.DisplayIndicator && internalState.IsDamaged) {
        const bool isVisible = vignette->Alpha() > 0;
        // A visible edge dips to 0 and returns; a clear one flashes up and goes out again.
        AppendToSequence(isVisible ? DamagePulse(0, internalState.VignetteAlphaBase)
                                   : DamagePulse(internalState.VignetteAlphaBase, 0));
    }
    if (!internalState.ShowIndicator) {
        AppendToSequence(Tween::Alpha(vignette, 0, fadeDuration));
        return;
    }
    Tween fadeIn = Tween::Alpha(vignette, internalState.VignetteAlphaBase, fadeDuration);
    // With the default times, a hit that starts the warning on a clear vignette pulses for 1.2,
    // waits 2.0 and fades in for 0.2.
    AppendToSequence(internalState.LastShowIndicator ? fadeIn : Tween::Delay(fadeDelay).Then(fadeIn));
}

void LowHpIndicatorRootUIComponent::OnStateChanges() {
    // Until the player and its unit are known, the vignette keeps the state it was last given.
    if (!currentState.PlayerInGame || !currentState.UnitStates) {
        return;
    }
    Battle::UnitState player;
    if (!currentState.UnitStates->TryGetValue(currentState.PlayerInGame->Id, player)) {
        return;
    }
    const Battle::UnitHealthState& health = player.HealthState;
    // A unit whose health is not known yet is not in danger.
    const float ratio = health.MaxHealth > 0 ? health.CurrentHealth / health.MaxHealth : 1;
    const bool isScreenOpen =
        currentState.ScreenState && currentState.ScreenState->ActiveScreen != Rules::ScreenType::None;
    const Rules::BattleConfigEntry& config = *internalState.BattleConfig;
    // Other health changes send a Damage of 0, which rules out a pulse, though their time stamp is
    // still passed on.
    const bool isDamage = player.DamageState.Type == Battle::HealthChangeType::Damage ||
                          player.DamageState.Type == Battle::HealthChangeType::CriticalDamage;
    // Thresholds are fractions of full health and include their own value: 30 of 120 gives 0.25,
    // which is low at a threshold of 0.25.
    UpdateComponent(playerUnitLowHpVignetteIndicator,
                    {.DisplayIndicator = ratio <= config.DisplayIndicatorHPThreshold || isScreenOpen,
                     .IsLowHp = ratio <= config.LowHPThreashold,
                     .IsKnockedDown = player.LifeCycleType == Battle::LifeCycleType::Knockdown,
                     .DamagedTime = player.DamageState.TimeStamp,
                     .Damage = isDamage ? player.DamageState.Delta : 0,
                     .IsDead = player.LifeCycleType == Battle::LifeCycleType::Dead});
}

} // namespace Orvane::Client::HUD::LowHp

ORVANE_DESCRIBE_HERE(Orvane::Client::HUD::LowHp::LowHpIndicatorRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::HUD::LowHp::LowHpIndicatorVignetteUIComponent)
