#include "client/quests/quest_target_controller.h"

#include "battle/core/units/unit_navigation.h"
#include "client/quests/quest_target_compass.h"
#include "client/quests/quest_target_validation_provider.h"
#include "model/battle/player_in_game_state.h"
#include "platform/base/clock.h"
#include "platform/content/instantiate.h"
#include "rules/quests/quests_core_utils.h"

namespace Orvane::Client::Quests {

void QuestTargetController::Init() {
    if (!compassBlueprint) {
        return;
    }
    compass = Orvane::Instantiate(*compassBlueprint, SceneParent(Group().Owner()));
    SetCompassShown(false);
}

void QuestTargetController::OnLateFrame() {
    if (blocker || *networkObjectId != playerState->Id || !compass) {
        return;
    }
    if (ShowCompass()) {
        nextTargetUpdateTime += Clock::DeltaTime();
        if (nextTargetUpdateTime > TargetUpdateInterval) {
            currentTarget = FindClosestQuestTarget();
            nextTargetUpdateTime = 0;
        }
        if (currentTarget) {
            const bool exists = currentTarget->IsTargetExists();
            SetCompassShown(exists);
            if (exists) {
                compass->SetTarget(currentTarget->Position());
            }
            return;
        }
    }
    SetCompassShown(false);
}

bool QuestTargetController::ShowCompass() const {
    const Model::QuestTrackingData data = questTargetValidationProvider->GetQuestData();
    if (!data.QuestConfig || !data.IsLocationValid) {
        return false;
    }
    return data.TrackingConfig.DisplayCompass &&
           !Rules::QuestsCoreUtils::CanQuestBeCompleted(*questsState, data.QuestId, *questRegistry);
}

Handle<Model::IQuestTarget> QuestTargetController::FindClosestQuestTarget() const {
    Handle<Model::IQuestTarget> closest = questTargetValidationProvider->ClosestQuestTarget();
    if (!closest || !closest->IsTargetExists()) {
        return {};
    }
    if (DistanceSq(closest->Position(), navigation->Position()) < distanceThreshold * distanceThreshold) {
        return {};
    }
    return closest;
}

void QuestTargetController::SetCompassShown(bool shown) {
    if (compass) {
        compass->SetShown(shown);
    }
}

} // namespace Orvane::Client::Quests
