/*
 * Drives the life cycle of the local player and of other units through the definitions and events
 * a battle makes, and checks the store, the events heard and the ECS world. Listeners collect the
 * events of one type in the group they stand in, so the tests can count them. The first half tests
 * the controllers and the respawn service apart, where nothing carries a resurrection out. The
 * second half joins the service to the respawn controller through a shared group, so that a
 * payment leads to a resurrect request and a spent token. Fixtures that need store states dispatch
 * them before they add what is under test.
 */
#include <gtest/gtest.h>

#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/replication/replica.h"
#include "battle/core/world/battle_group.h"
#include "battle/locations/scene/location_groups.h"
#include "client/death/life_status_controllers.h"
#include "client/death/player_input_controllers.h"
#include "client/death/respawn.h"
#include "configuration/core/location_constant.h"
#include "core/store/store_task_completion_source.h"
#include "model/battle/player_input_state.h"
#include "model/flow/load_operations_state.h"
#include "model/match/location_requests.h"
#include "model/popups/popup_state.h"
#include "rules/maze/maze_locations_provider.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"
#include "support/expected_log.h"

namespace Orvane::Client::LifeCycle {
namespace {

using State::LifeStatus;
using Testing::Heard;

// A battle group that holds the controller and, beside it, a listener for the event that tells the
// battle of a changed status. The two outlets are checked apart: the stored player state, and the
// events in the group.
struct PlayerLifeStatus : Testing::ContainerTest {
    PlayerLifeStatus() {
        store->Dispatch(InitializeState(MakeRef<State::PlayerState>()));
        DefineNew<Model::CurrentLocationId>(Keep);
        battle = Add<Battle::BattleGroup>();
        // Spawned ahead of the controller, so that an event sent while the controller starts would
        // be counted too.
        runtime = Spawn<Heard<Battle::PlayerRuntimeLifeStatusChanged>>(battle);
        controller = Spawn<PlayerLifeStatusController>(battle);
    }

    // Asks the store at each call, so a test compares the state as it stands after the last event.
    const State::PlayerState& Player() { return *store->Get<State::PlayerState>(); }

    // Defined as the current location before the controller exists. The tests expect it as the
    // place of death.
    static constexpr Core::LocationId Keep{1161706185};
    Handle<Battle::BattleGroup> battle;
    Handle<Heard<Battle::PlayerRuntimeLifeStatusChanged>> runtime;
    Handle<PlayerLifeStatusController> controller;
};

// Knockdown and Dead stand in the group together, and the later one must change nothing: the
// status stays Knockdown and the battle has heard one event, not two.
TEST_F(PlayerLifeStatus, StoresDeathAfterKnockdownOnceAndResurrectionOnce) {
    battle->Define(MakeRef<Battle::Knockdown>());
    battle->Define(MakeRef<Battle::Dead>());
    EXPECT_EQ(Player().LifeStatus, LifeStatus::Knockdown);
    EXPECT_EQ(Player().PlayerDeathLocationId, Keep);
    ASSERT_EQ(runtime->Events.size(), 1u);

    // The first Resurrect clears both the status and the place of death and makes the second
    // event. The next one finds the player alive already and adds none, so the count ends at one
    // fall plus one rise, 2.
    battle->Send(Battle::Resurrect{});
    EXPECT_EQ(Player().LifeStatus, LifeStatus::Alive);
    EXPECT_EQ(Player().PlayerDeathLocationId, Core::LocationId());
    battle->Send(Battle::Resurrect{});
    EXPECT_EQ(runtime->Events.size(), 2u);
}

// Maze floor data is enough to mark the place as a maze. The death is then told in the battle
// group, but the stored status stays Alive, so a maze death does not outlast the maze in the
// player's state.
TEST_F(PlayerLifeStatus, InTheMazeOnlyTheBattleHears) {
    DefineNew<Model::MazeFloorData>(std::uint16_t(0), std::vector<Core::LocationId>{Keep});
    battle->Define(MakeRef<Battle::Dead>());
    EXPECT_EQ(Player().LifeStatus, LifeStatus::Alive);
    EXPECT_EQ(runtime->Events.size(), 1u);
}

// A unit with a group of its own, in which the controller listens. The listener for the death
// event is added outside that group, so the tests also show that the event gets out of it.
struct UnitKilled : Testing::ContainerTest {
    UnitKilled() {
        unit = Add<GroupComponent>();
        unit->Define(MakeRef<Battle::UnitIdProvider>(Core::UnitId(7)));
        Spawn<UnitKilledController>(unit);
        dead = Add<Heard<UnitDeadEvent>>();
    }

