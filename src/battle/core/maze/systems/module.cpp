/*
 * Joins the maze to the battle: registers the codecs for the maze's records and network events
 * with Relay, then adds the maze's four sets of systems to the shared battle registry.
 */
#include "battle/core/maze/systems/module.h"

#include "battle/core/maze/maze_components.h"
#include "battle/core/maze/maze_templates.h"
#include "battle/core/maze/systems/registration.h"
#include "battle/core/replication/native_list_codec.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {
namespace {

using MazeFloorTimerPauseCodec = Relay::RecordCodec<MazeFloorTimerPause>;
using MazeFloorCompletedCodec = Relay::RecordCodec<MazeFloorCompleted>;
using MazeFloorCompletedListCodec = NativeListCodec<MazeFloorCompletedList>;
using MazeResurrectNetworkEventCodec = Relay::RecordCodec<MazeResurrectNetworkEvent>;
using DebugCompleteMazeNetworkEventCodec = Relay::RecordCodec<DebugCompleteMazeNetworkEvent>;

} // namespace

void RegisterMazeBattleTypes(Module&) {
    // MazeFloorCompleted has a codec both as a single record and as a list. A new record or event
    // that travels through Relay needs its codec added here as well.
    Relay::RegisterCodecs<MazeFloorTimerPauseCodec, MazeFloorCompletedCodec, MazeFloorCompletedListCodec,
                          MazeResurrectNetworkEventCodec, DebugCompleteMazeNetworkEventCodec>();

    SystemRegistry& systems = BattleSystems();
    AddMazeStageSystems(systems);
    AddMazeTimerSystems(systems);
    AddMazeAbilitySystems(systems);
    AddMazeReplicationSystems(systems);
}

} // namespace Orvane::Battle
