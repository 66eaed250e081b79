/*
 * Moves the start tutorial from quest to quest. Completed quests are first put in a queue by
 * OnQuestCompleted and are handled later by CompleteQueuedQuests, when the quests' state changes
 * or at start-up. Handling grants the rewards, collects the store events for the step to the next
 * quest, shows all rewards in one notification and only then dispatches the events.
 */
#include "client/quests/tutorial_quest_sequence_controller.h"

#include <algorithm>
#include <iterator>

#include "battle/client/player/player_entity.h"
#include "model/flow/flow_events.h"
#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "model/items/item_received_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/collections/list.h"
#include "services/quests/quest_service.h"

namespace Orvane::Client::Quests {

void TutorialQuestSequenceController::Init() {
    tutorialConfig = &startTutorialRegistry->GetSingleton();
    if (tutorialState->IsTutorialCompleted) {
        return;
    }
    if (!tutorialState->IsTutorialStarted) {
        // Needs a sequence with at least one quest.
        const Core::QuestId first = At(tutorialConfig->QuestSequence, 0).QuestId;
        questService->AddQuest(first, State::QuestSource::Tutorial);
        store->Dispatch(State::TutorialStartedEvent{.QuestId = first});
        return;
    }
    // A quest completed just before the client stopped is followed up now.
    for (const auto& [questId, quest] : questsState->Quests) {
        // Other sources' completed quests are left alone, since only the tutorial's own may move
        // it on.
        if (quest.IsCompleted && quest.Source == State::QuestSource::Tutorial) {
            completedTutorialQuests.push_back(questId);
        }
    }
    CompleteQueuedQuests();
}

void TutorialQuestSequenceController::OnQuestCompleted(const State::QuestCompletedEvent& event) {
    // The config is null until Init has run, so an earlier event is ignored here.
    if (!tutorialConfig || !tutorialState->IsTutorialStarted || tutorialState->IsTutorialCompleted ||
        !tutorialConfig->HasQuest(event.QuestId)) {
        return;
    }
    completedTutorialQuests.push_back(event.QuestId);
}

void TutorialQuestSequenceController::CompleteQueuedQuests() {
    if (completedTutorialQuests.empty()) {
        return;
    }
    std::vector<StoreEvent> events;
    Model::ItemReceivedChangedEvent received;
    // The queue is emptied before anything is dispatched. The events below change the quests'
    // state, which calls this method again, and that call must find nothing left to reward twice.
    while (!completedTutorialQuests.empty()) {
        const Core::QuestId questId = completedTutorialQuests.front();
        completedTutorialQuests.pop_front();
        GrantRewards(questId, received);
        events.emplace_back(State::QuestRemovedEvent{.QuestId = questId});
        Core::QuestId next;
        if (!Rules::TutorialUtils::TryGetNextStageId(*tutorialConfig, questId, next)) {
            events.emplace_back(State::TutorialCompletedEvent{});
            break;
        }
        // If quest 3 follows quest 2, completing 2 gives three events in this order: 2 removed, 3
        // added, tutorial moved to 3. The last quest gives its removal and the tutorial's
        // completion instead.
        events.emplace_back(State::QuestAddedEvent{.QuestId = next, .Source = State::QuestSource::Tutorial});
        events.emplace_back(State::TutorialQuestChangedEvent{.QuestId = next});
    }
    // What the quests gave is shown once, together, before the next quest's dialogue and steps come up.
    if (!received.Items.empty() || !received.Currency.empty() || !received.UnlockClasses.empty() ||
        !received.GoodsPackConfigIds.empty()) {
        store->Dispatch(received, Model::ActiveNotificationChangedEvent{.ActiveNotification =
                                                                            Rules::NotificationType::ItemReceived});
    }
    for (const StoreEvent& event : events) {
        store->Dispatch(event);
    }
}

// Adds to received without clearing it, so the rewards of several quests pile up in one summary.
// If there is nothing to unpack or the unpacking fails, it is left unchanged.
void TutorialQuestSequenceController::GrantRewards(Core::QuestId questId, Model::ItemReceivedChangedEvent& received) {
    const Rules::TutorialQuestConfig& quest = tutorialConfig->GetTutorialQuest(questId);
    std::vector<Core::GoodsPackConfigId> packs = quest.GetAllRewardsForClass(playerClassState->CurrentClassId);
    // A quest may give nothing to everyone.
    std::erase(packs, Core::GoodsPackConfigId());
    if (packs.empty()) {
        return;
    }
    const Rules::GoodsPackUnpackingResult result =
        goodsPackService->Unpack(packs, Rules::UnpackingSource::Tutorial, {});
    if (!result.IsSuccess()) {
        return;
    }
    std::ranges::copy(result.NewItems, std::back_inserter(received.Items));
    std::ranges::copy(result.NewCurrency, std::back_inserter(received.Currency));
    std::ranges::copy(result.UnlockClasses, std::back_inserter(received.UnlockClasses));
    // Lists the packs after the empty ids were removed.
    std::ranges::copy(packs, std::back_inserter(received.GoodsPackConfigIds));
}

} // namespace Orvane::Client::Quests
