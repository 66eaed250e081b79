#pragma once

#include "core/container/object_component.h"
#include "core/store/state.h"
#include "rules/client_core/start_tutorial_registry.h"

namespace Orvane::Battle {
struct DamagedEvent;
struct ObjectInteracted;
} // namespace Orvane::Battle

namespace Orvane::Model {
struct QuestTrackingRuntimeState;
}

namespace Orvane::Client::Tutorial {

// On a thing of one kind: the first finished interaction with it, or the first hit of a unit, sends the ground tooltip
// of a tutorial quest that points at such things away.
class GroundTooltipHideController final : public ObjectComponent {
    void Init() override { RefreshTutorialQuest(); }
    void OnTrackingChanged(const StateChanged<Model::QuestTrackingRuntimeState>&) { RefreshTutorialQuest(); }
    void OnObjectInteracted(const Battle::ObjectInteracted&);
    void OnDamaged(const Battle::DamagedEvent&);

    void RefreshTutorialQuest();

    Need<Model::QuestTrackingRuntimeState> questTrackingRuntimeState;
    Need<Rules::StartTutorialRegistry> startTutorialRegistry;
    Rules::GroundTooltipTargetType type = Rules::GroundTooltipTargetType::None;

    const Rules::TutorialQuestConfig* tutorialQuest = nullptr;

    ORVANE_FIELDS(questTrackingRuntimeState, startTutorialRegistry, type)
    ORVANE_HANDLERS(OnTrackingChanged, OnObjectInteracted, OnDamaged)
};

} // namespace Orvane::Client::Tutorial
