/*
 * Drives the analytics controllers with unit changes, group events and store events, and checks
 * the text lines they record. The fixture fills the store with a player and a location, puts rule
 * registries in the static group, and hangs a game group below it. A test spawns a controller,
 * often steps a frame so that it can start or go, sends events and reads the recorded lines by
 * their event group. Store, groups and recorded lines are shared within a test, so a controller's
 * states and registries are set before it is spawned, and a second controller adds to the same
 * lines.
 */
#include <gmock/gmock.h>

#include "client/analytics/app_analytics_controllers.h"
#include "client/analytics/combat_analytics_controllers.h"
#include "client/analytics/economy_analytics_controllers.h"
#include "client/analytics/location_analytics_controllers.h"
#include "client/analytics/location_visit_analytics.h"
#include "client/analytics/mine_analytics_controller.h"
#include "client/analytics/performance_analytics.h"
#include "core/container/static_group.h"
#include "model/items/loot_container_providers.h"
#include "platform/base/clock.h"
#include "platform/ecs/world.h"
#include "rules/settings/video_settings_registry.h"
#include "state/player/player_location_state.h"
#include "state/settings/settings_state.h"
#include "support/analytics/analytics_fixture.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::Analytics {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Answers only whether ads are on and ignores every request to show one, so each line in the ads
// test comes from the events that the test sends itself.
struct Ads final : Model::IAdsProviderService {
    explicit Ads(bool enabled) : enabled(enabled) {}
    bool IsAdsEnabled() const override { return enabled; }
    void AdWatchingRequest(Core::AdConfigId, bool) override {}
    void ShowAd(Core::AdConfigId, Callback<void()>, Callback<void(Model::AdFailReason)>) override {}

    // Left open to writing because the ads test turns it on between two controllers, through the
    // reference it kept when it defined the service.
    bool enabled;
};

// Ann and Bob have member ids and the other two have room ids. SetUnit tells players from other
// units by comparing with these two ids, so a further player id would have to be added there as
// well.
const Relay::NetworkObjectId Ann = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
const Relay::NetworkObjectId Bob = Relay::NetworkObjectId::CreateMemberObjectId(2, 1, 1);
const Relay::NetworkObjectId Golem = Relay::NetworkObjectId::CreateRoomObjectId(21);
const Relay::NetworkObjectId Wolf = Relay::NetworkObjectId::CreateRoomObjectId(22);
// Must match the key "7" of the location registry below, since the kind, the spawners and the
// mines are looked up under it.
constexpr Core::LocationId Crypt{7};

