/*
 * Tests two members of a location's game group: the service that runs registered steps when an
 * exit starts, and the flag that tells analytics whether a party played together. Both are spawned
 * into the group by the test, given a frame, and then driven by events sent to the group or
 * dispatched to the store.
 */
#include <gmock/gmock.h>

#include "client/match_flow/game_in_group_analytics_provider.h"
#include "client/match_flow/location_exit_service.h"
#include "core/container/static_group.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::MatchFlow {
namespace {

using testing::ElementsAre;

// Writes its name to a log held by reference, so the log has to outlive any run of the step.
struct Step final : Model::ILocationExitOperation {
    Step(std::vector<std::string>& log, std::string name, int priority, bool interrupt = false)
        : log(log), name(std::move(name)), priority(priority), interrupt(interrupt) {}
    int Priority() const override { return priority; }
    bool Interrupt() const override { return interrupt; }
    void ExecuteLocationExit() override { log.push_back(name); }

    std::vector<std::string>& log;
    std::string name;
    int priority;
    bool interrupt;
};

const Relay::NetworkObjectId Bob = Relay::NetworkObjectId::CreateMemberObjectId(2, 1, 1);

struct LocationGroup : Testing::ContainerTest {
    LocationGroup() {
        // The fixture keeps the reference that it gives to the store, so a test can edit units in
        // place.
        units = MakeRef<Battle::UnitStates>();
        store->Dispatch(InitializeState(units), InitializeState(MakeRef<State::PlayerLocationState>()));
        game = Spawn<GameGroup>(group);
    }

    Ref<Battle::UnitStates> units;
    Handle<GameGroup> game;
};

TEST_F(LocationGroup, ExitStepsRunByPriorityInTheirOrderOfComingUntilOneInterrupts) {
    const Handle<LocationExitService> service = Spawn<LocationExitService>(game);
    StepFrame();
    ASSERT_TRUE(game->Cast<LocationExitService>());
    std::vector<std::string> log;
    service->RegisterOperation(MakeRef<Step>(log, "default", 0));
    service->RegisterOperation(MakeRef<Step>(log, "tutorial", 10));
    service->RegisterOperation(MakeRef<Step>(log, "party", 10, true));
    // Registered last but run first, for 20 is the highest priority. The two steps at 10 keep
    // their order of registration; "party" still runs itself before it stops the rest, so
    // "default" at 0 is not reached.
    service->RegisterOperation(MakeRef<Step>(log, "pvp", 20));
    group->Send(Model::ExitFromLocationStartedEvent{});
    EXPECT_THAT(log, ElementsAre("pvp", "tutorial", "party"));
}

TEST_F(LocationGroup, TheGameIsInGroupOnceAPartyMemberPlaysInTheBattleAndStaysSoUntilTheNextLoad) {
    const Handle<GameInGroupAnalyticsProvider> flag = Spawn<GameInGroupAnalyticsProvider>(game);
    StepFrame();
    ASSERT_TRUE(flag->IsSwitchedOn());
    const Core::UserId bob{Guid::New()};
    store->Dispatch(Model::CustomPartyMemberAddedEvent{.UserId = bob});
    EXPECT_EQ(flag->GameInGroupValue(), 0) << "the member is not in this battle";

    Battle::UnitState& unit = units->LookupRef().GetOrCreateRef(Bob);
    // The event below carries an object id alone, so the unit must already name its user when it
    // is sent.
    unit.UserId = bob;
    store->Dispatch(Model::BattlePartyMemberAddedEvent{.ObjectId = Bob});
    EXPECT_EQ(flag->GameInGroupValue(), 1);

    store->Dispatch(Model::CustomPartyMemberRemovedEvent{.UserId = bob});
    EXPECT_EQ(flag->GameInGroupValue(), 1) << "a member who leaves does not make it a solo game";
    // Defining the load marker is what resets the flag; the member's departure before it did not.
    group->Define(MakeRef<Model::LoadCompleted>());
    EXPECT_EQ(flag->GameInGroupValue(), 0);
}

} // namespace
} // namespace Orvane::Client::MatchFlow
