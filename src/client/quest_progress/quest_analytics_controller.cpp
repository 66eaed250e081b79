/*
 * Sends an analytics event for each completed quest that has a known source, tagged with that
 * source. Init walks the tutorial, battle pass, diary, class and multiclass rules and fills
 * questIdToSource through AddQuest. OnQuestCompleted reads nothing but that map, so a quest that
 * Init did not list is passed over silently.
 */
#include "client/quest_progress/quest_analytics_controller.h"

#include "client/analytics/analytics_event_builder.h"
#include "client/analytics/analytics_vocabulary.h"
#include "platform/base/types/scalars.h"

namespace Orvane::Client::QuestProgress {

using State::QuestSource;

// The order of the loops settles ties: a quest listed by both the battle pass and a diary keeps
// the BattlePass source, because that loop runs first. Moving a loop changes what is reported for
// such quests.
void QuestAnalyticsController::Init() {
    for (const Rules::TutorialQuestConfig& quest : startTutorialRegistry->GetSingleton().QuestSequence) {
        AddQuest(quest.QuestId, QuestSource::Tutorial);
    }
    for (const auto& [id, entry] : *battlePassQuestsRegistry) {
        for (const auto* sets : {&entry.DailyQuests, &entry.WeeklyQuests}) {
            for (const Rules::BattlePassQuests& set : *sets) {
                for (const auto* quests : {&set.FreeQuests, &set.PremiumQuests}) {
                    for (const Rules::BattlePassQuestConfig& quest : *quests) {
                        AddQuest(quest.QuestId, QuestSource::BattlePass);
                    }
                }
            }
        }
    }
    for (const Core::QuestId questId : diariesProvider->GetDiaryQuests()) {
        AddQuest(questId, QuestSource::Diary);
    }
    for (const auto& [id, entry] : *classQuestsRestrictionRegistry) {
        for (const Core::QuestId questId : entry.RequiredQuests) {
            AddQuest(questId, QuestSource::ClassUnlock);
        }
    }
    for (const Rules::MulticlassRestriction& restriction : multiclassRegistry->GetSingleton().QuestsRestrictions) {
        AddQuest(restriction.QuestId, QuestSource::MulticlassUnlock);
    }
}

void QuestAnalyticsController::AddQuest(Core::QuestId questId, QuestSource source) {
    if (!questIdToSource.Contains(questId)) {
        // The text is made once here, so that a completion can send it without converting again.
        questIdToSource.Add(questId, EnumToString(source));
    }
}

void QuestAnalyticsController::OnQuestCompleted(const State::QuestCompletedEvent& event) {
    const std::string* source = questIdToSource.Find(event.QuestId);
    if (!source) {
        return;
    }
    namespace Events = Analytics::AnalyticsEvents;
    SendEvent(Events::EventGroups::Quest, Events::Quests::QuestCompleted,
              [&](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetQuestId(event.QuestId).SetCustom(Analytics::AnalyticsParameters::QuestType, *source);
              });
}

} // namespace Orvane::Client::QuestProgress
