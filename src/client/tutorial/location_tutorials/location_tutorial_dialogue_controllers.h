#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/container/object_component.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "core/store/state.h"
#include "platform/base/types/fields.h"

namespace Orvane::Model {
struct ActiveTutorialStepsState;
class IDialogueService;
struct NPCDialogueState;
} // namespace Orvane::Model

namespace Orvane::State {
struct GlobalMapState;
struct LocationsMaxRewardLevelState;
struct TutorialState;
} // namespace Orvane::State

namespace Orvane::Client::Tutorial {

// What a location's tutorial shows: a character's dialogue, steps, or both.
struct LocationTutorialConfig {
    Core::LocationId Location;
    Core::NpcId Npc;
    Core::DialogueId Dialogue; // 0: none
    std::vector<Core::TutorialStepId> TutorialSteps;

    ORVANE_FIELDS(Location, Npc, Dialogue, TutorialSteps)
};

namespace LocationTutorialUtil {

// The id under which a location's tutorial of that kind is stored as seen.
std::string GetTutorialId(Core::LocationId location, std::string_view tutorialId);

} // namespace LocationTutorialUtil

// Shows one location's tutorial and stores it as seen, for that location alone, once its dialogue has moved on or its
// last step has ended.
class LocationTutorialDialogueControllerBase : public ObjectComponent {
protected:
    virtual std::string GetTutorialId() const = 0;
    virtual void OnTutorialViewed(Core::LocationId /*location*/) {}

    bool IsViewed(Core::LocationId location) const;
    void ShowTutorial(const LocationTutorialConfig* config, Core::LocationId location);

    Need<State::GlobalMapState> globalMapState;
    Need<State::TutorialState> tutorialState;
    Need<Model::ActiveTutorialStepsState> activeTutorialStepsState;
    Need<IStore> store;
    Need<Model::IDialogueService> dialogueService;

private:
    void OnDialogueChanged(const StateChanged<Model::NPCDialogueState>&);
    void OnStepsChanged(const StateChanged<Model::ActiveTutorialStepsState>&);
    void MarkViewed();

    std::optional<LocationTutorialConfig> shownTutorial;
    Core::LocationId shownTutorialLocationId;

    ORVANE_FIELDS(globalMapState, tutorialState, activeTutorialStepsState, store, dialogueService)
    ORVANE_HANDLERS(OnDialogueChanged, OnStepsChanged)
};

// Greets the player in the first location not yet greeted once its reward has been collected at a high enough level.
class CompletedLocationTutorialDialogueController final : public LocationTutorialDialogueControllerBase {
    std::string GetTutorialId() const override { return "location_tutorial_completed"; }
    void Init() override;

    Need<State::LocationsMaxRewardLevelState> locationsMaxRewardLevelState;
    int neededRewards = 2;
    std::vector<LocationTutorialConfig> tutorials;

    ORVANE_FIELDS(locationsMaxRewardLevelState, neededRewards, tutorials)
};

} // namespace Orvane::Client::Tutorial
