#pragma once

#include "core/container/injected.h"
#include "core/container/object_component.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "core/store/state.h"
#include "state/declarations.h"

namespace Orvane::Battle {
class EcsWorld;
}

namespace Orvane::Configuration {
class ILocalizationProvider;
struct LocalizationState;
} // namespace Orvane::Configuration

namespace Orvane::Model {
struct ClassTokenUsedEvent;
}

namespace Orvane::Rules {
class IClassRankExperienceService;
class IPlayerContainers;
struct ClassConfigRegistry;
} // namespace Orvane::Rules

namespace Orvane::State {
struct PlayerClassProgressState;
}

namespace Orvane::Client::ClassRank {

// How one class rose in rank.
struct ClassRankChangeInfo {
    Core::ClassId ClassId;
    int LevelDelta = 0;      // ranks gained
    int NewLevel = 0;        // the new rank
    int ExperienceDelta = 0; // zero or less: what the ranks used up

    bool operator==(const ClassRankChangeInfo&) const = default;
};

// Turns the rank experience of the player's opened classes into ranks: it raises them, gives the classes the skills
// of the ranks reached and opens the window that celebrates the last of them.
class PlayerClassRankController final : public ObjectComponent {
public:
    void ShowRankChangeNotification(Core::ClassId classId);

private:
    void OnStateChanged(const StateChanged<State::PlayerClassProgressState>& change);

    Need<Battle::EcsWorld> world;
    Need<IStore> store;
    Need<State::PlayerClassState> playerClassState;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;

    ORVANE_FIELDS(world, store, playerClassState, classConfigRegistry)
    ORVANE_HANDLERS(OnStateChanged)
};

// Gives the class tokens of a slot to the player's current class, as many as it takes to reach the next rank.
class UseClassTokenController final : public ObjectComponent {
public:
    Core::UILocalizationId maxRankMessageId;         // when the class can take no more rank experience
    Core::UILocalizationId experienceAddedMessageId; // with the experience added, when the whole slot was used

private:
    void OnClassTokenUsed(const Model::ClassTokenUsedEvent& used);
    void ShowMessage(const std::string& text);

    Need<IStore> store;
    Need<State::PlayerClassState> playerClassState;
    Need<State::PlayerClassProgressState> playerClassProgressState;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Configuration::LocalizationState> localizationState;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::IClassRankExperienceService> experienceService;
    Need<Rules::IPlayerContainers> playerItems;

    ORVANE_FIELDS(store, playerClassState, playerClassProgressState, localizationProvider, localizationState,
                  classConfigRegistry, experienceService, playerItems, maxRankMessageId, experienceAddedMessageId)
    ORVANE_HANDLERS(OnClassTokenUsed)
};

} // namespace Orvane::Client::ClassRank
