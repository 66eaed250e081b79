/*
 * Makes interactable objects of terminals, traps, dead units with loot and fallen units of other
 * members while a battle runs. The systems follow one path: show a blueprint, get an interaction
 * provider, hand both with a group to CreateObject, then tie the result to its owner or give it a
 * lifetime. InteractableObjectReference on the owner keeps terminals and traps from getting a
 * second object; UnitContainerSpawnedTag does the same for dead units until a resurrection takes
 * it off. The Require calls hold each creating system back until its blueprint and registries are
 * there.
 */
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/interactable_object_system_utils.h"
#include "battle/client/interaction/interaction_blueprints.h"
#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/systems/registration.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/life/knockdown.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/respawn_parameters.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/location_parameters.h"
#include "battle/core/world/systems/declarations.h"
#include "battle/locations/scene/location_groups.h"
#include "battle/locations/scene/visual_blueprints.h"
#include "core/container/group_component.h"
#include "core/ids/ids.h"
#include "platform/base/closing_scope.h"
#include "platform/base/math/vector.h"
#include "platform/content/instantiate.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/interaction_config.h"
#include "rules/battle/room_terminal_registry.h"
#include "rules/battle/trap_registry.h"
#include "rules/units/unit_container_config_registry.h"

namespace Orvane::Battle {

namespace {

// What is common to the systems that make interactable objects of things that appear during a battle.
class InteractableCreationSystem : public System {
protected:
    template <class Blueprint>
    Handle<SceneObject> Show(const LocalTransform& place, const SceneParent& parent) const {
        return Orvane::Instantiate(*Singleton<Blueprint>().Value, place.Position, place.Rotation, parent);
    }

    // Its type is declared by the scene object that shows it.
    Entity CreateObject(const SceneObject& shown, const IInteractionProvider& provider, GroupComponent& group,
                        const Vector3& position) {
        // The blueprint must hold an InteractableObjectTypeProvider somewhere in its hierarchy,
        // because the result is used at once.
        const InteractableObjectType type = shown.GetComponentInChildren<InteractableObjectTypeProvider>()->Type();
        return InteractableObjectSystemUtils::CreateInteractableObject(
            *this, Singleton<Rules::InteractionConfigRegistry>(), {provider, type, group, position});
    }

    // The link goes both ways. The reference on the owner is also what the terminal and trap
    // queries test for, so an object made without this call would be made again.
    void SetOwner(Entity object, Entity owner) {
        Set(object, InteractableObjectOwner{owner});
        Add(owner, InteractableObjectReference{object});
    }

    // The object and what shows it then go when the owner does.
    void LinkToOwner(Entity object, Entity owner, SceneObject& shown) {
        SetOwner(object, owner);
        Add(object, Ref<Transform>(&shown.GetTransform()));
        Add(object, CleanUpTransformComponent{&shown.GetTransform()});
        // The list of linked entities has to be on the owner before the object can be written into
        // it.
        Add<Ecs::LinkedEntity>(owner);
        Write<Ecs::LinkedEntity>(owner).Add({object});
    }
};

class CreateTerminalInteractableObjectSystem final : public InteractableCreationSystem {
    void OnCreate() override {
        Require<UnitSpawnParent, TerminalBlueprint, Rules::InteractionConfigRegistry, Rules::RoomTerminalRegistry>();
    }

    void OnUpdate() override {
        for (const auto [terminal, id] : newTerminals) {
            // A terminal whose id the registry does not know gets no object and no reference, so
            // it is looked up again in the next frame.
            if (const Rules::RoomTerminalEntry* entry = Singleton<Rules::RoomTerminalRegistry>().TryGet(id)) {
                Create(terminal, id, *entry);
            }
        }
    }

    void Create(Entity terminal, Core::RoomTerminalId id, const Rules::RoomTerminalEntry& entry) {
        // A terminal that cannot be made is tried again in every frame, and must not leave a copy each time.
        Singleton<Rules::InteractionConfigRegistry>().Get(entry.InteractionConfig.InteractionId);

        const LocalTransform& place = Get<LocalTransform>(terminal);
        const Handle<SceneObject> shown = Show<TerminalBlueprint>(place, Singleton<UnitSpawnParent>().Transform);
        shown->SetName(NameOf(terminal));
        GroupComponent& group = *shown->GetComponent<TerminalGroup>();
        const auto provider = MakeRef<InteractionDataProvider>(entry.InteractionConfig);
        group.Define(provider);
        group.Define(id);

        const Entity object = CreateObject(*shown, *provider, group, place.Position);
        // The tag puts the object on the shared path: IsOccupied can then refuse a start, and
        // InteractWithSharedObjectSystem decides the outcome instead of the local timer.
        Add<SharedObjectTag>(object);
        SetOwner(object, terminal);
        group.Define(MakeRef<InteractableObjectEntity>(object));
        // A terminal that is already used up still gets its object, and with it the reference that
        // ends the query's interest. It starts out inactive, so targeting passes it over, and the
        // group is told of the disabled stage.
        if (!Get<InteractionObjectState>(terminal).IsActive) {
            Set(object, IsActive{false});
            Set(object, InteractableObjectStage{InteractionStage::Disabled});
            group.Send(SetInteractionStageEvent{.InteractionStage = InteractionStage::Disabled});
        }
    }

