#include "client/maze/module.h"

#include "client/maze/maze_entrance_controllers.h"
#include "platform/base/types/registry.h"
#include "relay/codecs/codec_registry.h"
#include "services/rooms/room_services.h"

namespace Orvane::Client::Maze {

void RegisterMazeClientTypes(Module& module) {
    module.Add<OnlineMazeEntranceController, NoServerMazeEntranceController>();
}

} // namespace Orvane::Client::Maze
