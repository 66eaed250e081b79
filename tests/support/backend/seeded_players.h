#pragma once

#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "core/store/event_source.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Testing {

class BackendMetaStore;
class BackendRules;

// What makes a stored player one who has been through the tutorial and stands in the camp, back today with the day's
// reward for coming back collected, since the test backend hands out none, and home often enough since to have heard
// the smith's word of the new crafts.
StoreEvents ThroughTheTutorialInTheCamp();

// What makes a stored player one whose tutorial has just ended, standing in `location`, back today with the day's
// reward collected: the market has been seen, so that a start begins the battle pass, and the smith has not yet told
// of the new crafts.
StoreEvents AtTheTutorialsEndIn(Core::LocationId location);

// The smith tells of the crafts that the end of the tutorial opens at the first arrival home after it; a player who
// has been home since has heard it.
State::TutorialViewedEvent TheNewCraftsToldOf();

// Makes a newly registered player one of the first class, who has left the tutorial and whom a start takes home: the
// player's inventory is created first when the backend holds none yet.
void MakeOfTheFirstClassAtHome(BackendMetaStore& meta, BackendRules& rules, Core::UserId player);

} // namespace Orvane::Testing