// A player outside any party, in a crypt whose kind reports its progress and its final box, with a game group below
// the static group as a location has.
struct Controllers : Testing::AnalyticsTest {
    // States go into the store first, then the registries into the static group, and the game
    // group comes last, so whatever is spawned under it finds all of them.
    Controllers() {
        units = MakeRef<Battle::UnitStates>();
        auto inGame = MakeRef<Model::PlayerInGameState>();
        inGame->Id = Ann;
        // The unit lookup enters the store empty. Neither Ann nor any other unit has an entry
        // until a test calls SetUnit.
        store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Crypt}, InitializeState(units),
                        InitializeState(inGame));
        // Kind 1 asks for both reports and kind 2 for none, so a test chooses the behaviour by
        // choosing the location.
        group->Define(Testing::MakeRegistry<Rules::LocationKindRegistry>(
            R"({"1": {"SendCatacombsAnalytics": true, "SendLocationProgressAnalytics": true}, "2": {}})"));
        // Location 7 has two rooms with two spawners and one mine each, four spawners and two
        // mines in all, and the shares in the progress report follow from these counts. Location 9
        // names no kind at all, which is a different case from location 8, whose kind asks for
        // nothing.
        group->Define(Testing::MakeRegistry<Rules::LocationRegistry>(R"({"7": {"LocationKind": 1, "Rooms": [
            {"Id": 1, "Spawners": [{}, {}], "Mines": [{}]}, {"Id": 2, "Spawners": [{}, {}], "Mines": [{}]}]},
            "8": {"LocationKind": 2}, "9": {}})"));
        // Unit 5 below is of type 1, which reports its kills, and unit 6 is of type 2, which does
        // not.
        group->Define(Testing::MakeRegistry<Rules::UnitTypeRegistry>(R"({"1": {"SendKillAnalytics": true}, "2": {}})"));
        group->Define(Testing::MakeRegistry<Rules::UnitConfigRegistry>(R"({"5": {"Type": 1}, "6": {"Type": 2}})"));
        // The location is held twice, here and in the store state dispatched above. A test that
        // moves to another location in full has to change both.
        DefineNew<Model::CurrentLocationId>(Crypt);
        // A child of the static group. Some tests send their events to this group and others to
        // the static one, and the choice matters, because each controller is tested with the group
        // its event is sent to here.
        game = Spawn<GameGroup>(group);
        Spawn<MatchFlow::GameInGroupAnalyticsProvider>(game);
        Spawn<MatchFlow::LocationExitService>(game);
    }

    // Creates the unit's entry or overwrites the one it has, then announces the change. The flags
    // that are left out fall back to false, so a call that names only the life state also ends the
    // unit's PvP mode and its elite mark.
    void SetUnit(const Relay::NetworkObjectId& id, Battle::LifeCycleType life, bool isElite = false, bool pvp = false) {
        Battle::UnitState& unit = units->LookupRef().GetOrCreateRef(id);
        // The unit and the lookup get the same new number, and it grows with every call, so even a
        // call that repeats the same values carries a fresh revision.
        unit.Revision = ++revision;
        unit.IsPlayer = id == Ann || id == Bob;
        unit.LifeCycleType = life;
        unit.IsElite = isElite;
        unit.IsPvPModeActive = pvp;
        units->LookupRef().Revision = revision;
        // The entry was changed in place, which the store does not see by itself. This event is
        // what tells listeners to look again, so it has to come after all the writes.
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
    }

    // A unit's own group, with its id when it has one.
    Handle<Battle::UnitGroup> Unit(std::optional<Core::UnitId> unitId) {
        const Handle<Battle::UnitGroup> unit = Spawn<Battle::UnitGroup>(game);
        // Without an id the group gets no provider. The test of a killed player uses this, while
        // the kill reports by unit type need the id to find the type.
        if (unitId) {
            unit->Define(MakeRef<Battle::UnitIdProvider>(*unitId));
        }
        return unit;
    }

    // A hit by the local player. A delta of 0 gives a hit that took no health, which the kill test
    // expects not to count.
    static Battle::DamagedEvent HitByPlayer(float delta = 10) {
        return {.Delta = delta, .IsDamageFromCurrentPlayer = true};
    }

    // Only the lines of one event group, in the order they were recorded. Tests that must see no
    // report at all read analytics->lines instead.
    std::vector<std::string> Lines(std::string_view group) const { return analytics->Of(group); }

    // The same object that was handed to the store in the constructor, so SetUnit can write to it
    // directly.
    Ref<Battle::UnitStates> units;
    Handle<GameGroup> game;
    // One counter for all units, raised before use, so the first change has revision 1.
    std::int64_t revision = 0;
};

