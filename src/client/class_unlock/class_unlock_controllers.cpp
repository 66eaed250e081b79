/*
 * Works out which closed classes can be opened and keeps the quest list in step with them. At Init
 * one controller adds the quests that closed classes lack, and in later passes it withdraws those
 * that only opened classes still list. The other tests each class against its reputation and quest
 * conditions and dispatches the results to the store. Both leave their repeated work to OnFrame,
 * behind a dirty flag.
 */
#include "client/class_unlock/class_unlock_controllers.h"

#include <algorithm>

#include "battle/client/player/player_entity.h"
#include "rules/classes/class_utils.h"
#include "rules/quests/quests_core_utils.h"

namespace Orvane::Client::ClassUnlock {

void ClassUnlockQuestsController::Init() {
    CreateMissingQuests();
    // Removal waits for the first frame, which also covers classes that were already opened before
    // Init.
    isDirty = true;
}

void ClassUnlockQuestsController::OnFrame() {
    if (!isDirty) {
        return;
    }
    // Cleared before the work, so an event that arrives during the pass still brings another one.
    isDirty = false;
    RemoveQuestsForOpenedClasses();
}

bool ClassUnlockQuestsController::IsClosedAndEnabled(Core::ClassId classId) const {
    if (Rules::ClassUtils::IsClassOpened(*playerClassState, classId)) {
        return false;
    }
    const Rules::ClassEntry* entry = classConfigRegistry->TryGet(classId);
    // A class without a config entry counts like a disabled one: it is given no quests and keeps
    // none alive in IsStillRequired.
    return entry && !entry->IsDisabled;
}

void ClassUnlockQuestsController::CreateMissingQuests() {
    for (const auto& [classId, restriction] : *classQuestsRestrictionRegistry) {
        if (!IsClosedAndEnabled(classId)) {
            continue;
        }
        std::vector<Core::QuestId> missing;
        for (const Core::QuestId questId : restriction.RequiredQuests) {
            // With quests 1, 2 and 3 required and 2 already in the state, only 1 and 3 are
            // requested.
            if (!Rules::QuestsCoreUtils::HasQuestState(*questsState, questId)) {
                missing.push_back(questId);
            }
        }
        if (!missing.empty()) {
            questService->AddQuests(missing, State::QuestSource::ClassUnlock);
        }
    }
}

// A quest that a closed class shares with an opened one stays, or its progress would be lost to the closed class.
bool ClassUnlockQuestsController::IsStillRequired(Core::QuestId questId) const {
    for (const auto& [classId, restriction] : *classQuestsRestrictionRegistry) {
        if (IsClosedAndEnabled(classId) &&
            std::ranges::find(restriction.RequiredQuests, questId) != restriction.RequiredQuests.end()) {
            return true;
        }
    }
    return false;
}

void ClassUnlockQuestsController::RemoveQuestsForOpenedClasses() {
    removeQuests.clear();
    for (const auto& [classId, restriction] : *classQuestsRestrictionRegistry) {
        if (!Rules::ClassUtils::IsClassOpened(*playerClassState, classId)) {
            continue;
        }
        for (const Core::QuestId questId : restriction.RequiredQuests) {
            // If opened class A and closed class B both list quest 7, it stays; the pass after B
            // opens finds no closed class listing it and removes it.
            if (Rules::QuestsCoreUtils::HasQuestState(*questsState, questId) && !IsStillRequired(questId)) {
                removeQuests.push_back(questId);
            }
        }
    }
    questService->RemoveQuests(removeQuests);
}

void ClassUnlockController::Init() {
    classIds.clear();
    for (const auto& [classId, entry] : *classConfigRegistry) {
        classIds.push_back(classId);
    }
    isDirty = true;
}

void ClassUnlockController::OnFrame() {
    if (!isDirty) {
        return;
    }
    isDirty = false;
    UpdateClassUnlockState();
}

bool ClassUnlockController::IsClassOpenable(Core::ClassId classId) const {
    // One kind of restriction is enough. A class with neither gets no event from
    // UpdateClassUnlockState.
    return reputationRestrictionsProvider->TryGetRestriction(classId).has_value() ||
           classQuestsRestrictionRegistry->TryGet(classId) != nullptr;
}

bool ClassUnlockController::IsLockedByReputation(Core::ClassId classId) const {
    const std::optional<Rules::ReputationRestriction> restriction =
        reputationRestrictionsProvider->TryGetRestriction(classId);
    // No restriction means not locked, so a class bound only by quests passes here.
    return restriction && !reputationRestrictionsProvider->IsEnoughReputation(restriction->RestrictionId,
                                                                              restriction->ReputationLevel);
}

bool ClassUnlockController::IsLockedByQuests(Core::ClassId classId) const {
    const Rules::ClassQuestsRestrictionEntry* restriction = classQuestsRestrictionRegistry->TryGet(classId);
    if (!restriction) {
        return false;
    }
    // An empty quest list leaves the class unlocked, since all_of is true for an empty range. The
    // state is looked up first, so a quest the player lacks locks the class without the second
    // test.
    return !std::ranges::all_of(restriction->RequiredQuests, [this](Core::QuestId questId) {
        return Rules::QuestsCoreUtils::HasQuestState(*questsState, questId) &&
               Rules::QuestsCoreUtils::CanQuestBeCompleted(*questsState, questId, *questRegistry);
    });
}

// A class is never taken out of the set here: the class details test whether it is opened before they read it.
void ClassUnlockController::UpdateClassUnlockState() {
    pendingEvents.clear();
    for (const Core::ClassId classId : classIds) {
        if (!IsClassOpenable(classId)) {
            continue;
        }
        // This test comes first, so a class already in the set is not announced again, whether it
        // is opened or not.
        if (classUpgradesState && classUpgradesState->ReadyToUnlockClasses.Contains(classId)) {
            continue;
        }
        if (Rules::ClassUtils::IsClassOpened(*playerClassState, classId)) {
            pendingEvents.push_back({.ClassId = classId, .IsUnlockable = false});
            continue;
        }
        if (IsLockedByReputation(classId) || IsLockedByQuests(classId)) {
            continue;
        }
        // Reached only by a closed class with both conditions met; a closed class that fails one
        // sends no event.
        pendingEvents.push_back({.ClassId = classId, .IsUnlockable = true});
    }
    if (!pendingEvents.empty()) {
        store->Dispatch(pendingEvents);
    }
}

} // namespace Orvane::Client::ClassUnlock
