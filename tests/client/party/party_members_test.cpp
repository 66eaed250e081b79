/*
 * Checks how the entries of party members come about and change. A joining member's stored states
 * are loaded and then followed through the subscriber, and in battle the member's unit refreshes
 * the entry. The fixture supplies a fake store that answers a frame late, so a test can act while
 * a load is under way, and reads the result from the members state. The remaining tests need no
 * container and check two helpers, for damage done by the party and for a member in a raid.
 */
#include <gtest/gtest.h>

#include "client/party/custom_party_member_controllers.h"
#include "client/party/custom_party_members_state.h"
#include "core/container/destroy_token_source.h"
#include "platform/base/async/waits.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Client::Party {
namespace {

const Core::UserId Ann{Guid::FromBytes(std::string(16, 'a'))};
const Core::UserId Bob{Guid::FromBytes(std::string(16, 'b'))};
const Core::LocationId Raid{7};
// Raid and Farm are just ids here; the last test gives 7 and 8 their match types in its own
// registry.
const Core::LocationId Farm{8};
const Relay::NetworkObjectId BobsUnit = Relay::NetworkObjectId::CreateMemberObjectId(3, 2, 1);

// The stored states of other players, handed out one frame after they are asked for, as a backend would.
class FakeMetaStore final : public State::IMetaStoreService {
public:
    Task<std::vector<State::MetaStoreSnapshot>> LoadAsync(std::vector<State::StateKey> keys,
                                                          CancellationToken token) override {
        // Recorded before the first wait, so a test can look at the token right after the dispatch
        // that started the load.
        Tokens.push_back(token);
        // The gap of one frame is what lets a test remove the member or cancel the token before
        // the states arrive.
        co_await NextFrame();
        std::vector<State::MetaStoreSnapshot> snapshots;
        for (const State::StateKey& key : keys) {
            for (const Ref<IStoredState>& state : States) {
                // States are matched by class alone and the user in the key is not looked at, so
                // whatever States holds is given out for any user. A class without a stored state
                // yields no snapshot, which is how a missing player class is played.
                if (ClassOf(*state) == key.StateType) {
                    snapshots.push_back({.StateType = key.StateType, .Value = state});
                }
            }
        }
        co_return snapshots;
    }
    Task<> StoreAsync(std::vector<State::StoreTask>, CancellationToken) override { return {}; }

    std::vector<Ref<IStoredState>> States;
    std::vector<CancellationToken> Tokens;
};

// The controller is added last, when the states, registries and services it works with are already
// in the container.
struct PartyMembers : Testing::ContainerTest {
    PartyMembers() {
        store->Dispatch(InitializeState::Of<Model::CustomPartyState>(), InitializeState::Of<CustomPartyMembersState>());
        // The order counts: warden comes first and is therefore the class of a member who has none
        // stored.
        group->Define(Testing::MakeRegistry<Rules::ClassConfigRegistry>(R"({"warden": {}, "ranger": {}})"));
        group->Define(MakeRef<Testing::TestTime>());
        metaStore = DefineNew<FakeMetaStore>();
        subscriber = DefineNew<Services::SubscriberServiceStub>();
        controller = Add<CustomPartyMemberStatesController>();
    }

    void GiveStates(const std::string& name, Core::LocationId location) {
        auto player = MakeRef<State::PlayerState>();
        player->Name = name;
        auto place = MakeRef<State::PlayerLocationState>();
        place->CurrentLocationId = location;
        // Replaces the whole list, so the latest call decides what later loads find. No class
        // state is among them.
        metaStore->States = {player, place};
    }

    const OrderedMap<Core::UserId, CustomPartyMemberState>& Members() const {
        // Looks the state up anew on each call, so a check made after a dispatch sees the members
        // as they are then.
        return store->Get<CustomPartyMembersState>()->MemberStates;
    }

