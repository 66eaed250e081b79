/*
 * Runs a battle from entry to exit, alone and over a loopback relay, with the scene components a
 * battle uses. Enter builds a game group, a battle group below it and the controllers; ExitBattle
 * or ExitStage then sends a fixed series of steps, which a witness records in order. The network
 * tests add a partner who changes the room while the member is paused or cut off, and check that
 * the member's world catches up. The reconnect service is scripted, so each test decides when and
 * how an attempt is answered.
 */
#include <gmock/gmock.h>

#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/replication/controllers/battle_reconnect_controller.h"
#include "battle/core/replication/controllers/client_controllers.h"
#include "battle/core/replication/controllers/connection_monitor.h"
#include "battle/core/replication/receive_object_system.h"
#include "battle/core/spawning/spawn_allowed.h"
#include "battle/core/units/blueprints/unit_blueprint_components.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/world/controllers/battle_exit.h"
#include "battle/core/world/controllers/world_setup.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "battle/core/world/server_time_provider.h"
#include "platform/base/async/completion_source.h"
#include "platform/base/clock.h"
#include "platform/scene/lifecycle.h"
#include "rules/units/unit_config_registry.h"
#include "support/battle/battle_test_fixture.h"
#include "support/relay/loopback_relay.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Battle {
namespace {

using namespace Model;
using testing::ElementsAre;

constexpr std::uint16_t CrateTemplate = 77;

// Gives a received crate a bare entity. The tests look at which entities exist and not at their
// content, so an update has nothing to do.
class ReceiveCrateSystem final : public ReceiveObjectSystem {
public:
    ReceiveCrateSystem() : ReceiveObjectSystem(CrateTemplate) {}

private:
    Entity CreateObject(CommandBuffer& commands, const ReceivedObject&) override { return commands.CreateEntity(); }
    void UpdateObject(CommandBuffer&, Entity, const ReceivedObject&) override {}
};

// Answers when the test says so.
class ScriptedReconnectService final : public IReconnectService {
public:
    std::optional<PreviousConnection> TryGetPreviousConnection() const override { return Previous; }
    // Keeps the seat and ignores the rest. While Previous is set there is a connection to go back
    // to; ClearConnections takes that away.
    void RegisterConnection(const Model::ConnectionParams& seat, Core::LocationId, std::uint8_t,
                            std::uint16_t) override {
        Previous = PreviousConnection{seat};
    }
    Task<ReconnectResult> ReconnectAsync(PreviousConnection, CancellationToken) override {
        // A new source replaces the last one, so the task stays pending until the test sets a
        // result, and the result goes to the latest attempt.
        return Answer.emplace().GetTask();
    }
    void ClearConnections() override { Previous.reset(); }
    bool WasInParty() const override { return false; }

    std::optional<PreviousConnection> Previous;
    // Empty until the first ReconnectAsync, so a test has to let an attempt begin before it
    // answers.
    std::optional<CompletionSource<ReconnectResult>> Answer;
};

// Notes the exit steps by type name in the order they arrive, so that a test can compare the whole
// series at once.
class ExitWitness final : public ObjectComponent {
public:
    std::vector<std::string> Seen;

private:
    template <class Step>
    void Note(const Step&) {
        Seen.emplace_back(TypeId<Step>().Name());
    }

    void OnBefore(const BeforeBattleExit& step) { Note(step); }
    void OnFinish(const FinishNetworkCycle& step) { Note(step); }
    void OnDelete(const DeleteNetworkObjects& step) { Note(step); }
    void OnDisconnect(const DisconnectFromBattle& step) { Note(step); }
    void OnDispose(const DisposeEcsWorld& step) { Note(step); }
    void OnClean(const CleanStatic& step) { Note(step); }
    void OnMap(const GoToGlobalMap& step) { Note(step); }

    ORVANE_HANDLERS(OnBefore, OnFinish, OnDelete, OnDisconnect, OnDispose, OnClean, OnMap)
};

// The scene components of a battle, as its blueprint has them.
struct BattleLifeCycle : Testing::BattleTest {
    // Done once per test. Enter replaces the game and what hangs below it, and leaves these
    // definitions in place for the next battle.
    BattleLifeCycle() {
        BattleSystems().Add<ReceiveCrateSystem>();
        Configure<Rules::UnitTypeRegistry>();
        DefineNew<UnitBlueprintComponents>();
        Build<EcsWorldInitializer>();
        DefineNew<SceneLoaded>();
        DefineNew<LocationStateProvider>();
        DefineNew<CurrentLocationId>(Core::LocationId(1));
        DefineNew<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table());
        store->Dispatch(InitializeState::Of<ConnectionState>());
    }

