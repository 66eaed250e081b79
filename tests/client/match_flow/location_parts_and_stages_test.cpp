/*
 * Tests how a location's doors and ways out answer the player, and how votes on a stage switch are
 * read. The fixtures build small blueprints in the catalog, instantiate them into the container's
 * group and send them the events that the battle would send. What follows is read from the store
 * or from Heard listeners that collect the events of one type. Time is moved by hand or by
 * stepping, because the messages and the departures both depend on delays.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/client/interaction/interaction_events.h"
#include "battle/core/match/stage_switch_state.h"
#include "battle/locations/scene/location_groups.h"
#include "battle/locations/scene/location_loading.h"
#include "battle/locations/setup/location_markers.h"
#include "battle/locations/setup/module.h"
#include "client/match_flow/location_part_doors.h"
#include "client/match_flow/module.h"
#include "client/match_flow/stage_switch.h"
#include "core/container/markers.h"
#include "core/container/static_group.h"
#include "model/battle/player_in_game_state.h"
#include "model/locations/location_progress_state.h"
#include "model/match/location_requests.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "state/player/player_location_state.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"
#include "support/rooms/recording_switcher.h"
#include "support/time/test_time.h"

namespace Orvane::Client::MatchFlow {
namespace {

using Testing::Heard;

// A door's part with the controller that explains a shut door, on the clock of the test.
struct DoorMessages : Testing::ContainerTest {
    // The texts are defined before the controller is created. The ids "rank" and "party" in the
    // blueprint are keys of this table, so the tests can tell which reason was given.
    DoorMessages() {
        TypeRegistry::AddModule("orvane.client.match_flow", &RegisterMatchFlowTypes);
        time = DefineNew<Testing::TestTime>();
        DefineNew<Configuration::LocalizationProvider>(
            Configuration::LocalizationProvider::Table{{Core::IdOf<Core::UILocalizationId>("rank"), "Rank"},
                                                       {Core::IdOf<Core::UILocalizationId>("party"), "Party"}});
        store->Dispatch(InitializeState(MakeRef<Configuration::LocalizationState>()));
        // The catalog is given a blueprint with its extension, and Load names it without. The
        // message lasts 3 seconds here, which the steps of time in the test are chosen around.
        Catalog::Get().AddFile("tests/door_messages.blueprint", R"(<Object name="Door"
            with="LocationPartNotificationController" LocationPartNotificationController.messageDuration="3"
            LocationPartNotificationController.playerLockedMessageId="rank"
            LocationPartNotificationController.partyLockedMessageId="party"/>)");
        Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("tests/door_messages")), group);
        StepFrame();
    }

    // No popup state yet counts as no message, so a test can compare with an empty string from the
    // start.
    std::string Shown() const {
        const Ref<Model::MessageTimerPopupState> popup = store->Get<Model::MessageTimerPopupState>();
        return popup ? popup->Message : std::string();
    }

    // Stands for the player stepping into a door's zone. The two flags are independent: a door may
    // be open to the player and still shut for someone in the party.
    void Enter(bool openToPlayer, bool openToParty) {
        group->Send(Model::PlayerEnterInLocationPartDoorZoneEvent{.IsOpenToPlayer = openToPlayer,
                                                                  .IsOpenToAllPartyMembers = openToParty});
    }

    Ref<Testing::TestTime> time;
};

TEST_F(DoorMessages, AShutDoorSaysWhyOnceWhileItsMessageLasts) {
    Enter(false, false);
    EXPECT_EQ(Shown(), "") << "nothing is said in the first seconds of the location";
    // Moves the clock to 4 seconds, past the quiet time at the start. "Party" is then shown at 4
    // and lasts until 7, so the second door at 4 stays silent. Another 3.5 seconds lead to 7.5,
    // where a message may appear again.
    time->Skipped = time->Skipped + TimeSpan::FromSeconds(4);
    Enter(true, true);
    EXPECT_EQ(Shown(), "") << "a door open to everyone says nothing";
    Enter(true, false);
    EXPECT_EQ(Shown(), "Party");
    Enter(false, false);
    EXPECT_EQ(Shown(), "Party") << "a second door within the message's seconds said something";
    time->Skipped = time->Skipped + TimeSpan::FromSeconds(3.5);
    // The door is shut to the player and to the party alike, and the player's own reason is the
    // one given.
    Enter(false, false);
    EXPECT_EQ(Shown(), "Rank");
}

// A direct way out of the location at the spawn point that its configuration names, shut while the location's progress
// locks it.
struct DirectTransition : Testing::ContainerTest {
    DirectTransition() {
        TypeRegistry::AddModule("orvane.client.match_flow", &RegisterMatchFlowTypes);
        TypeRegistry::AddModule("orvane.battle.locations.setup", &Battle::RegisterLocationSetupTypes);
        DefineNew<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {Core::IdOf<Core::UILocalizationId>("locked"), "Fell the foes first"}});
        progress = MakeRef<Model::LocationProgressState>();
        // The fixture starts locked, so a test that wants an open way has to dispatch another
        // progress state.
        progress->IsTransitionLocked = true;
        store->Dispatch(InitializeState(MakeRef<Configuration::LocalizationState>()), InitializeState(progress));
        // Spawn point 3 has a transition without a next location, and spawn point 4 leads to
        // location 2. Location 2 needs an entry, though an empty one, to be a known place.
        Configure<Rules::LocationRegistry>(
            R"({"1": {"Transitions": [{"SpawnPointId": 3}, {"SpawnPointId": 4, "NextLocationId": 2}]}, "2": {}})");
        // The transitions are looked up under the current location, so this id must be the one
        // that lists them in the registry above.
        DefineNew<Model::CurrentLocationId>(Core::LocationId{1});
        // The listeners are added before anything is placed, so no event of a test can pass them
        // by.
        toLocation = Add<Heard<Model::LocationMatchMakingRequest>>();
        popups = Add<Heard<Model::PopupMessageAddedEvent>>();
    }

    // Builds a spawner with a way inside it and steps a frame so that the spawner can act on it.
    // The name holds the controller and the spawn point, for example
    // "tests/transition_LocationDirectTransitionController_4", which gives each combination a
    // catalog entry of its own.
    Handle<SceneObject> Place(int spawnPointId, std::string_view controller = "LocationDirectTransitionController") {
        const std::string name = fmt::format("tests/transition_{0}_{1}", controller, spawnPointId);
        Catalog::Get().AddFile(name + ".blueprint", fmt::format(R"(<LocationGroup><Object name="Spawner"
            with="LocationTransitionSpawner" LocationTransitionSpawner.spawnPointId="{0}">
            <Object name="Way" with="{1}" {1}.killEnemiesToGoFurtherId="locked"/></Object></LocationGroup>)",
                                                                spawnPointId, controller));
        const Handle<SceneObject> spawner =
            Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(name)), group);
        StepFrame();
        return spawner;
    }

    Ref<Model::LocationProgressState> progress;
    Handle<Heard<Model::LocationMatchMakingRequest>> toLocation;
    Handle<Heard<Model::PopupMessageAddedEvent>> popups;
};

TEST_F(DirectTransition, ALockedWaySaysWhyEachTimeAndAnOpenOneLeavesOnceAfterItsDelay) {
    Place(4);
    group->Send(Battle::ObjectInteracted::Instance());
    group->Send(Battle::ObjectInteracted::Instance());
    ASSERT_EQ(popups->Events.size(), 2u) << "a locked way does not say why at each use";
    EXPECT_EQ(popups->Events[1].Message.Message, "Fell the foes first");
    StepSeconds(1);
    EXPECT_TRUE(toLocation->Events.empty()) << "a locked way was taken";

    // A fresh progress state has no transition lock, so replacing the old one opens the way that
    // is already placed.
    auto opened = MakeRef<Model::LocationProgressState>();
    store->Dispatch(InitializeState(opened));
    group->Send(Battle::ObjectInteracted::Instance());
    StepSeconds(0.3);
    EXPECT_TRUE(toLocation->Events.empty()) << "the way left before its half second";
    // The second use comes 0.3 seconds into the delay of the first. After another 0.5 seconds both
    // delays would have run out, so a single request proves that the second use started no
    // departure of its own.
    group->Send(Battle::ObjectInteracted::Instance());
    StepSeconds(0.5);
    ASSERT_EQ(toLocation->Events.size(), 1u) << "two uses of the way did not leave once";
    EXPECT_EQ(toLocation->Events[0].LocationId, Core::LocationId{2});
    // Leaving also moves the player's stored location, not just the request. The popup count stays
    // at the 2 from the locked uses.
    EXPECT_EQ(store->Get<State::PlayerLocationState>()->CurrentLocationId, Core::LocationId{2});
    EXPECT_EQ(popups->Events.size(), 2u);
}

TEST_F(DirectTransition, AWayThatNamesNoKnownPlaceIgnoresItsUse) {
    Place(3);
    group->Send(Battle::ObjectInteracted::Instance());
    StepSeconds(1);
    // The progress is still locked here, so silence shows that the missing destination is checked
    // ahead of the lock.
    EXPECT_TRUE(popups->Events.empty()) << "a way to nowhere says that it is shut";
    EXPECT_TRUE(toLocation->Events.empty());
}

// Loads nothing: a stage of local play is asked for as a match, which the orchestrator takes on.
class NoLocationLoader final : public Battle::ILocationLoader {
    Task<Handle<Battle::BattleGroup>> LoadLocationAsync(Core::LocationId, Rules::LocationEntry) override { return {}; }
};

// Alone there is no room to vote in: the way to the next stage asks for it as a match of its own, and no relay hears
// of it.
TEST_F(DirectTransition, AWayToTheNextStageInLocalPlayAsksForItsLocation) {
    // These stand in for a session without a server: NoServer marks it as local, and the switcher
    // and the loader supply what the stage code asks for without loading a scene.
    DefineNew<Core::NoServer>();
    DefineNew<Testing::RecordingSwitcher>();
    DefineNew<NoLocationLoader>();
    // Replaces the fixture's locked progress with an open one, as a locked way would ask for
    // nothing.
    store->Dispatch(InitializeState::Of<Model::PlayerInGameState>(),
                    InitializeState(MakeRef<Model::LocationProgressState>()));
    Add<GoToStageController>();
    // Two listeners follow one use of the way: this one hears the request for the stage, and
    // toLocation hears the match request that comes of it.
    const auto stages = Add<Heard<Model::RequestGoToStage>>();
    Place(4, "LocationStageTransitionController");

    group->Send(Battle::ObjectInteracted::Instance());
    StepSeconds(0.3);
    EXPECT_TRUE(stages->Events.empty()) << "the way left before its half second";
    StepSeconds(0.5);
    ASSERT_EQ(stages->Events.size(), 1u);
    EXPECT_EQ(stages->Events[0].LocationId, Core::LocationId{2});
    ASSERT_EQ(toLocation->Events.size(), 1u) << "the stage was not asked for as a match";
    EXPECT_EQ(toLocation->Events[0].LocationId, Core::LocationId{2});
}

TEST(StageSwitchStateExtensions, VotesAreReadFromTheFirstSlotsOnly) {
    Battle::StageSwitchState vote;
    // Slots 0 to 3 hold members 1 to 4, and those in slots 2 and 3 have accepted. The first
    // accepted is therefore member 3. The count of 6 must not lead to a read beyond the fourth
    // slot.
    vote.PlayerCount = 6;
    for (int slot = 0; slot < 4; ++slot) {
        vote.PlayerVotes.Set(
            slot, Battle::PlayerVote{.MemberId = static_cast<std::uint16_t>(slot + 1), .HasAccepted = slot >= 2});
    }
    EXPECT_EQ(StageSwitchStateExtensions::FindFirstAccepted(vote), 3) << "a count above 4 reads 4 slots";
    EXPECT_FALSE(StageSwitchStateExtensions::TryFindVote(vote, 5));
    // Only slots 0 and 1 count now, and neither member accepted. The answer 0 means nobody, which
    // is why the members are numbered from 1.
    vote.PlayerCount = 2;
    EXPECT_EQ(StageSwitchStateExtensions::FindFirstAccepted(vote), 0) << "slots past the count were read";
    // The voter is known by the member id inside the network object id: member 7 here matches the
    // vote in slot 0.
    EXPECT_TRUE(StageSwitchStateExtensions::HasAccepted(
        [] {
            Battle::StageSwitchState state;
            state.PlayerCount = 1;
            state.PlayerVotes.Set(0, Battle::PlayerVote{.MemberId = 7, .HasAccepted = true});
            return state;
        }(),
        Relay::NetworkObjectId::CreateMemberObjectId(7, 1, 1)));
}

} // namespace
} // namespace Orvane::Client::MatchFlow
