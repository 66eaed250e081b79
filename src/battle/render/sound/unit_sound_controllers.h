#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/render/sound/sound_parameters.h"
#include "core/store/state.h"
#include "model/sound/unit_size_sound_type.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/relay/records/network_object_id.h"
#include "rules/battle/attack_series.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::Audio {
class EventEmitter;
}

namespace Orvane::Core {
class ITimeProvider;
}

namespace Orvane::Model {
struct SkillUnavailableSoundEvent;
}

namespace Orvane::Battle {

class Dead;
class UnitStates;
class PlayerSkillsState;
struct UnitTypeVisualRegistry;
class IUnitTypeIdProvider;
struct AnimationSoundRegistry;
struct DamagedEvent;
struct CombatActionAnimation;
struct InterruptAnimation;
struct UpdateUnitWeapons;

// How big a unit sounds, by the visual entry of its type; big without one.
class UnitSoundTypeProvider final : public AutoDefineComponent, public Model::IUnitSoundTypeProvider {
public:
    Model::UnitSizeSoundType SoundType() const override { return soundType; }

private:
    void Init() override;

    Need<IUnitTypeIdProvider> typeIdProvider;
    Need<UnitTypeVisualRegistry> unitTypeVisualRegistry;
    Model::UnitSizeSoundType soundType = Model::UnitSizeSoundType::Big;

    ORVANE_FIELDS(typeIdProvider, unitTypeVisualRegistry)
};

// The same, as the blueprint says.
class UnitCustomSoundTypeProvider final : public AutoDefineComponent, public Model::IUnitSoundTypeProvider {
public:
    Model::UnitSizeSoundType SoundType() const override { return soundType; }

private:
    Model::UnitSizeSoundType soundType = Model::UnitSizeSoundType::Big;

    ORVANE_FIELDS(soundType)
};

struct SkillSound {
    std::int32_t Key = 0;
    // For whoever edits the blueprint.
    std::string Tooltip;
    Audio::EventReference SkillRef;

    ORVANE_FIELDS(Key, Tooltip, SkillRef)
};

// The unit's own sounds: idle, steps, hurt, death, skills, and what its animations ask for by number.
class UnitSoundController final : public UI::BaseSoundController {
public:
    void OnIdle();
    void OnDead();
    void OnAnimationSound(int soundId);
    void OnStep(int index);
    void OnSkill(int key);

private:
    void Init() override;
    void OnDamage(const DamagedEvent& damage);
    void OnWeaponChanged(const UpdateUnitWeapons&);
    float Size() const;
    bool IsDead() const { return static_cast<bool>(dead); }

    Need<AnimationSoundRegistry> animationSoundRegistry;
    Need<UnitStates> unitStates;
    Need<Relay::NetworkObjectId> networkObjectId;
    Need<Model::IUnitSoundTypeProvider> unitSoundTypeProvider;
    Optional<Dead> dead;
    Audio::EventReference damageRef;
    Audio::EventReference deadRef;
    Audio::EventReference idleRef;
    Audio::EventReference moveRef;
    std::vector<SkillSound> skillRefs;
    std::int32_t stepIndex = -1;
    std::int32_t lastFrameCount = 0;
    OrderedMap<std::int32_t, Audio::EventReference> skillRefsDictionary;

    ORVANE_FIELDS(animationSoundRegistry, unitStates, networkObjectId, unitSoundTypeProvider, dead, damageRef, deadRef,
                  idleRef, moveRef, skillRefs)
    ORVANE_HANDLERS(OnDamage, OnWeaponChanged)
    ORVANE_METHODS(OnIdle, OnDead, OnAnimationSound, OnStep, OnSkill)
};

// When an attack sounds, and with what, as the weapon in hand would have it.
struct SoundParameter {
    Audio::EventReference SoundRef;
    Battle::PlaySoundTime PlaySoundTime = PlaySoundTime::OnAnimationEvent;
    Audio::StopMode StopMode = Audio::StopMode::AllowFadeOut;