    Handle<GroupComponent> unit;
    Handle<Heard<UnitDeadEvent>> dead;
};

// The first death is marked as spawned dead and follows damage from outside the team, so no event
// comes. The second follows an ally's blow and carries no such mark: one event, with the id 7 from
// the provider and the team flag set.
TEST_F(UnitKilled, CountsTheTeamsDamageAndNotThoseSpawnedDead) {
    unit->Send(Battle::DamagedEvent{.IsDamageFromCurrentPlayer = false, .IsDamageFromAlly = false});
    unit->Define(MakeRef<Battle::Dead>(true));
    EXPECT_TRUE(dead->Events.empty());
    // The mark of death has to arrive anew for the second half, so the first one is taken away.
    unit->Undefine(unit->Cast<Battle::Dead>());
    unit->Send(Battle::DamagedEvent{.IsDamageFromAlly = true});
    unit->Define(MakeRef<Battle::Dead>());
    ASSERT_EQ(dead->Events.size(), 1u);
    EXPECT_EQ(dead->Events[0].UnitId, Core::UnitId(7));
    EXPECT_TRUE(dead->Events[0].WasDamagedByPlayerTeam);
}

// A party member's blow counts for the team once the member's unit is known; a stranger's never does.
TEST_F(UnitKilled, APartyMembersDamageCountsForTheTeam) {
    // The first argument tells the members apart: 2 is Bob, who is entered in the party state, and
    // 3 below is somebody the party does not list.
    const Relay::NetworkObjectId bob = Relay::NetworkObjectId::CreateMemberObjectId(2, 1, 1);
    const auto members = MakeRef<Party::CustomPartyMembersState>();
    members->MemberStates.Set(Core::UserId{Guid::New()}, {.Name = "Bob", .ObjectId = bob});
    // The party state reaches the store after the fixture has spawned the controller, so the
    // controller has to look the members up when a blow lands and not just at its start.
    store->Dispatch(InitializeState(members));
    // Both blows name just their source, so it is the object id that must lead to the party
    // member. The stranger's blow comes first and must not spoil the count of Bob's.
    unit->Send(Battle::DamagedEvent{.SourceObjectId = Relay::NetworkObjectId::CreateMemberObjectId(3, 1, 1)});
    unit->Send(Battle::DamagedEvent{.SourceObjectId = bob});
    unit->Define(MakeRef<Battle::Dead>());
    ASSERT_EQ(dead->Events.size(), 1u);
    EXPECT_TRUE(dead->Events[0].WasDamagedByPlayerTeam);
}

struct UnitKnockDownLocation : Testing::ContainerTest {};

// The unit's knockdowns and resurrections reach the whole location, not only the unit's own group.
TEST_F(UnitKnockDownLocation, TellsTheLocationOfTheUnitsKnockdownAndResurrection) {
    const Relay::NetworkObjectId bob = Relay::NetworkObjectId::CreateMemberObjectId(2, 1, 1);
    const auto location = Add<Battle::LocationGroup>();
    const auto down = Spawn<Heard<UnitKnockedDownEvent>>(location);
    const auto up = Spawn<Heard<UnitResurrectedEvent>>(location);
    const auto unit = Spawn<GroupComponent>(location);
    // Defined before the controller is spawned. Both events told to the location must carry this
    // id, for a listener there has no other way to know which unit is meant.
    unit->Define(bob);
    Spawn<UnitKnockDownLocationController>(unit);
    unit->Define(MakeRef<Battle::Knockdown>());
    unit->Send(Battle::Resurrect{});
    ASSERT_EQ(down->Events.size(), 1u);
    EXPECT_EQ(down->Events[0].UnitObjectId, bob);
    ASSERT_EQ(up->Events.size(), 1u);
    EXPECT_EQ(up->Events[0].UnitObjectId, bob);
}

// The controller is added last, once the screen, notification, aim and input states it works with
// are in the store.
struct InputBlocking : Testing::ContainerTest {
    InputBlocking() {
        store->Dispatch(InitializeState(MakeRef<Model::ScreenState>()),
                        InitializeState(MakeRef<Model::NotificationState>()),
                        InitializeState(MakeRef<Battle::SkillAimState>()),
                        InitializeState(MakeRef<Model::BattlePlayerInputState>()));
        health = MakeRef<Battle::PlayerHealthState>();
        store->Dispatch(InitializeState(health));
        Add<Input::PlayerInputController>();
    }

