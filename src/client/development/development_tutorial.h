#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "platform/scene/development_commands.h"
#include "state/classes/player_class_state.h"

namespace Orvane::Client::Development {

// For developers: ends the tutorial as its last step in the market does and goes home to the camp, so that what
// opens after it (the shop's offers, the daily rewards, the map) can be played by hand without playing the keep.
// A new player who has no class yet has no home to go to: the tutorial is ended all the same, and once the class and
// the name are chosen the start goes to the camp instead of the keep.
class DevelopmentTutorial final : public ObjectComponent {
public:
    // The tutorials told by the end of the tutorial's road: the map's way on and the smith's new crafts.
    static constexpr std::string_view ToldOnTheWay[] = {"unlock_location", "newCraftMechanics_tutorial"};

    void SkipTheTutorial();

private:
    Need<IStore> store;
    Need<Model::ActiveTutorialStepsState> activeTutorialStepsState;
    Need<State::PlayerClassState> playerClassState;

    ORVANE_FIELDS(store, activeTutorialStepsState, playerClassState)
    ORVANE_METHODS((SkipTheTutorial, DevelopmentCommand))
};

} // namespace Orvane::Client::Development
