/*
 * Builds one hidden sign at the start and afterwards only switches it on and off as events arrive.
 * A listed quest being added shows it; a listed quest being completed, or an attack target being
 * picked, hides it.
 */
#include "client/tutorial/ground_tooltips/tutorial_player_alert_controller.h"

#include "battle/render/presentation/presentation_states.h"
#include "platform/base/collections/list.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "state/quests/quests_state.h"

namespace Orvane::Client::Tutorial {

void TutorialPlayerAlertController::Init() {
    if (!blueprint) {
        return;
    }
    alert = Orvane::Instantiate(*blueprint, SceneParent(*this));
    alert->SetActive(false);
    alert->GetTransform().SetLocalPosition(verticalOffset);
}

void TutorialPlayerAlertController::OnQuestAdded(const State::QuestAddedEvent& event) {
    if (IsListed(event.QuestId)) {
        SetShown(true);
    }
}

void TutorialPlayerAlertController::OnQuestCompleted(const State::QuestCompletedEvent& event) {
    if (IsListed(event.QuestId)) {
        SetShown(false);
    }
}

void TutorialPlayerAlertController::OnAttackTargetChanged(const StateChanged<Battle::PlayerAttackTargetState>& change) {
    // Losing the target also counts as a change, with the empty id. It leaves the sign as it is,
    // so it neither hides it nor brings it back.
    if (change.State->AttackTargetId != Relay::NetworkObjectId::Empty) {
        SetShown(false);
    }
}

bool TutorialPlayerAlertController::IsListed(Core::QuestId questId) const {
    return Contains(startWithQuests, questId);
}

void TutorialPlayerAlertController::SetShown(bool shown) {
    // Stays empty when Init had no blueprint to build from.
    if (alert) {
        alert->SetActive(shown);
    }
}

} // namespace Orvane::Client::Tutorial
