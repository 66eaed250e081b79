/*
 * Registers the world's component types and fills the shared registry with the server time and
 * spawn systems. A spawn request lasts for one pass of SpawnSystemGroup, whose last system records
 * its destruction.
 */
#include "battle/core/world/systems/module.h"

#include "battle/core/spawning/spawn_request.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/systems/server_time_systems.h"
#include "battle/core/world/time_provider_authoring.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {
namespace {

// Every folder has initializers here, which finish a new entity by reading its request.
class SpawnSystemGroup final : public CommandBufferGroup {
public:
    // The group rests while there is no SpawnRequest, and its commands take effect at the end of
    // initialization.
    SpawnSystemGroup() : CommandBufferGroup(Sync::EndOfInitialization) { Require<SpawnRequest>(); }
};

class FinishSpawnSystem final : public System {
    void OnUpdate() override { GroupCommands().DestroyEntities(requests); }

    Query<With<SpawnRequest>> requests{*this, Required};
};

} // namespace

void RegisterWorldTypes(Module& module) {
    module.Add<TimeProviderAuthoring, BattleGroup>();

    SystemRegistry& systems = BattleSystems();
    AddServerTimeSystems(systems);
    systems.Add<SpawnSystemGroup>().In<InitializationGroup>();
    // It must stay last, since the initializers of other folders read the request before it goes.
    systems.Add<FinishSpawnSystem>().In<SpawnSystemGroup>().Last();
}

} // namespace Orvane::Battle
