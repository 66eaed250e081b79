/*
 * Answers whether a marker belongs to the tracked quest by comparing its group with the groups of
 * the valid targets. It keeps no state, so each call reflects what the validation provider holds
 * at that moment.
 */
#include "client/quests/quest_marker_provider.h"

#include "client/quests/quest_target_validation_provider.h"

namespace Orvane::Client::Quests {

bool QuestMarkerProvider::IsQuestTarget(const Battle::ITargetMarker& marker) const {
    const std::vector<Handle<Model::IQuestTarget>>& valid = questTargetValidationProvider->ValidQuestTargets();
    if (valid.empty()) {
        return false;
    }
    const Model::QuestTrackingData data = questTargetValidationProvider->GetQuestData();
    if (!data.QuestConfig || !data.TrackingConfig.DisplayCompass) {
        return false;
    }
    const Handle<GroupComponent> group = marker.Group();
    for (const Handle<Model::IQuestTarget>& target : valid) {
        // Groups are compared by identity, not by content. The existence check has to come before
        // Group() is asked of the target.
        if (target && target->IsTargetExists() && group == &target->Group()) {
            return true;
        }
    }
    return false;
}

} // namespace Orvane::Client::Quests
