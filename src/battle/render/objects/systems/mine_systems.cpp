/*
 * Builds the scene side of a mine in steps, with components on the mine marking how far it has
 * come. A new mine first gets a root object with a group. A mine with a root then gets a load
 * request for its model, which is exchanged for MineVisualTag once the model is in place. The
 * interactable object needs only the root and its group, so it does not wait for the model. A step
 * that cannot be done yet leaves its marks unchanged, and the mine is met again at a later update.
 */
#include <vector>

#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/interactable_object_system_utils.h"
#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/mines/mine_components.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/location_parameters.h"
#include "battle/render/objects/mine_objects.h"
#include "battle/render/objects/mine_renderer_controller.h"
#include "battle/render/objects/object_visual_registries.h"
#include "battle/render/objects/systems/registration.h"
#include "battle/render/presentation/rendering_state.h"
#include "core/content/content_extensions.h"
#include "core/ids/ids.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/types/registry.h"
#include "platform/content/instantiate.h"
#include "platform/ecs/local_transform.h"
#include "rules/battle/interaction_config.h"
#include "rules/battle/mine_registry.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Battle {

namespace {

using Rules::LootContainers::ContainerType;

// Each kind of root has a type of its own, because CreateMineRootSystem looks the three blueprints
// up as singletons by type.
class ContainerRootBlueprintAuthoring final : public VisualBlueprintAuthoring<ContainerRootBlueprint> {};
class MineRootBlueprintAuthoring final : public VisualBlueprintAuthoring<MineRootBlueprint> {};
class StorageMineRootBlueprintAuthoring final : public VisualBlueprintAuthoring<StorageMineRootBlueprint> {};

// Gives each new mine an object in the scene, by its kind, with the group that its presentation and screens live in.
class CreateMineRootSystem final : public System {
    void OnUpdate() override {
        const auto* parent = FindSingleton<MineSpawnParent>();
        const auto* mineRoot = FindSingleton<MineRootBlueprint>();
        const auto* storageRoot = FindSingleton<StorageMineRootBlueprint>();
        const auto* containerRoot = FindSingleton<ContainerRootBlueprint>();
        const auto* mines = FindSingleton<Rules::MineRegistry>();
        // Nothing is made until all five singletons are there. Mines that come earlier are not
        // lost, as they stay without a MineRootReference and so stay in the query.
        if (!parent || !mineRoot || !storageRoot || !containerRoot || !mines) {
            return;
        }
        for (const auto [mine, mineId, instance, place] : newMines) {
            const Rules::MineEntry* entry = mines->TryGet(mineId);
            // A mine that is skipped here gets no mark, so it is tested again at each update,
            // which lets it pass once the location has changed to one that places it.
            if (!entry || !IsPlacedHere(instance)) {
                continue;
            }
            // Box and StorageMine have roots of their own, and any other container type takes the
            // plain mine root. The cast gives the inner choice the common base type, without which
            // the two unlike blueprint types could not stand in one conditional expression.
            const IVisualObjectReference& blueprint = entry->ContainerType == ContainerType::Box ? *containerRoot
                                                      : entry->ContainerType == ContainerType::StorageMine
                                                          ? static_cast<const IVisualObjectReference&>(*storageRoot)
                                                          : *mineRoot;
            Create(mine, mineId, instance, place, *blueprint.Value, parent->Transform);
        }
    }

    // Whether a room of the location places this mine. The room of a match of several stages holds the mines of its
    // stage only; a member that starts again on the stage its kept seat names, after the room has moved on, meets the
    // mines of the room's stage until it follows the room there, and those get their objects on that stage: here
    // their ids would name nothing.
    bool IsPlacedHere(Core::InstanceId instance) const {
        const auto* location = FindSingleton<LocationParameters>();
        const auto* locations = FindSingleton<Rules::LocationRegistry>();
        const Rules::LocationEntry* entry = location && locations ? locations->TryGet(location->LocationId) : nullptr;
        // With no location known there is nothing to check against, so the mine is let through.
        if (!entry) {
            return true;
        }
        for (const Rules::RoomConfig& room : entry->Rooms) {
            for (const Rules::MineSpawnerConfig& spawner : room.Mines) {
                if (spawner.InstanceId == instance) {
                    return true;
                }
            }
        }
        return false;
    }

