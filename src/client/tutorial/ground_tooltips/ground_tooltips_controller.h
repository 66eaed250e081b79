#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "rules/client_core/start_tutorial_registry.h"

namespace Orvane::Battle {
class AttackTargetMarker;
class InteractTargetMarker;
class UnitNavigation;
} // namespace Orvane::Battle

namespace Orvane::Configuration {
class ILocalizationProvider;
struct LocalizationState;
} // namespace Orvane::Configuration

namespace Orvane::Model {
struct PlayerInGameState;
struct QuestTrackingRuntimeState;
} // namespace Orvane::Model

namespace Orvane::Relay {
class NetworkObjectId;
}

namespace Orvane::State {
struct QuestAddedEvent;
}

namespace Orvane::Client::Tutorial {

class GroundTooltip;
class GroundTooltipTarget;
struct HideGroundTooltip;

// On the local player's unit: while a start-tutorial quest asks for it, lays a label on the ground beside the nearest
// thing of the quest's kind. It keeps to that thing while it fits, steps aside while the game's own marker is on it,
// and goes for good once the player has dealt with such a thing.
class GroundTooltipsController final : public ObjectComponent {
public:
    static constexpr float TargetUpdateTime = 0.1f;

private:
    void Init() override;
    void OnFrame() override;
    void OnQuestAdded(const State::QuestAddedEvent& event);
    void OnHide(const HideGroundTooltip&) { shouldShowGroundTooltip = false; }

    void SetTutorialQuest(const Rules::TutorialQuestConfig* quest);
    Core::QuestId TrackedQuest() const;
    bool Fits(const GroundTooltipTarget& candidate) const;
    Handle<GroundTooltipTarget> ChooseTarget() const;
    void Place();
    bool IsVisible() const;
    bool IsMarked(const GroundTooltipTarget& candidate) const;

    Need<Relay::NetworkObjectId> networkObjectId;
    Need<Model::PlayerInGameState> playerInGameState;
    Need<Configuration::LocalizationState> localizationState;
    Need<Configuration::ILocalizationProvider> localization;
    Need<Battle::UnitNavigation> navigation;
    Need<Model::QuestTrackingRuntimeState> questTrackingRuntimeState;
    Need<Rules::StartTutorialRegistry> startTutorialRegistry;
    Optional<Battle::InteractTargetMarker, Pick::All> interactTargetMarkers;
    Optional<Battle::AttackTargetMarker, Pick::All> attackTargetMarkers;
    Optional<GroundTooltipTarget, Pick::All> targets;
    Handle<GroundTooltip> blueprint;
    float verticalOffset = 0.1f;

    const Rules::StartTutorialEntry* tutorialConfig = nullptr;
    const Rules::TutorialQuestConfig* tutorialQuest = nullptr;
    bool shouldShowGroundTooltip = false;
    float timer = 0;
    Handle<GroundTooltip> tooltip;
    Handle<GroundTooltipTarget> target;
    mutable std::vector<Ref<Battle::AttackTargetMarker>> attackMarkersSeen;
    mutable std::vector<Ref<Battle::InteractTargetMarker>> interactMarkersSeen;

    ORVANE_FIELDS(networkObjectId, playerInGameState, localizationState, localization, navigation,
                  questTrackingRuntimeState, startTutorialRegistry, interactTargetMarkers, attackTargetMarkers, targets,
                  blueprint, verticalOffset)
    ORVANE_HANDLERS(OnQuestAdded, OnHide)
};

} // namespace Orvane::Client::Tutorial
