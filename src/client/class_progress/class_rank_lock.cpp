/*
 * Feeds the class icon the required rank in place of the player's own.
 */
#include "client/class_progress/class_rank_lock.h"

namespace Orvane::Client::ClassProgress {

void ClassRankLockUIComponent::OnStateChanges() {
    // Id 0 means that no class is set yet; the icon is then left untouched.
    if (currentState.ClassId.Value == 0) {
        return;
    }
    const auto edit = UpdateComponent(classIcon);
    edit->ClassId = currentState.ClassId;
    edit->ClassRank = currentState.RequiredClassRank;
    edit->ClassVisualRegistry = currentState.ClassVisualRegistry;
    edit->LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry;
    edit->RankVisualRegistry = currentState.RankVisualRegistry;
}

} // namespace Orvane::Client::ClassProgress
