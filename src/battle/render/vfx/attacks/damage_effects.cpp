/*
 * Shows blood when a unit is hurt or dies, and a separate effect when it evades. DamageStrikeFX
 * receives the events, picks a position and a direction and calls BloodVfxEmitter, which holds one
 * instance of each effect per blood type and passes the call to the matching one. Particles are
 * emitted from these standing instances, so a hit creates no new blood object. A death also leaves
 * a stain on the ground after a delay, and all stains share one height offset kept in
 * ProcessState.
 */
#include "battle/render/vfx/attacks/damage_effects.h"

#include "battle/client/units/damaged_event.h"
#include "battle/client/units/life_events.h"
#include "battle/render/units/materials/unit_renderer_controller.h"
#include "battle/render/vfx/vfx_utility.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/base/process_state.h"
#include "platform/base/random/random.h"
#include "platform/content/instantiate.h"
#include "platform/render/collider.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

// Held in ProcessState and not in a BloodStainFX, so that stains from different emitters also take
// turns in height.
struct StainOffset {
    float Value = 0;
};

constexpr int StainLayer = 19;

} // namespace

void InjuredBloodFX::Play(const std::vector<Handle<Animation::ParticleSystem>>& systems, const Vector3& position,
                          const Vector3& velocity) {
    // Emits a single particle from each system, with the position and velocity given explicitly,
    // so one set of systems can serve hits in many places.
    for (const Handle<Animation::ParticleSystem>& system : systems) {
        if (system) {
            system->Emit(1, {.Position = position, .Velocity = velocity});
        }
    }
}

float BloodStainFX::CurrentOffset() {
    return ProcessState::Get<StainOffset>().Value;
}

void BloodStainFX::EmitStain(const Vector3& position) {
    float& offset = ProcessState::Get<StainOffset>().Value;
    // Each stain lies one delta higher than the last, then the count starts over, which keeps
    // overlapping stains from flickering in the same plane. With a limit of 0.75 and a delta of
    // 0.25 the heights run 0.25, 0.5, 0.75, 0.25. The step is taken even if no stain follows.
    offset = offset < offsetLimit ? offset + offsetDelta : offsetDelta;
    // The ray starts 30 above the point, so it still finds the ground when the point itself lies
    // slightly below the surface.
    const std::optional<Render::RayHit> hit =
        Render::CastRay({position + Vector3{0, 30, 0}, Axis::Down}, 1000, LayerMask);
    // The object hit must itself be on the stain layer. If the ray meets something else that
    // LayerMask lets through, no stain is made.
    if (!hit || !hit->Collider || hit->Collider->Owner().Layer() != StainLayer || !vfx) {
        return;
    }
    // A random turn about the vertical keeps stains of one effect from looking alike.
    const float turn = Random::Shared().NextFloat(0, 360);
    vfx->Emit(1, {.Position = hit->Point + Axis::Up * offset, .Rotation = Vector3{0, turn, 0}});
}

void BloodVfxEmitter::OnInstantiated() {
    // A blueprint that isn't set gives an empty handle, and the Emmit methods then do nothing for
    // that blood type.
    const auto copy = [this](const auto& blueprint) {
        using Handled = typename std::decay_t<decltype(blueprint)>::Element;
        return blueprint ? Orvane::Instantiate(*blueprint, SceneParent(*this)) : Handle<Handled>();
    };
    humanDamageVfx = copy(damageVFXBlueprint);
    zombieDamageVfx = copy(zombieDamageVfxBlueprint);
    animalDamageVfx = copy(animalDamageVfxBlueprint);
    humanBloodStainVfx = copy(humanBloodStainVFXBlueprint);
    zombieBloodStainVfx = copy(zombieBloodStainVFXBlueprint);
    animalBloodStainVfx = copy(animalBloodStainVFXBlueprint);
    // The base goes on after the copies are made, so the effects are in place by the time it has
    // finished.
    AutoDefineComponent::OnInstantiated();
}

// Any type other than Animal and Zombie falls back to the human effect, and StainOf does the same,
// so damage and stain match.
const InjuredBloodFX* BloodVfxEmitter::DamageOf(BloodVfxType type) const {
    switch (type) {
    case BloodVfxType::Animal:
        return animalDamageVfx.Get();
    case BloodVfxType::Zombie:
        return zombieDamageVfx.Get();
    default:
        return humanDamageVfx.Get();
    }
}

