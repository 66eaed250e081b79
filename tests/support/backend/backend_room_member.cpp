/*
 * Builds, fills and tears down the battle world that a room's member computes. Open makes the
 * ground, the scene objects and the world, and starts the authority on it; the frame callback asks
 * for the rooms to be filled once a player's unit exists; Leave and the destructor both end in
 * Close.
 */
#include "support/backend/backend_room_member.h"

#include "battle/core/movement/movement_components.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/systems/module.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/units/blueprints/unit_blueprint_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/core/world/ecs_world.h"
#include "battle/core/world/location_parameters.h"
#include "battle/core/world/systems/ecs_world_initializer.h"
#include "battle/locations/rooms/location_rooms.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene.h"
#include "rules/locations/location_registry.h"
#include "support/backend/backend_rules.h"
#include "support/backend/location_ground.h"

namespace Orvane::Testing {

using namespace Battle;

RoomMember::RoomMember(BackendRules& rules, Ref<Relay::NetworkClient> client, std::string_view kind)
    : rules(rules), client(std::move(client)), kind(kind) {
    frames = FrameLoop::Subscribe(Phase::EarlyUpdate, Action([this] {
                                      FillOnceAPlayerIsThere();
                                      OnFrame();
                                  }));
}

RoomMember::~RoomMember() {
    // The frame callback ends first, so that no frame reaches a member being closed.
    frames = {};
    Close();
}

// Expects no world to be open: the handles of the last one would be overwritten without being
// destroyed.
void RoomMember::Open(Core::LocationId location) {
    const Rules::LocationEntry& entry = rules.Get<Rules::LocationRegistry>()->Get(location);
    ground = LayTheGroundOf(entry);

    const Ref<SceneObject> made = SceneObject::CreateDetached(fmt::format("{0}: {1}", kind, entry.Name));
    const Handle<GameGroup> game = made->AddComponent<GameGroup>();
    const Ref<SceneObject> battleObject = SceneObject::CreateDetached("Battle");
    const Handle<BattleGroup> battle = battleObject->AddComponent<BattleGroup>();
    PrepareBattle(*battleObject);
    battleObject->SetParent(made.Get());
    Scenes::KeepAcrossLoads(*made);
    root = Handle<SceneObject>(made.Get());

    const auto initializer = MakeRef<EcsWorldInitializer>(MakeRef<UnitBlueprintComponents>());
    initializer->IsConnectedToServer = true;
    initializer->Registries = rules.Registries();
    initializer->Groups = {Handle<GroupComponent>(game.Get()), Handle<GroupComponent>(battle.Get())};
    world = initializer->CreateWorld(fmt::format("{0}:{1}", kind, entry.Name));
    PrepareWorld(*world);
    battle->Define(MakeRef<EcsWorld>(world));
    CreateNetworkClientEntity(*world, client);
    StartNetworkUpdates(*world);
    // Built on the world made above, so it must be replaced with each world and reset before that
    // world is disposed.
    authority.emplace(*world);
    authority->OpenMatch(location);

    world->CreateEntityWith(LocationParameters{location, entry.LocationKind, entry.MatchType});
    world->CreateEntityWith(NavMeshOffset{});
    world->CreateEntityWith(AllowNavColliders{});
    world->CreateEntityWith(LocationRooms{entry.Rooms, nullptr, nullptr});
    isFilled = false;
}

void RoomMember::Leave() {
    // Deleting needs the authority, which Close resets, and the client is updated while the world
    // still exists.
    authority->DeleteOwnObjects();
    client->Update();
    Close();
}

void RoomMember::Close() {
    // The authority goes before the world it was built on. Each part is checked, so closing twice,
    // or without ever having opened, does nothing.
    authority.reset();
    if (world) {
        world->Dispose();
        world = nullptr;
    }
    if (root) {
        root->Destroy();
        root = nullptr;
    }
    if (ground) {
        ground->Destroy();
        ground = nullptr;
    }
    isFilled = false;
}

void RoomMember::FillOnceAPlayerIsThere() {
    // The flag limits this to one request for each opened world; without it every frame with a
    // player would reset the location again.
    if (world && !isFilled && Ecs::Query<Ecs::With<Player, UnitTag>>(*world).Count() > 0) {
        world->CreateEntityWith(ResetLocationRequest{});
        isFilled = true;
    }
}

} // namespace Orvane::Testing
