/*
 * Connects the simulation's units with the scene objects, groups and widgets that show them. When
 * a unit spawns, its ids are passed to the store, its group and its widgets. After that, positions
 * and rotations are copied each time they change, and movement is turned into an eased force and
 * direction on the visual entity for the animator. The unit under the player's control also
 * carries a separate camera target, made and destroyed as control changes hands. The id systems
 * must follow the one that sets BattleObjectId, and the copying systems run last in their group.
 */
#include <cmath>

#include "battle/client/proxies/store_proxy_system.h"
#include "battle/client/proxies/unit_group_proxy_system.h"
#include "battle/core/allies/ally_components.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/spawning/systems/declarations.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/weapon_in_hand.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/systems/declarations.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/attack_providers.h"
#include "battle/render/units/systems/declarations.h"
#include "battle/render/units/systems/registration.h"
#include "battle/render/units/unit_visual_components.h"
#include "core/numbers/math_utils.h"
#include "model/battle/player_in_game_state.h"
#include "platform/base/math/scalar.h"
#include "platform/base/types/registry.h"
#include "platform/ecs/local_transform.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

// Tells the store which relay object the local player is, once.
class InitializePlayerGroupIdSystem final : public System {
    void OnCreate() override { Require<StoreReference>(); }

    // Takes the first matching request and ends there. A player without a BattleObjectId is
    // announced with the empty id.
    void OnUpdate() override {
        for (const auto [entity, request] : requests) {
            const auto* id = Find<BattleObjectId>(request.Entity);
            Singleton<StoreReference>().Store->Dispatch(
                Model::PlayerNetworkObjectIdChangedEvent{.Id = id ? id->Value : Relay::NetworkObjectId::Empty});
            // Switching off stops later updates but not this loop, so the return is needed as well
            // to keep it to a single event.
            SwitchOff();
            return;
        }
    }

    Query<Entity, SpawnRequest, With<Self, Player>, Without<Core::AllyId>> requests{*this, Required};
};

// Gives the group of each new unit its relay id, which its widgets and controllers take, and the instance id of the
// spawner that placed it, if any.
class InitializeUnitGroupIdSystem final : public System {
    void OnUpdate() override {
        for (const auto [entity, request] : requests) {
            const Entity unit = request.Entity;
            const auto* battleId = Find<BattleObjectId>(unit);
            GroupComponent* group = FindUnitGroup(*this, unit);
            // Both are needed: the id is what gets handed out, and the group is what receives it.
            if (!battleId || !group) {
                continue;
            }
            const Relay::NetworkObjectId id = battleId->Value;
            const auto* instance = Find<Core::InstanceId>(unit);
            // An instance id of 0 counts as none, the same as a missing component.
            const bool isFromSpawner = instance && instance->Value != 0;
            // The group's number is the spawner's instance id or, failing that, the low 16 bits of
            // the relay id: 0x12345 gives 0x2345, which is 9029. Relay ids that differ only above
            // those bits share a number, so the full id is defined in the group as well.
            group->SetId(isFromSpawner ? instance->Value : static_cast<int>(id.Id() & 0xffff));
            group->Define(id);
            // Only a spawner's id names the unit again on the next visit; a relay id may share its number.
            if (isFromSpawner) {
                group->Define(*instance);
            }
            // Widgets live on an entity of their own and may be absent. They get the relay id in
            // either case, even when the group's number came from a spawner.
            if (const auto* widgets = Find<UnitUIReference>(unit)) {
                if (auto* root = Find<UnitInGameRootUIComponent>(widgets->Entity)) {
                    root->SetId(id);
                }
            }
        }
    }

    Query<Entity, SpawnRequest> requests{*this, Required};
};

// The camera follows an object under the root of the unit that the player controls.
class SetUnitCameraTargetSystem final : public System {
    // Units that lost control are handled before those that gained it, so when control passes from
    // one unit to another in a frame, the old target is gone before the new one is made.
    void OnUpdate() override {
        for (const Entity unit : released) {
            if (const Handle<Orvane::Transform> target = Get<UnitCameraTargetReference>(unit).Value) {
                target->Owner().DestroyNow();
            }
            // Removing the reference also makes the unit eligible for the second query, should the
            // player take control of it again.
            Remove<UnitCameraTargetReference>(unit);
        }
        for (const auto [unit, root] : taken) {
            const Handle<SceneObject> target = SceneObject::Create("CameraTarget", Get<Orvane::Transform>(root.Value));
            target->AddComponent<CameraTarget>();
            Add(unit, UnitCameraTargetReference{&target->GetTransform()});
        }
    }

    // The two queries can't match the same unit. Neither is marked Required, since one is often
    // empty while the other has work.
    Query<Entity, With<UnitCameraTargetReference>, Without<PlayerControlTarget>> released{*this};
    Query<Entity, RootEntityReference, With<PlayerControlTarget>, Without<UnitCameraTargetReference>> taken{*this};
};

