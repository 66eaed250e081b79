/*
 * Registers everything the rooms need: the two authoring components with the module, the codec of
 * the terminal event with the relay, and the room and replication systems with the shared battle
 * systems.
 */
#include "battle/locations/rooms/systems/module.h"

#include "battle/locations/rooms/room.h"
#include "battle/locations/rooms/systems/registration.h"
#include "battle/locations/rooms/systems/room_authoring.h"
#include "platform/base/types/registry.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {

void RegisterRoomTypes(Module& module) {
    using ActivateTerminalNetworkEventCodec = Relay::RecordCodec<ActivateTerminalNetworkEvent>;

    module.Add<RoomAuthoring, LocalUnitSpawnersController>();
    Relay::RegisterCodecs<ActivateTerminalNetworkEventCodec>();

    AddRoomSystems(BattleSystems());
    AddRoomReplicationSystems(BattleSystems());
}

} // namespace Orvane::Battle