    void Enter(bool isSolo) {
        if (game) {
            // The old game goes at once, so that two battles do not exist side by side when Enter
            // is called again.
            game->Owner().DestroyNow();
        }
        game = Spawn<GameGroup>();
        // The ticket is defined before the battle group is spawned below the game, and the group's
        // name is made from it: Battle#7:crypt.
        game->Define(BattleTicket{.IsLocalSolo = isSolo, .MatchId = 7, .LocationName = "crypt"});
        battle = Spawn<BattleGroup>(game);
        SpawnAll<NetClientAuthoring, BattleNetworkClientController, DeleteNetworkObjectsController,
                 BattleReconnectController, OstrelConnectionMonitorController, CalculationTagController,
                 SwitchServerTimeSystemToEmbeddedController, DisposeWorldOnBattleExit, EcsWorldProvider>();
        orchestrator = Spawn<BattleExitOrchestrator>(battle);
        witness = Spawn<ExitWitness>(battle);
        Step(5);
    }

    template <class... Components>
    void SpawnAll() {
        (Spawn<Components>(battle), ...);
    }

    // Valid from Enter until the world is disposed of; after that the battle no longer provides an
    // EcsWorld, and there is nothing to dereference.
    Ecs::World& World() const { return battle->Cast<EcsWorld>()->Value(); }

    const Ref<ScriptedReconnectService> service = DefineNew<ScriptedReconnectService>();
    Handle<GameGroup> game;
    Handle<BattleGroup> battle;
    Handle<BattleExitOrchestrator> orchestrator;
    Handle<ExitWitness> witness;
};

TEST_F(BattleLifeCycle, ASoloBattleComputesItsOwnWorldAndLeavesNothingBehind) {
    Enter(true);
    EXPECT_EQ(battle->Owner().Name(), "Battle#7:crypt");
    EXPECT_TRUE(World().HasSingleton<IsCalculatingAllowed>() && battle->Cast<SpawnAllowed>());
    EXPECT_TRUE(World().HasSingleton<Rules::UnitTypeRegistry>() && World().HasSingleton<GameGroup>());
    EXPECT_EQ(World().Singleton<ServerTimeProvider>().Time, Clock::PreciseTime());
    // Leaves a unit behind on purpose: the second battle's query for Self must not find it.
    World().Instantiate(World().Singleton<UnitBlueprints>().SelfUnit);

    const Handle<Ecs::World> first = &World();
    // A Ref held from outside keeps the holder alive but not its world, so Value has to throw and
    // not return a dead world.
    Ref<EcsWorld> held = battle->Cast<EcsWorld>();
    group->Send(ExitBattle{});
    // The second request must not run the steps again; the list below has each of them once.
    group->Send(ExitBattle{});
    EXPECT_THAT(witness->Seen, ElementsAre("BeforeBattleExit", "FinishNetworkCycle", "DeleteNetworkObjects",
                                           "DisconnectFromBattle", "DisposeEcsWorld", "CleanStatic"));
    EXPECT_FALSE(battle->Cast<EcsWorld>());
    EXPECT_THROW(held->Value(), InvalidOperationException);
    // Let go before the next battle, so that the test itself does not keep anything of the first
    // one.
    held = {};

    Enter(true);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Query<With<Self>>(World()).IsEmpty());
    EXPECT_TRUE(World().HasSingleton<IsCalculatingAllowed>());
}

// No ExitBattle is sent here: deactivating the object has to lead to the same six steps.
TEST_F(BattleLifeCycle, SwitchingTheOrchestratorOffLeavesTheBattle) {
    Enter(true);
    orchestrator->Owner().SetActive(false);
    EXPECT_EQ(witness->Seen.size(), 6u);
    EXPECT_FALSE(battle->Cast<EcsWorld>());
}

// The exit steps are skipped altogether, so the world has to go with the scene objects.
TEST_F(BattleLifeCycle, TheWorldNeverOutlivesItsScene) {
    Enter(true);
    const Handle<Ecs::World> world = &World();
    game->Owner().DestroyNow();
    Step();
    EXPECT_FALSE(world);
}

// A member in a battle with a partner already in the room. The members at the end of the struct
// are initialised before this constructor's body, so the partner's two crates exist before the
// battle is entered and have to be received as existing objects.
struct NetworkBattle : BattleLifeCycle {
    NetworkBattle() {
        // Gives the service a connection to return to; without it an attempt has nowhere to go.
        service->RegisterConnection({.OstrelServerGameHost = seat.ServerUdpHost}, {}, 0, 0);
        // Defined on the outer group and not on the battle, so the client can outlast the battle
        // when a stage ends.
        group->Define(RelayServer().Connect(seat));
        Enter(false);
        const auto object = Client()->NewObjectBuilder(CrateTemplate, AccessGroups::User).Build();
        // The member's own crate is tied to its entity by hand through Replica, as the third
        // object next to the partner's two.
        World().CreateEntityWith(Self{}, Replica{object});
        own = object.ObjectId;
        Step(2);
    }

