/*
 * Steers one compass arrow, made from a blueprint at the start, towards a target of the tracked
 * quest. The late-frame step asks the validation provider whether the quest fits the location,
 * searches for a target at a slower pace, and in between follows the position of the one it found.
 * The search ranks candidates by straight distance but prefers those that the navigation mesh
 * leads to.
 */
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
    corridor.reserve(512);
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
        // Time counts only while a compass is wanted, and the remainder is dropped at the reset.
        // With frames of 0.03 s the search runs on the seventh, at 0.21 s.
        nextTargetUpdateTime += Clock::DeltaTime();
        if (nextTargetUpdateTime > TargetUpdateInterval) {
            currentTarget = FindClosestQuestTarget();
            nextTargetUpdateTime = 0;
        }
        if (currentTarget) {
            // The target may cease to exist between two searches, so this is asked in every frame
            // before its position is read.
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

Handle<Model::IQuestTarget> QuestTargetController::FindClosestQuestTarget() {
    Handle<Model::IQuestTarget> closest = ClosestReachable(questTargetValidationProvider->ValidQuestTargets());
    // Terminals stand in only while the quest has a valid target that cannot be reached; without
    // this check the arrow would lead to levers for a quest with nothing to find here.
    if (!closest && questTargetValidationProvider->ClosestQuestTarget()) {
        closest = ClosestReachable(questTargetValidationProvider->UsableTerminals());
    }
    if (!closest) {
        closest = questTargetValidationProvider->ClosestQuestTarget();
    }
    if (!closest || !closest->IsTargetExists()) {
        return {};
    }
    // Squares are compared to spare a root: at the default 2 m, a target 1.5 m away gives 2.25 <
    // 4, and the empty result hides the compass.
    if (DistanceSq(closest->Position(), navigation->Position()) < distanceThreshold * distanceThreshold) {
        return {};
    }
    return closest;
}

Handle<Model::IQuestTarget>
QuestTargetController::ClosestReachable(const std::vector<Handle<Model::IQuestTarget>>& targets) {
    const Vector3 from = navigation->Position();
    Handle<Model::IQuestTarget> closest;
    float closestDistance = 0;
    for (const Handle<Model::IQuestTarget>& target : targets) {
        if (!target || !target->IsTargetExists()) {
            continue;
        }
        const float distance = DistanceSq(target->Position(), from);
        // Distance is tested first, so that the costly way search runs only for a target that
        // would win. An empty `closest` lets the first one through, as `closestDistance` starts at
        // 0.
        if ((!closest || distance < closestDistance) && IsReachable(target->Position())) {
            closest = target;
            closestDistance = distance;
        }
    }
    return closest;
}

// As the arrow finds its way: from the ground under the unit to the ground nearest the target.
bool QuestTargetController::IsReachable(const Vector3& position) {
    const Navigation::MeshQuery query;
    const Navigation::MeshLocation target = query.Nearest(position, QuestTargetCompass::TargetSampleRadius);
    const Navigation::MeshLocation start =
        query.NearestInBox(navigation->Position(), Navigation::MeshQuery::DefaultExtents);
    if (!target || !start) {
        return false;
    }
    // A way that is blocked still yields a corridor, ending as near as it gets; only an end on the
    // target's own polygon means that the target is reached.
    return query.FindCorridor(start, target, corridor).Polygon == target.Polygon;
}

void QuestTargetController::SetCompassShown(bool shown) {
    if (compass) {
        compass->SetShown(shown);
    }
}

} // namespace Orvane::Client::Quests
