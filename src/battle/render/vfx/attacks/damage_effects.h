#pragma once

#include <cstdint>
#include <vector>

#include "battle/render/vfx/vfx_effect.h"
#include "core/container/object_component.h"
#include "model/sound/unit_size_sound_type.h"
#include "platform/animation/declarations.h"
#include "platform/render/declarations.h"
#include "platform/scene/routine.h"

namespace Orvane::Battle {

class Dead;
class UnitRendererController;
struct DamagedEvent;

enum class BloodVfxType : std::int32_t { Human = 0, Zombie = 1, Animal = 2 };
ORVANE_ENUM(BloodVfxType, Human, Zombie, Animal)

// Blood of a hit and of a death.
class InjuredBloodFX final : public Component {
public:
    void PlayDamage(const Vector3& position, const Vector3& velocity) const { Play(damageVFX, position, velocity); }
    void PlayDead(const Vector3& position, const Vector3& velocity) const { Play(deadVFX, position, velocity); }

private:
    static void Play(const std::vector<Handle<Animation::ParticleSystem>>& systems, const Vector3& position,
                     const Vector3& velocity);

    std::vector<Handle<Animation::ParticleSystem>> damageVFX;
    std::vector<Handle<Animation::ParticleSystem>> deadVFX;

    ORVANE_FIELDS(damageVFX, deadVFX)
};

// A stain on the ground under a fallen unit. Each stain lies a little higher than the one before, so that they never
// fight for the same depth.
class BloodStainFX final : public Component {
public:
    static constexpr int LayerMask = 524288;

    void EmitStain(const Vector3& position);
    static float CurrentOffset();

private:
    float offsetDelta = 0.0001f;
    float offsetLimit = 0.01f;
    Handle<Animation::ParticleSystem> vfx;

    ORVANE_FIELDS(offsetDelta, offsetLimit, vfx)
};

// Owns the unit's blood effects, one of each kind of blood.
class BloodVfxEmitter final : public AutoDefineComponent {
public:
    void EmmitBlood(const Vector3& position, const Vector3& velocity, BloodVfxType type) const;
    void EmmitBloodDead(const Vector3& position, const Vector3& velocity, BloodVfxType type) const;
    void EmmitBloodStain(const Vector3& position, BloodVfxType type) const;

private:
    void OnInstantiated() override;
    const InjuredBloodFX* DamageOf(BloodVfxType type) const;
    BloodStainFX* StainOf(BloodVfxType type) const;

    Handle<InjuredBloodFX> damageVFXBlueprint;
    Handle<InjuredBloodFX> zombieDamageVfxBlueprint;
    Handle<InjuredBloodFX> animalDamageVfxBlueprint;
    Handle<BloodStainFX> humanBloodStainVFXBlueprint;
    Handle<BloodStainFX> zombieBloodStainVFXBlueprint;
    Handle<BloodStainFX> animalBloodStainVFXBlueprint;
    Handle<InjuredBloodFX> humanDamageVfx;
    Handle<InjuredBloodFX> zombieDamageVfx;
    Handle<InjuredBloodFX> animalDamageVfx;
    Handle<BloodStainFX> humanBloodStainVfx;
    Handle<BloodStainFX> zombieBloodStainVfx;
    Handle<BloodStainFX> animalBloodStainVfx;

    ORVANE_FIELDS(damageVFXBlueprint, zombieDamageVfxBlueprint, animalDamageVfxBlueprint, humanBloodStainVFXBlueprint,
                  zombieBloodStainVFXBlueprint, animalBloodStainVFXBlueprint)
};

// A unit bleeds when it is hit, shows a small effect when it evades, and bleeds once more and leaves a stain when it
// dies; a hidden unit does none of it.
class DamageStrikeFX final : public ObjectComponent {
public:
    void PlayEvasion();
    Vector3 GetCenterPosition() const;

private:
    void Init() override;
    void DamageHandler(const DamagedEvent& damage);
    void OnDeadEvent(const Dead&);
    Routine StainLater();

    Need<BloodVfxEmitter> bloodVfxEmitter;
    Need<UnitRendererController> unitRendererController;
    Need<Model::IUnitSoundTypeProvider> unitSoundTypeProvider;
    Handle<VFXEffect> evasionVFXBlueprint;
    Handle<Render::SkinnedMeshRenderer> meshRenderer;
    BloodVfxType bloodVfxType = BloodVfxType::Human;
    Handle<Transform> parentTransform;

    ORVANE_FIELDS(bloodVfxEmitter, unitRendererController, unitSoundTypeProvider, evasionVFXBlueprint, meshRenderer,
                  bloodVfxType, parentTransform)
    ORVANE_HANDLERS(DamageHandler, (OnDeadEvent, OnDefined))
};

} // namespace Orvane::Battle
