#pragma once

#include <cstdint>
#include <vector>

#include "battle/core/world/visual_blueprint_authoring.h"
#include "core/container/data.h"
#include "core/container/group_component.h"
#include "model/battle/interactable_object_type.h"
#include "platform/base/async/task.h"
#include "platform/ecs/component.h"
#include "rules/battle/mine_registry.h"

namespace Orvane::Battle {

// Singletons: the root objects of the three kinds of container that stand in a location.
struct ContainerRootBlueprint : IVisualObjectReference {};
struct MineRootBlueprint : IVisualObjectReference {};
struct StorageMineRootBlueprint : IVisualObjectReference {};

// On a mine: its root object and the group on it.
struct MineRootReference {
    Handle<SceneObject> Root;
    Handle<GroupComponent> Group;
};

// On a mine: the load of all copies of its id that started in one frame, and which copy is its own.
struct MineVisualLoadRequest {
    Task<std::vector<Handle<SceneObject>>> Request;
    std::int16_t Index = 0;
};

// The mine's model is in place.
struct MineVisualTag {};

// Defined in a mine's root group.
class MineEntityReference final : public Data {
public:
    explicit MineEntityReference(Ecs::Entity mine) : Entity(mine) {}

    const Ecs::Entity Entity;
};

// The loot of the object was taken by another member: its views empty themselves.
struct RemoveLootFromContainerEvent : SingletonEvent<RemoveLootFromContainerEvent> {};

// The mine is there again: its views close and its loot is made anew.
struct RespawnMineEvent : SingletonEvent<RespawnMineEvent> {};

// Defined in a mine's root group while it is too far from the player to be drawn.
class MineRenderingDisabled final : public SingletonData<MineRenderingDisabled> {};

namespace MineClientUtils {

// A box can be opened again, a spent mine cannot.
Model::InteractionStage GetMineStage(bool isActive, Rules::LootContainers::ContainerType kind);

} // namespace MineClientUtils

} // namespace Orvane::Battle
