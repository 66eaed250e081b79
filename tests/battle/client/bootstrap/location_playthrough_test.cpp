/*
 * Plays a location through as a player would: from the terminal that opens the gate to the final
 * chest, to a rank door and out by the exit, and in a network battle with a second member. The
 * fixture fills in the location's entry before entering, since the rooms, parts and rewards are
 * taken from it on loading. Results are read from the stored progress, from a component that
 * records events, and from what the relay passes to the partner.
 */
#include <vector>

#include "battle/core/attacks/attack_components.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/spawn_network_events.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "battle/locations/progress/final_container.h"
#include "battle/locations/scene/location_groups.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "model/battle/player_in_game_state.h"
#include "model/battle/spawn_requests.h"
#include "model/locations/location_events.h"
#include "model/locations/location_opponents_progress.h"
#include "model/locations/location_progress_state.h"
#include "model/match/battle_ticket.h"
#include "platform/animation/module.h"
#include "platform/base/math/vector.h"
#include "platform/render/module.h"
#include "relay/network_client.h"
#include "rules/battle/room_terminal_registry.h"
#include "rules/locations/room_config.h"
#include "state/classes/player_class_state.h"
#include "support/location/location_test_fixture.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Battle {

namespace {

struct LocationScreens final : ObjectComponent {
    void OnExit(const Model::LocationExitEvent&) { ++Exits; }
    // Keeps each report in order, so a test can check both how many came and what they said.
    void OnDoor(const Model::PlayerEnterInLocationPartDoorZoneEvent& door) { Doors.push_back(door.IsOpenToPlayer); }

    int Exits = 0;
    std::vector<bool> Doors;

    ORVANE_HANDLERS(OnExit, OnDoor)
};

struct LocationPlaythrough : Testing::LocationTest {
    LocationPlaythrough() : LocationTest({&Render::RegisterRenderTypes, &Animation::RegisterAnimationTypes}) {
        Configure<Rules::RoomTerminalRegistry>(R"({"1": {"InteractionConfig": {"InteractionId": 1, "TickCount": 1}}})");
        YardEntry.LogicReference = "locations/vault_logic";
        YardEntry.FinalRewardConfig = {.FinalContainerId = Core::FinalContainerGradeId(1),
                                       .GeneratorGroupId = Core::GeneratorGroupId(1)};
        YardEntry.LocationParts = {{.Id = 2, .RequiredRank = 5}};
        // The terminal at z = 3 is on the near side of the gate and the room's one unit, at z = 9,
        // beyond it. That unit counts towards the progress.
        YardEntry.Rooms = {Testing::ReadEntry<Rules::RoomConfig>(R"({"Id": 1, "IsLocked": true,
            "Terminal": {"TerminalId": 1, "Position": {"z": 3}},
            "Spawners": [{"InstanceId": 1, "UnitId": 1, "Position": {"z": 9}, "IncludeInLocationProgress": true}]})")};
    }

    // Lets go of the stick and waits a little, so that the position is read when the player has
    // come to rest.
    void Walk(const Vector2& direction, double seconds) const {
        Stick->Value = direction;
        StepFor(seconds);
        Stick->Value = {};
        StepFor(0.2);
    }
};

TEST_F(LocationPlaythrough, FromTheLockedGateToTheFinalChest) {
    Enter();
    Walk({0, 1}, 2);
    // Two seconds of walking end at the shut gate, short of z = 5.5. The later check for more than
    // 6.5 shows that it has opened.
    EXPECT_LT(PositionOf(PlayerUnit()).z, 5.5);
    EXPECT_FALSE(World().Get<AttackTarget>(PlayerUnit()).HasTarget);

    PressInteract();
    StepFor(1.5);
    const auto progress = store->Get<Model::LocationProgressState>();
    // One opponent in all and none beaten yet; the kill turns this into {1, 1}.
    EXPECT_EQ(progress->Progress, (Model::LocationOpponentsProgress{1, 0}));

    HoldAttack(true);
    // No walking is asked for: the held attack takes the player through the gate to the unit, and
    // its death brings the final container.
    StepUntil([&] { return World().HasSingleton<FinalContainerState>(); });
    EXPECT_GT(PositionOf(PlayerUnit()).z, 6.5);
    EXPECT_EQ(progress->Progress, (Model::LocationOpponentsProgress{1, 1}));

    Leave();
    // The state was fetched before leaving and is read again here, now back at its defaults.
    EXPECT_EQ(progress->Progress, Model::LocationOpponentsProgress());
}

TEST_F(LocationPlaythrough, ToARankDoorAndIntoTheExit) {
    Enter();
    const auto screens = Spawn<LocationScreens>(Logic().GetComponentInChildren<LocationPartGroup>());
    Walk({0, -1}, 2);
    // Exactly one report, and the door is shut to this player, as the part asks for rank 5.
    EXPECT_EQ(screens->Doors, std::vector{false});

    Walk({0, 1}, 2);
    Walk({-1, 0}, 2.4);
    StepFor(1);
    // Standing on in the exit for a second must not report it again.
    EXPECT_EQ(screens->Exits, 1);
}

TEST_F(LocationPlaythrough, InANetworkBattleThePlayerWaitsForTheRoomAndReachesTheOthers) {
    const Ref<Relay::NetworkClient> partner = RelayServer().Join();
    // The ticket already in the group is taken out first, so that the one with the relay's member
    // id replaces it. All of this comes before entering, as the battle joins with it.
    group->Undefine(*group->Cast<Model::BattleTicket>());
    const Ref<Relay::NetworkClient> client = RelayServer().Connect(RelayServer().AddMember());
    group->Define(Model::BattleTicket{.MemberId = client->MemberId});
    group->Define(client);
    Enter();
    // Entering alone doesn't start the calculation in a network battle.
    EXPECT_FALSE(World().HasSingleton<IsCalculatingAllowed>());

    const Relay::NetworkObjectId id = World().Get<Replica>(PlayerUnit()).NetworkObject.ObjectId;
    // The partner's side must hear of the player's object under the same id that the player's
    // entity holds.
    EXPECT_TRUE(RelayServer().Receive(*partner).GetCreatedObjectsInCurrentUpdate().Contains(id));
    store->Dispatch(Model::PlayerNetworkObjectIdChangedEvent{.Id = id});
    group->Send(Model::SpawnUnitRequest{.UnitId = Dummy, .Position = {1, 0, 2}, .ScenarioId = 3});
    const auto requests = RelayServer().Receive(*partner).GetEvents<ScenarioSpawnUnitNetworkEvent>(
        ScenarioSpawnUnitNetworkEvent::EventId);
    // Stops the test here if nothing came, since the next lines read the first element.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].ObjectId, id);
    EXPECT_EQ(requests[0].Data.Position, Vector3(1, 0, 2));
    Leave();
}

} // namespace

} // namespace Orvane::Battle
