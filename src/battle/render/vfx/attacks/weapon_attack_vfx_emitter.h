#pragma once

#include <vector>

#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/vfx/units/unit_bound_elements.h"
#include "battle/render/vfx/vfx_effect.h"
#include "core/container/object_component.h"
#include "model/battle/player_in_game_state.h"
#include "model/sound/unit_size_sound_type.h"
#include "platform/base/async/task.h"
#include "platform/relay/records/network_object_id.h"

namespace Orvane::Battle {

class IUnitBonesProvider;
class LeftWeapon;
class RightWeapon;
class UnitSexProvider;
class UnitStates;
class UnitTargetProvider;
class UnitWeaponDamageTypeProvider;
class Weapon;
struct AttackAnimation;
struct InterruptAnimation;
struct UpdateUnitWeapons;

// Spawns the slash, trail and impact effects that the weapon's visual entry names for each stage of an attack, at
// the moment of the attack animation that calls for them. A weapon that an effect lent a muzzle flash of its own
// shoots that instead.
class WeaponAttackVFXEmitter final : public AutoDefineComponent {
public:
    // From the attack clips: where the trail starts, and the strike of one hand.
    void OnMeleeTrail(int variant);
    void OnAttack(int index);

private:
    void Init() override;
    void OnUnitWeaponUpdate(const UpdateUnitWeapons& weapons);
    void UpdateTargetVfx();
    void OnAttackAnimation(const AttackAnimation& attack);
    void OnAnimationInterrupted(const InterruptAnimation&);
    void CancelEffects();
    void RequestEffects(AttackStage stage, WeaponSlotType hand, int variant);
    Task<> CreateAttackVfxAsync(ParentTargetToVFX entry, float lifeTime, Handle<Weapon> weapon);

    Need<IUnitBonesProvider> avatarRoot;
    Need<UnitSexProvider> sexProvider;
    Need<UnitTargetProvider> targetProvider;
    Need<WeaponVisualRegistry> weaponVisualRegistry;
    Need<UnitWeaponDamageTypeProvider> unitWeaponDamageTypeProvider;
    Need<Relay::NetworkObjectId> networkObjectId;
    Need<UnitStates> unitStates;
    Need<Model::PlayerInGameState> playerInGameState;
    Need<Model::IUnitSoundTypeProvider> unitSoundTypeProvider;
    // A hand holds two weapons for a moment while one replaces the other.
    Optional<LeftWeapon, Pick::Any> leftWeapon;
    Optional<RightWeapon, Pick::Any> rightWeapon;
    Core::DamageTypeId defaultDamageTypeId;

    int lastFrameCount = -1;
    Core::WeaponId weaponId;
    Core::DamageTypeId damageTypeId;
    AttackVFXParameters attackVFXParameters;
    // Each with the use it was spawned for, so that a cancel ends no effect that the pool has handed on since.
    std::vector<KeptVFXEffect> activeEffects;

    ORVANE_FIELDS(avatarRoot, sexProvider, targetProvider, weaponVisualRegistry, unitWeaponDamageTypeProvider,
                  networkObjectId, unitStates, playerInGameState, unitSoundTypeProvider, leftWeapon, rightWeapon,
                  defaultDamageTypeId)
    ORVANE_HANDLERS(OnUnitWeaponUpdate, OnAttackAnimation, OnAnimationInterrupted)
    ORVANE_METHODS(OnMeleeTrail, OnAttack)
};

} // namespace Orvane::Battle
