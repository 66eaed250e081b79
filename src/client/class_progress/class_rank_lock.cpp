#include "client/class_progress/class_rank_lock.h"

namespace Orvane::Client::ClassProgress {

void ClassRankLockUIComponent::OnStateChanges() {
    if (currentState.ClassId.Value == 0) {
        return;
    }
    if (classIcon) {
        classIcon->SetReference(currentState.ClassVisualRegistry->Get(currentState.ClassId).IconReference);
    }
    if (rankText) {
        rankText->SetText(std::to_string(currentState.RequiredClassRank));
    }
}

} // namespace Orvane::Client::ClassProgress
