#pragma once

#include <optional>

#include "core/ids/ids.h"
#include "platform/base/signal.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene_object.h"
#include "relay/network_client.h"
#include "support/computing_member/computing_member.h"

namespace Orvane::Testing {

class BackendRules;

// The member of a farm's room that computes its shared world, as the room's server does. The world is a battle world
// without drawing, made as a location makes it: the farm's rooms from its configuration, with their mines and units, on
// the navigation mesh that the farm's scene lays. It joins the room as `ComputingMember` joins and runs the game's own
// rules there, so that what one player does to a mine or a foe every player of the room sees.
//
// The room's world waits for its first player before it fills its rooms. It takes the process's frame loop to run.
class FarmRoomMember {
public:
    FarmRoomMember(BackendRules& rules, Ref<Relay::NetworkClient> client, Core::LocationId location);
    FarmRoomMember(const FarmRoomMember&) = delete;
    FarmRoomMember& operator=(const FarmRoomMember&) = delete;
    ~FarmRoomMember();

    Ecs::World& World() const { return *world; }
    Relay::NetworkClient& Client() const { return *client; }
    // Whether a player has come and the rooms were filled.
    bool IsFilled() const { return isFilled; }

private:
    void OnFrame();
    bool HasAPlayer() const;

    Ref<Relay::NetworkClient> client;
    Handle<SceneObject> root;
    Handle<SceneObject> ground;
    Ref<Ecs::World> world;
    std::optional<ComputingMember> authority;
    bool isFilled = false;
    ScopedSubscription frames;
};

} // namespace Orvane::Testing
