#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/core/maze/maze_components.h"
#include "battle/core/maze/maze_templates.h"
#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "platform/base/signal.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene_object.h"
#include "relay/network_client.h"
#include "support/computing_member/computing_member.h"
#include "support/container/heard.h"

namespace Orvane::Rules {
class MazeFloorState;
struct LocationEntry;
} // namespace Orvane::Rules

namespace Orvane::Testing {

class BackendRules;

// The member of a floor's room that computes its stages, as the room's server does. Each stage is a battle world of its
// own, without drawing, made as a location makes it: the stage's rooms and arenas from its configuration, its units on
// the navigation mesh that the stage's scene lays, and the floor and its timer from the floor's state, which goes on
// from stage to stage. The world joins the room as `ComputingMember` joins, and runs the game's own rules there: the
// waves, the stage's end, the cards' pause, resurrections and the altar. A player's vote for the way on moves the room
// to the next stage; the altar of a cleared floor ends it.
//
// The stage's navigation is read from its scene, and its units walk on the mesh of the process, which a client of the
// process on the stage shares. A stage waits for its first player before it fills its rooms. It takes the process's
// frame loop to run.
class MazeFloorMember {
public:
    // Told the floor time at which the altar of a cleared floor was used.
    using Completion = std::function<void(float duration)>;

    MazeFloorMember(BackendRules& rules, Ref<Relay::NetworkClient> client, std::uint16_t floorIndex,
                    std::vector<Core::LocationId> stages, Completion completed);
    MazeFloorMember(const MazeFloorMember&) = delete;
    MazeFloorMember& operator=(const MazeFloorMember&) = delete;
    ~MazeFloorMember();

    // The index of the stage that its world computes.
    int StageIndex() const { return stageIndex; }
    Ecs::World& World() const { return *world; }

    // Tells the room how the floor went, on the floor's object, as soon as the stage's world has made it.
    void ReportFloorCompleted(const Battle::MazeFloorCompletedList& results);

private:
    void BuildStage(int index);
    void EndStage();
    void OnFrame();
    void TryReport();
    bool HasAPlayer() const;

    BackendRules& rules;
    Ref<Relay::NetworkClient> client;
    std::vector<Core::LocationId> stages;
    Completion completed;
    Ref<Rules::MazeFloorState> state;
    int stageIndex = -1;

    Handle<SceneObject> root;
    Handle<SceneObject> ground;
    Ref<Ecs::World> world;
    std::optional<ComputingMember> authority;
    Handle<Heard<Battle::CompleteMazeFloorRequest>> heardRequests;
    bool isFilled = false;
    std::optional<Battle::MazeFloorCompletedList> report;
    ScopedSubscription frames;
};

} // namespace Orvane::Testing
