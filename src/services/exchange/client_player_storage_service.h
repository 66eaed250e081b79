#pragma once

#include "core/container/injected.h"
#include "rules/items/player_containers.h"
#include "services/exchange/exchange_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"

namespace Orvane::Services {

// Collects kits from the player storage. Only the backend may credit a currency; all else moves on the client alone.
class ClientPlayerStorageService final : public virtual Object {
public:
    // Both tell whether everything has found room.
    Task<bool> MoveItemsToInventoryOrCurrencyAsync(std::vector<State::ContainerReference> references);
    Task<bool> MoveItemToInventoryOrCurrencyAsync(State::SlotReference slotReference);

    bool IsAnyCurrency(std::span<const Ref<State::IStoreContainerUpdateContext>> contexts) const;

private:
    Task<bool> MoveInTransactionAsync(Callback<Task<Rules::PlayerStorageMoveStatus>()> command);

    Need<IPlayerStorageServiceApi> serviceApi;
    Need<Rules::IPlayerContainers> playerContainers;
    Need<IMetaStoreTransactionOrchestrator> transactionOrchestrator;
    Need<Configuration::ItemRegistry> items;

    ORVANE_FIELDS(serviceApi, playerContainers, transactionOrchestrator, items)
};

} // namespace Orvane::Services
