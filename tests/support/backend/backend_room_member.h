#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ids/ids.h"
#include "platform/base/signal.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene_object.h"
#include "relay/network_client.h"
#include "support/computing_member/computing_member.h"

namespace Orvane::Testing {

class BackendRules;

// The member of a room that computes its shared world, as the room's server does. The world is a battle world without
// drawing, made as a location makes it: the location's rooms from its configuration, with their mines, arenas and
// units, on the navigation mesh that the location's scene lays. It joins the room as `ComputingMember` joins and runs
// the game's own rules there, so that what one player does to a mine or a foe every player of the room sees.
//
// A kind of room opens a location's world, adds what it needs of its own through `PrepareBattle` and `PrepareWorld`,
// and may close it to open another. The rooms of an open world wait for its first player before they are filled. It
// takes the process's frame loop to run.
class RoomMember {
public:
    RoomMember(const RoomMember&) = delete;
    RoomMember& operator=(const RoomMember&) = delete;

    Ecs::World& World() const { return *world; }
    Relay::NetworkClient& Client() const { return *client; }
    // Whether a player has come to the open world and its rooms were filled.
    bool IsFilled() const { return isFilled; }

protected:
    // `kind` names the member's objects and worlds, as "Farm room member".
    RoomMember(BackendRules& rules, Ref<Relay::NetworkClient> client, std::string_view kind);
    virtual ~RoomMember();

    // Makes the world of this location, on a root of its own that survives the client's loads and whose groups see
    // nothing of the client's, and opens its match in the room.
    void Open(Core::LocationId location);
    // The room forgets the open world: its objects go, as those of a member that leaves it, and the world with them.
    void Leave();
    bool IsOpen() const { return static_cast<bool>(world); }

    BackendRules& GameRules() const { return rules; }
    ComputingMember& Authority() { return *authority; }

    // Before the world is made, on the battle's object, which its group is.
    virtual void PrepareBattle(SceneObject& battle) { (void)battle; }
    // Once the world is made, before the battle takes it.
    virtual void PrepareWorld(Ecs::World& opened) { (void)opened; }
    // Each frame, once the open world's rooms are filled if a player has come.
    virtual void OnFrame() {}

private:
    void Close();
    void FillOnceAPlayerIsThere();

    BackendRules& rules;
    Ref<Relay::NetworkClient> client;
    std::string kind;
    Handle<SceneObject> root;
    Handle<SceneObject> ground;
    Ref<Ecs::World> world;
    std::optional<ComputingMember> authority;
    bool isFilled = false;
    ScopedSubscription frames;
};

} // namespace Orvane::Testing
