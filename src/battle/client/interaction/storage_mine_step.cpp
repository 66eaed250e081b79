/*
 * Runs the opening of a storage mine as one coroutine with three gates before the price is taken
 * for good: the backend's answer, the client's own count of items, and the request to the
 * networked mine. A refusal at one of them takes back what was lent and leaves the container as it
 * was. Past the gates the container, the price, the altars and the rewards change without a wait,
 * and the last events tell the notification and the static group what was received.
 */
#include "battle/client/interaction/storage_mine_step.h"

#include "battle/client/interaction/mine_providers.h"
#include "battle/client/interaction/registration.h"
#include "battle/client/network/battle_network_request_service.h"
#include "battle/core/mines/mine_network_events.h"
#include "battle/core/replication/replica.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/objects/mine_objects.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "core/store/store.h"
#include "model/battle/player_in_game_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/item_received_state.h"
#include "model/items/storage_mine_api.h"
#include "model/items/storage_mine_events.h"
#include "model/locations/current_location_data.h"
#include "model/popups/popup_state.h"
#include "model/quests/items_collected_event.h"
#include "model/screens/notification_state.h"
#include "platform/base/log.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/scalars.h"
#include "rules/containers/player_items_interface.h"
#include "rules/containers/storage_update_contexts.h"
#include "rules/containers/store_container_update_context.h"
#include "rules/crafting/player_craft_extensions.h"
#include "rules/items/items_utils.h"
#include "rules/items/player_items_index.h"
#include "rules/items/player_items_transfers.h"
#include "state/containers/container_operations.h"
#include "state/rewards/altars_state.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Battle {

using Rules::StorageMineOpenError;

Routine StorageMineContainerInteractionStep::ProcessInteraction(InteractionArguments&) {
    // The step waits for the whole opening. A refusal ends it normally, while an exception from
    // the backend call is passed on after the lent price is taken back.
    co_await RequestAndProcessStorageMineAsync(mineIdProvider->Value(), locationDataProvider->Tier,
                                               locationDataProvider->Rank);
}

Task<> StorageMineContainerInteractionStep::RequestAndProcessStorageMineAsync(Core::MineId mineId, std::uint8_t tier,
                                                                              std::uint16_t rank) {
    // These two outlive the loading block, because the events after it are built from them.
    std::string message;
    Rules::StorageMineOpenResult result;
    {
        UI::LoadingNotificationScope loading(store);
        const bool allFree = Rules::IsAllFree(*playerItems);
        // Copied before the first wait, so that the item taken back is the same one that was lent.
        const Configuration::ItemPrice lent = interactionProvider->InteractionCostData().CostItem;
        if (allFree) {
            co_await store->DispatchAsync(
                {playerStorageUpdateContexts->CreateNewElementEvent({Rules::ToItem(lent)}, 0, {}, {})});
        }
        // When everything is free the price is lent before the backend is asked; an opening that ends early takes it
        // back, or every refused try would leave the player a free item.
        const auto takeBackLent = [&] {
            if (allFree) {
                Rules::SpendItems(*playerItems, std::span(&lent, 1), 1);
            }
        };
        try {
            result = co_await storageMineApi->OpenAsync(mineId, tier, rank);
        } catch (...) {
            // The exception is thrown on after the cleanup, so the caller still learns that the
            // request failed.
            takeBackLent();
            throw;
        }
        if (result.Error != StorageMineOpenError::None) {
            takeBackLent();
            ShowErrorMessage(result.Error);
            co_return;
        }
        // The backend judges the price by what it has stored, which lags behind the client's own spending: a second
        // opening on the heels of one that took the last of the price is granted, and would be rewarded unpaid.
        if (!Rules::IsEnoughItems(*playerItems, result.OpenCost, 1)) {
            // This refusal comes after the backend has agreed, but the player sees the same popup
            // as when the backend itself reports too few items.
            takeBackLent();
            ShowErrorMessage(StorageMineOpenError::NotEnough);
            co_return;
        }
        // Asked last, when the price is known to be there, since a mine given to the player here
        // is not handed back by this code. A refusal shows no message; it is only logged.
        if (!co_await ConsumeStorageMineAsync()) {
            takeBackLent();
            co_return;
        }

        // From here to the rewards nothing waits: the meta store sends the events of one frame as one change, so the
        // price and the rewards are stored together or, when the client dies first, not at all.
        const Ref<State::IStoreContainerUpdateContext> container =
            locationContainerUpdateContexts->GetContainerUpdateContext(interactableObjectId->Value());
        State::ContainerOperations::ClearAllSlots(*container);
        container->Dispatch();
        // Takes the cost that the backend returned. With everything free this also uses up the
        // lent item, which is why takeBackLent is not called on this path.
        Rules::SpendItems(*playerItems, result.OpenCost, 1);
        // Free openings leave the altars as they are, although the event at the end still names
        // the used ones. The resets are collected first and go out in a single dispatch.
        if (!allFree) {
            StoreEvents resets;
            for (const Core::AltarId altar : result.UsedAltars) {
                State::AltarResetEvent reset;
                reset.Id = altar;
                resets.push_back(reset);
            }
            store->Dispatch(std::move(resets));
        }
        State::ItemList sentToStorage;
        // A false result is not a failure of the opening: it only adds the message that items went
        // to the storage.
        if (!Rules::PlayerCraftExtensions::TryRouteToInventoryOrStorage(*playerItems, result.Rewards, sentToStorage, 0,
                                                                        {}, {})) {
            message = localizationProvider->GetLocalizedString(itemsSentToStorageMessageId);
        }
        // The loading notification is closed before the received items become the active
        // notification.
        loading.Dispose();
    }

    Model::ItemReceivedChangedEvent received;
    // The full list of rewards is shown, whether they went to the inventory or the storage; the
    // message stays empty when routing succeeded.
    received.Items = result.Rewards;
    received.Message = message;
    store->Dispatch(received,
                    Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ItemReceived});
    Send<StaticGroup>(Model::ItemsCollectedEvent{.Items = result.Rewards});
    Send<StaticGroup>(Model::StorageMineOpenedEvent::WithValues(result.Rewards, result.UsedAltars));
}

