#pragma once

#include <deque>

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "rules/client_core/start_tutorial_registry.h"
#include "state/classes/player_class_state.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Battle {
class PlayerEntity;
}

namespace Orvane::Model {
class IClientGoodsPackService;
struct ItemReceivedChangedEvent;
class LoadCompleted;
} // namespace Orvane::Model

namespace Orvane::Services {
class IQuestService;
}

namespace Orvane::Client::Quests {

// Leads a new player through the start tutorial's quests: gives the first once the location has loaded, and for each
// one completed its rewards and the next, until the last ends the tutorial. After a restart it goes on where it stood.
class TutorialQuestSequenceController final : public ObjectComponent {
    void Init() override;
    void OnQuestCompleted(const State::QuestCompletedEvent& event);
    void OnQuestsChanged(const StateChanged<State::QuestsState>&) { CompleteQueuedQuests(); }

    void CompleteQueuedQuests();
    // Unpacks the quest's rewards for the player's class and adds what they gave to what is shown.
    void GrantRewards(Core::QuestId questId, Model::ItemReceivedChangedEvent& received);

    Need<IStore> store;
    Need<Model::IClientGoodsPackService> goodsPackService;
    Need<State::PlayerClassState> playerClassState;
    Need<State::TutorialState> tutorialState;
    Need<Rules::StartTutorialRegistry> startTutorialRegistry;
    Need<Services::IQuestService> questService;
    Need<State::QuestsState> questsState;
    Need<State::QuestTrackingState> questTrackingState;
    Need<Model::LoadCompleted> loadCompleted;
    Need<Battle::PlayerEntity> player;

    // Completed but not yet followed by the next: the completion is acted on once the quests' state has taken it.
    std::deque<Core::QuestId> completedTutorialQuests;
    const Rules::StartTutorialEntry* tutorialConfig = nullptr;

    ORVANE_FIELDS(store, goodsPackService, playerClassState, tutorialState, startTutorialRegistry, questService,
                  questsState, questTrackingState, loadCompleted, player)
    ORVANE_HANDLERS(OnQuestCompleted, OnQuestsChanged)
};

} // namespace Orvane::Client::Quests
