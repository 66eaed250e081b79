/*
 * Two controllers that react to the player's multiclasses. The first works out which unlock quest
 * fits the number of multiclasses owned, adds it and removes the other unlock quests still active;
 * it runs at Init and again when the class count grows. The second turns three events into
 * analytics, keeping the values in fields that the event builders read.
 */
#include "client/multiclass/multiclass_controllers.h"

#include "client/analytics/analytics_vocabulary.h"
#include "model/multiclass/multiclass_events.h"
#include "model/quests/quest_progress.h"
#include "rules/classes/class_utils.h"
#include "rules/quests/quests_core_utils.h"
#include "services/quests/quest_service.h"
#include "state/classes/player_class_state.h"
#include "state/quests/quests_state.h"

namespace Orvane::Client::Multiclass {

namespace Events = Analytics::AnalyticsEvents;
namespace Keys = Analytics::AnalyticsParameters;

// The ids must be collected before the last call, which counts the player's multiclasses by them;
// with an empty set that count would be 0.
void MulticlassUnlockQuestsController::Init() {
    multiclassIds.Clear();
    for (const auto& [id, pair] : *classMulticlassPairRegistry) {
        multiclassIds.Add(id);
    }
    multiclassEntry = multiclassRegistry->GetSingleton();
    previousClassCount = playerClassState->ClassLevels.Count();
    UpdateRestrictionQuests();
}

void MulticlassUnlockQuestsController::OnClassOpened(const StateChanged<State::PlayerClassState>&) {
    const int count = playerClassState->ClassLevels.Count();
    // A level gained changes the state but not the number of classes, so it ends here. Going from
    // 5 classes to 6 passes, even if the new one is no multiclass; the quest then comes out the
    // same.
    if (count <= previousClassCount) {
        return;
    }
    previousClassCount = count;
    UpdateRestrictionQuests();
}

// A quest that several restrictions share stays while it is the current one.
void MulticlassUnlockQuestsController::UpdateRestrictionQuests() {
    if (multiclassEntry.QuestsRestrictions.empty()) {
        return;
    }
    removeQuests.clear();
    const auto created = static_cast<int>(std::ranges::count_if(
        playerClassState->ClassLevels, [&](const auto& entry) { return multiclassIds.Contains(entry.first); }));
    const Core::QuestId current = multiclassEntry.GetRestrictionByCreatedMulticlassCount(created).QuestId;
    // Guards against adding the quest twice, as this method can run many times with the same
    // count.
    if (!Rules::QuestsCoreUtils::HasQuestState(*questsState, current)) {
        questService->AddQuest(current, State::QuestSource::MulticlassUnlock);
    }
    const std::vector<Core::QuestId>& active = activeQuestsProvider->GetActiveQuests();
    for (const Rules::MulticlassRestriction& restriction : multiclassEntry.QuestsRestrictions) {
        // With restrictions on quests 11, 12, 12 and 13, current quest 13, and 11 and 12 active,
        // the list becomes 11, 12: the repeated 12 is taken once and 13 is kept. Removal waits
        // until the search is over.
        if (restriction.QuestId != current && std::ranges::find(active, restriction.QuestId) != active.end() &&
            std::ranges::find(removeQuests, restriction.QuestId) == removeQuests.end()) {
            removeQuests.push_back(restriction.QuestId);
        }
    }
    if (!removeQuests.empty()) {
        questService->RemoveQuests(removeQuests);
    }
}

void MulticlassAnalyticsController::OnMulticlassCreatedEvent(const Model::MulticlassCreatedEvent& created) {
    // Set before SendEvent, because the builder captures only this object and reads the id from
    // the field.
    targetClassId = created.ClassId;
    SendEvent(Events::EventGroups::Multiclass, Events::Multiclass::UnlockMulticlass,
              [this](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetCustom(Keys::TargetClassId, targetClassId.Value);
              });
}

void MulticlassAnalyticsController::OnMulticlassUnlockSlotEvent(const Model::MulticlassUnlockSlotEvent& unlocked) {
    cost = unlocked.Cost.Count;
    SendEvent(Events::EventGroups::HardCurrencySpend, Events::HardCurrencySpend::MulticlassSlotOpened,
              [this](Analytics::AnalyticsEventBuilder& builder) {
                  builder.SetCustom(Keys::CurrencyValue, static_cast<std::int64_t>(cost));
              });
}

// A position past the class's selection reports skill 0.
void MulticlassAnalyticsController::OnMulticlassSkillChanged(
    const Model::MulticlassSelectedSkillChangedEvent& changed) {
    targetClassId = changed.ClassId;
    SendEvent(Events::EventGroups::Multiclass, Events::Multiclass::MulticlassChangeSkills,
              [this](Analytics::AnalyticsEventBuilder& builder) {
                  const Rules::ClassUtils::SkillList skills =
                      Rules::ClassUtils::GetSelectedSkills(*playerClass, targetClassId);
                  // With two skills selected, positions 0 and 1 give their ids and position 2
                  // gives 0, so the event has all three parameters whatever the selection.
                  const auto skillAt = [&](std::size_t index) {
                      return index < skills.size() ? skills[index].Value : 0;
                  };
                  builder.SetCustom(Keys::TargetClassId, targetClassId.Value)
                      .SetCustom(Keys::Multiclass::Skill1, skillAt(0))
                      .SetCustom(Keys::Multiclass::Skill2, skillAt(1))
                      .SetCustom(Keys::Multiclass::Skill3, skillAt(2));
              });
}

} // namespace Orvane::Client::Multiclass