    Ref<FakeMetaStore> metaStore;
    Ref<Services::SubscriberServiceStub> subscriber;
    Handle<CustomPartyMemberStatesController> controller;
};

// Bob's class is not stored: he gets the first class of the registry, at rank and level 1, and a warning says so.
TEST_F(PartyMembers, AJoiningMemberIsAddedOnceLoadedAndFollowedUntilHeLeaves) {
    GiveStates("Bob", Raid);
    store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = Bob});
    EXPECT_EQ(Members().Count(), 0) << "not before his states have come";
    // One frame is the store's delay; the others leave room for the loaded states to become an
    // entry.
    StepFrames(3);
    ASSERT_EQ(Members().Count(), 1);
    const CustomPartyMemberState& bob = Members().At(Bob);
    EXPECT_EQ(bob.Name, "Bob");
    EXPECT_EQ(bob.LocationState, (CustomPartyMemberLocationState{.LocationId = Raid}));
    EXPECT_EQ(bob.Class.Id, Core::IdOf<Core::ClassId>("warden"));
    EXPECT_EQ(bob.Class.Rank, 1);
    EXPECT_EQ(bob.Class.Level, 1);
    // Neither stored state says anything about health or a unit, so a full health of 100 and an
    // empty object id are what an entry holds before a battle has been seen.
    EXPECT_EQ(bob.HealthState.MaxHealth, 100);
    EXPECT_EQ(bob.ObjectId, Relay::NetworkObjectId::Empty);

    auto renamed = MakeRef<State::PlayerState>();
    renamed->Name = "Bobby";
    auto onMap = MakeRef<State::PlayerLocationState>();
    onMap->CurrentLocationId = Farm;
    onMap->IsGlobalMapActive = true;
    // The changes are expected in the entry with no frame stepped in between. The second one
    // covers both halves of the location: the id moves to Farm and the map flag is carried over as
    // OnGlobalMap.
    subscriber->SendStateChangesAsync(Bob, renamed);
    subscriber->SendStateChangesAsync(Bob, onMap);
    EXPECT_EQ(Members().At(Bob).Name, "Bobby");
    EXPECT_EQ(Members().At(Bob).LocationState,
              (CustomPartyMemberLocationState{.LocationId = Farm, .OnGlobalMap = true}));

    store->Dispatch(Model::CustomPartyMemberRemovedEvent{.UserId = Bob});
    EXPECT_EQ(Members().Count(), 0);
    // A subscription left behind would show up here, since this change comes after the entry has
    // gone.
    subscriber->SendStateChangesAsync(Bob, renamed);
    EXPECT_EQ(Members().Count(), 0) << "no longer followed";
}

TEST_F(PartyMembers, AMemberWhoLeavesWhileLoadingGetsNoEntry) {
    GiveStates("Bob", Raid);
    store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = Bob});
    // Bob leaves before a single frame has passed, so his states arrive for someone who is no
    // longer a member and must be dropped. The change sent afterwards checks that no subscription
    // was made either.
    store->Dispatch(Model::CustomPartyMemberRemovedEvent{.UserId = Bob});
    StepFrames(3);
    EXPECT_EQ(Members().Count(), 0);
    auto renamed = MakeRef<State::PlayerState>();
    subscriber->SendStateChangesAsync(Bob, renamed);
    EXPECT_EQ(Members().Count(), 0);
}

// The load of a joining member's states is given up when the application quits, whose token the group holds.
TEST_F(PartyMembers, AMembersLoadEndsWhenTheApplicationQuits) {
    GiveStates("Bob", Raid);
    store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = Bob});
    ASSERT_EQ(metaStore->Tokens.size(), 1u);
    EXPECT_FALSE(metaStore->Tokens.front().IsCancellationRequested());
    // No frame has been stepped, so the load is still waiting when the application's source is
    // cancelled. The token handed to the store must follow that source.
    group->Cast<IDIDestroyTokenSource>()->Source().Cancel();
    EXPECT_TRUE(metaStore->Tokens.front().IsCancellationRequested()) << "the load outlives the application";
}

