#pragma once

#include <optional>

#include "battle/core/match/stage_switch_state.h"
#include "battle/core/maze/maze_templates.h"
#include "core/ids/ids.h"
#include "platform/ecs/world.h"
#include "relay/network_object.h"

namespace Orvane::Testing {

// Stands in for the member that computes the shared world of a network battle, which is no part of the client.
//
// It takes a world that has joined the room, and lets the client's own rules run there: whatever rooms, arenas or maze
// floor a test puts into that world reach the other members. It also answers their requests: to spawn a unit or an
// ally, to reset the location, to remove the allies, to count a resurrection in the maze, to move to another stage, and
// its pings.
class ComputingMember {
public:
    // The world needs the systems of spawning, allies, the maze and the match.
    explicit ComputingMember(Ecs::World& world);

    Ecs::World& World() const { return world; }

    // Creates the match object. A vote moves the match on a while after every player has accepted it, and ends without
    // a move once its time runs out.
    void OpenMatch(Core::LocationId stage);

    // The stage that the last vote to say yes has moved the match to.
    std::optional<Core::LocationId> AgreedStage() const;

    // Deletes the relay objects of this world and the match's, as a member that leaves the stage does.
    void DeleteOwnObjects() const;

    // Tells the members how the floor of this world went.
    void ReportFloorCompleted(const Battle::MazeFloorCompletedList& results) const;

private:
    Ecs::World& world;
};

} // namespace Orvane::Testing
