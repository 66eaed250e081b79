#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "rules/quests/quest_registry.h"
#include "state/quests/quests_state.h"

namespace Orvane::Client::QuestProgress {

// Declares the quests that reached their goal complete, once per quest at the end of the frame and all in one batch,
// however many progress events the frame carried. Quests done while no client ran are completed at start.
class CompletedQuestController final : public ObjectComponent {
    void Init() override;
    void OnQuestProgressChanged(const State::QuestProgressChangedEvent& event);
    void OnLateFrame() override;

    Need<Rules::QuestRegistry> questRegistry;
    Need<State::QuestsState> questsState;
    Need<IStore> store;

    std::vector<Core::QuestId> pendingToCompleteQuests;
    StoreEvents completeEvents;

    ORVANE_FIELDS(questRegistry, questsState, store)
    ORVANE_HANDLERS(OnQuestProgressChanged)
};

} // namespace Orvane::Client::QuestProgress
