#pragma once

#include "battle/core/world/battle_group.h"
#include "battle/core/world/ecs_world.h"
#include "battle/core/world/systems/ecs_world_initializer.h"
#include "core/container/markers.h"
#include "core/container/object_component.h"
#include "model/flow/flow_events.h"
#include "model/locations/location_state_provider.h"
#include "model/match/battle_ticket.h"
#include "relay/network_client.h"

namespace Orvane::Battle {

// Creates the world of the battle, and defines it as EcsWorld.
class EcsWorldProvider final : public ObjectComponent {
    void Init() override;
    void OnDestroyed() override;

    Handle<Ecs::World> created;

    Need<GameGroup> gameGroup;
    Need<BattleGroup> battleGroup;
    Need<Model::BattleTicket> battleTicket;
    Need<EcsWorldInitializer> initializer;
    Need<Model::SceneLoaded> sceneLoaded;
    // Taken for each battle, so that packages loaded after start-up are among them.
    Optional<Configuration::IConfigRegistry, Pick::All> registries;
    Optional<Relay::NetworkClient> networkClient;

    ORVANE_FIELDS(gameGroup, battleGroup, battleTicket, initializer, sceneLoaded, registries, networkClient)
};

// Gives the registries to a world that a scene has made without EcsWorldInitializer.
class RegistriesAuthoring final : public ObjectComponent {
    void Init() override { CreateRegistriesEntity(world->Value(), registries.ToList()); }

    Need<Configuration::IConfigRegistry, Pick::All> registries;
    Need<EcsWorld> world;

    ORVANE_FIELDS(registries, world)
};

// Lets this client compute the shared world when it plays alone. In a network battle another member does.
class CalculationTagController final : public ObjectComponent {
    void Init() override;

    Optional<Model::BattleTicket> battleTicket;
    Optional<Core::NoServer> noServer;
    Need<Model::LocationStateProvider> locationLoaded;
    Need<EcsWorld> world;

    ORVANE_FIELDS(battleTicket, noServer, locationLoaded, world)
};

class SwitchServerTimeSystemToEmbeddedController final : public ObjectComponent {
    void Init() override;

    Need<Core::NoServer> noServer;
    Need<EcsWorld> world;

    ORVANE_FIELDS(noServer, world)
};

} // namespace Orvane::Battle
