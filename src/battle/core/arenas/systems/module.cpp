/*
 * Makes arenas known to the program: codecs for the data that is sent, the authoring components
 * for scenes, and the three sets of battle systems.
 */
#include "battle/core/arenas/systems/module.h"

#include "battle/core/arenas/arena_authoring.h"
#include "battle/core/arenas/arena_components.h"
#include "battle/core/arenas/arena_template.h"
#include "battle/core/arenas/systems/registration.h"
#include "platform/base/types/registry.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {

void RegisterArenaTypes(Module& module) {
    using ArenaStateCodec = Relay::RecordCodec<ArenaState>;
    using ArenaCompletedNetworkEventCodec = Relay::RecordCodec<ArenaCompletedNetworkEvent>;
    // Both types cross the network in the replication systems, as a structure field and as an
    // event.
    Relay::RegisterCodecs<ArenaStateCodec, ArenaCompletedNetworkEventCodec>();
    module.Add<ArenaGroup, ArenaWaveGroup, ArenaConfigAuthoring>();

    SystemRegistry& systems = BattleSystems();
    AddArenaProgressSystems(systems);
    AddArenaWaveSystems(systems);
    AddArenaReplicationSystems(systems);
}

} // namespace Orvane::Battle