    bool IsBlocked() { return store->Get<Model::BattlePlayerInputState>()->IsInputBlocked; }

    Ref<Battle::PlayerHealthState> health;
};

// The skill is pressed before the screen opens. Blocking the input must also end that press, and
// as a cancelled one, for the release could no longer get through and the skill would stay held or
// be cast. Going back to the None screen lifts the block.
TEST_F(InputBlocking, ScreensBlockAndLetGoOfAHeldSkill) {
    EXPECT_FALSE(IsBlocked());
    store->Dispatch(Battle::SkillAimSelectionChangedEvent{.IsPressed = true, .SelectedSkill = Core::SkillId(3)});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Preset});
    EXPECT_TRUE(IsBlocked());
    EXPECT_FALSE(store->Get<Battle::SkillAimState>()->IsPressed);
    EXPECT_TRUE(store->Get<Battle::SkillAimState>()->IsCanceled);
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    EXPECT_FALSE(IsBlocked());
}

// A shop that grants one resurrection token on success. The token enters the store before the task
// completes, so a caller that awaits the purchase finds it there at once.
struct FakePurchases final : Services::IShopPurchaseService {
    Task<bool> PurchaseAsync(Core::ShopOfferConfigId id) override {
        // Noted before the outcome is known, so a refused purchase is listed as well.
        Bought.push_back(id);
        if (Succeeds) {
            Store->Dispatch(State::PlayerResurrectionTokensCountChangedEvent{.Delta = 1});
        }
        co_return Succeeds;
    }

    // Must be set before a purchase succeeds, since the token is dispatched through it. Both
    // fixtures that use the shop set it right after defining it.
    Ref<IStore> Store;
    bool Succeeds = true;
    std::vector<Core::ShopOfferConfigId> Bought;
};

// The respawn service alone, with listeners where the controllers would stand. The tests see what
// the service asks for, and tokens change through purchases and SetTokens, not through a
// resurrection.
struct Respawning : Testing::ContainerTest {
    Respawning() {
        store->Dispatch(InitializeState(MakeRef<State::PlayerResurrectionState>()),
                        InitializeState(MakeRef<State::PlayerLocationState>()),
                        InitializeState(MakeRef<Model::PlayerInGameState>()),
                        InitializeState(MakeRef<Model::PopupState>()));
        purchases = DefineNew<FakePurchases>();
        purchases->Store = store;
        DefineNew<Configuration::LocalizationProvider>(
            Configuration::LocalizationProvider::Table{{RespawnService::disconnectLocalizationId, "No connection"}});
        locations = DefineNew<Rules::LocationRegistry>();
        // Two places that differ in their match type. The payment tests stay where the player
        // starts, and the test of the dropped connection moves the player to the raid, 5, where a
        // payment needs the server.
        Testing::AddEntries(*locations, R"({"0": {"MatchType": "Solo"}, "5": {"MatchType": "Raid"}})");
        service = Build<RespawnService>(Handle<GroupComponent>(group));
        applied = Add<Heard<RespawnAppliedEvent>>();
        paid = Add<Heard<Model::InitPaidResurrect>>();
        respawn = Add<Heard<Model::InitRespawn>>();
        maze = Add<Heard<Model::InitMazeResurrection>>();
    }

    int Tokens() { return store->Get<State::PlayerResurrectionState>()->Tokens; }
    // The store takes a change and not a value, so the difference is sent: with one token held,
    // SetTokens(0) sends -1, and with none held it sends 0.
    void SetTokens(int tokens) {
        store->Dispatch(State::PlayerResurrectionTokensCountChangedEvent{.Delta = tokens - Tokens()});
    }
    // Waits for the whole payment, so a test can check its outcome on the next line. The flag says
    // that the game runs without a server, in which case a lost connection is no obstacle.
    void Pay(Core::ShopOfferConfigId offer, bool noServer = false) {
        Await(service->PaidRespawnAsync(offer, DeathNotificationType::Default,
                                        DeathNotificationVisibleState::FirstStage, nullptr,
                                        store->GetSnapshot<Model::PlayerInGameState>(), noServer));
    }

