/*
 * Builds a battle world in a fixed order: first the entities that carry registries, blueprints and
 * groups, then the systems, and last its place in the frame loop.
 */
#include "battle/core/world/systems/ecs_world_initializer.h"

#include "platform/base/clock.h"

namespace Orvane::Battle {
namespace {

// All the objects go onto one named entity. An empty list still leaves the entity, with nothing on
// it.
void CreateHolder(EntityManager& entities, std::string_view name, const auto& objects) {
    const Entity holder = entities.CreateEntity();
    entities.SetName(holder, name);
    for (const auto& object : objects) {
        entities.AddObject(holder, *object);
    }
}

} // namespace

void CreateRegistriesEntity(EntityManager& entities, const ConfigRegistries& registries) {
    CreateHolder(entities, "Registries", registries);
}

Ref<Ecs::World> EcsWorldInitializer::CreateWorld(std::string name, const SystemRegistry& systems) const {
    const auto world = MakeRef<Ecs::World>(std::move(name));
    Initialize(*world);
    // The support entities come before the systems, which can then count on finding them.
    world->AddSystems(systems);
    world->GetSystem<Ecs::FixedStepGroup>().SetStep(Clock::FixedDeltaTime());
    world->JoinFrameLoop();
    return world;
}

void EcsWorldInitializer::Initialize(Ecs::World& world) const {
    CreateRegistriesEntity(world, Registries);
    if (blueprints) {
        blueprints->CreateBlueprints(world, IsConnectedToServer);
    }
    CreateHolder(world, "BattleGroup", Groups);
}

} // namespace Orvane::Battle
