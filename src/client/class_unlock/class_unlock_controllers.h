/*
 * Two components that turn game events into deferred work on class unlocking. Their handlers only
 * set a flag, and OnFrame does one pass for however many events came before it. They read the same
 * quest and class states but do not call each other: one changes the player's quests through the
 * quest service, the other reports unlockable classes through the store.
 */
#pragma once

#include <vector>

#include "battle/client/player/player_entity.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "core/store/store.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_quests_restriction_registry.h"
#include "rules/quests/quest_registry.h"
#include "services/quests/quest_service.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/diaries/diary_events.h"
#include "state/quests/quests_state.h"

namespace Orvane::Client::ClassUnlock {

// Gives the player the quests of the classes that are still closed, each time a location starts, and takes back
// those of opened classes once no closed class needs them any more.
class ClassUnlockQuestsController final : public ObjectComponent {
    void Init() override;
    // Completing a quest adds nothing here; it only asks for another removal pass.
    void OnQuestCompleted(const State::QuestCompletedEvent&) { isDirty = true; }
    void OnClassOpened(const State::PlayerClassOpenedEvent&) { isDirty = true; }
    void OnFrame() override;

    // Called from Init alone, so quests are handed out once per Init, while removal repeats in
    // OnFrame.
    void CreateMissingQuests();
    void RemoveQuestsForOpenedClasses();
    bool IsStillRequired(Core::QuestId questId) const;
    // Decides both who receives quests and who keeps shared ones, so a change to it affects both.
    bool IsClosedAndEnabled(Core::ClassId classId) const;

    Need<IStore> store;
    Need<Services::IQuestService> questService;
    Need<Rules::QuestRegistry> questRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::ClassQuestsRestrictionRegistry> classQuestsRestrictionRegistry;
    Need<Battle::PlayerEntity> battleIsLoaded;
    Need<State::QuestsState> questsState;
    Need<State::PlayerClassState> playerClassState;
    Optional<Model::ClassUpgradesState> classUpgradesState;
    // Working list of one removal pass, emptied at its start; it carries nothing over to the next.
    std::vector<Core::QuestId> removeQuests;
    bool isDirty = false;

    ORVANE_FIELDS(store, questService, questRegistry, classConfigRegistry, classQuestsRestrictionRegistry,
                  battleIsLoaded, questsState, playerClassState, classUpgradesState)
    ORVANE_HANDLERS(OnQuestCompleted, OnClassOpened)
};

// Keeps the closed classes whose reputation and quests are all met in the class upgrades state, at most once a
// frame after a quest, a class or the reputation changed.
class ClassUnlockController final : public ObjectComponent {
public:
    // Tells whether the class has any unlock condition, not whether the condition is met; it can
    // be true for an opened class too.
    bool IsClassOpenable(Core::ClassId classId) const;
    // This and IsLockedByQuests each judge one condition and return false when the class does not
    // have it. A class is free to open only when both return false.
    bool IsLockedByReputation(Core::ClassId classId) const;
    bool IsLockedByQuests(Core::ClassId classId) const;

private:
    void Init() override;
    void OnQuestCompleted(const State::QuestCompletedEvent&) { isDirty = true; }
    void OnClassOpened(const State::PlayerClassOpenedEvent&) { isDirty = true; }
    // Reputation is followed through diary stages, so a stage change has to trigger a new check.
    void OnReputation(const State::DiaryStageIndexChangedEvent&) { isDirty = true; }
    void OnFrame() override;
    void UpdateClassUnlockState();

    Need<Rules::ClassQuestsRestrictionRegistry> classQuestsRestrictionRegistry;
    Need<State::PlayerClassState> playerClassState;
    Need<State::DiariesState> diariesState;
    Need<State::QuestsState> questsState;
    Need<Rules::QuestRegistry> questRegistry;
    Need<IStore> store;
    Need<Battle::PlayerEntity> playerEntity;
    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    // May be absent, so it is tested before each read; without it no class counts as already in
    // the set.
    Optional<Model::ClassUpgradesState> classUpgradesState;
    // Filled from the class config registry in Init and not refreshed afterwards; each pass walks
    // this list.
    std::vector<Core::ClassId> classIds;
    // Collects the events of one pass so that they go to the store in a single dispatch.
    std::vector<Model::ClassUnlockableStateChangedEvent> pendingEvents;
    bool isDirty = false;

    ORVANE_FIELDS(classQuestsRestrictionRegistry, playerClassState, diariesState, questsState, questRegistry, store,
                  playerEntity, reputationRestrictionsProvider, classConfigRegistry, classUpgradesState)
    ORVANE_HANDLERS(OnQuestCompleted, OnClassOpened, OnReputation)
};

} // namespace Orvane::Client::ClassUnlock