    Query<Entity, Core::RoomTerminalId, With<LocalTransform, InteractionObjectState>,
          Absent<InteractableObjectReference>>
        newTerminals{*this};
};

// A trap can be disarmed once the presentation has given its root a group, which may be frames after its spawn or
// never, in a battle that shows no traps.
class CreateTrapInteractableObjectSystem final : public InteractableCreationSystem {
    void OnCreate() override {
        Require<TrapInteractionBlueprint, Rules::TrapRegistry, Rules::InteractionConfigRegistry>();
    }

    void OnUpdate() override {
        for (const auto [root, unit, trapId] : roots) {
            UnitGroup* group = Find<UnitGroup>(root);
            if (!group || !Singleton<Rules::TrapRegistry>().Get(trapId).CanInteract ||
                !Has<LocalTransform>(unit.Value)) {
                continue;
            }
            const Rules::TrapEntry& entry = Singleton<Rules::TrapRegistry>().Get(trapId);
            const LocalTransform& place = Get<LocalTransform>(unit.Value);
            const Handle<SceneObject> shown = Show<TrapInteractionBlueprint>(place, *group);
            const auto provider = MakeRef<InteractionDataProvider>(entry.InteractionId);
            // The provider joins the group that the trap's root already has, whereas terminals and
            // containers bring a group with their own scene object.
            group->Define(provider);
            LinkToOwner(CreateObject(*shown, *provider, *group, place.Position), root, *shown);
        }
    }

    // The Changed filter brings a root up when its group is written, so traps that cannot be
    // disarmed are not looked at in every frame.
    Query<Entity, UnitEntityReference, Core::TrapId, With<TrapRootTag>, Absent<InteractableObjectReference>,
          Changed<UnitGroup>>
        roots{*this};
};

// Leaves a container where a unit with loot has died.
class CreateUnitInteractableObjectSystem final : public InteractableCreationSystem {
    // Keeps container ids of different instances apart: the third container made here, for a unit
    // with instance id 7, gets 3 + 7 * 1,000,000 = 7,000,003.
    static constexpr int IdBase = 1'000'000;
    // Spreads the cost of many deaths over several frames. Twelve dead units are handled as five,
    // five and two; those left over stay in the query because they have no tag yet.
    static constexpr int InstancePerFrame = 5;

    void OnCreate() override {
        Require<LocationParameters, UnitContainerBlueprint, Rules::InteractionConfigRegistry,
                Rules::UnitContainerConfigRegistry>();
    }

    void OnUpdate() override {
        if (Singleton<LocationParameters>().IsEnemyLootDisabled) {
            SwitchOff();
            return;
        }
        int handled = 0;
        for (const auto [unit, unitId] : dead) {
            // Tagged before it is known whether there is any loot, so a unit without a container
            // is also done with and does not use up a place in the next frame's count.
            Commands(Sync::EndOfSimulation).Add<UnitContainerSpawnedTag>(unit);
            const Rules::UnitContainerEntry* entry = Singleton<Rules::UnitContainerConfigRegistry>().TryGet(unitId);
            // A generator group of zero means that the unit leaves nothing.
            if (entry && entry->ContainerConfig.GeneratorGroupId.Value != 0) {
                CreateContainer(unit, unitId);
            }
            if (++handled == InstancePerFrame) {
                break;
            }
        }
    }