    Relay::NetworkObjectId PartnersCrate() const {
        return partner->NewObjectBuilder(CrateTemplate, AccessGroups::User).Build().ObjectId;
    }

    Ref<Relay::NetworkClient> Client() const { return group->Cast<Relay::NetworkClient>(); }
    Entity EntityOf(const Relay::NetworkObjectId& id) const {
        return World().Singleton<NetworkObjectStorage>().EntityOf(id);
    }
    const YesNoNotificationState& Dialog() const { return *store->Get<YesNoNotificationState>(); }
    bool IsLoading() const { return store->Get<UI::LoadingNotificationState>()->IsActive; }

    void Press(Action YesNoNotificationParameters::* button) const {
        ASSERT_TRUE(Dialog().IsActive);
        const Action action = Dialog().Parameters.*button;
        // The action is copied and the dialog closed before the action runs, because the action
        // may open another dialog, which a later close would take away again.
        store->Dispatch(YesNoNotificationDisabledEvent{});
        action();
    }

    // No frame runs while the application is paused.
    void PauseWhileThePartnerActs(double seconds) {
        Lifecycle::SetPaused(true);
        // What was already under way is delivered first, so that the deletion and the new crate
        // below clearly fall within the pause.
        Testing::LoopbackRelay::Settle();
        partner->Writer.Delete(leaving);
        arriving = PartnersCrate();
        Testing::LoopbackRelay::Settle();
        // The clock moves on without a frame, so the length of the pause shows on resuming. After
        // 3 seconds the client is kept, after 31 it is replaced.
        Clock::Advance(seconds);
        Lifecycle::SetPaused(false);
    }

    void AnswerWithANewClient() {
        // The same seat connects under a new ConnectionId, which sets this connection apart from
        // the one before.
        ++seat.ConnectionId;
        service->Answer->SetResult(ReconnectResult{.Client = RelayServer().Connect(seat)});
    }

    void ExpectBackInStep() {
        Step(4);
        EXPECT_TRUE(Client()->IsAttached());
        // The world must use the same client as the group; after a replacement it could still
        // point to the old one.
        EXPECT_EQ(&ClientOf(World()), Client().Get());
        // The deleted crate's entity is still there, marked with a tombstone, and it must be the
        // one entity so marked.
        EXPECT_EQ(Query<With<DestroyTombstone>>(World()).Entities(), std::vector{EntityOf(leaving)});
        // Own, staying and leaving make 3, as the tombstoned entity still has its Replica. A crate
        // built during a pause makes 4; without a pause, arriving is still Empty.
        EXPECT_EQ(Query<With<Replica>>(World()).Count(), arriving == Relay::NetworkObjectId::Empty ? 3 : 4);
        EXPECT_FALSE(IsLoading() || Dialog().IsActive);
    }

    Relay::ConnectionParameters seat = RelayServer().AddMember();
    // Declared ahead of the crates, whose initialisers build them through the partner.
    const Ref<Relay::NetworkClient> partner = RelayServer().Join();
    const Relay::NetworkObjectId staying = PartnersCrate();
    const Relay::NetworkObjectId leaving = PartnersCrate();
    Relay::NetworkObjectId arriving;
    Relay::NetworkObjectId own;
};

TEST_F(NetworkBattle, LeavingTakesTheMemberOutOfTheRoom) {
    // The member does not compute this world, and yet has an entity for a crate built before it
    // joined.
    EXPECT_FALSE(World().HasSingleton<IsCalculatingAllowed>() || EntityOf(staying).IsNull());
    StepFor(1);
    EXPECT_TRUE(store->Get<ConnectionState>()->HasServerResponse);
    // Reports a problem, so that the exit has something to clear from the connection state.
    store->Dispatch(ConnectionInfoChangedEvent{.HasProblem = true});

    group->Send(ExitBattle{});
    EXPECT_TRUE(RelayServer().Receive(*partner).GetDeletedObjects().Contains(own));
    // Leaving gives up the way back as well: neither the client nor the registered connection
    // remains.
    EXPECT_FALSE(Client() || service->Previous);
    EXPECT_FALSE(store->Get<ConnectionState>()->IsHighRttInMs);
    Step(2);
    EXPECT_FALSE(Dialog().IsActive);
}

