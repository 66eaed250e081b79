/*
 * Checks the list of players whom the local player has met. The first fixture fills UnitStates by
 * hand and spawns a RecentPlayerController on a unit's own group, so the controller can find the
 * unit by its id. The second runs a shown location and lets a mate's unit enter and leave through
 * the world. In both, the results are read from RecentPlayersState: the map of met players, the
 * ids of the current location and the ids of battle mates.
 */
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/hud/module.h"
#include "battle/render/hud/recent_players/recent_players.h"
#include "core/container/group_component.h"
#include "model/match/battle_ticket.h"
#include "support/container/container_test_fixture.h"
#include "support/shown_location/shown_location.h"
#include "support/time/test_time.h"

namespace Orvane::Battle {
namespace {

const Relay::NetworkObjectId Ann = Relay::NetworkObjectId::CreateMemberObjectId(2, 1, 1);
const Relay::NetworkObjectId Wolf = Relay::NetworkObjectId::CreateRoomObjectId(30);
const Core::UserId AnnsAccount{Guid::Parse("0b7c1a52-3f0e-4d4b-9a44-0c1d2e3f4a5b")};

struct RecentPlayers : Testing::ContainerTest {
    // The unit states are filled before they are handed to the store. Ann gets an account, a name
    // and a class, while Wolf is only created and keeps a default UserId, standing for a unit with
    // no account behind it.
    RecentPlayers() {
        TypeRegistry::AddModule("orvane.battle.render.hud", &RegisterHudTypes);
        DefineNew<Testing::TestTime>();
        units = MakeRef<UnitStates>();
        UnitState& ann = units->LookupRef().GetOrCreateRef(Ann);
        ann.UserId = AnnsAccount;
        ann.UnitName = FixedString128Bytes("Ann");
        ann.ClassData = {.Id = Core::ClassId(5), .Level = 3};
        units->LookupRef().GetOrCreateRef(Wolf);
        store->Dispatch(InitializeState(units), InitializeState::Of<RecentPlayersState>());
    }

    // The id is defined on the unit's group before the controller is spawned on the same object,
    // so the controller finds it there when it starts. The two frames give it time to record the
    // meeting.
    Handle<RecentPlayerController> Meet(const Relay::NetworkObjectId& id) {
        const Handle<GroupComponent> unit = Spawn<GroupComponent>(group);
        unit->Define(id);
        const Handle<RecentPlayerController> controller = Spawn<RecentPlayerController>(&unit->Owner());
        StepFrames(2);
        return controller;
    }

    const RecentPlayersState& Recent() const { return *store->Get<RecentPlayersState>(); }

