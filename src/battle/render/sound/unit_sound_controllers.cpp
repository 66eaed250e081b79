/*
 * Plays the sounds of units in the world: idling, steps, damage, death, attacks, idle weapons,
 * knockdowns and the player's skills. Animation events and battle events call the handlers, which
 * drop what should not be heard and pass the unit's size as a sound parameter where it matters. An
 * attack runs in two steps: OnCombatActionAnimation chooses the sound and its timing, then either
 * starts it or leaves it to OnAttack. Several handlers use TakeFrame, each with its controller's
 * own counter, to play once per frame.
 */
#include "battle/render/sound/unit_sound_controllers.h"

#include "battle/client/units/damaged_event.h"
#include "battle/client/units/life_events.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/sound/sound_registries.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/unit_type_id_providers.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/cooldown_state.h"
#include "model/battle/player_input_events.h"
#include "platform/audio/components.h"
#include "platform/base/clock.h"
#include "platform/relay/records/network_object_id.h"

namespace Orvane::Battle {

namespace {

// True once per engine frame.
bool TakeFrame(std::int32_t& lastFrameCount) {
    const int frame = Clock::FrameCount();
    // Two calls with the same counter in frame 120 give true, then false; the first call in frame
    // 121 gives true again.
    if (frame == lastFrameCount) {
        return false;
    }
    lastFrameCount = frame;
    return true;
}

} // namespace

void UnitSoundTypeProvider::Init() {
    // A unit type without a visual entry keeps the default sound type.
    if (const UnitTypeVisualEntry* entry = unitTypeVisualRegistry->TryGet(typeIdProvider->UnitTypeId())) {
        soundType = entry->SoundType;
    }
}

void UnitSoundController::Init() {
    BaseSoundController::Init();
    // Cleared first, so that a repeated Init does not add the same keys twice.
    skillRefsDictionary.Clear();
    for (const SkillSound& sound : skillRefs) {
        skillRefsDictionary.Add(sound.Key, sound.SkillRef);
    }
}

// The sound type's numeric value serves as the size parameter, or 0 without a provider.
float UnitSoundController::Size() const {
    return unitSoundTypeProvider ? static_cast<float>(unitSoundTypeProvider->SoundType()) : 0.0f;
}

void UnitSoundController::OnIdle() {
    if (!IsDead()) {
        PlayAttachedWithParam(idleRef, SoundParameters::UnitSize, Size());
    }
}

void UnitSoundController::OnDamage(const DamagedEvent& damage) {
    if (IsDead() || damage.HealthChangeType == HealthChangeType::DamageOverTime) {
        return;
    }
    // The last hit is heard as the death.
    UnitState state;
    // Takes the stored health as the value before this hit. With 30 left, a delta of 30 is silent
    // here and a delta of 12 plays. A unit without a stored state plays the sound.
    if (unitStates->TryGetValue(*networkObjectId, state) && state.HealthState.CurrentHealth - damage.Delta <= 0) {
        return;
    }
    PlayAttachedWithParam(damageRef, SoundParameters::UnitSize, Size());
}

// Not guarded by IsDead, unlike the other sounds, because that check would mute the death itself.
void UnitSoundController::OnDead() {
    PlayAttachedWithParam(deadRef, SoundParameters::UnitSize, Size());
}

void UnitSoundController::OnAnimationSound(int soundId) {
    if (IsDead()) {
        return;
    }
    const AnimationSoundEntry* entry = animationSoundRegistry->TryGet(Core::ConfigId(soundId));
    // The entry is checked before the frame is taken, so an unknown id does not silence a valid
    // one in the same frame.
    if (!entry || !TakeFrame(lastFrameCount)) {
        return;
    }
    PlayAttachedWithParam(entry->SoundRef, SoundParameters::UnitSize, Size());
}

void UnitSoundController::OnStep(int index) {
    // Repeats of the same step index are dropped: after a reset, steps 0, 0, 1 are heard as two.
    if (!IsSoundEnabled() || IsDead() || index == stepIndex) {
        return;
    }
    stepIndex = index;
    const Audio::ParameterValue parameters[] = {
        {SoundParameters::SurfaceParameter, static_cast<float>(SurfaceSoundVariant::Dirt)},
        {SoundParameters::UnitSize, Size()},
    };
    PlayAttachedWithParams(moveRef, parameters);
}

void UnitSoundController::OnWeaponChanged(const UpdateUnitWeapons&) {
    // Forgets the last step, so that the first one with the new weapon is heard even if its index
    // repeats.
    stepIndex = -1;
}

void UnitSoundController::OnSkill(int key) {
    if (IsDead()) {
        return;
    }
    if (const Audio::EventReference* sound = skillRefsDictionary.Find(key)) {
        PlayAttachedWithParam(*sound, SoundParameters::UnitSize, Size());
    }
}

void WeaponSoundParameter::Init() {
    references.Clear();
    for (const TypeToSounds& sounds : attackParameters) {
        references.Add(sounds.Type, sounds.Parameter);
    }
}

SoundParameter WeaponSoundParameter::GetWeaponSoundParameter(Rules::SeriesAttackType type) const {
    const SoundParameter* parameter = references.Find(type);
    // A type that is missing or has an empty reference gets the whole default: sound, timing and
    // stop mode together.
    return parameter && !parameter->SoundRef.IsNull() ? *parameter : defaultParameter;
}

float UnitAttackSoundController::Size() const {
    return unitSoundTypeProvider ? static_cast<float>(unitSoundTypeProvider->SoundType()) : 0.0f;
}

void UnitAttackSoundController::OnCombatActionAnimation(const CombatActionAnimation& animation) {
    // Stored for OnAttack, which comes later from the animation and does not know the target.
    hasTarget = animation.HasTarget;
    if (weaponSound) {
        const SoundParameter parameter = weaponSound->GetWeaponSoundParameter(animation.SeriesAttackType);
        attackRef = parameter.SoundRef;
        playSoundTime = parameter.PlaySoundTime;
        stopMode = parameter.StopMode;
    } else {
        attackRef = baseAttackRef;
        playSoundTime = PlaySoundTime::OnAnimationEvent;
        stopMode = Audio::StopMode::AllowFadeOut;
    }
    // Sounds timed to the animation event are left to OnAttack. Full-body animations start nothing
    // here either.
    if (animation.IsFullBodyAnimation || playSoundTime != PlaySoundTime::OnAnimationStart) {
        return;
    }
    // The sound of the attack before plays on to its end, out of reach.
    ReleaseSoundEvent(attackSoundInstance);
    const Audio::ParameterValue parameters[] = {
        {SoundParameters::HasTargetParameter, hasTarget ? 1.0f : 0.0f},
        {SoundParameters::UnitSize, Size()},
    };
    attackSoundInstance = StartSoundEventWithParams(attackRef, parameters);
}

void UnitAttackSoundController::OnAttack(int) {
    // The frame is taken last, so a call rejected for another reason does not use it up.
    if (dead || playSoundTime != PlaySoundTime::OnAnimationEvent || !TakeFrame(lastFrameCount)) {
        return;
    }
    const Audio::ParameterValue parameters[] = {
        {SoundParameters::HasTargetParameter, hasTarget ? 1.0f : 0.0f},
        {SoundParameters::UnitSize, Size()},
    };
    PlayAttachedWithParams(attackRef, parameters);
}

void UnitAttackSoundController::OnInterrupt(const InterruptAnimation&) {
    // Uses the stop mode chosen with the latest attack.
    StopSoundEvent(attackSoundInstance, stopMode);
}

void UnitAttackSoundController::OnDestroyed() {
    StopSoundEvent(attackSoundInstance, Audio::StopMode::Immediate);
    BaseSoundController::OnDestroyed();
}

void WeaponIdleSoundController::OnSwitchedOn() {
    BaseSoundController::OnSwitchedOn();
    if (IsSoundEnabled() && idleWeaponEmitter) {
        idleWeaponEmitter->Play();
    }
}

void WeaponIdleSoundController::OnSwitchedOff() {
    if (IsSoundEnabled() && idleWeaponEmitter) {
        idleWeaponEmitter->Stop();
    }
    // The base is switched off last, the reverse of OnSwitchedOn.
    BaseSoundController::OnSwitchedOff();
}

void UnitKnockdownSoundController::PlayOncePerFrame(const Audio::EventReference& eventRef) {
    if (TakeFrame(lastFrameCount)) {
        PlayAttached(eventRef);
    }
}

void PlayerSkillSoundController::OnSkillCooldownChanged(const StateChanged<PlayerSkillsState>& change) {
    // Kept as a local because skills below refers into it.
    const SkillsState state = change.State->Skills();
    const UnitSkillsState& skills = state.Skills;
    // Read once, so all slots are judged at the same moment.
    const double now = timeProvider->CurrentBattleTime();
    for (int slot = 0; slot < UnitSkillsState::MaxSkills; ++slot) {
        bool& wasOnCooldown = isSkillOnCooldown[static_cast<std::size_t>(slot)];
        const bool running = CooldownStateExtensions::IsCooldown(std::optional(skills[slot].CooldownState), now);
        if (running == wasOnCooldown) {
            continue;
        }
        // Plays just when a cooldown ends; its start is only remembered. Two slots that end in one
        // change play twice.
        if (wasOnCooldown) {
            Play(skillCooldownRef);
        }
        wasOnCooldown = running;
    }
}

} // namespace Orvane::Battle