    void Create(Entity mine, Core::MineId mineId, Core::InstanceId instance, const LocalTransform& place,
                SceneObject& blueprint, const Handle<Orvane::Transform>& parent) {
        // The copy starts switched off, so that its group knows the mine before anything in it comes on.
        blueprint.SetActive(false);
        const Handle<SceneObject> root = Orvane::Instantiate(blueprint, place.Position, place.Rotation, parent);
        const Handle<GroupComponent> group = root->GetComponent<GroupComponent>();
        // The instance id tells apart mines that share a mine id, so it is what names the group.
        // The mine id and the entity are defined next, before the root is switched on.
        group->SetId(instance.Value);
        group->Define(mineId);
        group->Define(MakeRef<MineEntityReference>(mine));
        root->SetActive(true);
        // The blueprint is shared by the mines made after this one, so its own switch must not
        // stay off once the copy is taken.
        blueprint.SetActive(true);
        // This takes the mine out of newMines and makes it a candidate for LoadMineVisualSystem.
        Add(mine, MineRootReference{root, group});
    }

    Query<Entity, Core::MineId, Core::InstanceId, LocalTransform, Absent<MineRootReference>> newMines{*this, Required};
};

// Starts one load for each mine id of the frame, with as many copies as there are mines of it.
class LoadMineVisualSystem final : public System {
    void OnUpdate() override {
        const MineVisualRegistry& visuals = Singleton<MineVisualRegistry>();
        // The counts serve twice: first as the number of copies to ask for, then counted down to
        // hand each mine an index of its own.
        OrderedMap<Core::MineId, std::int16_t> counts;
        for (const auto [mine, mineId] : mines) {
            ++counts[mineId];
        }
        OrderedMap<Core::MineId, Task<std::vector<Handle<SceneObject>>>> requests;
        for (const auto& [mineId, count] : counts) {
            requests.Add(mineId, Core::ContentExtensions::InstantiateObjectsWithGCAsync(visuals.Get(mineId).Visual,
                                                                                        SceneParent(), count, true));
        }
        CommandBuffer& commands = Commands(Sync::EndOfInitialization);
        for (const auto [mine, mineId] : mines) {
            // Mines with one id share a task and differ by index. For three of them the count is
            // 3, so they get 2, 1 and 0, which are exactly the places in a result of three copies.
            commands.Add(mine, MineVisualLoadRequest{requests.At(mineId), --counts.At(mineId)});
        }
    }

    Query<Entity, Core::MineId, With<MineRootReference>, Absent<MineVisualTag, MineVisualLoadRequest>> mines{*this,
                                                                                                             Required};
};

// Puts each mine's model under its root once the load of its copies has come.
class CreateMineVisualObjectSystem final : public System {
    void OnUpdate() override {
        CommandBuffer* commands = nullptr;
        for (const auto [mine, place, request, root] : mines) {
            // An unfinished load keeps its request and is looked at again at the next update.
            if (!request.Request.IsCompleted() || !root.Root) {
                continue;
            }
            // The result is shared with the other mines of this id, so only the copy at this
            // mine's index may be taken.
            const Handle<SceneObject>& visual = request.Request.Result().at(static_cast<std::size_t>(request.Index));
            // A missing copy does not stop the steps below: the mine is still tagged and its
            // request removed, so it is not loaded over and over.
            if (visual) {
                visual->SetParent(*root.Root, true);
                // The mine's place is set after the parent, so that it is what counts in the end,
                // and the model is switched on only when it stands there.
                visual->GetTransform().SetPositionAndRotation(place.Position, place.Rotation);
                visual->SetActive(true);
            }
            // The buffer is fetched at the first mine that is ready, so an update in which no load
            // has come asks for none.
            if (!commands) {
                commands = &Commands(Sync::EndOfInitialization);
            }
            commands->Add(mine, MineVisualTag{});
            commands->Add(mine, RenderingEnabled{});
            // The applied state starts as drawn, to match the model just switched on. A wanted
            // state of false then shows up as a difference and hides it.
            commands->Add(mine, RenderingActualState{true});
            commands->Remove<MineVisualLoadRequest>(mine);
        }
    }

