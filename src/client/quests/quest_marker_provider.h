#pragma once

#include "battle/render/vfx/markers/target_marker_controller.h"
#include "core/container/object_component.h"
#include "core/container/static_group.h"

namespace Orvane::Client::Quests {

class QuestTargetValidationProvider;

// Tells the battle's target markers which marked things are targets of the tracked quest, for a quest that wants a
// compass.
class QuestMarkerProvider final : public AutoDefineComponentInGroup<GameGroup>, public Battle::IQuestMarkerProvider {
public:
    bool IsQuestTarget(const Battle::ITargetMarker& marker) const override;

private:
    Need<QuestTargetValidationProvider> questTargetValidationProvider;

    ORVANE_FIELDS(questTargetValidationProvider)
};

} // namespace Orvane::Client::Quests