// In local play, and for a mine that is not shared, there is nobody to ask.
Task<bool> StorageMineContainerInteractionStep::ConsumeStorageMineAsync() {
    // The optional service is tested first, and the world must exist before its entities can be
    // searched.
    if (!networkService || !world->IsCreated()) {
        co_return true;
    }
    const auto* replica = world->Value().Find<Replica>(entityReference->Entity);
    // An entity without a Replica has no network object id to send the request to.
    if (!replica) {
        co_return true;
    }
    try {
        // The content of the reply is not read: an answer that arrives without an exception counts
        // as consent. The await needs to stay inside the try block, since a failed request shows
        // itself there.
        co_await networkService->RequestAsync<OpenMineNetworkEvent, MineOpenedNetworkEvent>(
            replica->NetworkObject.ObjectId, OpenMineNetworkEvent{.User = playerInGameState->Id},
            TimeSpan::FromSeconds(3));
        co_return true;
    } catch (const std::exception& error) {
        Log::Error("The storage mine was not given to the player: {0}", error.what());
        // False makes the caller stop before it clears the container or dispatches rewards.
        co_return false;
    }
}

void StorageMineContainerInteractionStep::ShowErrorMessage(StorageMineOpenError error) const {
    switch (error) {
    case StorageMineOpenError::NotEnough:
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {.Position = Model::MessagePopupPosition::Bot,
                        .Message = localizationProvider->GetLocalizedString(notEnoughItems)}});
        return;
    // These two are dropped without a word to the player, and nothing is logged here either.
    case StorageMineOpenError::UnknownMine:
    case StorageMineOpenError::TooManyRequests:
        return;
    // Every other error goes on to the dialog below, including one added to the enum later.
    default:
        break;
    }
    Model::YesNoNotificationParametersChangedEvent dialog;
    // There is nothing to choose, so only the apply button is enabled. The description is the text
    // of the enum value and does not pass through the localization provider.
    dialog.Parameters = {.HeaderValue = localizationProvider->GetLocalizedString(errorHeaderId),
                         .DescriptionValue = EnumToString(error),
                         .ApplyButtonText = localizationProvider->GetLocalizedString(applyButtonId),
                         .IsApplyButtonEnable = true,
                         .IsCancelButtonEnable = false};
    store->Dispatch(dialog);
}

void AddStorageMineTypes(Module& module) {
    module.Add<StorageMineContainerInteractionStep>();
}

} // namespace Orvane::Battle
