#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/core/maze/maze_templates.h"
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
class MazeFloorMember;

// The maze as a backend runs it, by the game's own rules: the way into a floor, with its three stages drawn from the
// biomes open at that floor and a seat in a room of a relay of its own; and the end of the floor as the member that
// computes it reports it, stored as the shared rules store it together with the floor's reward by the shared reward
// rule, so that a client lost on the way can neither lose it nor have it twice. The reward's call answers with what
// the run's end gave; what the client says of the run counts only for a give-up, which the floor's computation does not
// see, and a call for a run that has not ended is refused. The season's reward is collected by the shared rule too.
//
// The member that computes a floor takes the room's other seat. When the stages are fought, it is a `MazeFloorMember`:
// the stages' arenas, timer, resurrections and ways on are computed by the game's rules, and the altar ends the floor.
// Otherwise, as in a process that runs no frames, it only puts up the floor's object with its index and stages, and a
// test says when the floor ends and how long it took.
// Ask for it after the modules are registered, with the sample game's content mounted.
class BackendMaze final {
public:
    explicit BackendMaze(TestBackend& backend);
    ~BackendMaze();

    struct FloorRun {
        std::uint16_t FloorIndex = 0;
        std::vector<Core::LocationId> Stages;
        Relay::ConnectionParameters Seat;
        // The room's member that computes the floor, and the floor's object in the room.
        Ref<Relay::NetworkClient> Member;
        // The floor's object, when the stages are not fought.
        Relay::NetworkObjectId Floor;
        // The member's battle worlds, when they are.
        std::unique_ptr<MazeFloorMember> Fight;
        // Set once the floor's computation, or a give-up, has ended it; its reward is given then.
        std::optional<Rules::MazeFloorCompletionResult> Result;
        std::optional<Rules::MazeFloorRewards> Rewards;
    };

    // The run that the player was let into last. It keeps its room until the next entrance, so that the player can
    // read the floor's result there.
    const FloorRun* RunOf(Core::UserId user) const;

    // What the computing member reports when the player has used the last stage's altar `duration` seconds of floor
    // time after the start: the result by the shared rules, stored with the floor opened, the record and the reward.
    // The member tells the room the result on the floor's object, as the member of a network battle does.
    Rules::MazeFloorCompletionResult CompleteFloor(Core::UserId user, float duration);

    // When set, the member clears each floor as soon as the player is let in, in this many seconds of floor time.
    std::optional<float> EndsEachFloorIn;
    // Whether the member fights the stages of the floors let in from now on. It takes the frame loop, and the scene
    // of each stage loaded in this process for its navigation mesh: a client of this process on the floor.
    bool FightsTheStages = false;

    // The relay of the floors' rooms.
    LoopbackRelay& Relay() { return *relay; }

    // Floor runs let in, floors ended by the computation, and runs rewarded (those and the give-ups).
    int Entered = 0;
    // The floor of each run let in, in order.
    std::vector<std::uint16_t> EnteredFloors;
    int Completed = 0;
    int Rewarded = 0;
    // The calls for the season's reward that the backend answered.
    int SeasonRewardsCollected = 0;
    // What each run's reward gave, as the rule's results say.
    std::vector<Rules::MazeFloorRewards> Rewards;
    // The runs that opened the next floor: those whose rewards hold items.
    int FloorsOpened() const;

private:
    void ServeEntrance();
    void ServeRewards();
    void ServeSeasonReward();
    // The run is over; its room stays for whoever is still in it.
    void Leave(Core::UserId user);
    bool HoldsTheFee(Core::UserId user, std::uint16_t floor);
    // Writes the floor's object, by the world that fights it, or by hand.
    void PutUpTheFloor(Core::UserId user, FloorRun& run);
    void Tell(FloorRun& run, const Battle::MazeFloorCompletedList& results);
    void Reward(Core::UserId user, FloorRun& run, const Rules::MazeFloorCompletionResult& result,
                const StoreEvents& progress);

    TestBackend& backend;
    std::unique_ptr<LoopbackRelay> relay;
    Ref<Rules::MazeLocationsProvider> locations;
    std::map<Core::UserId, FloorRun> runs;
    // The members of the rooms of runs that are over, whose players may still be there.
    std::vector<Ref<Relay::NetworkClient>> retired;
};

// Makes the player one of the sample game's first class, as the first start does; a floor's reward goes to the class.
void ChooseTheFirstClass(TestBackend& backend, Core::UserId user);

} // namespace Orvane::Testing
