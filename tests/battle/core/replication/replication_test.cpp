/*
 * Joins two worlds, ann and bob, through a loopback relay and checks how components, buffers,
 * events and objects from one reach the other. RegisterCrates installs the send and receive
 * systems; a test then writes on ann's side, steps frames and reads bob's. A copy in bob's world
 * is linked by Mirror, matched by a Replica, or made by ReceiveCrateSystem and looked up with
 * CopyOf. The last test runs a solo world to check its fixed step and clock.
 */
#include "battle/core/replication/network_events.h"
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_system.h"
#include "battle/core/world/server_time_provider.h"
#include "battle/core/world/systems/server_time_systems.h"
#include "platform/base/clock.h"
#include "relay/ffi_impl.h"
#include "support/battle/battle_test_fixture.h"
#include "support/expected_log.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Battle {
namespace {

constexpr std::uint16_t CrateTemplate = 77;
constexpr Relay::FieldId::Long WeightField{1};
constexpr Relay::FieldId::Structure MarksField{2};

struct Weight {
    int Value = 0;
};

// Keeps the server time that came with the object, so that a test can compare it with the clock.
struct Arrival {
    float ServerTime = 0;
};

struct Pinged {
    int Seed = 0;
};

using Marks = FixedList64Bytes<Core::LocationModifierId>;

// Makes and refreshes the entities for objects of CrateTemplate. An update writes the Weight
// alone, so a replayed object leaves the Arrival of the first one in place.
class ReceiveCrateSystem final : public ReceiveObjectSystem {
public:
    ReceiveCrateSystem() : ReceiveObjectSystem(CrateTemplate) {}

private:
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject& object) override {
        // An object built without WeightField has no long to read here;
        // AMalformedObjectCostsOnlyItself expects an error in the log and no entity for it.
        const Weight weight{static_cast<int>(object.Constructor.Get(WeightField))};
        return commands.CreateEntityWith(weight, Arrival{object.ServerTime});
    }

    void UpdateObject(CommandBuffer& commands, Entity entity, const ReceivedObject& object) override {
        commands.Set(entity, Weight{static_cast<int>(object.Constructor.Get(WeightField))});
    }
};

class ReceivePingSystem final : public ReceiveSystem<PingNetworkEvent> {
    void Set(CommandBuffer& commands, Entity entity, const PingNetworkEvent& ping) override {
        commands.Add(entity, Pinged{ping.Seed});
    }
};

void RegisterCrates(Module&) {
    // MarksField travels as a structure, so its list type needs a codec of its own.
    Relay::RegisterCodecs<NativeListCodec<Marks>>();
    SystemRegistry& systems = BattleSystems();
    // An empty optional holds the value back: a weight of -3 is not sent, and the copy keeps what
    // it had.
    const auto unlessNegative = [](const Weight& weight) {
        return weight.Value < 0 ? std::nullopt : std::optional(weight.Value);
    };
    const auto toWeight = [](std::int64_t value) { return Weight{static_cast<int>(value)}; };
    // The names given to these systems are part of the warnings that the tests for early values
    // expect.
    systems.Add<SendLongSystem<Weight>>(WeightField, unlessNegative).Named("SendWeightSystem");
    systems.Add<ReceiveComponentSystem<Weight, std::int64_t>>(WeightField, toWeight).Named("ReceiveWeightSystem");
    systems.Add<SendBufferSystem<Core::LocationModifierId, Marks>>(MarksField).Named("SendMarksSystem");
    systems.Add<ReceiveComponentSystem<Core::LocationModifierId, Marks>>(MarksField).Named("ReceiveMarksSystem");
    systems.Add<ReceiveCrateSystem>();
    systems.Add<ReceivePingSystem>();
}

struct Replication : Testing::BattleTest {
    Replication() : BattleTest({&RegisterCrates}) {}

    // Builds the object through ann's client and not from an entity, so that a test can choose a
    // template for which no receiving system is registered.
    Relay::NetworkObjectId CreateObject(std::uint16_t objectTemplate, int weight) {
        auto builder = ClientOf(ann).NewObjectBuilder(objectTemplate, AccessGroups::User);
        return builder.SetLong(WeightField, weight).Build().ObjectId;
    }

    Entity CopyOf(const Relay::NetworkObjectId& id) { return bob.Singleton<NetworkObjectStorage>().EntityOf(id); }

    // These initialisers run after the BattleTest constructor, so RegisterCrates has been handed
    // over before either world joins.
    Ecs::World& ann = Join();
    Ecs::World& bob = Join();
};