    static constexpr Core::ShopOfferConfigId Offer{9};
    Ref<FakePurchases> purchases;
    Ref<Rules::LocationRegistry> locations;
    Ref<RespawnService> service;
    Handle<Heard<RespawnAppliedEvent>> applied;
    Handle<Heard<Model::InitPaidResurrect>> paid;
    Handle<Heard<Model::InitRespawn>> respawn;
    Handle<Heard<Model::InitMazeResurrection>> maze;
};

// The kind of the death screen picks the way out: the tutorial asks for a respawn, the maze for a
// resurrection in place that is not paid. Both are also told as applied, so the second applied
// event is the maze's. A kind the service does not handle throws instead of passing for one of the
// others.
TEST_F(Respawning, FreeRespawnLeavesOrRaisesInTheMaze) {
    service->FreeRespawn(DeathNotificationType::Tutorial, DeathNotificationVisibleState::FirstStage);
    EXPECT_EQ(respawn->Events.size(), 1u);
    service->FreeRespawn(DeathNotificationType::Maze, DeathNotificationVisibleState::SecondStage);
    ASSERT_EQ(maze->Events.size(), 1u);
    EXPECT_FALSE(maze->Events[0].IsPaid);
    ASSERT_EQ(applied->Events.size(), 2u);
    EXPECT_TRUE(applied->Events[1].IsFree);
    EXPECT_THROW(service->FreeRespawn(DeathNotificationType(3), {}), ArgumentOutOfRangeException);
}

// The service buys a token only for a player who holds none, and leaves spending it to the resurrection itself: here
// nothing carries one out, so the token stays.
TEST_F(Respawning, BuysATokenOnlyWhenThereIsNoneAndSpendsNoneThatNothingRaises) {
    // The player starts with one token, so nothing is bought and the resurrection is asked for
    // straight away.
    Pay(Offer);
    EXPECT_TRUE(purchases->Bought.empty());
    EXPECT_EQ(Tokens(), 1);
    ASSERT_EQ(paid->Events.size(), 1u);
    ASSERT_EQ(applied->Events.size(), 1u);
    EXPECT_FALSE(applied->Events[0].IsFree);

    // With no token left, one purchase is made and brings one. It stays in the store, and the
    // second request goes out.
    SetTokens(0);
    Pay(Offer);
    EXPECT_EQ(purchases->Bought.size(), 1u);
    EXPECT_EQ(Tokens(), 1);
    EXPECT_EQ(paid->Events.size(), 2u);

    // Two payments that must fail: one without an offer, one that the shop refuses. The shop would
    // still succeed during the first, so a token bought for the empty offer would show in the last
    // count. The paid events stay at 2.
    SetTokens(0);
    Pay(Core::ShopOfferConfigId());
    purchases->Succeeds = false;
    Pay(Offer);
    EXPECT_EQ(paid->Events.size(), 2u);
    EXPECT_EQ(Tokens(), 0);
}

TEST_F(Respawning, ADroppedConnectionRaisesNobodyUnlessThereIsNoServer) {
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(5)});
    // Set up before the payment, so that the warning is expected by the time the service logs it.
    Testing::ExpectedLog warning(LogLevel::Warning, "Player try paid respawn when disconnected from UDS");
    Pay(Offer);
    // The refusal costs nothing: the token is still there, no resurrection is asked for, and the
    // player is told by a message at the bottom of the screen.
    EXPECT_EQ(Tokens(), 1);
    EXPECT_TRUE(paid->Events.empty());
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.front().Position, Model::MessagePopupPosition::Bot);
    Pay(Offer, true);
    EXPECT_EQ(paid->Events.size(), 1u);
}

} // namespace
} // namespace Orvane::Client::LifeCycle

namespace Orvane::Client::LifeCycle {
namespace {

// Counts the loads and finishes each at once, so that a caller awaiting one is not held up.
struct CountingLoader final : Model::IFirstLocationLoader {
    Task<> LoadAsync(CancellationToken) override {
        ++Loads;
        co_return;
    }