// Keeps the camera target on the simulated position. Rotation is not copied, so the unit's turning
// is not passed on to the target here.
class CopyTransformToUnitCameraTargetSystem final : public System {
    void OnUpdate() override {
        for (const auto [transform, target] : targets) {
            // A NaN in x stands for the whole position being unusable. The target then keeps its
            // last place instead of passing NaN on to the camera.
            if (!std::isnan(transform.Position.x) && target.Value) {
                target.Value->SetPosition(transform.Position);
            }
        }
    }

    Query<Ecs::LocalTransform, UnitCameraTargetReference, Changed<Ecs::LocalTransform>> targets{*this, Required};
};

// The visual object stands where the simulation puts the unit.
class CopyTransformToUnitVisualSystem final : public System {
    void OnUpdate() override {
        for (const auto [transform, visual] : units) {
            if (std::isnan(transform.Position.x)) {
                continue;
            }
            // The reference may name an entity that has no scene transform, and such a unit is
            // skipped.
            if (auto* object = Find<Orvane::Transform>(visual.Value)) {
                object->SetPosition(transform.Position);
                object->SetRotation(transform.Rotation);
            }
        }
    }

    // The filter includes UnitVisualReference as well as the transform, so that a visual given to
    // a unit that stands still is also put in its place.
    Query<Ecs::LocalTransform, UnitVisualReference, Changed<Ecs::LocalTransform, UnitVisualReference>> units{*this,
                                                                                                             Required};
};

// How fast and which way, against its facing, a unit walks, eased for the animator.
class ConvertMoveToVisualSystem final : public System {
    static constexpr Vector2 MoveForward{0, 1};
    // The most that Force may change in a second: going from 0 to 1 takes 0.2 seconds.
    static constexpr float ForceRate = 5;

    void OnUpdate() override {
        for (const auto [unit, visual, move, rotation] : units) {
            CurrentMoveData* current = TryWrite(visual.Value);
            if (!current) {
                continue;
            }
            const float force = Clamp01(move.Force);
            // At force 0 the move direction may be a zero vector, which can't be normalised, so
            // the last stored direction is used while the force runs down.
            const Vector2 direction = force == 0 ? current->Direction : DirectionOf(unit, move, rotation);
            const float step = ForceRate * DeltaTime();
            // Moves towards the wanted force by at most one step. With a frame of 0.02 seconds the
            // step is 0.1, so 0.5 on the way to 1 becomes 0.6. When less than a step remains, the
            // clamp lets through just the remainder, so the force lands on its goal without
            // passing it.
            const float eased = current->Force + Clamp(force - current->Force, -step, step);
            current->Force = eased;
            // The stored direction is scaled by the eased force, so its length carries the
            // strength and a reader mustn't take it for a unit vector.
            current->Direction = direction * eased;
        }
    }

    CurrentMoveData* TryWrite(Entity visual) {
        return Has<CurrentMoveData>(visual) ? &Write<CurrentMoveData>(visual) : nullptr;
    }

    // Gives the movement as seen from the unit, with x to its right and y ahead. Unless the weapon
    // tracks a target, the answer is straight ahead whatever the two directions are.
    Vector2 DirectionOf(Entity unit, const MovePresent& move, const RotationPresent& rotation) const {
        if (!WeaponInHand(*this, unit).TrackTarget) {
            return MoveForward;
        }
        const Vector2 flat = Normalize(move.Direction);
        const Vector3 moving(flat.x, 0, flat.y);
        const Vector3 facing = rotation.Rotation * Axis::Forward;
        // Between unit vectors a distance of 0.01 is about half a degree, near enough to count as
        // straight ahead.
        if (Distance(moving, facing) < 0.01f) {
            return MoveForward;
        }
        // This is the angle that would turn the facing onto the forward axis. Turning the movement
        // by the same angle keeps their relation: a unit facing +x and walking towards +z gets
        // (-1, 0), a step to its left.
        const float angle = Core::MathUtils::SignedAngleBetween(facing, Axis::Forward, Axis::Up);
        const Vector3 turned = Core::MathUtils::Rotate(moving, angle);
        return {turned.x, turned.z};
    }

    Query<Entity, UnitVisualReference, MovePresent, RotationPresent, With<WeaponParameters, Rules::WeaponPresetIndex>>
        units{*this, Required};
};

} // namespace

void AddUnitVisualTransforms(Module& module, Ecs::SystemRegistry& systems) {
    module.Add<UnitTargetProvider>();
    // This system and the next read BattleObjectId from the new unit, so they have to come after
    // the system that sets it.
    systems.Add<InitializePlayerGroupIdSystem>()
        .In<Systems::SpawnSystemGroup>()
        .Last()
        .After<Systems::SetBattleObjectIdSystem>();
    systems.Add<InitializeUnitGroupIdSystem>()
        .In<Systems::SpawnSystemGroup>()
        .Last()
        .After<Systems::SetBattleObjectIdSystem>();
    systems.Add<SetUnitCameraTargetSystem>().After<Systems::UpdatePlayerVisualSystem>();
    systems.Add<ConvertMoveToVisualSystem>();
    // The copies go last, so that they pick up transforms written earlier in the same frame and
    // the picture doesn't trail the simulation.
    systems.Add<CopyTransformToUnitCameraTargetSystem>().Last();
    systems.Add<CopyTransformToUnitVisualSystem>().Last();
}

} // namespace Orvane::Battle
