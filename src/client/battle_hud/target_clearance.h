#pragma once

#include "client/quests/quest_target_validation_provider.h"
#include "core/container/object_component.h"

namespace Orvane::Battle {
class AttackTargetMarker;
class InteractTargetMarker;
} // namespace Orvane::Battle

namespace Orvane::Client::HUD {

// Tells the see-through panels where the local player's targets stand on the screen: the unit that its attacks go
// to, the thing that it would use, what the tracked quest sends it to and the levers still to be pulled, each by the
// ring round its feet and the body above it.
class TargetClearance final : public ObjectComponent {
    void OnFrame() override;

    Optional<Battle::AttackTargetMarker, Pick::All> attackTargetMarkers;
    Optional<Battle::InteractTargetMarker, Pick::All> interactTargetMarkers;
    Optional<Quests::QuestTargetValidationProvider> questTargets;
    float ringRadius = 0.8f; // metres round the target's feet
    float bodyHeight = 1.6f; // metres above them

    ORVANE_FIELDS(attackTargetMarkers, interactTargetMarkers, questTargets, ringRadius, bodyHeight)
};

} // namespace Orvane::Client::HUD
