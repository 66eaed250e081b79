/*
 * Makes a module and the shared system registry know about traps. One call adds the two authoring
 * types, registers the codec of the activation event, and hands the registry to the spawn,
 * activation and replication functions in turn.
 */
#include "battle/core/traps/systems/module.h"

#include "battle/core/spawning/spawn_parent_authoring.h"
#include "battle/core/traps/systems/registration.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/traps/trap_template.h"
#include "platform/base/types/registry.h"
#include "platform/scene/scene_object.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {
namespace {

// An empty subclass turns the template into a concrete type that the module can add.
class TrapSpawnParentAuthoring final : public SpawnParentAuthoring<TrapSpawnParent> {};
class TrapRootBlueprintAuthoring final : public VisualBlueprintAuthoring<TrapRootBlueprint> {};

using ActivateTrapNetworkEventCodec = Relay::RecordCodec<ActivateTrapNetworkEvent>;

} // namespace

void RegisterTrapTypes(Module& module) {
    module.Add<TrapSpawnParentAuthoring, TrapRootBlueprintAuthoring>();
    Relay::RegisterCodecs<ActivateTrapNetworkEventCodec>();

    SystemRegistry& systems = BattleSystems();
    AddTrapSpawnSystems(systems);
    AddTrapActivationSystems(systems);
    AddTrapReplicationSystems(systems);
}

} // namespace Orvane::Battle
