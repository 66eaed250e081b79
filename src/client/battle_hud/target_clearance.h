#pragma once

#include <vector>

#include "client/quests/quest_target_validation_provider.h"
#include "core/container/object_component.h"
#include "model/quests/in_world_quest_icon.h"

namespace Orvane::Battle {
class AttackTargetMarker;
class InteractTargetMarker;
} // namespace Orvane::Battle

namespace Orvane::Client::HUD {

// Tells the see-through panels where the local player's targets stand on the screen: the unit that its attacks go
// to, the thing that it would use, what the tracked quest sends it to and the levers still to be pulled, each by the
// ring round its feet and the body above it, and the tracked quest's marks over the world by their boxes,
// which stand high over a target at the top of the view and would be hidden under a panel there.
class TargetClearance final : public ObjectComponent {
    void OnFrame() override;

    Optional<Battle::AttackTargetMarker, Pick::All> attackTargetMarkers;
    Optional<Battle::InteractTargetMarker, Pick::All> interactTargetMarkers;
    Optional<Quests::QuestTargetValidationProvider> questTargets;
    Optional<Model::IInWorldQuestIconProvider, Pick::All> questMarks;
    float ringRadius = 0.8f; // metres round the target's feet
    float bodyHeight = 1.6f; // metres above them

    // The markers of this frame, in lists whose room is kept from frame to frame: a walk of the fields would copy
    // them into a new list each time.
    std::vector<Ref<Battle::AttackTargetMarker>> attackMarkers;
    std::vector<Ref<Battle::InteractTargetMarker>> interactMarkers;
    std::vector<Ref<Model::IInWorldQuestIconProvider>> marksShown;

    ORVANE_FIELDS(attackTargetMarkers, interactTargetMarkers, questTargets, questMarks, ringRadius, bodyHeight)
};

} // namespace Orvane::Client::HUD