// Three units of the reporting type die in turn: one that was hit but spawned dead, one that the
// player never really hurt, and one that the player hit before its death. Only the last may leave
// a line.
TEST_F(Controllers, AKillAfterThePlayersHitIsReportedOnceWithHowThePlayerStoodAndOnlyForTypesThatAskForIt) {
    // Ann's life state is where the player_state=Knockdown at the end of the test comes from.
    SetUnit(Ann, Battle::LifeCycleType::Knockdown);
    const Handle<Battle::UnitGroup> reported = Unit(Core::UnitId(5));
    const Handle<UnitCombatAnalyticsController> combat = Spawn<UnitCombatAnalyticsController>(reported);
    const Handle<Battle::UnitGroup> quiet = Unit(Core::UnitId(6));
    const Handle<UnitCombatAnalyticsController> ignored = Spawn<UnitCombatAnalyticsController>(quiet);
    // The controller of the quiet unit goes away during this frame, so its handle can be checked
    // only afterwards.
    StepFrame();
    EXPECT_FALSE(ignored) << "a unit type without kill reports keeps no controller";

    reported->Send(HitByPlayer());
    // The flag marks a unit that was dead from the start. The hit just before it would otherwise
    // be enough for a report.
    reported->Define(MakeRef<Battle::Dead>(true));
    EXPECT_THAT(analytics->lines, IsEmpty()) << "spawned dead";
    const Handle<Battle::UnitGroup> skeleton = Unit(Core::UnitId(5));
    Spawn<UnitCombatAnalyticsController>(skeleton);
    // Two hits that must not count: one that is not the player's, and one that is the player's but
    // has a delta of 0.
    skeleton->Send(Battle::DamagedEvent{.Delta = 10});
    skeleton->Send(HitByPlayer(0));
    skeleton->Define(MakeRef<Battle::Dead>());
    EXPECT_THAT(analytics->lines, IsEmpty()) << "hurt by others alone";

    const Handle<Battle::UnitGroup> wolf = Unit(Core::UnitId(5));
    Spawn<UnitCombatAnalyticsController>(wolf);
    wolf->Send(HitByPlayer());
    wolf->Define(MakeRef<Battle::Dead>());
    // An assertion rather than an expectation, because the next line reads element 0 and must not
    // run on an empty list.
    ASSERT_THAT(analytics->lines, SizeIs(1));
    const std::string& line = analytics->lines[0];
    EXPECT_THAT(line, StartsWith("orvane_battle event_id=killing "));
    // The fixture sets up neither a match nor a party, and the line then says solo, match -1 and
    // game_in_group=0.
    EXPECT_THAT(line, HasSubstr(" game_type=solo "));
    EXPECT_THAT(line, HasSubstr(" match_id=-1 "));
    EXPECT_THAT(line, HasSubstr(" player_state=Knockdown unit_id=5 game_in_group=0 weapon="));
}

TEST_F(Controllers, APlayerKnockedDownAndThenKilledAfterTheLocalPlayersHitCountsOnce) {
    // No unit id is given, so this controller has to work without one, unlike the one for kills by
    // unit type.
    const Handle<Battle::UnitGroup> bob = Unit(std::nullopt);
    Spawn<PvPAnalyticsController>(bob);
    bob->Send(HitByPlayer());
    // Knockdown and death are both defined on the same group after a single hit. One line for the
    // two shows that the second does not count the kill again.
    bob->Define(MakeRef<Battle::Knockdown>());
    bob->Define(MakeRef<Battle::Dead>());
    EXPECT_THAT(Lines("orvane_pvp"), ElementsAre(StartsWith("orvane_pvp event_id=killing ")));
}

TEST_F(Controllers, ThePlayersFightAgainstPlayersIsReportedWhenItChangesWithDeathAsItsReason) {
    Add<PlayerPvpAnalyticsController>();
    SetUnit(Bob, Battle::LifeCycleType::Alive, false, true);
    SetUnit(Ann, Battle::LifeCycleType::Alive, false, true);
    SetUnit(Ann, Battle::LifeCycleType::Alive, false, true);
    SetUnit(Ann, Battle::LifeCycleType::Alive);
    SetUnit(Ann, Battle::LifeCycleType::Alive, false, true);
    // The PvP flag is left at false, so this call ends both the life and the mode. The reason must
    // then be Death, whereas the earlier switch-off of a living Ann gave Manual.
    SetUnit(Ann, Battle::LifeCycleType::Dead);
    const std::vector<std::string> lines = Lines("orvane_pvp");
    ASSERT_THAT(lines, SizeIs(4));
    EXPECT_THAT(lines[0], StartsWith("orvane_pvp event_id=activated "));
    EXPECT_THAT(lines[1], StartsWith("orvane_pvp event_id=deactivated "));
    EXPECT_THAT(lines[1], HasSubstr(" reason=Manual"));
    EXPECT_THAT(lines[3], HasSubstr(" reason=Death"));
}

