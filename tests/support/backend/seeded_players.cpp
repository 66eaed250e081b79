/*
 * Builds the events that take a stored player past the tutorial, and writes similar ones to the
 * backend's meta store. The two public lists share one base and differ in the event added last,
 * while MakeOfTheFirstClassAtHome applies its own changes directly and uses neither list.
 */
#include "support/backend/seeded_players.h"

#include "configuration/core/location_constant.h"
#include "rules/classes/class_config_registry.h"
#include "state/classes/player_class_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/load_handler.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/last_online_time_state.h"
#include "state/player/player_location_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"

namespace Orvane::Testing {

namespace {

// What every player past the tutorial has stored, standing in `location`.
StoreEvents PastTheTutorialIn(Core::LocationId location) {
    // Both times are read when the list is built, not when it is stored, so a list should be built
    // shortly before use.
    return {State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitHomeLocation},
            State::TutorialCompletedEvent{},
            State::PlayerCurrentLocationChangedEvent{.LocationId = location},
            State::GlobalMapIsActiveStateChangedEvent{.IsActive = false},
            State::LastOnlineTimeChangedEvent{.Value = DateTime::UtcNow()},
            State::EnterRewardCollectedEvent{.CollectedTime = DateTime::UtcNow(), .Version = 1, .Day = 1}};
}

} // namespace

StoreEvents ThroughTheTutorialInTheCamp() {
    StoreEvents events = PastTheTutorialIn(Configuration::LocationConstant::HomeLocationId);
    events.emplace_back(TheNewCraftsToldOf());
    return events;
}

StoreEvents AtTheTutorialsEndIn(Core::LocationId location) {
    StoreEvents events = PastTheTutorialIn(location);
    events.emplace_back(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
    return events;
}

State::TutorialViewedEvent TheNewCraftsToldOf() {
    return {.TutorialId = "newCraftMechanics_tutorial"};
}

void MakeOfTheFirstClassAtHome(BackendMetaStore& meta, BackendRules& rules, Core::UserId player) {
    // Revision 0 means that the backend holds no inventory yet; the check keeps the creating
    // events from being applied again to a player who has one.
    if (meta.Revision<State::PlayerInventoryState>(player) == 0) {
        meta.Change(player, State::PlayerInventoryLoadHandler().GetCreateEvents());
    }
    // The first class is whichever the registry iterates first, and the rules must define at least
    // one, since begin is dereferenced unchecked.
    const auto [first, entry] = *rules.Get<Rules::ClassConfigRegistry>()->begin();
    meta.Change(
        player,
        {State::PlayerClassOpenedEvent{.ClassId = first}, State::PlayerClassChangedEvent{.ClassId = first},
         State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation},
         State::PlayerCurrentLocationChangedEvent{.LocationId = Configuration::LocationConstant::HomeLocationId}});
}

} // namespace Orvane::Testing