    ORVANE_FIELDS(SoundRef, PlaySoundTime, StopMode)
};

class IWeaponSound : public virtual Object {
public:
    virtual SoundParameter GetWeaponSoundParameter(Rules::SeriesAttackType type) const = 0;
};

struct TypeToSounds {
    Rules::SeriesAttackType Type = Rules::SeriesAttackType::Type1;
    SoundParameter Parameter;

    ORVANE_FIELDS(Type, Parameter)
};

// The attack sounds of a weapon, on its blueprint.
class WeaponSoundParameter final : public AutoDefineComponent, public IWeaponSound {
public:
    SoundParameter GetWeaponSoundParameter(Rules::SeriesAttackType type) const override;

private:
    void Init() override;

    SoundParameter defaultParameter;
    std::vector<TypeToSounds> attackParameters;
    OrderedMap<Rules::SeriesAttackType, SoundParameter> references;

    ORVANE_FIELDS(defaultParameter, attackParameters)
};

// The sound of a unit's attacks, at the start of the animation or at its hit.
class UnitAttackSoundController final : public UI::BaseSoundController {
public:
    // The clips name the hit of the attack they show; every hit sounds alike.
    void OnAttack(int hit);

private:
    void OnCombatActionAnimation(const CombatActionAnimation& animation);
    void OnInterrupt(const InterruptAnimation&);
    void OnDestroyed() override;
    float Size() const;

    Need<Model::IUnitSoundTypeProvider> unitSoundTypeProvider;
    Optional<IWeaponSound> weaponSound;
    Optional<Dead> dead;
    Audio::EventReference baseAttackRef;
    bool hasTarget = false;
    std::int32_t lastFrameCount = 0;
    Audio::EventReference attackRef;
    Battle::PlaySoundTime playSoundTime = PlaySoundTime::OnAnimationEvent;
    Audio::EventInstance attackSoundInstance;
    Audio::StopMode stopMode = Audio::StopMode::AllowFadeOut;

    ORVANE_FIELDS(unitSoundTypeProvider, weaponSound, dead, baseAttackRef)
    ORVANE_HANDLERS(OnCombatActionAnimation, OnInterrupt)
    ORVANE_METHODS(OnAttack)
};

// The hum of a weapon while it is out.
class WeaponIdleSoundController final : public UI::BaseSoundController {
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    Handle<Audio::EventEmitter> idleWeaponEmitter;

    ORVANE_FIELDS(idleWeaponEmitter)
};

// A unit falling, lying and getting up again.
class UnitKnockdownSoundController final : public UI::BaseSoundController {
public:
    void OnFalling() { PlayOncePerFrame(knockdownRef); }
    void OnKnockdownIdle() { PlayOncePerFrame(knockdownIdleRef); }
    void OnReviving() { PlayOncePerFrame(revivingRef); }

private:
    void PlayOncePerFrame(const Audio::EventReference& eventRef);

    Audio::EventReference knockdownRef;
    Audio::EventReference knockdownIdleRef;
    Audio::EventReference revivingRef;
    std::int32_t lastFrameCount = 0;

    ORVANE_FIELDS(knockdownRef, knockdownIdleRef, revivingRef)
    ORVANE_METHODS(OnFalling, OnKnockdownIdle, OnReviving)
};

// The cues of the player's skill buttons: a locked skill, and a cooldown that has ended.
class PlayerSkillSoundController final : public UI::BaseSoundController {
    void OnSkillUnavailableSoundEvent(const Model::SkillUnavailableSoundEvent&) { Play(skillLockedRef); }
    void OnSkillCooldownChanged(const StateChanged<PlayerSkillsState>& change);

    Need<Core::ITimeProvider> timeProvider;
    Audio::EventReference skillCooldownRef;
    Audio::EventReference skillLockedRef;
    std::array<bool, 5> isSkillOnCooldown{};

    ORVANE_FIELDS(timeProvider, skillCooldownRef, skillLockedRef)
    ORVANE_HANDLERS(OnSkillUnavailableSoundEvent, OnSkillCooldownChanged)
};

} // namespace Orvane::Battle