    Ref<UnitStates> units;
};

TEST_F(RecentPlayers, RememberWhomThePlayerMetAndWhenTheyLeft) {
    const Handle<RecentPlayerController> ann = Meet(Ann);
    Meet(Wolf);
    // Two units were met but one entry is expected: Wolf has no account to be remembered by.
    ASSERT_EQ(Recent().RecentPlayersStateMap.Count(), 1);
    const RecentPlayerState& met = Recent().RecentPlayersStateMap.At(AnnsAccount);
    EXPECT_EQ(met.UnitName, "Ann");
    EXPECT_EQ(met.ClassData.Level, 3);
    EXPECT_FALSE(met.IsDisconnected);
    EXPECT_TRUE(Recent().CurrentLocationUserIds.Contains(AnnsAccount));
    // In local play there is no battle of members to remember.
    EXPECT_TRUE(Recent().BattleLocationUserIds.empty());

    // No frame is stepped after this, so switching the object off must mark the player as gone at
    // once.
    ann->Owner().SetActive(false);
    const RecentPlayerState& left = Recent().RecentPlayersStateMap.At(AnnsAccount);
    EXPECT_TRUE(left.IsDisconnected);
    EXPECT_NE(left.DisconnectTime, DateTime());
}

TEST_F(RecentPlayers, InABattleOfMembersAlsoRememberThemAsMates) {
    // The ticket with its member id is defined on the outer group before anybody is met; it is
    // what makes this a battle of members, in contrast to the test above.
    group->Define(Model::BattleTicket{.MemberId = 1});
    Meet(Wolf);
    Meet(Ann);
    // Wolf was met first, yet is not among the mates: a battle of members does not lift the need
    // for an account.
    EXPECT_EQ(Recent().BattleLocationUserIds, (std::vector{AnnsAccount}));
    EXPECT_TRUE(Recent().CurrentLocationUserIds.Contains(AnnsAccount));
}

TEST_F(RecentPlayers, KeepEachBattleMateOnceTheLatestLast) {
    RecentPlayersState state;
    const Core::UserId other{Guid::Parse("1b7c1a52-3f0e-4d4b-9a44-0c1d2e3f4a5b")};
    // The events are applied to a bare state, without the store. The list goes from Ann, to Ann
    // and other, to other and Ann: adding a known id moves it to the end instead of repeating it.
    RecentBattleUserAddedEvent{.UserId = AnnsAccount}.ApplyTo(state);
    RecentBattleUserAddedEvent{.UserId = other}.ApplyTo(state);
    RecentBattleUserAddedEvent{.UserId = AnnsAccount}.ApplyTo(state);
    EXPECT_EQ(state.BattleLocationUserIds, (std::vector{other, AnnsAccount}));
    // Removing takes out only the named id and leaves the rest in place.
    RecentBattleUserRemovedEvent{.UserId = other}.ApplyTo(state);
    EXPECT_EQ(state.BattleLocationUserIds, (std::vector{AnnsAccount}));
}

// The yard as the client shows it, where a mate of another member comes in beside the local player and goes again.
struct ShownRecentPlayers : Testing::ShownLocationTest {
    // As the room hands over another member's player: a player unit that is not this client's own.
    Entity AddMate(const Vector3& position) const {
        // The mate is made from the same blueprint as a player's unit and then given its own name,
        // class, account and position. These are set before the spawn request is created, so that
        // the unit is complete when it is taken up.
        const Entity mate = World().Instantiate(World().Singleton<UnitBlueprints>().Player);
        World().Set(mate, NameParameter{FixedString128Bytes("Mira")});
        World().Set(mate, Rules::ActiveClass{.Id = Walker, .Level = 4});
        World().Add(mate, UserIdComponent{MirasAccount});
        World().Set(mate, LocalTransform{.Position = position});
        World().CreateEntityWith(SpawnRequest{mate}, Player{});
        return mate;
    }

    const RecentPlayersState& Recent() const { return *store->Get<RecentPlayersState>(); }

    const Core::UserId MirasAccount{Guid::Parse("2b7c1a52-3f0e-4d4b-9a44-0c1d2e3f4a5b")};
};

TEST_F(ShownRecentPlayers, RememberAMateWhoCameIntoTheBattleAndWhenItLeft) {
    Enter();
    const Entity mate = AddMate({2, 0, 2});
    StepFor(0.5);
    // The map is checked for exactly one entry, since the local player's unit is in the same world
    // and must not be recorded as met.
    ASSERT_EQ(Recent().RecentPlayersStateMap.Count(), 1) << "the mate, and not the local player";
    const RecentPlayerState& met = Recent().RecentPlayersStateMap.At(MirasAccount);
    EXPECT_EQ(met.UnitName, "Mira");
    EXPECT_EQ(met.ClassData.Id, Walker);
    EXPECT_EQ(met.ClassData.Level, 4);
    EXPECT_FALSE(met.IsDisconnected);
    EXPECT_TRUE(Recent().CurrentLocationUserIds.Contains(MirasAccount));
    EXPECT_TRUE(Recent().BattleLocationUserIds.empty()) << "local play";

    // The unit leaves by way of the tombstone rather than by destroying the entity directly, and
    // half a second of battle gives the client time to take it off the screen and mark the player
    // as disconnected.
    World().Add<DestroyTombstone>(mate);
    StepFor(0.5);
    // The entry is looked up again by account: leaving marks the record and sets its time but does
    // not remove it.
    const RecentPlayerState& left = Recent().RecentPlayersStateMap.At(MirasAccount);
    EXPECT_TRUE(left.IsDisconnected);
    EXPECT_NE(left.DisconnectTime, DateTime());
    EXPECT_TRUE(Recent().CurrentLocationUserIds.Contains(MirasAccount)) << "the social screens prune it";
}

} // namespace
} // namespace Orvane::Battle
