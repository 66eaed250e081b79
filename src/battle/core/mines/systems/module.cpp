/*
 * Hooks the mine feature into the game in one call: the authoring type goes to the module, the
 * codecs to Relay, and two groups of systems to the registry that BattleSystems() returns. The
 * codec aliases and the authoring class can be named only in this file, so RegisterMineTypes is
 * the way in for all of them.
 */
#include "battle/core/mines/systems/module.h"

#include "battle/core/mines/mine_components.h"
#include "battle/core/mines/mine_network_events.h"
#include "battle/core/mines/systems/registration.h"
#include "battle/core/replication/native_list_codec.h"
#include "battle/core/spawning/spawn_parent_authoring.h"
#include "platform/base/types/registry.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {
namespace {

class MineSpawnParentAuthoring final : public SpawnParentAuthoring<MineSpawnParent> {};

using OpenMineNetworkEventCodec = Relay::RecordCodec<OpenMineNetworkEvent, &OpenMineNetworkEvent::User>;
using MineOpenedNetworkEventCodec = Relay::RecordCodec<MineOpenedNetworkEvent>;
using MinerBufferElementCodec = Relay::RecordCodec<MinerBufferElement, &MinerBufferElement::MinerId>;
using MinerListCodec = NativeListCodec<MinerList>;

} // namespace

void RegisterMineTypes(Module& module) {
    module.Add<MineSpawnParentAuthoring>();
    Relay::RegisterCodecs<OpenMineNetworkEventCodec, MineOpenedNetworkEventCodec, MinerBufferElementCodec,
                          MinerListCodec>();

    // The registry is held by reference, so both calls below add to the one shared by the battle.
    SystemRegistry& systems = BattleSystems();
    AddMineSystems(systems);
    AddMineReplicationSystems(systems);
}

} // namespace Orvane::Battle
