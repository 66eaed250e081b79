/*
 * Follows a team signal through its controllers: it is recorded as active per sender, it locks the
 * buttons for a cooldown, and it travels over the network to another member. The lifetime test
 * moves a replaceable clock, while the cooldown and network tests step the battle fixture. Results
 * are read from the shared store, except for the network test, where a witness on the receiving
 * side collects the events.
 */
#include "battle/core/replication/replica.h"
#include "battle/core/world/battle_group.h"
#include "battle/render/hud/module.h"
#include "battle/render/hud/team_signals/team_signal_controllers.h"
#include "core/container/static_group.h"
#include "support/battle/battle_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Battle {
namespace {

const Relay::NetworkObjectId Self = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
const Relay::NetworkObjectId Mate = Relay::NetworkObjectId::CreateMemberObjectId(2, 1, 1);

struct TeamSignals : Testing::BattleTest {
    TeamSignals() : BattleTest({&RegisterHudTypes}) {
        time = DefineNew<Testing::TestTime>();
        // A sent signal carries no sender, so the player's id has to be in the store before it can
        // be filed under Self.
        store->Dispatch(InitializeState::Of<Model::PlayerInGameState>(),
                        Model::PlayerNetworkObjectIdChangedEvent{.Id = Self});
    }

    const ActiveTeamSignalsState& Active() const { return *store->Get<ActiveTeamSignalsState>(); }
    const TeamSignalCooldownState& Cooldown() const { return *store->Get<TeamSignalCooldownState>(); }

    void SendSignal(int id) { group->Send(SendTeamSignalEvent{.SignalId = Core::TeamSignalId(id)}); }

    // Replaces the clock so that lifetimes can pass without stepping through them.
    Ref<Testing::TestTime> time;
};

TEST_F(TeamSignals, ShowTheLaterSignalOfASenderForItsLifetime) {
    Add<ActiveTeamSignalsController>();
    SendSignal(4);
    group->Send(NetworkTeamSignalReceivedEvent{.SignalId = Core::TeamSignalId(5), .ObjectId = Mate});
    // One entry per sender: the player's own signal and the mate's, which came in by different
    // events.
    ASSERT_EQ(Active().ActiveSignals.Count(), 2);
    EXPECT_EQ(Active().ActiveSignals.At(Self).SignalId, Core::TeamSignalId(4));

    time->Skipped = TimeSpan::FromSeconds(2);
    group->Send(NetworkTeamSignalReceivedEvent{.SignalId = Core::TeamSignalId(6), .ObjectId = Mate});
    // The value is overwritten, not added to, so it holds 3.5 s and not 5.5. The signals from the
    // start are past their lifetime by now, while the one that arrived at 2 s is not.
    time->Skipped = TimeSpan::FromSeconds(3.5);
    StepFrames(3);
    // The first signal of the mate was replaced, and the replacement lives on from its own arrival.
    ASSERT_EQ(Active().ActiveSignals.Count(), 1);
    EXPECT_EQ(Active().ActiveSignals.At(Mate).SignalId, Core::TeamSignalId(6));

    group->Send(Model::CleanStatic::Instance());
    EXPECT_EQ(Active().ActiveSignals.Count(), 0);

    // With none left the lifetimes are not watched; a signal after that is watched again and ends with its lifetime.
    StepFrames(3);
    SendSignal(7);
    StepFrames(3);
    ASSERT_EQ(Active().ActiveSignals.Count(), 1);
    time->Skipped = TimeSpan::FromSeconds(10);
    StepFrames(3);
    EXPECT_EQ(Active().ActiveSignals.Count(), 0);
}

TEST_F(TeamSignals, LockTheButtonsForTheCooldownAndRestartItOnEachSignal) {
    Ecs::World& world = StartSolo();
    const Handle<TeamSignalsCooldownController> controller =
        Spawn<TeamSignalsCooldownController>(&world.Singleton<BattleGroup>());
    SendSignal(4);
    EXPECT_TRUE(Cooldown().OnCooldown);
    ASSERT_TRUE(Cooldown().CooldownState);
    // This 1.5 s is the length that the steps below are measured against.
    EXPECT_NEAR(Cooldown().CooldownState->End - Cooldown().CooldownState->Start, 1.5, 1e-6);

    StepSeconds(1);
    // Sent 1 s in, this moves the end from 1.5 s to 2.5 s. The check at 2 s would fail without the
    // restart, and at 2.6 s the lock is gone.
    SendSignal(5);
    StepSeconds(1);
    EXPECT_TRUE(Cooldown().OnCooldown);
    StepSeconds(0.6);
    EXPECT_FALSE(Cooldown().OnCooldown);
    EXPECT_FALSE(Cooldown().CooldownState);
}

TEST_F(TeamSignals, LeavingTheBattleDuringTheCooldownUnlocksTheButtons) {
    Ecs::World& world = StartSolo();
    BattleGroup& battleGroup = world.Singleton<BattleGroup>();
    Spawn<TeamSignalsCooldownController>(&battleGroup);
    SendSignal(4);
    ASSERT_TRUE(Cooldown().OnCooldown);

    // No time is stepped between the signal and this line, so the cooldown cannot have run out;
    // taking the world out of the group is what resets it.
    battleGroup.Undefine(battleGroup.Cast<EcsWorld>());
    EXPECT_FALSE(Cooldown().OnCooldown);
    EXPECT_FALSE(Cooldown().CooldownState);
}

class SignalWitness final : public ObjectComponent {
public:
    std::vector<NetworkTeamSignalReceivedEvent> Received;

private:
    void OnReceived(const NetworkTeamSignalReceivedEvent& event) { Received.push_back(event); }

    ORVANE_HANDLERS(OnReceived)
};

TEST_F(TeamSignals, ReachTheOtherMembersOfTheRoom) {
    Ecs::World& ann = Join();
    Ecs::World& bob = Join();
    const Entity annUnit = ann.CreateEntity();
    Mirror(ann, annUnit, bob, bob.CreateEntity());
    // The id is read from the mirrored unit, so both sides know the sender by the same one.
    const Relay::NetworkObjectId annId = ann.Get<BattleObjectId>(annUnit).Value;
    store->Dispatch(Model::PlayerNetworkObjectIdChangedEvent{.Id = annId});

    BattleGroup& annGroup = ann.Singleton<BattleGroup>();
    BattleGroup& bobGroup = bob.Singleton<BattleGroup>();
    // Each group gets the client of its own world, and the network controllers are spawned after
    // that.
    annGroup.Define(Ref<Relay::NetworkClient>(&ClientOf(ann)));
    bobGroup.Define(Ref<Relay::NetworkClient>(&ClientOf(bob)));
    Spawn<TeamSignalsNetworkController>(&annGroup);
    Spawn<TeamSignalsNetworkController>(&bobGroup);
    const Handle<SignalWitness> witness = Spawn<SignalWitness>(&bobGroup);

    // A negative id checks that the sign survives the trip.
    annGroup.Send(SendTeamSignalEvent{.SignalId = Core::TeamSignalId(-2)});
    Step(3);
    // Exactly one event must arrive, and the elements read below exist only if it did.
    ASSERT_EQ(witness->Received.size(), 1u);
    EXPECT_EQ(witness->Received[0].SignalId, Core::TeamSignalId(-2));
    EXPECT_EQ(witness->Received[0].ObjectId, annId);
}

} // namespace
} // namespace Orvane::Battle