BloodStainFX* BloodVfxEmitter::StainOf(BloodVfxType type) const {
    switch (type) {
    case BloodVfxType::Animal:
        return animalBloodStainVfx.Get();
    case BloodVfxType::Zombie:
        return zombieBloodStainVfx.Get();
    default:
        return humanBloodStainVfx.Get();
    }
}

void BloodVfxEmitter::EmmitBlood(const Vector3& position, const Vector3& velocity, BloodVfxType type) const {
    if (const InjuredBloodFX* blood = DamageOf(type)) {
        blood->PlayDamage(position, velocity);
    }
}

void BloodVfxEmitter::EmmitBloodDead(const Vector3& position, const Vector3& velocity, BloodVfxType type) const {
    if (const InjuredBloodFX* blood = DamageOf(type)) {
        blood->PlayDead(position, velocity);
    }
}

void BloodVfxEmitter::EmmitBloodStain(const Vector3& position, BloodVfxType type) const {
    if (BloodStainFX* stain = StainOf(type)) {
        stain->EmitStain(position);
    }
}

// A transform set beforehand wins; otherwise the mesh's is used, and the component's own comes
// last.
void DamageStrikeFX::Init() {
    if (!parentTransform) {
        parentTransform =
            meshRenderer ? Handle<Transform>(&meshRenderer->GetTransform()) : Handle<Transform>(&GetTransform());
    }
}

// Prefers the middle of the mesh's bounds, so that blood comes from the body and not from the
// unit's origin.
Vector3 DamageStrikeFX::GetCenterPosition() const {
    if (meshRenderer) {
        return meshRenderer->WorldBounds().Center;
    }
    return parentTransform ? parentTransform->Position() : GetTransform().Position();
}

void DamageStrikeFX::DamageHandler(const DamagedEvent& damage) {
    // Healing, damage over time and units whose renderers are disabled show nothing. A Delta of 0
    // gets through, so an evasion that costs no health can still play its effect.
    if (damage.Delta < 0 || damage.HealthChangeType == HealthChangeType::DamageOverTime ||
        !unitRendererController->IsEnabled()) {
        return;
    }
    if (damage.HealthChangeType == HealthChangeType::Evasion && evasionVFXBlueprint) {
        PlayEvasion();
        return;
    }
    Vector3 direction = GetTransform().Position() - damage.Source;
    // Blood flies away from the source: a unit at x = 3 hit from x = 1 gets +x. At a distance of
    // 0.1 or less (0.01 squared) the direction is unreliable, and normalising a zero vector would
    // give NaN, so the unit's backward direction is used.
    direction = glm::dot(direction, direction) <= 0.01f ? -GetTransform().Forward() : glm::normalize(direction);
    bloodVfxEmitter->EmmitBlood(GetCenterPosition(), direction, bloodVfxType);
}

void DamageStrikeFX::PlayEvasion() {
    const Vector3 position = parentTransform ? parentTransform->Position() : GetTransform().Position();
    VFXUtility::CreateVFX(
        Ref<SceneObject>(&evasionVFXBlueprint->Owner()),
        {.Position = position,
         .VFXEffectParameters = {.Parent = parentTransform, .UnitSizeSoundType = unitSoundTypeProvider->SoundType()}});
}

void DamageStrikeFX::OnDeadEvent(const Dead&) {
    if (!unitRendererController->IsEnabled()) {
        return;
    }
    const Transform& facing = parentTransform ? *parentTransform : GetTransform();
    // Dead is not read for a source, so the blood goes backwards from where the unit faces.
    bloodVfxEmitter->EmmitBloodDead(GetCenterPosition(), -facing.Forward(), bloodVfxType);
    StainLater();
}

Routine DamageStrikeFX::StainLater() {
    co_await Delay(1.5f);
    // The position is read after the wait, so the stain appears where the unit is by then and not
    // where it was at the moment of death.
    bloodVfxEmitter->EmmitBloodStain(GetTransform().Position(), bloodVfxType);
}

} // namespace Orvane::Battle