TEST_F(Controllers, TwoBossesFallingInOneFrameAreOneReportAndLeavingTheBattleIsAnother) {
    auto world = MakeRef<Ecs::World>();
    // One of the two objects is no longer active, which gives the mine_percent=0.5 expected below
    // in a location with two mines.
    for (const bool active : {true, false}) {
        world->Add(world->CreateEntity(), Battle::InteractionObjectState{.IsActive = active});
    }
    DefineNew<Battle::EcsWorld>(world);
    const Handle<LocationProgressAnalyticsController> progress = Spawn<LocationProgressAnalyticsController>(game);
    StepFrame();
    // The checks for silence below would prove nothing if the controller had not started.
    ASSERT_TRUE(progress->IsSwitchedOn());

    // A dead player and a dead unit that is not elite. Neither triggers a report, but the Wolf
    // still counts later in the share of fallen units.
    SetUnit(Ann, Battle::LifeCycleType::Dead);
    SetUnit(Wolf, Battle::LifeCycleType::Dead);
    StepFrame();
    EXPECT_THAT(analytics->lines, IsEmpty()) << "no boss has fallen, and the player does not count";

    // Both elite units fall before the next frame, so they are gathered into one line with
    // boss_count=2 rather than two lines.
    SetUnit(Golem, Battle::LifeCycleType::Dead, true);
    SetUnit(Relay::NetworkObjectId::CreateRoomObjectId(23), Battle::LifeCycleType::Dead, true);
    StepFrame();
    // A second frame without any change, to show that the same bosses are not reported again.
    StepFrame();
    group->Send(Model::BeforeBattleExit::Instance());
    const std::vector<std::string> lines = Lines("orvane_content_progress");
    ASSERT_THAT(lines, SizeIs(2));
    // Three units that are not players have died, Wolf, Golem and number 23, out of four spawners,
    // hence 3 / 4 = 0.75. Ann is not among them, or the share would be 1.
    EXPECT_THAT(lines[0], HasSubstr(" event_trigger=boss_kill boss_count=2 unit_percent=0.75 mine_percent=0.5 "
                                    "game_in_group=0"));
    EXPECT_THAT(lines[1], HasSubstr(" event_trigger=finish boss_count=2 "));
}

TEST_F(Controllers, AVisitReportsItsRewardsWithThePartyAndItsLengthInWholeSeconds) {
    auto party = MakeRef<Model::CustomPartyState>();
    // A Guid is made of 16 bytes, so each member id is one letter repeated 16 times. Two members
    // give member_count=2.
    party->Members = {Core::UserId{Guid::FromBytes(std::string(16, 'b'))},
                      Core::UserId{Guid::FromBytes(std::string(16, 'c'))}};
    store->Dispatch(InitializeState(party), InitializeState::Of<Battle::ActivityPointsState>());
    // Defined before the two controllers are spawned, so they start in a location that has already
    // loaded.
    game->Define(Model::LoadCompleted::Instance());
    Spawn<LocationAnalyticsController>(game);
    Spawn<LocationTimeAnalyticsController>(game);
    StepFrame();

    store->Dispatch(State::LocationRewardCollectedEvent{.LocationId = Crypt, .RewardLevel = 3});
    EXPECT_THAT(Lines("orvane_location_0"),
                ElementsAre(AllOf(StartsWith("orvane_location_0 event_id=location_completed "),
                                  HasSubstr(" member_count=2 rewards_level=0 game_in_group=0 weapon="))));

    // Just short of a minute. The expected duration is 59 because the fraction is dropped, where
    // rounding would give 60.
    Clock::Advance(59.9);
    game->Send(Model::ExitFromLocationFinishedEvent::Instance());
    EXPECT_THAT(Lines("orvane_location_2"), ElementsAre(AllOf(StartsWith("orvane_location_2 event_id=exit_location "),
                                                              HasSubstr(" duration=59 game_in_group=0"))));
}

