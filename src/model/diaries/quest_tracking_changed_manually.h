#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"

namespace Orvane::Model {

// The player chose by hand which quest to follow, on the battle pass's quests screen.
struct QuestTrackingChangedManually : SingletonEvent<QuestTrackingChangedManually> {
    static QuestTrackingChangedManually WithQuest(Core::QuestId questId) { return {.TargetQuest = questId}; }

    Core::QuestId TargetQuest;
};

} // namespace Orvane::Model