TEST_F(Replication, SendsOnlyWhatTheOwnerWrote) {
    const Entity original = ann.CreateEntityWith(Weight{5});
    const Entity copy = bob.CreateEntityWith(Weight{});
    Mirror(ann, original, bob, copy);
    EXPECT_EQ(bob.Get<Weight>(copy).Value, 5);

    // Bob writes to a copy he does not own. Ann keeps her 5, and bob's 1 also stays, since nothing
    // changed on the owner's side that would be sent over it.
    bob.Set(copy, Weight{1});
    Step(3);
    EXPECT_EQ(ann.Get<Weight>(original).Value, 5);
    EXPECT_EQ(bob.Get<Weight>(copy).Value, 1);

    ann.Set(original, Weight{-3});
    Step(3);
    EXPECT_EQ(bob.Get<Weight>(copy).Value, 1);

    ann.Set(original, Weight{8});
    SendNetworkEvent(ann, original, PingNetworkEvent{42});
    Step(3);
    EXPECT_EQ(bob.Get<Weight>(copy).Value, 8);
    EXPECT_EQ(bob.Get<Pinged>(copy).Seed, 42);
}

TEST_F(Replication, ReplacesBuffers) {
    using Mark = Core::LocationModifierId;
    const Entity original = ann.CreateEntityWith(Buffer<Mark>{Mark(3), Mark(4)});
    // The copy starts with a different mark, so finding exactly 3 and 4 shows that a received list
    // replaces the content and is not appended to it.
    const Entity copy = bob.CreateEntityWith(Buffer<Mark>{Mark(9)});
    Mirror(ann, original, bob, copy);
    EXPECT_TRUE(std::ranges::equal(bob.Get<Mark>(copy).Span(), std::array{Mark(3), Mark(4)}));

    // An emptied buffer has to be sent as well; taking it for nothing to send would leave 3 and 4
    // on the copy.
    ann.Write<Mark>(original).Clear();
    Step(3);
    EXPECT_TRUE(bob.Get<Mark>(copy).IsEmpty());
}

TEST_F(Replication, MakesOneEntityOfAnObjectHoweverOftenItIsReplayed) {
    const auto id = CreateObject(CrateTemplate, 7);
    Step(2);
    const Entity crate = CopyOf(id);
    EXPECT_EQ(bob.Get<Weight>(crate).Value, 7);
    // The object was received one fixed step before the current frame, hence the clock less
    // FixedStepSeconds.
    EXPECT_NEAR(bob.Get<Arrival>(crate).ServerTime, Clock::PreciseRealTime() - FixedStepSeconds, 0.002);

    ClientOf(bob).DetachFromRoom();
    Step();
    // The weight changes while bob is detached, so he learns of the 9 only after attaching again.
    // SingleEntity then shows that the replay did not make a second crate.
    ClientOf(ann).Writer.SetLong(id, WeightField, 9);
    Step();
    ClientOf(bob).AttachToRoom();
    Step(2);
    EXPECT_EQ(Query<With<Weight>>(bob).SingleEntity(), crate);
    EXPECT_EQ(bob.Get<Weight>(crate).Value, 9);

    bob.DestroyEntity(crate);
    Step();
    EXPECT_TRUE(CopyOf(id).IsNull());
}

// Reports success with zero milliseconds, which the client treats as a time not yet defined:
// GetServerTimeInMs throws, as the test below asserts.
class LibraryWithoutServerTime final : public Relay::FFIImpl {
    Relay::ResultCode GetServerTime(Client, std::uint64_t& milliseconds) override {
        milliseconds = 0;
        return Relay::ResultCode::Success;
    }
};

TEST_F(Replication, AnObjectThatArrivesBeforeTheServerTimeStillGetsItsEntity) {
    // The replacement client shares bob's codec registry, so it decodes the same types as the one
    // it replaces.
    const auto client = MakeRef<Relay::NetworkClient>(RelayServer().AddMember(), ClientOf(bob).CodecRegistry,
                                                      MakeRef<LibraryWithoutServerTime>());
    bob.WriteSingleton<NetworkClientComponent>().Value = client;
    // The relay's provider would report the missing time in every frame.
    SwitchServerTimeToEmbedded(bob);
    client->AttachToRoom();
    Step(2);

    const auto id = CreateObject(CrateTemplate, 7);
    Step(2);
    // Confirms the premise first. If the client did have a time, the 0 expected in Arrival would
    // say nothing about this case.
    ASSERT_THROW(client->GetServerTimeInMs(), Relay::ServerTimeNotDefinedException);
    ASSERT_FALSE(CopyOf(id).IsNull());
    EXPECT_EQ(bob.Get<Weight>(CopyOf(id)).Value, 7);
    EXPECT_EQ(bob.Get<Arrival>(CopyOf(id)).ServerTime, 0);
}

