#pragma once

#include "battle/render/presentation/presentation_states.h"
#include "core/store/state.h"
#include "model/quests/quest_target.h"

// Whether a thing of the location is what a quest asks for.
namespace Orvane::Client::Quests::QuestValidationUtils {

// Of the quest's kind, and fitting its parameters now. False without a quest.
bool IsTargetSuitableForQuest(const Model::IQuestTarget& target, const Rules::QuestEntry* quest);

// Whether the interact button marks its target as the tracked quest's: only quests that are done by using a thing or
// a person, and only for a target that carries a fitting quest target.
bool ShowInteractionQuestBackground(const Snapshot<Battle::InteractionTargetState>& target,
                                    const Rules::QuestEntry* quest);

} // namespace Orvane::Client::Quests::QuestValidationUtils
