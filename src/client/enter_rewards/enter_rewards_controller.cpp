/*
 * Decides when the daily reward window is offered and carries out the collection. Init and each
 * change of the reward state lead to TryShowNotification, which queues the window if a reward is
 * ready, or else waits for the next day start and tries again. A collect request runs as a
 * coroutine: it works out the index, runs the transaction under a loading notification, and passes
 * the result to the goods pack service and the items-received popup.
 */
#include "client/enter_rewards/enter_rewards_controller.h"

#include "client/meta_store/client_meta_store_transaction_utils.h"
#include "model/items/item_received_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/async/waits.h"
#include "platform/base/collections/list.h"
#include "rules/rewards/enter_rewards_utils.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::EnterRewards {

using Rules::NotificationType;
namespace Utils = Rules::EnterRewardsUtils;

void EnterRewardsController::Init() {
    // The tutorial and the location are checked only at this point; state changes and the delayed
    // retry go straight to TryShowNotification.
    if (IsTutorialCompleted() && IsSuitableLocation()) {
        TryShowNotification(enterRewardsRegistry->GetSingleton());
    }
}

void EnterRewardsController::OnStateChanged(const StateChanged<State::EnterRewardsState>&) {
    TryShowNotification(enterRewardsRegistry->GetSingleton());
}

void EnterRewardsController::CollectRewardRequest(const Model::EnterRewardCollectRequest&) {
    CollectRewardRequestAsync();
}

std::optional<int> EnterRewardsController::CollectibleRewardIndex(const Rules::EnterRewardsEntry& entry) const {
    return Utils::TryGetCollectibleRewardIndex(*enterRewardsState, entry, timeProvider->Current(),
                                               timeRegistry->GetSingleton().DayStartOffset);
}

// A week that is over offers nothing more, whatever its version; a reward not yet due is asked for again at the next
// day start.
void EnterRewardsController::TryShowNotification(const Rules::EnterRewardsEntry& entry) {
    if (Utils::AreAllRewardsCollected(*enterRewardsState)) {
        return;
    }
    if (CollectibleRewardIndex(entry)) {
        AskShowNotification();
        return;
    }
    // The routine calls this method again after its wait, so the attempts go on from day to day
    // until a reward is ready or the week is over.
    RepeatAfterDelay(timeProvider->SecondsTilNextDay());
}

void EnterRewardsController::AskShowNotification() {
    // A state change may come while the window is still queued, and this keeps it from being
    // queued twice. The queue state is optional; without it the event is sent unchecked.
    if (uiStateQueueState && Model::UIStateQueueUtils::IsInQueue(*uiStateQueueState, NotificationType::EnterRewards)) {
        return;
    }
    store->Dispatch(Model::UIStateAddedToQueueEvent{.Notification = NotificationType::EnterRewards,
                                                    .Priority = std::numeric_limits<int>::max()});
}

// Waits in real time, so that a paused game does not hold back the day.
Routine EnterRewardsController::RepeatAfterDelay(float seconds) {
    co_await DelayRealTime(seconds);
    // After the day start the routine also waits until no screen is open, so the offer does not
    // come in the middle of one.
    co_await WaitUntil({this, [this] { return screenState->ActiveScreen == Rules::ScreenType::None; }});
    // The entry is fetched afresh, as the configuration may have changed during the wait.
    TryShowNotification(enterRewardsRegistry->GetSingleton());
}

bool EnterRewardsController::IsTutorialCompleted() const {
    // On the global map its own tutorial must have been viewed too; elsewhere the general
    // completion flag alone decides.
    if (playerLocationState->IsGlobalMapActive &&
        !tutorialState->ViewedTutorials.Contains(std::string(GlobalMapTutorial))) {
        return false;
    }
    return tutorialState->IsTutorialCompleted;
}

bool EnterRewardsController::IsSuitableLocation() const {
    if (playerLocationState->IsGlobalMapActive) {
        return true;
    }
    const Rules::LocationEntry* location = locationRegistry->TryGet(playerLocationState->CurrentLocationId);
    // A location id that the registry does not know counts as unsuitable, just like a battle.
    return location && location->LocationType != Rules::LocationType::Battle;
}

void EnterRewardsController::CloseNotification() {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
}

Task<> EnterRewardsController::CollectRewardRequestAsync() {
    // Must come before this method opens its own loading scope below, or every request would find
    // one active and stop here.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        CloseNotification();
        co_return;
    }
    // The index is worked out at the moment of the request, not taken from the window, so a
    // request with nothing due only closes the window.
    const std::optional<int> index = CollectibleRewardIndex(enterRewardsRegistry->GetSingleton());
    if (!index) {
        CloseNotification();
        co_return;
    }
    // A local of the coroutine, so it lives across the await and ends on every way out, the failed
    // one included.
    UI::LoadingNotificationScope loading(store);
    std::vector<Type> statesToUpdate = MetaStore::ClientMetaStoreTransactionUtils::RewardStatesToUpdate();
    // Collecting changes this state as well, and the next collectible index is worked out from it.
    statesToUpdate.push_back(StateTypeOf<State::EnterRewardsState>());
    // Fixed before the await: the service call and the pack lookup afterwards use the same index,
    // even if a new day starts in between.
    const int rewardIndex = *index;
    const Rules::GoodsPackUnpackingResult result =
        co_await transactionOrchestrator->ProcessTransactionAsync<Rules::GoodsPackUnpackingResult>(
            {this, [this, rewardIndex] { return serviceApi->CollectRewardsAsync(rewardIndex); }},
            [](const Rules::GoodsPackUnpackingResult& response) { return response.IsSuccess(); },
            std::move(statesToUpdate));
    if (!result.IsSuccess()) {
        CloseNotification();
        co_return;
    }
    // The row may have been configured anew meanwhile; the popup then shows what was received without the pack.
    std::vector<Core::GoodsPackConfigId> packs;
    // If the row has shrunk to 5 rewards and rewardIndex is 5, the lookup gives null and packs
    // stays empty.
    if (const Core::GoodsPackConfigId* pack =
            TryGetAtIndex(enterRewardsRegistry->GetSingleton().Rewards, rewardIndex)) {
        packs.push_back(*pack);
    }
    clientGoodsPackService->RegisterUnpackResult(result, Rules::UnpackingSource::EnterRewards);
    const Core::UILocalizationId messageId =
        result.IsInventoryRewardSentToStorage ? addedToStorageMessageId : addedToInventoryMessageId;
    store->Dispatch(Model::ItemReceivedChangedEvent{.Items = result.NewItems,
                                                    .Currency = result.NewCurrency,
                                                    .GoodsPackConfigIds = std::move(packs),
                                                    .Message = localizationProvider->GetLocalizedString(messageId)});
    // Sent after the received items, so that the popup finds its content when it opens. It also
    // replaces the active notification, so success needs no CloseNotification.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ItemReceived});
}

} // namespace Orvane::Client::EnterRewards
