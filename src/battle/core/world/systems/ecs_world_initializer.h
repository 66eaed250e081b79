#pragma once

#include <string>
#include <vector>

#include "battle/core/world/battle_systems.h"
#include "battle/core/world/blueprint_source.h"
#include "configuration/registry/config_registry.h"
#include "core/container/group_component.h"
#include "platform/ecs/world.h"

namespace Orvane::Battle {

using ConfigRegistries = std::vector<Ref<Configuration::IConfigRegistry>>;

// Makes each registry a singleton of its own class.
void CreateRegistriesEntity(EntityManager& entities, const ConfigRegistries& registries);

// Makes battle worlds.
class EcsWorldInitializer final : public virtual Object {
public:
    // Without a source of blueprints the worlds have none.
    explicit EcsWorldInitializer(Ref<IBlueprintSource> blueprints) : blueprints(std::move(blueprints)) {}

    // A world with its support entities and its systems, which the frame loop runs from the next frame on.
    Ref<Ecs::World> CreateWorld(std::string name, const SystemRegistry& systems = BattleSystems()) const;

    // Whether the units of the next world are replicas.
    bool IsConnectedToServer = false;
    // What its systems find as singletons.
    ConfigRegistries Registries;
    std::vector<Handle<GroupComponent>> Groups;

private:
    void Initialize(Ecs::World& world) const;

    Ref<IBlueprintSource> blueprints;
};

} // namespace Orvane::Battle