// The battle reports how smoothly it ran when the player leaves it, with the device and the chosen quality.
TEST_F(Controllers, LeavingTheBattleReportsItsFramesOnce) {
    auto settings = State::CreateFirstStartSettings();
    // Set by hand so that graphics_game_quality=1 in the line can be traced to the settings rather
    // than to a default.
    settings->QualityLevel = 1;
    store->Dispatch(InitializeState(settings));
    group->Define(Testing::MakeSingletonRegistry<Rules::PerformanceRegistry>(
        R"({"HugeFrameThresholdMs": 50, "ContinuousHugeFrameCount": 3, "MemoryPeriod": 5})"));
    const Handle<PerformanceAnalyticsController> performance = Spawn<PerformanceAnalyticsController>(game);
    StepFrame();
    ASSERT_TRUE(performance->IsSwitchedOn());
    StepFrame();
    // Two frames have run by now and nothing is reported. The line comes only with the exit event.
    EXPECT_THAT(Lines("orvane_performance"), IsEmpty());

    game->Send(Model::BeforeBattleExit::Instance());
    const std::vector<std::string> lines = Lines("orvane_performance");
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0], HasSubstr(" event_id=performance "));
    EXPECT_THAT(lines[0], HasSubstr(" graphics_game_quality=1 "));
    // The values differ from one machine to another, so only the presence of each key is checked.
    // The leading space and the equals sign make the whole key match, not a part of a longer one.
    // The keys are compared letter by letter, including the spelling of
    // standard_devation_frame_time.
    for (const std::string_view key :
         {"graphics_device_name", "graphics_device_version", "graphics_memory_size", "system_memory_size",
          "screen_width", "screen_height", "average_frame_time", "standard_devation_frame_time", "huge_frame_count",
          "max_allocated_memory", "max_reserved_memory"}) {
        EXPECT_THAT(lines[0], HasSubstr(" " + std::string(key) + "=")) << key;
    }
}

TEST_F(Controllers, TheFinalBoxIsReportedOnlyWhereTheLocationKindAsksForIt) {
    Spawn<CatacombsAnalyticsController>(game);
    // The tier is not part of the opening event. It is found through the item id, which gives
    // entity_tier=3 beside currency_id=40.
    group->Cast<Configuration::ItemRegistry>()->Add(Core::ItemId(40), {.Tier = 3});
    StepFrame();
    // Only the change to true announces the box. Four inputs therefore give three lines.
    store->Dispatch(Model::LocationCanTakeRewardsStateChangedEvent{.Value = false});
    store->Dispatch(Model::LocationCanTakeRewardsStateChangedEvent{.Value = true});
    group->Send(Model::CatacombsFinalTerminalInteracted{});
    // ItemsLeft appears in the line as keys_count and ItemsCost as keys_cost.
    group->Send(Model::CatacombsFinalContainerOpenedEvent{.ItemId = Core::ItemId(40), .ItemsLeft = 2, .ItemsCost = 5});
    const std::vector<std::string> lines = Lines("orvane_location_final_box");
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_THAT(lines[0], HasSubstr("event_id=final_box_spawned "));
    EXPECT_THAT(lines[1], HasSubstr("event_id=box_ui_opened "));
    EXPECT_THAT(lines[2], HasSubstr("event_id=reward_taked_for_coupons "));
    EXPECT_THAT(lines[2], HasSubstr(" game_in_group=0 keys_count=2 keys_cost=5 entity_tier=3 currency_id=40"));

    analytics->lines.clear();
    // Location 99 has no entry in the registry, so the next controller finds neither a location
    // nor a kind.
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(99)});
    Spawn<CatacombsAnalyticsController>(game);
    StepFrame();
    group->Send(Model::CatacombsFinalTerminalInteracted{});
    // The first controller is still there and accounts for this one line. A second line would mean
    // that the new controller reports too.
    EXPECT_THAT(Lines("orvane_location_final_box"), SizeIs(1)) << "a location that is not configured reports nothing";
}

// A location built without a kind, as a maze stage may be, loads with its controllers on and reports neither its
// progress nor a final box.
TEST_F(Controllers, ALocationWithoutAKindLoadsAndReportsNothing) {
    constexpr Core::LocationId kindless{9};
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = kindless});
    // The fixture has already defined the crypt's id here, so it is taken out before the new one
    // is put in. The store was moved to the same location just above, and the two have to agree.
    group->Undefine(*group->Cast<Model::CurrentLocationId>());
    DefineNew<Model::CurrentLocationId>(kindless);
    DefineNew<Battle::EcsWorld>(MakeRef<Ecs::World>());
    const Handle<CatacombsAnalyticsController> box = Spawn<CatacombsAnalyticsController>(game);
    const Handle<LocationProgressAnalyticsController> progress = Spawn<LocationProgressAnalyticsController>(game);
    StepFrame();
    // Both controllers are on, so the silence at the end is their answer to a location without a
    // kind and not the result of a failed start.
    ASSERT_TRUE(box->IsSwitchedOn());
    ASSERT_TRUE(progress->IsSwitchedOn());

    // The same triggers that give lines in the tests above: a box ready to be taken, a fallen boss
    // and the end of the battle.
    store->Dispatch(Model::LocationCanTakeRewardsStateChangedEvent{.Value = true});
    SetUnit(Golem, Battle::LifeCycleType::Dead, true);
    StepFrame();
    group->Send(Model::BeforeBattleExit::Instance());
    EXPECT_THAT(analytics->lines, IsEmpty());
}

