#pragma once

#include "battle/core/world/ecs_world.h"
#include "core/container/injected.h"
#include "core/container/object_component.h"
#include "platform/ecs/world.h"

namespace Orvane::Battle {

// Tells the systems under which scene object to put what they show, as the singleton T {Transform}:
//     class UnitSpawnParentAuthoring final : public SpawnParentAuthoring<UnitSpawnParent> {};
template <class T>
class SpawnParentAuthoring : public ObjectComponent {
    void Init() override {
        Ecs::World& entities = world->Value();
        entities.SetName(entities.CreateEntityWith(T{&GetTransform()}), TypeId<T>().Name());
    }

    Need<EcsWorld> world;

    ORVANE_FIELDS(world)
};

} // namespace Orvane::Battle
