/*
 * Checks how units met in a battle become the members shown in the party list, and when they do
 * not. Arrival and removal events change BattlePartyState; the controller joins that with the
 * units' lookup and the current location and writes CustomPartyMembersState, which Members reads.
 * New members appear after a frame has been stepped, while removals show at once. A custom party
 * stops the battle party from changing the list.
 */
#include <gtest/gtest.h>

#include "client/party/battle_party_controllers.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::Party {
namespace {

const Core::UserId Bob{Guid::FromBytes(std::string(16, 'b'))};
const Core::UserId Cid{Guid::FromBytes(std::string(16, 'c'))};
const Relay::NetworkObjectId BobsUnit = Relay::NetworkObjectId::CreateMemberObjectId(3, 2, 1);
const Relay::NetworkObjectId CidsUnit = Relay::NetworkObjectId::CreateMemberObjectId(4, 3, 1);
// Its unit gets an empty user id, and as members are keyed by user id it has no key to be shown
// under.
const Relay::NetworkObjectId NamelessUnit = Relay::NetworkObjectId::CreateMemberObjectId(5, 4, 1);
constexpr Core::LocationId Raid{7};
constexpr Core::LocationId Hub{8};

// Two players with user ids in the battle's lookup and one without, and a raid and a hub to be in.
struct BattleParty : Testing::ContainerTest {
    BattleParty() {
        group->Define(Testing::MakeRegistry<Rules::LocationRegistry>(
            R"({"7": {"MatchType": "Raid"}, "8": {"MatchType": "Hub"}})"));
        units = MakeRef<Battle::UnitStates>();
        SetUnit(BobsUnit, Bob, "Bob");
        SetUnit(CidsUnit, Cid, "Cid");
        SetUnit(NamelessUnit, Core::UserId{}, "Nobody");
        // The store is given the same units object the fixture keeps, so a later SetUnit changes
        // what the controller reads.
        store->Dispatch(InitializeState(units), InitializeState::Of<Model::BattlePartyState>(),
                        InitializeState::Of<Model::CustomPartyState>(), InitializeState::Of<CustomPartyMembersState>());
    }

    // Creates the unit or overwrites it, and sends no event; a change made after the controller
    // has started has to be announced with a LookupUpdatedEvent.
    void SetUnit(const Relay::NetworkObjectId& id, Core::UserId user, const char* name) {
        Battle::UnitState& unit = units->LookupRef().GetOrCreateRef(id);
        unit.UserId = user;
        unit.UnitName = name;
        unit.ClassData = {.Id = Core::ClassId(3), .Rank = 2, .Level = 5};
        unit.HealthState = {.CurrentHealth = 80, .MaxHealth = 120};
    }
    // The location is set before the controller is added, so the controller starts out already in
    // the raid or the hub.
    void EnterIn(Core::LocationId location) {
        store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = location});
        Add<BattlePartyMemberStatesController>();
    }
    void Arrive(const Relay::NetworkObjectId& id) {
        store->Dispatch(Model::BattlePartyMemberAddedEvent{.ObjectId = id});
    }
    const OrderedMap<Core::UserId, CustomPartyMemberState>& Members() const {
        return store->Get<CustomPartyMembersState>()->MemberStates;
    }

    Ref<Battle::UnitStates> units;
};

TEST_F(BattleParty, InARaidThePlayersMetThereAreShownAsMembersAfterAFrameWhileTheyStay) {
    EnterIn(Raid);
    Arrive(BobsUnit);
    Arrive(CidsUnit);
    Arrive(NamelessUnit);
    // Bob's second arrival: four events leave three members.
    Arrive(BobsUnit);
    EXPECT_EQ(store->Get<Model::BattlePartyState>()->Members.Count(), 3) << "a repeat changes nothing";
    EXPECT_EQ(Members().Count(), 0) << "not before the next frame";
    StepFrame();
    // Of the three in the battle party, Bob and Cid are shown.
    ASSERT_EQ(Members().Count(), 2) << "one without a user id is left out";
    const CustomPartyMemberState& bob = Members().At(Bob);
    EXPECT_EQ(bob.Name, "Bob");
    EXPECT_EQ(bob.LocationState, (CustomPartyMemberLocationState{.LocationId = Raid, .OnGlobalMap = false}));
    EXPECT_EQ(bob.ObjectId, BobsUnit);
    EXPECT_EQ(bob.Class.Level, 5);
    EXPECT_EQ(bob.HealthState.CurrentHealth, 80);

    // No frame is stepped before the check, as a removal takes effect straight away.
    store->Dispatch(Model::BattlePartyMemberRemovedEvent{.ObjectId = CidsUnit});
    EXPECT_FALSE(Members().Contains(Cid));

    // Puts Cid in the custom party but not in the member list read here, so from now on the list
    // has to stay as it is: Bob alone.
    store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = Cid});
    store->Dispatch(Model::BattlePartyMemberRemovedEvent{.ObjectId = BobsUnit});
    EXPECT_TRUE(Members().Contains(Bob)) << "in a custom party, battle members no longer leave it";
    // Cid arrives in the battle again, and a frame passes to give the controller its chance to add
    // him.
    Arrive(CidsUnit);
    StepFrame();
    EXPECT_FALSE(Members().Contains(Cid)) << "nor join it";
}

// The relay may bring a player's arrival before the unit's lookup knows that player: the member is shown once it does.
TEST_F(BattleParty, InARaidAPlayerMetBeforeItsUnitIsKnownIsShownOnceItIs) {
    const Core::UserId dan{Guid::FromBytes(std::string(16, 'd'))};
    const Relay::NetworkObjectId dansUnit = Relay::NetworkObjectId::CreateMemberObjectId(6, 5, 1);
    EnterIn(Raid);
    // The arrival comes while the lookup has no entry for this unit, so there is no user id or
    // name to show yet.
    Arrive(dansUnit);
    StepFrame();
    EXPECT_EQ(Members().Count(), 0) << "a member with no unit state yet";
    SetUnit(dansUnit, dan, "Dan");
    // The member was not dropped after the fruitless frame; news of the lookup is enough to try
    // again, with no second arrival.
    store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
    StepFrame();
    ASSERT_TRUE(Members().Contains(dan)) << "the member is never shown once its unit is known";
    EXPECT_EQ(Members().At(dan).Name, "Dan");
    EXPECT_EQ(Members().At(dan).ObjectId, dansUnit);
    // The same news with nothing altered must not lead to a second entry for Dan.
    store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
    StepFrame();
    EXPECT_EQ(Members().Count(), 1) << "a later change of the units adds the member again";
}

TEST_F(BattleParty, InAHubTheBattlePartyIsKeptButShowsNoMembers) {
    EnterIn(Hub);
    Arrive(BobsUnit);
    StepFrame();
    // The arrival is still recorded in the hub; it is the step from battle party to shown members
    // that depends on the location.
    EXPECT_EQ(store->Get<Model::BattlePartyState>()->Members.Count(), 1);
    EXPECT_EQ(Members().Count(), 0);
}

TEST_F(BattleParty, LeavingTheBattleEmptiesItWithSeveralMembers) {
    Add<ClearBattlePartyController>();
    Arrive(BobsUnit);
    // With a single member, a clearing that stopped after the first would pass as well.
    Arrive(CidsUnit);
    // No location is entered and no frame is stepped: the message alone has to empty the party,
    // and at once.
    group->Send(Model::ExitBattle::Instance());
    EXPECT_TRUE(store->Get<Model::BattlePartyState>()->Members.empty());
}

} // namespace
} // namespace Orvane::Client::Party
