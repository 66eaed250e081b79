/*
 * Keeps one marker in the game group for what the player is about to use and one for what the
 * player attacks. Each kind has a pair of systems: one sees a new target, defines a marker built
 * on the target's group and stores it on the target entity, the other finds stored markers that no
 * longer fit and undefines them. The stored reference links the two, as it holds the very marker
 * that was defined. All four do nothing while there is no GameGroup singleton.
 */
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/player_interaction.h"
#include "battle/client/interaction/systems/declarations.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/objects/systems/registration.h"
#include "battle/render/objects/target_markers.h"
#include "battle/render/units/unit_visual_components.h"
#include "core/container/static_group.h"
#include "platform/base/types/registry.h"
#include "state/quests/quests_state.h"

namespace Orvane::Battle {

namespace {

class SetInteractTargetMarkerSystem final : public System {
    void OnUpdate() override {
        GameGroup* game = FindSingleton<GameGroup>();
        if (!game) {
            return;
        }
        for (const InteractTarget& target : players) {
            const Entity object = target.Value;
            // HasTarget comes first because Value means nothing without it, and Exists comes
            // before the component checks because the object may already be gone. The last check
            // keeps a marked object from getting a new marker on every update.
            if (!target.HasTarget || !Exists(object) || Has<DestroyTombstone>(object) ||
                Has<InteractTargetMarkerReference>(object)) {
                continue;
            }
            const auto* parent = Find<InteractableObjectParentGroupReference>(object);
            if (!parent || !parent->Value) {
                continue;
            }
            const auto marker = MakeRef<InteractTargetMarker>(parent->Value);
            // The reference lands on the object only when the buffer plays back at the end of the
            // simulation, while the marker is defined at once.
            Commands(Sync::EndOfSimulation).Add(object, InteractTargetMarkerReference{marker});
            game->Define(marker);
        }
    }

    Query<InteractTarget, With<PlayerControlTarget>> players{*this, Required};
};

class RemoveInteractTargetMarkerSystem final : public System {
    void OnUpdate() override {
        GameGroup* game = FindSingleton<GameGroup>();
        if (!game) {
            return;
        }
        // SingleEntity relies on there being exactly one entity with an InteractTarget.
        const InteractTarget& target = Get<InteractTarget>(targets.SingleEntity());
        for (const auto [object, reference] : marked) {
            // When the target moves from object A to object B, A fails the second test and loses
            // its marker, while B is marked by SetInteractTargetMarkerSystem.
            if (target.HasTarget && target.Value == object && !Has<DestroyTombstone>(object)) {
                continue;
            }
            Commands(Sync::EndOfSimulation).Remove<InteractTargetMarkerReference>(object);
            game->Undefine(reference.Value);
        }
    }

    Query<With<InteractTarget>> targets{*this, Required};
    Query<Entity, InteractTargetMarkerReference, With<InteractableObject>> marked{*this};
};

class SetAttackTargetMarkerSystem final : public System {
    void OnUpdate() override {
        GameGroup* game = FindSingleton<GameGroup>();
        if (!game) {
            return;
        }
        for (const AttackTarget& target : players) {
            const Entity unit = target.Value;
            // The unit is looked up only if there is a target; otherwise visual stays null and the
            // next check skips the entry.
            const auto* visual = target.HasTarget ? Find<UnitVisualReference>(unit) : nullptr;
            if (!visual || Has<AttackTargetMarkerTag>(unit) || Has<DestroyTombstone>(unit)) {
                continue;
            }
            // The group hangs on the unit's visual entity, not on the unit. Until it is there
            // nothing is added, so the unit is tried again on a later update.
            const auto* group = Find<UnitVisualGroupReference>(visual->Value);
            if (!group || !group->Value) {
                continue;
            }
            Add<AttackTargetMarkerTag>(unit);
            const auto marker = MakeRef<AttackTargetMarker>(group->Value);
            Add(unit, AttackTargetMarkerReference{marker});
            game->Define(marker);
        }
    }

    Query<AttackTarget, With<PlayerControlTarget>> players{*this, Required};
};

class RemoveAttackTargetMarkerSystem final : public System {
    void OnUpdate() override {
        GameGroup* game = FindSingleton<GameGroup>();
        if (!game) {
            return;
        }
        // Without exactly one attacker there is no target.
        AttackTarget target;
        if (targets.Count() == 1) {
            target = Get<AttackTarget>(targets.FirstEntity());
        }
        // A unit that is being destroyed leaves the query before the player's target moves on, so its marker goes
        // now or stays defined for good.
        for (const auto [unit, reference] : marked) {
            if (target.HasTarget && target.Value == unit && !Has<DestroyTombstone>(unit)) {
                continue;
            }
            CommandBuffer& commands = Commands(Sync::EndOfSimulation);
            commands.Remove<AttackTargetMarkerTag>(unit);
            commands.Remove<AttackTargetMarkerReference>(unit);
            game->Undefine(reference.Value);
        }
    }

    // Not Required, unlike marked: the system also has to run when no attacker is left, to take
    // the last marker away.
    Query<With<AttackTarget>> targets{*this};
    Query<Entity, AttackTargetMarkerReference, With<AttackTargetMarkerTag>> marked{*this, Required};
};

} // namespace

void AddTargetMarkerSystems(Module& module, Ecs::SystemRegistry& systems) {
    module.Add<InteractTargetMarkerController, AttackTargetMarkerController, TargetMarkerProvider>();
    systems.Add<SetInteractTargetMarkerSystem>();
    // The marker can be undefined only through the reference on the object, so this has to run
    // while the object still exists.
    systems.Add<RemoveInteractTargetMarkerSystem>().Before<Systems::DestroyInteractableObjectSystem>();
    systems.Add<SetAttackTargetMarkerSystem>();
    systems.Add<RemoveAttackTargetMarkerSystem>();
}

} // namespace Orvane::Battle