// Counts one line per legendary item in a reward, then shows that a change of modifiers is
// reported for a rarity upgrade but not for a reroll.
TEST_F(Controllers, EveryLegendaryRewardIsReportedAndARarityUpgradeReportsItsItemWhateverItsRarity) {
    Add<LegendaryItemReceivedAnalyticsController>();
    State::Item legendary = Testing::ItemOf("sword", 1, 4);
    // Taken from the controller itself, so the test keeps to whatever rarity it treats as
    // legendary.
    legendary.Rarity = LegendaryItemReceivedAnalyticsController::LegendaryRarity;
    const State::Item common = Testing::ItemOf("helmet");
    Rules::LootBoxOpenResult result;
    // The same item three times gives three lines, as equal rewards are not merged. With the one
    // from the storage mine that makes four, and the common helmet adds none.
    result.Rewards = {legendary, common, legendary, legendary};
    group->Send(Model::LootBoxOpenCompleted::WithValue(Core::LootBoxId(1), result, 1, {}));
    group->Send(Model::StorageMineOpenedEvent::WithValues({common, legendary}, {}));
    EXPECT_THAT(Lines("orvane_legendary"), SizeIs(4));

    // The completion event carries no data of its own, so the item and the source have to come
    // from the selection dispatched before it.
    const Model::ItemModifierChangeSelectItemEvent select{.TargetItemSlot = Rules::TargetItem::Stack(common),
                                                          .Source = Model::ChangeModifierSource::Reroll};
    store->Dispatch(select);
    store->Dispatch(Model::ItemModifierChangeCompleteEvent{});
    // A copy of the same selection in which only the source differs, so the source alone decides
    // that this one is reported, even for a common item.
    auto upgrade = select;
    upgrade.Source = Model::ChangeModifierSource::UpgradeRarity;
    store->Dispatch(upgrade);
    store->Dispatch(Model::ItemModifierChangeCompleteEvent{});
    const std::vector<std::string> lines = Lines("orvane_legendary");
    ASSERT_THAT(lines, SizeIs(5));
    EXPECT_THAT(lines[0],
                HasSubstr(" entity_id=" + std::to_string(legendary.Id.Value) + " item_level=4 source=lootBox"));
    EXPECT_THAT(lines[3], HasSubstr(" source=storageMine"));
    EXPECT_THAT(lines[4],
                HasSubstr(" entity_id=" + std::to_string(common.Id.Value) + " item_level=0 source=upgradeRarity"));
}

TEST_F(Controllers, AdsAreReportedByPlacementAndNotAtAllWhereTheyAreOff) {
    const Ref<Ads> ads = DefineNew<Ads>(false);
    // Spawned while ads are off, this controller is gone after one frame. The handle is kept only
    // to check that.
    const Handle<AdsAnalyticsController> off = Add<AdsAnalyticsController>();
    StepFrame();
    EXPECT_FALSE(off);
    ads->enabled = true;
    Add<AdsAnalyticsController>();
    // Here the placement is plain text and is written as it stands, while the two events below
    // carry an enum value whose name is written.
    group->Send(Model::AdShowInitiated{.Placement = "respawn", .NetworkName = "net"});
    group->Send(Model::AdShowedWithSuccess{
        .Placement = Rules::AdsPlacementType::Resurrection, .NetworkName = "net", .Revenue = 0.25});
    group->Send(Model::AdFailedToBeShown{.Placement = Rules::AdsPlacementType::FinalContainer,
                                         .NetworkName = "net",
                                         .FailReason = Model::AdFailReason::LoadingFailed});
    group->Send(Model::AdRevenueEvent{});
    const std::vector<std::string> lines = Lines("orvane_rewarded_video");
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_THAT(lines[0], HasSubstr("event_id=initiated "));
    EXPECT_THAT(lines[0], HasSubstr(" placement=respawn network=net"));
    EXPECT_THAT(lines[1], HasSubstr(" placement=Resurrection network=net revenue=0.25"));
    EXPECT_THAT(lines[2], HasSubstr(" placement=FinalContainer network=net fail_reason=LoadingFailed"));
    // The revenue event is recorded in a group of its own, which is why four events leave only
    // three lines under the group for rewarded videos.
    EXPECT_THAT(Lines("ad"), SizeIs(1));
}

