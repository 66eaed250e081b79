/*
 * Tells whether a target in the world fits a quest, by comparing types first and then asking the
 * target itself about the quest's parameters.
 */
#include "client/quests/quest_validation.h"

#include "platform/scene/scene_object.h"
#include "rules/quests/item_quest_parameters.h"
#include "rules/quests/world_quest_parameters.h"

namespace Orvane::Client::Quests::QuestValidationUtils {

bool IsTargetSuitableForQuest(const Model::IQuestTarget& target, const Rules::QuestEntry* quest) {
    // The type is compared first, so a target is asked only about parameters of a quest of its own
    // type.
    return quest && target.QuestType() == quest->Type && target.IsSuitableFor(quest->Parameters);
}

bool ShowInteractionQuestBackground(const Snapshot<Battle::InteractionTargetState>& target,
                                    const Rules::QuestEntry* quest) {
    if (!quest || !quest->Parameters) {
        return false;
    }
    const AnyOf<Rules::IQuestParameters>& parameters = quest->Parameters;
    // One matching kind is enough; with other parameters the target isn't even looked up.
    if (!parameters.As<Rules::InteractQuestObjectQuestParameters>() &&
        !parameters.As<Rules::ShowDialogueQuestParameters>() && !parameters.As<Rules::InteractNpcQuestParameters>() &&
        !parameters.As<Rules::SpendItemsQuestParameters>()) {
        return false;
    }
    const Battle::InteractionTargetState* state = target.State.Get();
    if (!state || !state->TargetGroup) {
        return false;
    }
    // The quest target is sought on the owner of the targeted group, and an owner without one
    // gives false.
    const Handle<Model::IQuestTarget> questTarget = state->TargetGroup->Owner().GetComponent<Model::IQuestTarget>();
    return questTarget && IsTargetSuitableForQuest(*questTarget, quest);
}

} // namespace Orvane::Client::Quests::QuestValidationUtils
