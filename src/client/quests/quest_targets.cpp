#include "client/quests/quest_targets.h"

#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_root.h"
#include "model/quests/quest_objects.h"
#include "rules/quests/quest_logic_utils.h"

namespace Orvane::Client::Quests {

bool KillUnitQuestTarget::IsSuitableFor(const Rules::KillUnitQuestParameters& parameters) const {
    return !dead && Rules::QuestLogicUtils::IsUnitSuitable(unitIdProvider->UnitId, parameters.Units,
                                                           parameters.UnitTypes, *unitConfigRegistry);
}

bool InteractQuestObjectQuestTarget::IsSuitableFor(const Rules::InteractQuestObjectQuestParameters& parameters) const {
    return !questObjectInteracted && Rules::IsEmptyOrContains(parameters.QuestObjects, questObjectIdProvider->Id);
}

void InteractQuestObjectQuestTarget::SetTargetActive(bool active) {
    if (active == isActiveQuestTarget) {
        return;
    }
    isActiveQuestTarget = active;
    Send(Model::QuestObjectCanBeInteracted::WithValue(active));
}

} // namespace Orvane::Client::Quests