// The first line comes as soon as the controller starts. The second needs the game logic to report
// that it has loaded while the global map is not loading.
TEST_F(Controllers, TheLocationReportsItsLoadingStartAndOnceItsLogicHasLoadedForAPlayerWithAClass) {
    group->Define(MakeRef<GroupBuilderState>());
    store->Dispatch(InitializeState(MakeRef<Model::LoadOperationsState>()));
    const Handle<LocationLoadAnalyticsController> load = Spawn<LocationLoadAnalyticsController>(game);
    StepFrame();
    EXPECT_THAT(Lines("orvane_loading_location"), ElementsAre(HasSubstr("event_id=loading_location_1 ")));
    // While the global map loads, completed game logic is not reported, and the end of the map's
    // loading does not make up for it. The count stays at 1 until the logic reports completion
    // again.
    store->Dispatch(Model::LoadingOnGlobalMapStateChangedEvent{.IsGlobalMapLoading = true});
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
    store->Dispatch(Model::LoadingOnGlobalMapStateChangedEvent{.IsGlobalMapLoading = false});
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = false});
    EXPECT_THAT(Lines("orvane_loading_location"), SizeIs(1));
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
    // The repeated completion must not add a line. After the next frame the controller is gone,
    // its work being done.
    store->Dispatch(Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
    StepFrame();
    EXPECT_FALSE(load);
    const std::vector<std::string> lines = Lines("orvane_loading_location");
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_THAT(lines[1], HasSubstr("event_id=loading_location_2 "));
    EXPECT_THAT(lines[1], HasSubstr(" weapon="));
}

TEST_F(Controllers, OpeningAnNpcScreenIsReportedEachTimeWithItsShopOrItsFraction) {
    group->Define(Testing::MakeRegistry<Rules::DiaryRegistry>());
    store->Dispatch(InitializeState(MakeRef<State::DiariesState>()));
    // The shop is selected before any screen opens. It is the source of npc_shop_id=12 in the last
    // line.
    store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = Core::NpcShopId(12)});
    Add<UIOpenedAnalyticsController>();
    // The settings screen is not an NPC's screen and leaves no line, so the three screens here
    // give two.
    for (const Rules::ScreenType screen :
         {Rules::ScreenType::NpcRepair, Rules::ScreenType::Settings, Rules::ScreenType::NpcItemTierUpgrade}) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
    }
    // The repair screen is opened a second time, after another screen, and is reported again
    // rather than once per session.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::NpcRepair});
    EXPECT_THAT(Lines("orvane_ui_opened"),
                ElementsAre(HasSubstr("event_id=equip_fix_ui_opened "),
                            HasSubstr("event_id=item_tier_upgrade_ui_opened "),
                            AllOf(HasSubstr("event_id=equip_fix_ui_opened "), HasSubstr(" npc_shop_id=12"))));
}

// Each mining that the static group hears of is reported with the object and what the player wears.
TEST_F(Controllers, EachMiningIsReportedWithItsObjectAndTheLoadout) {
    Add<MineAnalyticsController>();
    group->Send(Model::MineContainerInteracted::WithValues(293, Core::GeneratorId(5)));
    // The same generator with another object. Two lines show that events are not merged by
    // generator, and entity_id follows the first value of the event.
    group->Send(Model::MineContainerInteracted::WithValues(370, Core::GeneratorId(5)));
    EXPECT_THAT(Lines("orvane_item"),
                ElementsAre(AllOf(HasSubstr("event_id=mined "), HasSubstr(" entity_id=293 "), HasSubstr(" weapon=")),
                            HasSubstr(" entity_id=370 ")));
}

} // namespace
} // namespace Orvane::Client::Analytics