TEST_F(Replication, AMalformedObjectCostsOnlyItself) {
    const Testing::ExpectedLog error(LogLevel::Error, "Long");
    // The object without a weight is created first, so the sound one has to get through after the
    // error.
    const auto malformed = ClientOf(ann).NewObjectBuilder(CrateTemplate, AccessGroups::User).Build().ObjectId;
    const auto sound = CreateObject(CrateTemplate, 7);
    Step(2);
    EXPECT_TRUE(CopyOf(malformed).IsNull());
    EXPECT_FALSE(CopyOf(sound).IsNull());
}

TEST_F(Replication, KeepsAnEarlyValueForThreeFrames) {
    // ReceiveCrateSystem handles CrateTemplate, 77, so objects of template 78 get no entity and
    // their values have to wait for one.
    const auto inTime = CreateObject(CrateTemplate + 1, 0);
    const auto never = CreateObject(CrateTemplate + 1, 0);
    Step();
    ClientOf(ann).Writer.SetLong(inTime, WeightField, 6);
    ClientOf(ann).Writer.SetLong(never, WeightField, 6);
    Step(3);

    const Testing::ExpectedLog warning(
        LogLevel::Warning,
        fmt::format("ReceiveWeightSystem could not find entity for {}-{}", never.MemberId(), never.Id()));
    // Three steps after the writes this entity appears and still gets its 6. The other value finds
    // no entity and ends in the warning, whose text carries the id of never.
    const Entity late = bob.CreateEntityWith(Weight{}, Replica{{inTime}});
    Step(2);
    EXPECT_EQ(bob.Get<Weight>(late).Value, 6);
}

TEST_F(Replication, DropsAFloodOfEarlyValues) {
    const auto id = CreateObject(CrateTemplate + 1, 0);
    Step();
    // No step runs between the writes, so 256 values pile up at once. The waiting values are
    // cleared as a whole: the entity made later stays at 0 and does not even get the last value,
    // 256.
    for (int value = 1; value <= 256; ++value) {
        ClientOf(ann).Writer.SetLong(id, WeightField, value);
    }
    const Testing::ExpectedLog warning(LogLevel::Warning, "ReceiveWeightSystem command buffer overflow. Clearing...");
    Step(2);
    const Entity late = bob.CreateEntityWith(Weight{}, Replica{{id}});
    Step(2);
    EXPECT_EQ(bob.Get<Weight>(late).Value, 0);
}

TEST_F(Replication, ServerTimeFreezesWhileDetachedAndTheSmoothOneRunsOn) {
    StepFor(1);
    const ServerTimeProvider& server = bob.Singleton<ServerTimeProvider>();
    EXPECT_NEAR(server.Time, Clock::PreciseRealTime(), 0.001);
    EXPECT_EQ(server.SmoothTime, server.Time);

    ClientOf(bob).DetachFromRoom();
    Step();
    // server refers to the live singleton, so the frozen time is copied out before more steps run.
    const double frozen = server.Time;
    Step(5);
    EXPECT_EQ(server.Time, frozen);
    EXPECT_GE(server.SmoothTime, frozen + 0.099);

    ClientOf(bob).AttachToRoom();
    Step(2);
    EXPECT_NEAR(server.Time, Clock::PreciseRealTime(), 0.001);
    // Exact equality: within two steps of attaching, the smooth time has joined the server time
    // again and is not still approaching it.
    EXPECT_EQ(server.SmoothTime, server.Time);
}

struct StepCount {
    int Value = 0;
};

// Raises the counter once for each run of its group, so a frame with no fixed step, or with two,
// shows as a difference from the frame number.
class CountStepsSystem final : public System {
    void OnUpdate() override { ++WriteSingleton<StepCount>().Value; }
};

struct LocalPlay : Testing::BattleTest {};

TEST_F(LocalPlay, TakesOneFixedStepAFrameOnTheGameClock) {
    BattleSystems().Add<CountStepsSystem>().In("FixedStepGroup");
    Ecs::World& world = StartSolo();
    world.CreateEntityWith(StepCount{});
    // Over 2000 frames, rounding drift between the frame time and the step length would have room
    // to show as a skipped or doubled step.
    for (int frame = 1; frame <= 2000; ++frame) {
        Step();
        ASSERT_EQ(world.Singleton<StepCount>().Value, frame);
    }
    // A solo world takes both times from the game clock, PreciseTime, where the joined worlds
    // above are compared with PreciseRealTime.
    EXPECT_EQ(world.Singleton<ServerTimeProvider>().Time, Clock::PreciseTime());
    EXPECT_EQ(world.Singleton<ServerTimeProvider>().SmoothTime, Clock::PreciseTime());
}

} // namespace
} // namespace Orvane::Battle