    int Loads = 0;
};

// Stands in for the meta store, which commits what a dispatch awaits.
struct CommitAtOnce final : IEventMiddleware {
    void Invoke(const EventView&, const Ref<StoreTaskCompletionSource>& tcs) override {
        // A dispatch that nobody awaits brings no source, and a source that is completed already
        // must not be completed again. Both are left alone.
        if (tcs && !tcs->IsCompleted()) {
            tcs->SetCommitted();
        }
    }
};

// The local player in a battle world, in the tutorial location unless a test moves it.
struct RespawnController : Testing::ContainerTest {
    RespawnController() {
        // Goes in ahead of the first dispatch, since a dispatch that awaits its commit would
        // otherwise have nothing to complete it.
        store->AddMiddleware(Ref<IEventMiddleware>(MakeRef<CommitAtOnce>()));
        const auto inventory = MakeRef<State::PlayerInventoryState>();
        // The slots exist but are empty, so a respawn that works out the losses has an inventory
        // to go through and nothing to take from it.
        inventory->Preset.Items.resize(15);
        inventory->Pockets.Items.resize(4);
        // The two changes at the end need the states initialised before them in the same dispatch:
        // the player starts out knocked down, in the tutorial location.
        store->Dispatch(
            InitializeState(MakeRef<State::PlayerState>()), InitializeState(MakeRef<State::PlayerLocationState>()),
            InitializeState(inventory), InitializeState(MakeRef<Model::LoadOperationsState>()),
            InitializeState(MakeRef<State::PlayerResurrectionState>()),
            InitializeState(MakeRef<Model::PlayerInGameState>()), InitializeState(MakeRef<Model::PopupState>()),
            State::PlayerCurrentLocationChangedEvent{.LocationId = Configuration::LocationConstant::TutorialCatacombId},
            State::LifeStatusChangedEvent{.Status = LifeStatus::Knockdown,
                                          .DeathLocationId = Configuration::LocationConstant::TutorialCatacombId});
        world = MakeRef<Ecs::World>();
        player = world->CreateEntity();
        // The request lies on the player from the start but is disabled. Enabling it is how a
        // resurrection is asked for, so IsRequested begins as false.
        world->Add(player, Battle::ResurrectRequest{});
        world->SetEnabled<Battle::ResurrectRequest>(player, false);
        world->Add(player, Battle::Self{});
        world->Add(player, Battle::LifeCycleState{Battle::LifeCycleType::Dead});
        DefineNew<Battle::EcsWorld>(world);
        DefineNew<Battle::PlayerEntity>(player);
        loader = DefineNew<CountingLoader>();
        group->Define(
            Testing::MakeSingletonRegistry<PlayerResurrectionConfigRegistry>(R"({"PaidResurrectionEffect": "rise"})"));
        group->Define(Testing::MakeRegistry<Configuration::ItemRegistry>());
        group->Define(
            Testing::MakeSingletonRegistry<Rules::DurabilityConfigRegistry>(R"({"LoseItemCountPercent": 0.5})"));
        group->Define(Testing::MakeRegistry<Rules::ItemModifierElementalRegistry>());
        group->Define(
            Testing::MakeRegistry<Rules::LocationRegistry>(R"({"1161706185": {"LocationType": "Tutorial"}})"));
        // Answers no for whatever location it is asked about. The maze test therefore gets its
        // maze from the event and the notification type, not from the place.
        struct NoMaze final : Rules::IMazeLocationsService {
            bool IsMazeLocation(Core::LocationId) const override { return false; }
            Rules::MazeStage GetLocationStage(Core::LocationId) const override { return Rules::MazeStage::None; }
        };
        DefineNew<NoMaze>();
        Build<Rules::DurabilityService>();
        Build<Rules::DurabilityLoseProvider>();
        controller = Add<PlayerRespawnController>();
        home = Add<Testing::Heard<Model::LocationMatchMakingRequest>>();
        DefineNew<FakePurchases>()->Store = store;
        DefineNew<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{});
        // The service gets the group in which the controller was added, so the event it sends is
        // heard there and a payment runs its whole course.
        service = Build<RespawnService>(Handle<GroupComponent>(group));
    }

    LifeStatus Status() { return store->Get<State::PlayerState>()->LifeStatus; }
    int Tokens() { return store->Get<State::PlayerResurrectionState>()->Tokens; }
    bool IsRequested() { return world->IsEnabled<Battle::ResurrectRequest>(player); }
    // Pays with the token the player starts with. When it returns, the status, the tokens and the
    // request can be checked without stepping frames.
    void Pay(DeathNotificationType type = DeathNotificationType::Default) {
        Await(service->PaidRespawnAsync(Core::ShopOfferConfigId(9), type, DeathNotificationVisibleState::FirstStage,
                                        nullptr, store->GetSnapshot<Model::PlayerInGameState>(), false));
    }

