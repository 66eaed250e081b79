#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/core/maze/maze_components.h"
#include "battle/core/maze/maze_templates.h"
#include "core/ids/ids.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene_object.h"
#include "relay/network_client.h"
#include "support/backend/backend_room_member.h"
#include "support/container/heard.h"

namespace Orvane::Rules {
class MazeFloorState;
} // namespace Orvane::Rules

namespace Orvane::Testing {

// The member of a floor's room that computes its stages. Each stage is a room's world of its own: the stage's rooms
// and arenas from its configuration, and the floor and its timer from the floor's state, which goes on from stage to
// stage. There it runs the game's own rules: the waves, the stage's end, the cards' pause, resurrections and the altar.
// A player's vote for the way on moves the room to the next stage; the altar of a cleared floor ends it.
//
// The stage's units walk on the navigation mesh of the process, which a client of the process on the stage shares.
class MazeFloorMember final : public RoomMember {
public:
    // Told the floor time at which the altar of a cleared floor was used.
    using Completion = std::function<void(float duration)>;

    MazeFloorMember(BackendRules& rules, Ref<Relay::NetworkClient> client, std::uint16_t floorIndex,
                    std::vector<Core::LocationId> stages, Completion completed);

    // The index of the stage that its world computes.
    int StageIndex() const { return stageIndex; }

    // Tells the room how the floor went, on the floor's object, as soon as the stage's world has made it.
    void ReportFloorCompleted(const Battle::MazeFloorCompletedList& results);

private:
    void BuildStage(int index);
    void PrepareBattle(SceneObject& battle) override;
    void PrepareWorld(Ecs::World& opened) override;
    void OnFrame() override;
    void TryReport();

    std::vector<Core::LocationId> stages;
    Completion completed;
    Ref<Rules::MazeFloorState> state;
    int stageIndex = -1;
    Handle<Heard<Battle::CompleteMazeFloorRequest>> heardRequests;
    std::optional<Battle::MazeFloorCompletedList> report;
};

} // namespace Orvane::Testing