// Carl's entry came from the battle party, which follows nobody's stored states: a party change takes it away without
// leaving a subscription that was never made.
TEST_F(PartyMembers, AnEntryOfTheBattlePartyGoesWithoutAnUnsubscription) {
    const Core::UserId carl{Guid::FromBytes(std::string(16, 'c'))};
    // Carl's entry is dispatched directly, without the event for a joining member, so there is
    // neither a load nor a subscription behind it.
    store->Dispatch(CustomPartyMemberStateAddedEvent{.UserId = carl, .MemberState = {.Name = "Carl"}});
    GiveStates("Bob", Raid);
    store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = Bob});
    StepFrames(3);
    ASSERT_TRUE(Members().Contains(Bob));
    EXPECT_FALSE(Members().Contains(carl));

    store->Dispatch(Model::CustomPartyMemberRemovedEvent{.UserId = Bob});
    StepFrames(1);
    EXPECT_EQ(Members().Count(), 0);
    auto renamed = MakeRef<State::PlayerState>();
    renamed->Name = "Bobby";
    // Sent while Bob is out of the party, so nobody should take it. After he rejoins, the load
    // gives the stored name "Bob" again; "Bobby" can then come only from the second send, through
    // a new subscription.
    subscriber->SendStateChangesAsync(Bob, renamed);
    store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = Bob});
    StepFrames(3);
    subscriber->SendStateChangesAsync(Bob, renamed);
    EXPECT_EQ(Members().At(Bob).Name, "Bobby") << "followed again after joining again";
}

TEST_F(PartyMembers, ChangesTouchOnlyMembersThatHaveAnEntry) {
    store->Dispatch(CustomPartyMemberStateAddedEvent{
        .UserId = Bob, .MemberState = {.Name = "Bob", .HealthState = {.CurrentHealthStage = 2, .MaxHealthStage = 3}}});
    // Ann has no entry, so her new name must be dropped and must not create one; the count stays
    // at 1.
    store->Dispatch(CustomPartyMemberHealthChangedEvent{.UserId = Bob, .Health = 40, .MaxHealth = 90},
                    CustomPartyMemberObjectIdChangedEvent{.UserId = Bob, .ObjectId = BobsUnit},
                    CustomPartyMemberNameChangedEvent{.UserId = Ann, .Name = "Ann"});
    ASSERT_EQ(Members().Count(), 1);
    // The event replaces the health state as a whole: 40 of 90 is taken over, and the stages 2 and
    // 3 from the entry's start do not survive.
    EXPECT_EQ(Members().At(Bob).HealthState, (Battle::UnitHealthState{.CurrentHealth = 40, .MaxHealth = 90}));
    EXPECT_EQ(Members().At(Bob).ObjectId, BobsUnit);
    // Adding a member who already has an entry overwrites it entirely, so the unit and the health
    // set above are gone and only the name remains.
    store->Dispatch(CustomPartyMemberStateAddedEvent{.UserId = Bob, .MemberState = {.Name = "Robert"}});
    EXPECT_EQ(Members().At(Bob), (CustomPartyMemberState{.Name = "Robert"}));
}

// Bob's unit is in the battle; Carl's unit is too but Carl is no member.
TEST_F(PartyMembers, TheBattleRefreshesAMemberOnceForEachNewRevisionOfHisUnit) {
    const Core::UserId carl{Guid::FromBytes(std::string(16, 'c'))};
    const Relay::NetworkObjectId carlsUnit = Relay::NetworkObjectId::CreateMemberObjectId(4, 3, 1);
    auto units = MakeRef<Battle::UnitStates>();
    // Changes the unit in place and then dispatches the lookup event, which is what tells the
    // controller to look. The revision is set by hand, so a test decides whether the unit counts
    // as changed.
    const auto setUnit = [&](const Relay::NetworkObjectId& id, Core::UserId user, std::int64_t revision, float health) {
        Battle::UnitState& unit = units->LookupRef().GetOrCreateRef(id);
        unit.Revision = revision;
        unit.UserId = user;
        unit.ClassData = {.Id = Core::IdOf<Core::ClassId>("ranger"), .Rank = 2, .Level = 7};
        unit.HealthState = {.CurrentHealth = health, .CurrentHealthStage = 1, .MaxHealth = 300};
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
    };
    // Both units are put into the battle party, so the missing entry is what sets Carl apart from
    // Bob. All states exist before the controller is added.
    store->Dispatch(InitializeState(units), InitializeState::Of<State::PlayerLocationState>(),
                    InitializeState::Of<Model::BattlePartyState>(),
                    CustomPartyMemberStateAddedEvent{.UserId = Bob, .MemberState = {.Name = "Bob"}},
                    Model::BattlePartyMemberAddedEvent{.ObjectId = BobsUnit},
                    Model::BattlePartyMemberAddedEvent{.ObjectId = carlsUnit});
    Add<CustomPartyMemberStatesUpdateController>();
    // The store's revision of the members state shows whether anything was written to it, even a
    // write that would leave equal values.
    const auto revision = [this] { return store->GetSnapshot(StateTypeOf<CustomPartyMembersState>()).Revision; };
    setUnit(BobsUnit, Bob, 0, 250);
    EXPECT_EQ(Members().At(Bob).ObjectId, Relay::NetworkObjectId::Empty) << "a revision 0 was never recorded";
    setUnit(BobsUnit, Bob, 5, 250);
    setUnit(carlsUnit, carl, 6, 100);
    const CustomPartyMemberState& bob = Members().At(Bob);
    EXPECT_EQ(bob.ObjectId, BobsUnit);
    EXPECT_EQ(bob.Class, (Rules::ActiveClass{.Id = Core::IdOf<Core::ClassId>("ranger"), .Rank = 2, .Level = 7}));
    EXPECT_EQ(bob.HealthState, (Battle::UnitHealthState{.CurrentHealth = 250, .MaxHealth = 300}));
    EXPECT_FALSE(Members().Contains(carl));
    // Taken after revisions 5 and 6 have been handled. The event is then sent again with both
    // units unchanged, and the members state must not be written.
    const auto told = revision();
    store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
    EXPECT_EQ(revision(), told) << "the same revision again tells nothing";
}

