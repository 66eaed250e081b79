#pragma once

#include "battle/core/world/ecs_world.h"
#include "core/container/object_component.h"

namespace Orvane::Battle {

// The base of a singleton that carries the blueprint of something to show.
struct IVisualObjectReference {
    Handle<SceneObject> Value;
};

// Hands a blueprint that the scene names to the systems, as the singleton T:
//     class UnitRootBlueprintAuthoring final : public VisualBlueprintAuthoring<UnitRootBlueprint> {};
template <std::derived_from<IVisualObjectReference> T>
class VisualBlueprintAuthoring : public ObjectComponent {
    void Init() override {
        Ecs::World& entities = world->Value();
        entities.SetName(entities.CreateEntityWith(T{{blueprint}}), TypeId<T>().Name());
    }

    Need<EcsWorld> world;
    Handle<SceneObject> blueprint;

    ORVANE_FIELDS(world, blueprint)
};

} // namespace Orvane::Battle
