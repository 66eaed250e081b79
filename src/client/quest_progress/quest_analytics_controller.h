#pragma once

#include <string>

#include "client/analytics/analytics_controller_base.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/classes/class_quests_restriction_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/client_core/start_tutorial_registry.h"
#include "rules/diaries/diaries_provider.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/quests/quests_state.h"

namespace Orvane::Client::QuestProgress {

// Reports each completed quest of the game's quest lines with the name of its line; a quest of none is not reported.
class QuestAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void Init() override;
    void OnQuestCompleted(const State::QuestCompletedEvent& event);

    void AddQuest(Core::QuestId questId, State::QuestSource source);

    Need<State::BattlePassState> battlePassState;
    Need<Rules::BattlePassQuestsRegistry> battlePassQuestsRegistry;
    Need<Rules::IDiariesProvider> diariesProvider;
    Need<Rules::StartTutorialRegistry> startTutorialRegistry;
    Need<Rules::ClassQuestsRestrictionRegistry> classQuestsRestrictionRegistry;
    Need<Rules::MulticlassRegistry> multiclassRegistry;
    // The first line that lists a quest names it.
    OrderedMap<Core::QuestId, std::string> questIdToSource;

    ORVANE_FIELDS(battlePassState, battlePassQuestsRegistry, diariesProvider, startTutorialRegistry,
                  classQuestsRestrictionRegistry, multiclassRegistry)
    ORVANE_HANDLERS(OnQuestCompleted)
};

} // namespace Orvane::Client::QuestProgress
