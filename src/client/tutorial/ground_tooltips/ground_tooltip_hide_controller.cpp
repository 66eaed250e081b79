/*
 * Watches interactions and damage on its object and sends HideGroundTooltip to the static group
 * when the current tutorial quest's tooltip points at that kind of thing. The quest is looked up
 * again whenever tracking changes, and is null while the tracked quest is not a tutorial one.
 */
#include "client/tutorial/ground_tooltips/ground_tooltip_hide_controller.h"

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/units/damaged_event.h"
#include "client/tutorial/ground_tooltips/ground_tooltip.h"
#include "model/quests/quest_tracking_runtime_state.h"

namespace Orvane::Client::Tutorial {

void GroundTooltipHideController::RefreshTutorialQuest() {
    const Core::QuestId tracked = Model::QuestTrackingUtils::GetCurrentTrackingQuest(*questTrackingRuntimeState);
    tutorialQuest = startTutorialRegistry->GetSingleton().TryGetTutorialQuest(tracked);
}

void GroundTooltipHideController::OnObjectInteracted(const Battle::ObjectInteracted&) {
    if (tutorialQuest && tutorialQuest->GroundTooltip.TargetType == type) {
        Send<StaticGroup>(HideGroundTooltip::Instance());
    }
}

void GroundTooltipHideController::OnDamaged(const Battle::DamagedEvent&) {
    // Damage counts for unit tooltips whatever this component's own type is.
    if (tutorialQuest && tutorialQuest->GroundTooltip.TargetType == Rules::GroundTooltipTargetType::Unit) {
        Send<StaticGroup>(HideGroundTooltip::Instance());
    }
}

} // namespace Orvane::Client::Tutorial
