/*
 * Turns weapon updates and attack animation events into visual effects. A weapon update stores the
 * damage type and the weapon's effect parameters. The animation callbacks then each pass a stage,
 * a hand and a variant to RequestEffects, which fires the weapon's own muzzle flash or starts one
 * asynchronous creation for each entry of that stage. Finished creations are kept in activeEffects
 * until an interrupted animation destroys them.
 */
#include "battle/render/vfx/attacks/weapon_attack_vfx_emitter.h"

#include "battle/render/hud/lookup/units/unit_states.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/attack_providers.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/body/unit_bones.h"
#include "battle/render/units/slots/weapons.h"
#include "battle/render/units/unit_visual_providers.h"
#include "battle/render/vfx/firearms/firearm_vfx.h"
#include "battle/render/vfx/vfx_utility.h"
#include "platform/base/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

void WeaponAttackVFXEmitter::Init() {
    // Gives attacks a damage type to look up before the first weapon update arrives.
    damageTypeId = defaultDamageTypeId;
}

void WeaponAttackVFXEmitter::OnUnitWeaponUpdate(const UpdateUnitWeapons& weapons) {
    weaponId = weapons.WeaponId;
    // An update without a damage type falls back to the default, so the type of the previous
    // weapon does not linger.
    damageTypeId = weapons.DamageTypeId != Core::DamageTypeId() ? weapons.DamageTypeId : defaultDamageTypeId;
    UpdateTargetVfx();
}

void WeaponAttackVFXEmitter::UpdateTargetVfx() {
    attackVFXParameters = weaponVisualRegistry->Get(weaponId).AttackVFXParameters;
}

void WeaponAttackVFXEmitter::OnAttackAnimation(const AttackAnimation& attack) {
    // The series attack type serves as the variant that picks the parameters; a strike passes 0
    // instead.
    RequestEffects(AttackStage::Prepare, WeaponSlotType::Right, static_cast<int>(attack.Parameters.SeriesAttackType));
}

void WeaponAttackVFXEmitter::OnMeleeTrail(int variant) {
    RequestEffects(AttackStage::Start, WeaponSlotType::Right, variant);
}

void WeaponAttackVFXEmitter::OnAttack(int index) {
    RequestEffects(AttackStage::Strike, static_cast<WeaponSlotType>(index), 0);
}

void WeaponAttackVFXEmitter::OnAnimationInterrupted(const InterruptAnimation&) {
    CancelEffects();
}

void WeaponAttackVFXEmitter::CancelEffects() {
    for (KeptVFXEffect& kept : activeEffects) {
        if (VFXEffect* effect = kept.Get()) {
            effect->Destroy();
        }
    }
    activeEffects.clear();
}

// At most one request a frame: a strike event for each hand spawns the effects once.
void WeaponAttackVFXEmitter::RequestEffects(AttackStage stage, WeaponSlotType hand, int variant) {
    // The clips call it also on a figure that is shown outside a battle, where the emitter waits for its unit.
    if (!Inited()) {
        return;
    }
    const int frame = Clock::FrameCount();
    if (lastFrameCount >= frame) {
        return;
    }
    // Marked before the checks below, so a request that finds no weapon or no parameters still
    // uses up the frame, and a second one in that frame is dropped.
    lastFrameCount = frame;
    const Handle<Weapon> weapon =
        hand == WeaponSlotType::Left ? Handle<Weapon>(leftWeapon) : Handle<Weapon>(rightWeapon);
    if (!weapon) {
        return;
    }
    if (const Handle<MuzzleFlashFX>& flash = weapon->CustomMuzzleFlash()) {
        const Handle<Transform> root = avatarRoot->Root();
        const Handle<Orvane::Battle::MuzzlePoint>& muzzle = weapon->MuzzlePoint();
        // Without a muzzle point the flash starts from the weapon's own position.
        const Vector3 from = muzzle ? muzzle->GetTransform().Position() : weapon->GetTransform().Position();
        flash->Emit(root ? *root : GetTransform(), targetProvider->Target(), from);
        return;
    }
    float lifeTime = 0;
    const DamageTypeToVFX* effects = nullptr;
    if (!attackVFXParameters.TryGetAttackVFXParameters(variant, damageTypeId, lifeTime, effects) || !effects) {
        return;
    }
    for (const ParentTargetToVFX& entry : effects->ParentToAssetReferences) {
        if (entry.AttackStage == stage) {
            CreateAttackVfxAsync(entry, lifeTime, weapon);
        }
    }
}

// Takes the entry and the weapon by value, because the coroutine can outlast the caller's loop,
// and a weapon update may replace attackVFXParameters while it waits.
Task<> WeaponAttackVFXEmitter::CreateAttackVfxAsync(ParentTargetToVFX entry, float lifeTime, Handle<Weapon> weapon) {
    const Handle<Transform> root = avatarRoot->Root();
    Vector3 position{};
    Quaternion rotation = root ? RotationFacing(root->Forward(), Axis::Up) : Quaternion{1, 0, 0, 0};
    Handle<Transform> parent;
    switch (entry.ParentTargetType) {
    case ParentTargetType::UnitSource:
        // The position stays zero here, with the root as parent.
        parent = root;
        rotation = Quaternion{1, 0, 0, 0};
        break;
    case ParentTargetType::MuzzlePoint:
    // Both kinds take the target's body as parent, if there is one. With
    // UseParentAsSourceTransform the effect starts at that body, otherwise at the weapon's muzzle.
    // So a shot without a target still appears at the muzzle, with no parent, as long as the flag
    // is off.
    case ParentTargetType::UnitTarget: {
        if (const Handle<UnitGroup> target = targetProvider->Target()) {
            if (const Ref<IUnitBonesProvider> bones = target->Cast<IUnitBonesProvider>()) {
                parent = bones->Body();
            }
        }
        if (entry.UseParentAsSourceTransform) {
            position = parent ? parent->Position() : Vector3{};
        } else if (weapon && weapon->MuzzlePoint()) {
            position = weapon->MuzzlePoint()->GetTransform().Position();
        }
        break;
    }
    }
    // An entry that takes its place from its parent has nowhere to appear without one, so nothing
    // is created.
    if (entry.UseParentAsSourceTransform && !parent) {
        co_return;
    }
    const AssetReference& reference = entry.SexAttackVFXReferences.GetAssetReferenceVisualObject(sexProvider->Sex());
    const VFXCreateParameters parameters{
        .Position = position,
        .Rotation = rotation,
        .VFXEffectParameters = {.MainDuration = lifeTime,
                                .Parent = parent,
                                .SourceType =
                                    VFXUtility::GetVfxSource(*unitStates, *networkObjectId, playerInGameState->Id),
                                .UnitSizeSoundType = unitSoundTypeProvider->SoundType()}};
    const Handle<VFXEffect> effect = co_await VFXUtility::CreateVFXAsync(reference, parameters);
    // Creation may yield no effect; only a real one is kept for a later cancel.
    if (effect) {
        activeEffects.emplace_back(effect);
    }
}

} // namespace Orvane::Battle