    Query<Entity, LocalTransform, MineVisualLoadRequest, MineRootReference, With<Core::MineId>, Without<MineVisualTag>>
        mines{*this, Required};
};

// Lets players use each mine through an interactable object, in the stage that its state calls for.
class CreateMineInteractableObjectSystem final : public System {
    void OnUpdate() override {
        const auto* interactions = FindSingleton<Rules::InteractionConfigRegistry>();
        const auto* registry = FindSingleton<Rules::MineRegistry>();
        if (!interactions || !registry) {
            return;
        }
        for (const auto [mine, mineId, execution, root, place, state] : mines) {
            const Rules::MineEntry* entry = registry->TryGet(mineId);
            // The scene object or its group may be missing from the reference, and both are
            // dereferenced in Create.
            if (entry && root.Root && root.Group) {
                Create(mine, *entry, *interactions, execution, root, place, state);
            }
        }
    }

    void Create(Entity mine, const Rules::MineEntry& entry, const Rules::InteractionConfigRegistry& interactions,
                const ExecuteParameters& execution, const MineRootReference& root, const LocalTransform& place,
                const InteractionObjectState& state) {
        // A mine that cannot be made is tried again in every frame, and must not leave a provider each time.
        interactions.Get(entry.InteractionConfig.InteractionId);
        GroupComponent& group = *root.Group;
        // The same provider goes into the group and into the new object, so both describe the
        // interaction from one source.
        const auto provider = MakeRef<InteractionDataProvider>(entry.InteractionConfig);
        group.Define(provider);
        const Handle<InteractableObjectTypeProvider> typeProvider =
            root.Root->GetComponentInChildren<InteractableObjectTypeProvider>(true);
        // A root with no type provider beneath it still gets an object, with the type Undefined.
        const InteractableObjectType type = typeProvider ? typeProvider->Type() : InteractableObjectType::Undefined;
        const Entity object =
            InteractableObjectSystemUtils::CreateInteractableObject(*this, interactions,
                                                                    {.Provider = *provider,
                                                                     .Type = type,
                                                                     .Group = group,
                                                                     .Position = place.Position,
                                                                     .IsActive = true,
                                                                     .IsShared = !execution.IsPrivate});
        // Defined before any stage is sent, so the group already knows the object's entity when
        // the events below arrive.
        group.Define(MakeRef<InteractableObjectEntity>(object));

        // A mine may be met when it is already used up. The first stage needs no step here; for
        // another one the stage is stored, then sent, and the loot is cleared whoever the executor
        // was, since this branch does not look at the owner.
        const InteractionStage stage = MineClientUtils::GetMineStage(state.IsActive, entry.ContainerType);
        if (stage != InteractionStage::First) {
            InteractableObjectSystemUtils::SetInteractableObjectStage(*this, object, stage);
            group.Send(SetInteractionStageEvent{.InteractionStage = stage});
            group.Send(RemoveLootFromContainerEvent::Instance());
        }
        Add(object, Ref<Orvane::Transform>(&root.Root->GetTransform()));
        // The link runs both ways: the object names its mine, and the mine names its object. The
        // second half also takes the mine out of the query, so it must come only when the object
        // is complete.
        Set(object, InteractableObjectOwner{mine});
        Add(mine, InteractableObjectReference{object});
    }

    Query<Entity, Core::MineId, ExecuteParameters, MineRootReference, LocalTransform, InteractionObjectState,
          Absent<InteractableObjectReference>>
        mines{*this, Required};
};

} // namespace

void AddMineSystems(Module& module, Ecs::SystemRegistry& systems) {
    module.Add<ContainerRootBlueprintAuthoring, MineRootBlueprintAuthoring, StorageMineRootBlueprintAuthoring,
               MineRendererController>();
    using Group = InitializationGroup;
    // Loading is placed ahead of root creation, so a mine that gets its root in one update has its
    // load started at a later one.
    systems.Add<LoadMineVisualSystem>().In<Group>().Before<CreateMineRootSystem>();
    systems.Add<CreateMineRootSystem>().In<Group>();
    systems.Add<CreateMineVisualObjectSystem>().In<Group>();
    systems.Add<CreateMineInteractableObjectSystem>().In<Group>();
}

} // namespace Orvane::Battle