TEST(PartyMembersUtils, DamageCountsForTheSideOfThePlayer) {
    CustomPartyMembersState party;
    party.MemberStates.Set(Bob, {.ObjectId = BobsUnit});
    party.MemberStates.Set(Ann, {});
    const Relay::NetworkObjectId stranger = Relay::NetworkObjectId::CreateRoomObjectId(40);
    // State is a pointer because null stands for having no party. The first two rows pass null and
    // still count, as the flags on the damage are enough; a member's unit counts only when the
    // party is given.
    struct Case {
        const char* Name;
        Battle::DamagedEvent Damage;
        const CustomPartyMembersState* State;
        bool Counts;
    };
    for (const Case& row : {
             Case{"by the player", {.IsDamageFromCurrentPlayer = true}, nullptr, true},
             Case{"by an ally", {.IsDamageFromAlly = true}, nullptr, true},
             Case{"by a member", {.SourceObjectId = BobsUnit}, &party, true},
             Case{"by a member, without a party", {.SourceObjectId = BobsUnit}, nullptr, false},
             Case{"by a stranger", {.SourceObjectId = stranger}, &party, false},
             // Ann has not been seen in the battle, so her unit's id is still empty: that is nobody's unit.
             Case{"from no object", {}, &party, false},
         }) {
        EXPECT_EQ(CustomPartyMembersUtils::IsGroupDamage(row.State, row.Damage), row.Counts) << row.Name;
    }
}

TEST(PartyMembersUtils, TheFirstMemberInARaidCountsAndTheGlobalMapDoesNot) {
    const auto locations = Testing::MakeRegistry<Rules::LocationRegistry>(
        R"({"7": {"MatchType": "Raid"}, "8": {"MatchType": "Farm"}, "9": {"MatchType": "Raid"}})");
    CustomPartyMembersState party;
    // Ann's location is a raid but she is on the global map, and Bob stands in a farm, so neither
    // of them counts.
    party.MemberStates.Set(Ann, {.LocationState = {.LocationId = Raid, .OnGlobalMap = true}});
    party.MemberStates.Set(Bob, {.LocationState = {.LocationId = Farm}});
    // Starts at 5 so that the reset is visible: a failed search must leave an empty id and not the
    // caller's old value.
    Core::LocationId found{5};
    EXPECT_FALSE(CustomPartyMembersUtils::AnyMemberInGroupLocation(party, *locations, found));
    EXPECT_EQ(found, Core::LocationId());
    // The third member is off the map and in location 9, a raid, so the search passes over Ann and
    // Bob and reports 9.
    party.MemberStates.Set(Core::UserId{Guid::FromBytes(std::string(16, 'c'))},
                           {.LocationState = {.LocationId = Core::LocationId{9}}});
    EXPECT_TRUE(CustomPartyMembersUtils::AnyMemberInGroupLocation(party, *locations, found));
    EXPECT_EQ(found, Core::LocationId{9});
}

} // namespace
} // namespace Orvane::Client::Party