    void CreateContainer(Entity unit, Core::UnitId unitId) {
        const Handle<SceneObject> shown = ShowSwitchedOff(unit);
        GroupComponent& group = *shown->GetComponent<GroupComponent>();
        // The running number goes up first, so ids start at one above the instance's base. The id
        // must be set before SetActive below starts the components.
        group.SetId(++id + Get<Core::InstanceId>(unit).Value * IdBase);
        shown->SetActive(true);
        group.Define(unitId);
        group.Define(MakeRef<UnitIdProvider>(unitId));

        // Here the blueprint itself brings the provider; terminals and traps build theirs from a
        // registry entry.
        const auto provider = shown->GetComponentInChildren<IInteractionProvider>();
        const Entity object = CreateObject(*shown, *provider, group, Get<LocalTransform>(unit).Position);
        Add<DestroyWhenDisableTag>(object);
        // Only units that respawn leave a container with a time limit, so that their loot does not
        // pile up. Dead at 100 with a UnitLootDestroyTime of 30, the container gets a DestroyTime
        // of 130.
        if (Get<RespawnParameters>(unit).Cooldown > 0) {
            const auto& respawn = Singleton<Rules::BattleConfigRegistry>().GetSingleton().RespawnParameters;
            Commands(Sync::EndOfSimulation).Add(object, DestroyTime{ElapsedTime() + respawn.UnitLootDestroyTime});
        }
        group.Define(MakeRef<InteractableObjectEntity>(object));
    }

    // Its components must not start before its group has an id.
    Handle<SceneObject> ShowSwitchedOff(Entity unit) const {
        SceneObject& blueprint = *Singleton<UnitContainerBlueprint>().Value;
        blueprint.SetActive(false);
        // The blueprint is shared, so it must be switched on again even when Show throws. The
        // scope closes after the copy has been made, which therefore stays off until
        // CreateContainer has given it an id.
        const ClosingScope switchOnAgain([&] { blueprint.SetActive(true); });
        return Show<UnitContainerBlueprint>(Get<LocalTransform>(unit),
                                            Get<Transform>(Get<RootEntityReference>(unit).Value));
    }

    int id = 0;
    Query<Entity, Core::UnitId,
          With<UnitTag, DeadTag, RootEntityReference, Core::InstanceId, LocalTransform, RespawnParameters>,
          Disabled<ResurrectedTag>, Absent<Player, UnitContainerSpawnedTag, SpawnedDeadTag>>
        dead{*this};
};

// A unit that has come back leaves another container when it dies again.
class ResetInteractableTagSystem final : public System {
    void OnUpdate() override {
        // While ResurrectedTag is enabled the container query leaves the unit out, so taking the
        // other tag off now cannot bring a second container for the same death.
        for (const Entity unit : resurrected) {
            Commands(Sync::EndOfSimulation).Remove<UnitContainerSpawnedTag>(unit);
        }
    }

    Query<With<ResurrectedTag, UnitContainerSpawnedTag>> resurrected{*this, Required};
};

// Only another member's unit can be helped up from here.
class CreateUnitKnockdownInteractableObjectSystem final : public InteractableCreationSystem {
    void OnCreate() override { Require<UnitKnockdownBlueprint, Rules::InteractionConfigRegistry>(); }

    void OnUpdate() override {
        for (const auto [knockdown, fallen] : newKnockdowns) {
            // Nothing is made for a unit that has no root to show the object on, nor for one that
            // carries Self.
            if (!Has<RootEntityReference>(fallen.Entity) || Has<Self>(fallen.Entity)) {
                continue;
            }
            const Entity root = Get<RootEntityReference>(fallen.Entity).Value;
            const Handle<SceneObject> shown =
                Orvane::Instantiate(*Singleton<UnitKnockdownBlueprint>().Value, Get<Transform>(root));
            const auto provider = shown->GetComponentInChildren<IInteractionProvider>();
            const Vector3& position = Get<LocalTransform>(fallen.Entity).Position;
            // The owner is the knockdown, not the unit, so the object goes when the knockdown
            // entity does while the unit lives on. The group, however, is the one on the unit's
            // root.
            LinkToOwner(CreateObject(*shown, *provider, Get<UnitGroup>(root), position), knockdown, *shown);
        }
    }

    Query<Entity, KnockdownTarget, With<KnockdownRequest>> newKnockdowns{*this};
};

} // namespace

void AddInteractableCreationSystems(SystemRegistry& systems) {
    systems.Add<CreateTerminalInteractableObjectSystem>();
    // Placed at the end of the spawn group so that roots set up earlier in the same pass can be
    // picked up before FinishSpawnSystem.
    systems.Add<CreateTrapInteractableObjectSystem>()
        .In<Systems::SpawnSystemGroup>()
        .Last()
        .Before<Systems::FinishSpawnSystem>();
    systems.Add<CreateUnitInteractableObjectSystem>()
        .Before<Systems::LifeCycleTagSystem>()
        .Before<ResetInteractableTagSystem>();
    // Has to run while ResurrectedTag is still enabled, since its query finds units by that tag.
    systems.Add<ResetInteractableTagSystem>().Before<Systems::CompleteResurrectSystem>();
    systems.Add<CreateUnitKnockdownInteractableObjectSystem>().In<Systems::KnockdownInitSystemGroup>();
}

} // namespace Orvane::Battle