TEST_F(NetworkBattle, TheIndicatorShowsASilentServer) {
    RelayServer().DeleteMember(seat);
    // The limit for silence lies between 4 and 6.1 seconds: the server still counts as answering
    // here and no longer does after the next wait.
    StepFor(4);
    EXPECT_TRUE(store->Get<ConnectionState>()->HasServerResponse);
    StepFor(2.1);
    EXPECT_FALSE(store->Get<ConnectionState>()->HasServerResponse);
    EXPECT_TRUE(store->Get<ConnectionState>()->IsHighRttInMs);
}

TEST_F(NetworkBattle, TheNextStageKeepsTheConnection) {
    const auto client = Client();
    group->Send(ExitStage{});
    // The same series as for ExitBattle but without DisconnectFromBattle, which is why the client
    // is still there for the next stage.
    EXPECT_THAT(witness->Seen, ElementsAre("BeforeBattleExit", "FinishNetworkCycle", "DeleteNetworkObjects",
                                           "DisposeEcsWorld", "CleanStatic"));
    EXPECT_TRUE(RelayServer().Receive(*partner).GetDeletedObjects().Contains(own));

    Enter(false);
    EXPECT_EQ(Client(), client);
    EXPECT_TRUE(service->Previous);
    // The partner's two crates are received again in the new world, while the member's own was
    // deleted on the way out.
    EXPECT_EQ(Query<With<Replica>>(World()).Count(), 2);
}

TEST_F(NetworkBattle, AShortPauseAttachesTheSameClientAgain) {
    const auto client = Client();
    PauseWhileThePartnerActs(3);
    // Shown as soon as the pause ends, before a frame has run.
    EXPECT_TRUE(IsLoading());
    ExpectBackInStep();
    EXPECT_EQ(Client(), client);
}

TEST_F(NetworkBattle, ADropIsMendedWithoutAWord) {
    Client()->DetachFromRoom();
    Testing::LoopbackRelay::Settle();
    // The member is detached when this happens and has to learn of it on coming back.
    partner->Writer.Delete(leaving);
    Step();
    ExpectBackInStep();
}

TEST_F(NetworkBattle, ALongPauseTakesANewClient) {
    PauseWhileThePartnerActs(31);
    Step(3);
    // The old client is dropped from both the group and the world before a new one is there, so
    // code that runs in between must cope with having none.
    EXPECT_FALSE(Client() || World().HasSingleton<NetworkClientComponent>());
    AnswerWithANewClient();
    ExpectBackInStep();
}

TEST_F(NetworkBattle, ALostConnectionAsksUntilAnAttemptIsInTime) {
    // Somebody else takes the seat under the next ConnectionId, which costs the member the
    // connection. The client is kept in a variable so that it stays for the whole test.
    ++seat.ConnectionId;
    const auto usurper = RelayServer().Join(seat);
    partner->Writer.Delete(leaving);
    Step(2);
    Press(&YesNoNotificationParameters::OnApplyClick);

    // The answer comes after 5.1 seconds and is too late: its client is not taken, and the player
    // is asked again.
    StepFor(5.1);
    AnswerWithANewClient();
    Step(2);
    EXPECT_FALSE(Client());
    // This button starts another attempt too, and the answer that follows at once is accepted.
    Press(&YesNoNotificationParameters::OnBackClick);
    AnswerWithANewClient();
    ExpectBackInStep();
}

TEST_F(NetworkBattle, WithNowhereToGoThePlayerCanOnlyLeave) {
    // With no earlier connection, agreeing to reconnect cannot lead to an attempt and brings up a
    // second dialog. That one has no cancel action, and its button goes to the global map without
    // the usual exit steps.
    service->ClearConnections();
    RelayServer().DeleteMember(seat);
    Step(2);
    Press(&YesNoNotificationParameters::OnApplyClick);
    EXPECT_FALSE(Dialog().Parameters.OnCancelClick);
    Press(&YesNoNotificationParameters::OnApplyClick);
    EXPECT_THAT(witness->Seen, ElementsAre("GoToGlobalMap"));
}

TEST_F(NetworkBattle, AnAttemptEndsQuietlyWhenThePlayerHasLeft) {
    PauseWhileThePartnerActs(31);
    group->Send(ExitBattle{});
    game->Owner().DestroyNow();
    Step();
    // The service belongs to the fixture, so the attempt is still open after the game is gone. Its
    // failure arrives with nobody left to tell and must bring up neither a dialog nor the loading
    // notice.
    service->Answer->SetResult(ReconnectResult{.IsRequestError = true});
    Step(2);
    EXPECT_FALSE(IsLoading() || Dialog().IsActive);
}

} // namespace
} // namespace Orvane::Battle
