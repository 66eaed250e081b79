/*
 * Ties the maze states and the events that change them to fixed GUIDs, under which they travel to
 * and from the meta store.
 */
#include "state/maze/module.h"

#include "platform/base/types/registry.h"
#include "state/maze/maze_progress_state.h"
#include "state/maze/maze_season_progress_state.h"

namespace Orvane::State {

void RegisterMazeStateTypes(Module& module) {
    // A GUID must stay with its type: under a new one, the type no longer matches data sent under
    // the old.
    module.Add<MazeProgressState>("3F7A8B9C-D1E2-4F3A-B5C6-D7E8F9A0B1C2");
    module.Add<MazeFloorOpenedEvent>("4A8B9C0D-E2F3-5A4B-C6D7-E8F9A0B1C2D3");
    module.Add<MazeFloorRecordChangedEvent>("76796697-2785-410A-858D-8FCA7948D6CE");
    module.Add<MazeFloorRollbackEvent>("7CA0292E-73B7-4866-9A40-1C56FF360E08");

    // Having a GUID also gets this state a default load handler, and so a place in the start-up
    // request.
    module.Add<MazeSeasonProgressState>("06897DE3-137D-4D35-B0F2-EEEBCA8C9806");
    module.Add<MazeSeasonRewardsChangedEvent>("9786BD01-AE0A-4E96-A823-955A2CE1FDA3");
    module.Add<MazeSeasonCompletedEvent>("DCD6992F-AE67-4168-A14F-B0463EE8A5CE");
    module.Add<MazeSeasonRewardsCollectedEvent>("6A0FD3F8-26B9-46A7-9D5C-18DE9157249E");
}

} // namespace Orvane::State