    Ref<Ecs::World> world;
    Ecs::Entity player;
    Ref<CountingLoader> loader;
    // Kept so that a test can destroy its owner, as the end of a battle would.
    Handle<PlayerRespawnController> controller;
    Handle<Testing::Heard<Model::LocationMatchMakingRequest>> home;
    Ref<RespawnService> service;
};

// In the tutorial there is no home to go to yet: the stored status goes from Knockdown to Alive,
// the first location is loaded once more, and no match is requested. The two frames give the
// controller's work time to finish.
TEST_F(RespawnController, RestartingTheTutorialStoresLifeAndLoadsTheLocationAgain) {
    group->Send(Model::InitRespawn{});
    StepFrames(2);
    EXPECT_EQ(Status(), LifeStatus::Alive);
    EXPECT_EQ(loader->Loads, 1);
    EXPECT_TRUE(home->Events.empty());
}

// The same event outside the tutorial turns into a match request for the home location, and the
// first-location loader stays untouched.
TEST_F(RespawnController, LeavingAnotherLocationGoesHome) {
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(5)});
    group->Send(Model::InitRespawn{});
    StepFrames(2);
    ASSERT_EQ(home->Events.size(), 1u);
    EXPECT_EQ(home->Events[0].LocationId, Configuration::LocationConstant::HomeLocationId);
    EXPECT_EQ(loader->Loads, 0);
}

// Follows one payment to its end: the stored status changes, the token count goes from 1 to 0, and
// the enabled request says that it is paid and carries the effect named in the resurrection
// config.
TEST_F(RespawnController, APaidResurrectionRaisesThePlayerWithTheEffectForOneToken) {
    Pay();
    EXPECT_EQ(Status(), LifeStatus::Alive);
    EXPECT_EQ(Tokens(), 0);
    ASSERT_TRUE(IsRequested());
    const Battle::ResurrectRequest& request = world->Get<Battle::ResurrectRequest>(player);
    EXPECT_TRUE(request.IsPaid);
    EXPECT_EQ(request.ResurrectEffect, Core::IdOf<Core::EffectChainId>("rise"));
}

TEST_F(RespawnController, InTheMazeOnlyAPaidResurrectionSpendsAToken) {
    // A free rising leaves the effect empty and the token in place.
    group->Send(Model::InitMazeResurrection{.IsPaid = false});
    EXPECT_EQ(world->Get<Battle::ResurrectRequest>(player).ResurrectEffect, Core::EffectChainId());
    EXPECT_EQ(Tokens(), 1);
    // Put back to disabled, as if the battle had taken the request up, so that the paid one starts
    // from the same point.
    world->SetEnabled<Battle::ResurrectRequest>(player, false);
    Pay(DeathNotificationType::Maze);
    EXPECT_EQ(world->Get<Battle::ResurrectRequest>(player).ResurrectEffect, Core::IdOf<Core::EffectChainId>("rise"));
    EXPECT_EQ(Tokens(), 0);
}

// A resurrection that does not happen costs nothing and leaves the player down with the death screen: the unit stood up
// meanwhile (a mate raised it), or is gone with its battle.
TEST_F(RespawnController, AResurrectionThatIsRefusedKeepsTheToken) {
    world->Set(player, Battle::LifeCycleState{Battle::LifeCycleType::Alive});
    Pay();
    EXPECT_EQ(Tokens(), 1);
    EXPECT_EQ(Status(), LifeStatus::Knockdown);
    EXPECT_FALSE(IsRequested());

    // With the entity gone there is no component left to ask about, so only the token and the
    // status are checked.
    world->DestroyEntity(player);
    Pay();
    EXPECT_EQ(Tokens(), 1);
    EXPECT_EQ(Status(), LifeStatus::Knockdown);
}

// The battle closed while the player chose: nobody hears the request.
TEST_F(RespawnController, AResurrectionThatNoBattleHearsKeepsTheToken) {
    // Destroying the owner takes the listener away, and the frame lets that take effect before the
    // payment. The entity still lies dead in the world, so the refusal comes from nobody hearing
    // the event.
    controller->Owner().Destroy();
    StepFrames(1);
    Pay();
    EXPECT_EQ(Tokens(), 1);
    EXPECT_EQ(Status(), LifeStatus::Knockdown);
    EXPECT_FALSE(IsRequested());
}

} // namespace
} // namespace Orvane::Client::LifeCycle
