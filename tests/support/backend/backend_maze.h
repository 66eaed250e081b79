#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "relay/network_client.h"
#include "rules/maze/maze_completion_utils.h"
#include "rules/maze/maze_rewards_service.h"
#include "support/backend/test_backend.h"

namespace Orvane::Rules {
class MazeLocationsProvider;
}

namespace Orvane::Testing {

class LoopbackRelay;

// The maze as a backend runs it, by the game's own rules: the way into a floor, with its three stages drawn from the
// biomes open at that floor and a seat in a room of a relay of its own; the end of the floor as the member that
// computes it reports it, stored as the shared rules store it; and the floor's reward by the shared reward rule, once
// for each floor run that ended. A reward without an ended run of that floor is refused, and what the client says of
// the run counts only for a give-up, which the floor's computation does not see.
// Ask for it after the modules are registered, with the sample game's content mounted.
class BackendMaze final {
public:
    explicit BackendMaze(TestBackend& backend);
    ~BackendMaze();

    struct FloorRun {
        std::uint16_t Floor = 0;
        std::vector<Core::LocationId> Stages;
        Relay::ConnectionParameters Seat;
        // Set once the floor's computation has ended it.
        std::optional<Rules::MazeFloorCompletionResult> Result;
    };

    // The run that the player was let into last and has not been rewarded for.
    const FloorRun* RunOf(Core::UserId user) const;

    // What the computing member reports when the player has used the last stage's altar `duration` seconds of floor
    // time after the start: the result by the shared rules, and the floor opened and the record stored in one change.
    Rules::MazeFloorCompletionResult CompleteFloor(Core::UserId user, float duration);

    // Floor runs let in, floors ended, and rewards given.
    int Entered = 0;
    int Completed = 0;
    int Rewarded = 0;
    // What the rewards gave, as their results say.
    std::vector<Rules::MazeFloorRewards> Rewards;

private:
    void ServeEntrance();
    void ServeRewards();
    Rules::MazeFloorCompletionResult ResultToReward(Core::UserId user, std::uint32_t floor, std::int32_t deathStage);

    TestBackend& backend;
    std::unique_ptr<LoopbackRelay> relay;
    Ref<Rules::MazeLocationsProvider> locations;
    std::map<Core::UserId, FloorRun> runs;
};

} // namespace Orvane::Testing
